#include "toolkit/data/report_head.h"

#include "toolkit/text/texts.h"

namespace vardune {

Lines ReportHead(const CommonDataSet& data) {
  const HeaderRecord& header = data.Study.Header;
  return {DateTimeStamp(), "Filename: " + data.DataFileName, TrimText(header.Title1),
          TrimText(header.Title2)};
}

}  // namespace vardune
