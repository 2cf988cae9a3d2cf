// The texts that tell of step-backwater calculations.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "models/lib/backwater.h"
#include "toolkit/data/data_set.h"
#include "toolkit/text/lines.h"

namespace vardune::models {

// Why a profile failed, as a run says it and as the Manning worksheet says it.
std::string RunFailureText(const Profile& profile);
std::string WorksheetFailureText(const Profile& profile);

// One line for each section where the profile stands above the highest point of the survey, as a
// run's status and its report name them.
Lines AboveTopLines(const Study& study, const Profile& profile);

// What to do about a cross-section whose n could not be calibrated.
std::string CalibrationFailureText(BackwaterStatusCode code, int section_number);

// The working of every profile of a run, and where one stopped, why.
Lines CalculationReport(const CommonDataSet& data, std::string_view report_name,
                        std::span<const Profile> profiles);

// The working at the calibration levels, which TraceGivenLevels gives.
Lines CalibrationReport(const CommonDataSet& data, std::string_view report_name,
                        const Profile& traced);

// The calculated columns of the Manning worksheet, by section index.
struct ManningColumns {
  std::vector<float> CalibrationLevels;
  std::vector<float> BackwaterLevels;
  std::vector<BackwaterStatusCode> Codes;
};

Lines ReachManningTable(const CommonDataSet& data, const ManningColumns& columns);

// What each number that the Code column can show means, a line each: "   77 = ...".
Lines ManningCodeMeanings();

}  // namespace vardune::models
