/*
 * Draws long profiles by handing the graph runner a list of series, each with a key, a label, a
 * look and a function that gives the level at a flow and section. One plot reads the stored
 * levels, the other the trial profiles of a worksheet. Both pass the same gate first, which stops
 * them without calibration flows or without graphics.
 */
#include "models/vdkwsp/profile_plots.h"

#include <algorithm>

#include "graphs/profile/profile_graph.h"

namespace vardune::models::vdkwsp {
namespace {

using hydraulics::LevelIndex;

bool BeginPlot(const ModelApp& app) {
  ShowGraphHeading(app.Ui, "Long Profile Plot");
  if (app.Data.Study.Header.CalibrationFlowCount == 0) {
    ShowNotice(app.Ui, {" You can't view WSLs until you have Calibration Flows. Hit key... ", 12});
    return false;
  }
  return RequireGraphics(app.Ui, " Hit any key...");
}

// The returned function holds `app` by reference and looks the level up only when called, so `app`
// must outlive the graph run.
auto LevelsBy(const ModelApp& app, WslMethod method) {
  return [&app, method](LevelIndex at) {
    return TabulatedLevel(app.Data.Study, app.Levels, at, method);
  };
}

auto SzfLevels(const Study& study) {
  return [&study](LevelIndex at) { return study.Sections[at.Section].Szf; };
}

}  // namespace

void PlotLongProfile(const ModelApp& app) {
  if (!BeginPlot(app)) return;
  using enum WslMethod;
  graphs::RunProfileGraph(
      app.Ui, app.Data.Study,
      {.Series = {{'0', "SZF", {13, 0xF0F0}, SzfLevels(app.Data.Study), false},
                  {'1', "CAL", {15, 0xF4F4}, LevelsBy(app, kCalibrationStage), true},
                  {'2', "REG", {1, 0xFEFE}, LevelsBy(app, kLogLog), false},
                  {'3', "MSQ", {2, 0xFFFE}, LevelsBy(app, kConveyance), false},
                  {'4', "MSQreg", {2, 0xFCF0}, LevelsBy(app, kConveyanceRegression), false},
                  {'5', "WSP", {3, 0xFFFA}, LevelsBy(app, kBackwater), true},
                  {'6', "WSPreg", {3, 0xF8F0}, LevelsBy(app, kBackwaterRegression), false},
                  {'7', "Direct", {5, 0x8888}, LevelsBy(app, kDirectEntry), false}},
       .SeriesKeys = {"<0>SZF <1>CAL <2>REG <3>MSQ <4>MSQreg <5>WSP <6>WSPreg <7>Direct",
                      " 0      1      2      3      4         5      6         7"}});
}

void PlotWorksheetProfile(const ModelApp& app, std::span<const int> flow_indices,
                          std::span<const Profile> profiles) {
  if (!BeginPlot(app)) return;
  const Study& study = app.Data.Study;
  // `profiles` runs parallel to `flow_indices`, so a position found in one indexes the other. With
  // `flow_indices` {0, 2}, flow 2 is found at position 1 and reads profiles[1], while flow 1 is
  // not found and gives 0.
  const auto computed = [&](LevelIndex at) {
    const auto found = std::ranges::find(flow_indices, at.Flow);
    return found == flow_indices.end() ? 0
                                       : profiles[found - flow_indices.begin()].Levels[at.Section];
  };
  // Measured stages are given only for flows that have a trial profile, so both series cover the
  // same flows; the others give 0.
  const auto measured = [&](LevelIndex at) {
    const bool marked = std::ranges::count(flow_indices, at.Flow) > 0;
    return marked ? LevelsBy(app, WslMethod::kCalibrationStage)(at) : 0;
  };
  graphs::RunProfileGraph(app.Ui, study,
                          {.Series = {{'1', "WSP", {13}, computed},
                                      {'2', "CAL", {7, 0xE0E0}, measured},
                                      {'3', "SZF", {2, 0x1111}, SzfLevels(study), false}},
                           .SeriesKeys = {"<1>WSP <2>CAL <3>SZF ", " 1      2      3    "},
                           .FirstSection = study.Header.StartXs,
                           .LastSection = study.Header.EndXs});
}

}  // namespace vardune::models::vdkwsp
