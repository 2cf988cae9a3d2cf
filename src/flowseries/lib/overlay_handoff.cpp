/*
 * Stores a set-up file name and a data path as two lines of one file, in that order, and reads
 * them back.
 */
#include "flowseries/lib/overlay_handoff.h"

#include "toolkit/data/handoff_file.h"
#include "toolkit/text/lines.h"
#include "toolkit/text/texts.h"

namespace vardune::flowseries {

Result<OverlayHandoff> ReadOverlayHandoff() {
  auto lines = ReadLines(kOverlayHandoff);
  if (!lines) return lines.Error();
  // Pads a short file and drops further lines, so front and back are the two fields.
  lines->resize(2);
  return OverlayHandoff{.SetupFileName = TrimText(lines->front()),
                        .DataPath = TrimText(lines->back())};
}

Status WriteOverlayHandoff(const OverlayHandoff& handoff) {
  return SaveLines(kOverlayHandoff, {handoff.SetupFileName, handoff.DataPath});
}

}  // namespace vardune::flowseries
