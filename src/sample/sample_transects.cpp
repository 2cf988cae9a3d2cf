/*
 * Saves the two transect texts under their own names, splitting them into lines so that SaveLines
 * sets the line ends, and throws at the first that fails.
 */
#include "sample/sample_transects.h"

#include "sample/sample_text.h"
#include "toolkit/text/lines.h"
#include "toolkit/text/texts.h"

namespace vardune::sample {

void WriteSampleTransects(const std::filesystem::path& source) {
  for (const char* name : {"deeprun.000", "weirpool.000"}) {
    RequireSaved(SaveLines(name, SplitLines(ReadSourceFile(source / name))), UpperCase(name));
  }
}

}  // namespace vardune::sample
