/*
 * Turns computed profiles and worksheet columns into lines of text for reports, tables and
 * messages; the levels and losses arrive ready made. A report is a head, the working of the steps
 * that succeeded, and the reason where a profile stopped early. Run and worksheet messages word a
 * few causes in their own way and leave the rest to SectionFailureText. Levels and worksheet
 * columns are indexed from 0 while sections are numbered from 1, so lookups by section number
 * subtract one.
 */
#include "models/lib/backwater_reports.h"

#include "models/lib/backwater_run.h"
#include "models/lib/calibration_levels.h"
#include "toolkit/data/report_head.h"
#include "toolkit/text/masks.h"
#include "toolkit/text/numbers.h"
#include "toolkit/text/texts.h"
#include "toolkit/text/wrap.h"

namespace vardune::models {
namespace {

using enum BackwaterStatusCode;

// The width of a row from AddWorking: 25 characters for the number, level and critical flow, 40
// for the five heads and 30 for the rest.
constexpr int kReportWidth = 95;

bool AtSections(const HeaderRecord& header) {
  return header.ManningMethod == ManningMethod::kAtSections;
}

std::string SetName(ManningWslSet set) {
  constexpr SetNames kNames = {"Cal Stage/Flow", "Log/log Regression", "Channel Conveyance",
                               "Chan Convey Regression", "Direct Entry"};
  return std::string(NameOfSet(kNames, set));
}

// The failures that a run and the worksheet word alike.
std::string SectionFailureText(const Profile& profile, const std::string& otherwise) {
  const std::string at_section = " at XS" + NumberText(profile.FailedSection);
  switch (profile.Status) {
    case kNoWettedArea:
      return " No area from ARCOMP" + at_section;
    case kNoConveyance:
      return " No conveyance" + at_section;
    // Critical holds the check of the refused level, whose Froude number is flow / critical flow
    // and so above 1 here: 120 against 100 gives 1.2.
    case kExceedsCriticalFlow:
      return " Exceeds Critical Flow for WSL" + at_section +
             " Froud =" + NumberText(profile.Critical.Froude);
    case kNoConvergence:
      return " No convergence in BALCOM" + at_section;
    default:
      return otherwise + at_section;
  }
}

std::string TraceFailureText(const Profile& traced) {
  switch (traced.Status) {
    case kNoManning:
      return "Reach Manning equals zero.";
    case kLevelBelowThalweg:
      return "Calibration WSL less then Thalweg.";
    case kNoWettedArea:
      return "No Wetted Area.";
    case kExceedsCriticalFlow:
      return "Calibration Flow exceeds Critical Flow:" + NumberText(traced.Critical.CriticalFlow);
    // Reached by kNoConveyance at a level that is not below the thalweg; TraceGivenLevels turns
    // the other case into kLevelBelowThalweg.
    default:
      return "Conveyance =< zero.";
  }
}

std::string CalibrationAdvice(BackwaterStatusCode code, int section_number) {
  const std::string here = NumberText(section_number);
  // The balance at a section rests on the one downstream, so several remedies name the number
  // before: trouble at 5 is mended at 4.
  const std::string below = NumberText(section_number - 1);
  switch (code) {
    case kNoFlow:
      return " The calibration flow is zero! ";
    case kNoDistance:
      return " UpDistances not set up! ";
    case kNotEnoughGradient:
      return "Not enough gradient or too much friction loss downstream. "
             "You should: *reduce* Mannings N at XS" +
             below + " or, *increase* Relative Elevation Change at XS" + here;
    case kFlowsUphill:
      return "WATER FLOWS UPHILL! You need to change WSL at XS" + below;
    case kExceedsCriticalFlow:
      return "Calculated flow exceeds Critical Flow. You need to change WSL or QARD for XS" + below;
    case kNoWettedArea:
      return "No wetted area for WSL at XS" + here;
    case kNoConveyance:
      return "No conveyance for WSL at XS" + here;
    default:
      return "Zero or negative friction slope at XS" + here;
  }
}

Lines BackwaterReportHead(const CommonDataSet& data, const std::string& title) {
  const HeaderRecord& header = data.Study.Header;
  return {title, DateTimeStamp(), "VDK Data File: " + data.DataFileName,
          std::string("Manning calculation METHOD: ") +
              (AtSections(header) ? "AT cross-sections" : "BETWEEN cross-sections"),
          "Friction Loss Calculation Method: " +
              std::string(FrictionAverageName(FrictionAverageOf(header)))};
}

void AddWorking(Lines& lines, const Profile& profile) {
  lines.push_back(
      "                 CRITICAL   TOTAL  HDLOSS  HDLOSS   VHEAD   VHEAD             WETTED    "
      "CONVEY.");
  lines.push_back(
      " XS        WSL       FLOW    HEAD  UPSTRM  DNSTRM  UPSTRM  DNSTRM    SLOPE      AREA     "
      "FACTOR");
  // Stays null for the first step alone. The starting section has no step below it, so its losses
  // and downstream velocity head are dashes, as wide as the figures they replace.
  const ProfileStep* below = nullptr;
  for (const ProfileStep& step : profile.Steps) {
    // The one-value picture is used again for each of the five values, 8 characters at a time.
    const std::string heads =
        below == nullptr
            ? FormatPicture("  ------  ------  ------ ##.####  ------", {step.Flow.VelocityHead})
            : FormatPicture(" ##.####",
                            {step.Loss.Average, step.Loss.Upstream, step.Loss.Downstream,
                             step.Flow.VelocityHead, below->Flow.VelocityHead});
    lines.push_back(FormatPicture("### ######.### #######.##",
                                  {step.SectionNumber, step.Flow.Level, step.CriticalFlow}) +
                    heads +
                    FormatPicture(" #.###### #######.# ########.#",
                                  {step.FrictionSlope, step.Flow.Area, step.Conveyance}));
    below = &step;
  }
}

Lines ManningTableHead(const CommonDataSet& data) {
  const HeaderRecord& header = data.Study.Header;
  // The test further down is for there being a flow, not for its being above zero.
  const auto flow = ManningCalibrationFlow(header);
  return UnderTableHead(
      data.DataFileName, header, "Reach Manning Calibration Information",
      {std::string("Manning calculation METHOD: ") +
           (AtSections(header) ? "AT cross-sections (Must enter Manning at Start XS)"
                               : "BETWEEN cross-sections (Leave Manning at Start XS zero) "),
       "WSL set to Use: " + SetName(header.ManningWslSet),
       "Calibration Flow to Use:" + (flow ? FormatPicture("######.##", {*flow}) : "*none*"), "",
       FormatPicture("Starting XS: ######", {header.StartXs}), "",
       FormatPicture("Ending XS: ######", {header.EndXs}), "",
       " XS    CAL-WSL   WSP-WSL  MANNING  ElvChng  Expansion  Contraction  Code"});
}

}  // namespace

std::string RunFailureText(const Profile& profile) {
  // The range and the start level are tested before the first step, so their texts name a remedy
  // instead of a section.
  switch (profile.Status) {
    case kRangeNotSet:
      return "StartXS and EndXS not set up. Use Reach Manning Worksheet";
    case kStartBelowThalweg:
      return " StartLevel = 0 or < Thalweg (use Set StartLevel routine)";
    case kNoManning:
      return " Reach Manning = 0 (go back to Setup Reach Parameters)";
    default:
      return SectionFailureText(profile, "other error");
  }
}

std::string WorksheetFailureText(const Profile& profile) {
  switch (profile.Status) {
    case kRangeNotSet:
      return "StartXS and EndXS not set up.";
    case kStartBelowThalweg:
      return " StartLevel = 0 ";
    // Names the section, which the run's text for the same cause does not.
    case kNoManning:
      return " Reach Manning = 0 at XS" + NumberText(profile.FailedSection);
    default:
      return SectionFailureText(profile, "other WSP error");
  }
}

Lines AboveTopLines(const Study& study, const Profile& profile) {
  Lines lines;
  for (const int number : SectionsAboveTop(study, profile)) {
    const CrossSectionRecord& section = study.Section(number);
    const std::string name = TrimText(section.SectionName);
    // FormatField pads to the width of the picture, and TrimLeft takes the padding off so that the
    // figure fits into the sentence: 101.5 reads 101.50. A section without a name loses the blank
    // before it too.
    lines.push_back("XS" + NumberText(number) + (name.empty() ? "" : " " + name) + " --- WSL " +
                    TrimLeft(FormatField(profile.Levels[number - 1], "######.##")) +
                    " above highest point " +
                    TrimLeft(FormatField(section.HighPoint, "######.##")));
  }
  return lines;
}

std::string CalibrationFailureText(BackwaterStatusCode code, int section_number) {
  return "Could not calculate WSP Manning at XS #" + NumberText(section_number) + ". " +
         kLineBreak + CalibrationAdvice(code, section_number) + ".";
}

Lines CalculationReport(const CommonDataSet& data, std::string_view report_name,
                        std::span<const Profile> profiles) {
  Lines lines =
      BackwaterReportHead(data, "Step-Backwater Report File: " + std::string(report_name));
  lines.emplace_back();
  for (const Profile& profile : profiles) {
    // Profiles that failed before their first step have no working to show. One that failed later
    // keeps its rows up to there, and the reason follows them. A still pool has no steps and no
    // failure, so it gets the column heads without rows.
    if (profile.Status == kRangeNotSet || profile.Status == kStartBelowThalweg) continue;
    lines.push_back(Repeat('-', kReportWidth));
    lines.push_back("CALCULATIONS FOR FLOW =" + NumberText(profile.Flow));
    AddWorking(lines, profile);
    // The list is a temporary of this loop, so its strings can be moved out instead of copied.
    for (std::string& line : AboveTopLines(data.Study, profile)) lines.push_back(std::move(line));
    if (profile.Status != kOk) lines.push_back(TrimLeft(RunFailureText(profile)));
  }
  return lines;
}

Lines CalibrationReport(const CommonDataSet& data, std::string_view report_name,
                        const Profile& traced) {
  Lines lines = BackwaterReportHead(
      data, "Step-Backwater Calibration Report File: " + std::string(report_name));
  lines.push_back("WSL set to Use:" + SetName(data.Study.Header.ManningWslSet));
  lines.push_back(FormatPicture("Calibration Flow to Use: #######.##", {traced.Flow}));
  lines.emplace_back();
  AddWorking(lines, traced);
  // A trace stops at its first failure, so one section and one cause are enough.
  if (traced.Status != kOk) {
    lines.insert(lines.end(), {"", "CALCULATION ERROR at XS:" + NumberText(traced.FailedSection),
                               TraceFailureText(traced)});
  }
  return lines;
}

Lines ReachManningTable(const CommonDataSet& data, const ManningColumns& columns) {
  Lines lines = ManningTableHead(data);
  // Relies on a range that lies within the study and on columns that reach index EndXs - 1,
  // neither of which is tested here. With StartXs above EndXs there are no rows.
  for (int number = data.Study.Header.StartXs; number <= data.Study.Header.EndXs; ++number) {
    const CrossSectionRecord& section = data.Study.Section(number);
    const int index = number - 1;
    // The code goes out as its number. Three places hold the widest values, 888 and -88.
    lines.push_back(
        FormatPicture("### ######.## ######.##  ##.#### ####.###    ##.####       #.####   ###",
                      {number, columns.CalibrationLevels[index], columns.BackwaterLevels[index],
                       section.ReachManning, section.ElevationChange, section.ExpansionCoefficient,
                       section.ContractionCoefficient, static_cast<int>(columns.Codes[index])}) +
        (section.ManningLocked ? "  Locked" : ""));
  }
  lines.insert(lines.end(), {"", "CODES:"});
  for (const std::string& meaning : ManningCodeMeanings()) {
    constexpr int kWidth = 70;  // with the indent of the lines after the first, at most 78
    const Lines wrapped = WrapText(meaning, kWidth, 3);
    lines.push_back(wrapped.front());
    // Eight blanks set the later lines under the words that follow "   22 = "; the first line
    // carries the number and stays at the margin.
    for (auto line = wrapped.begin() + 1; line != wrapped.end(); ++line) {
      lines.push_back("        " + *line);
    }
  }
  lines.insert(lines.end(), {"", "\"Locked\" means Reach Manning is Given, not calculated"});
  return lines;
}

// The numbers are typed into the text, so they must be kept in step with BackwaterStatusCode by
// hand. Codes such as 52, 88 and 111 have no line here.
Lines ManningCodeMeanings() {
  constexpr std::string_view kNotEnoughGradient =
      "    6 = Not enough gradient or too much friction loss downstream. You should either "
      "reduce Manning N at downstream XS or increase Relative Elevation Change at XS.";
  return {
      "    1 = The calibration flow is zero.",
      std::string(kNotEnoughGradient),
      "    7 = Distances not set up.",
      "   22 = No conveyance for WSL.",
      "   33 = Calculated flow exceeds Critical Flow.",
      "   44 = No wetted area for WSL at XS.",
      "   66 = Water flows uphill. You need to change WSL elevation at XS.",
      "   77 = No positive friction slope fits. You need to change Manning N at downstream XS."};
}

}  // namespace vardune::models
