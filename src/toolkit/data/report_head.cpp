/*
 * Builds the lines that head reports: the stamp, file name and titles above a report or table, the
 * page rule and the section headings. The heads with titles take them from the study's header,
 * trimmed of their padding.
 */
#include "toolkit/data/report_head.h"

#include "toolkit/text/masks.h"
#include "toolkit/text/texts.h"

namespace vardune {

Lines ReportHead(const CommonDataSet& data) {
  const HeaderRecord& header = data.Study.Header;
  return {DateTimeStamp(), "Filename: " + data.DataFileName, TrimText(header.Title1),
          TrimText(header.Title2)};
}

Lines UnderTableHead(const std::string& file_name, const HeaderRecord& header,
                     const std::string& title, const Lines& lines) {
  Lines table = {file_name, DateText(), "", TrimText(header.Title1), TrimText(header.Title2)};
  // The empty strings are blank lines that set the title apart from the head and the table.
  table.insert(table.end(), {"", title, ""});
  table.insert(table.end(), lines.begin(), lines.end());
  return table;
}

std::string PageRule() { return Repeat(kRuleCharacter, 80); }

std::string SectionHeading(const Study& study, int number) {
  return "CROSS-SECTION #" + FormatField(number, "###") + "  " +
         TrimText(study.Section(number).SectionName);
}

}  // namespace vardune
