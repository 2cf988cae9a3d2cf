/*
 * Gates that run before a worksheet opens or calculates. They test the study and put up the notice
 * themselves, so a caller only has to return on failure.
 */
#include "models/vdkwsp/preconditions.h"

#include "models/lib/backwater.h"
#include "models/lib/calibration_levels.h"

namespace vardune::models::vdkwsp {

bool RequireFlowsAndSections(const ModelApp& app) {
  // Flows are tested first, so a study without flows gets this notice alone, whatever its
  // cross-sections.
  if (app.Data.Study.Header.CalibrationFlowCount == 0) {
    ShowNotice(
        app.Ui,
        {" You don't have any Calibration Flows. Please run Edit Calibration Flows first. ", 8});
    return false;
  }
  if (HasBackwaterRange(app.Data.Study)) return true;
  ShowNotice(app.Ui, {" StartXS and EndXS not set up. ", 8});
  return false;
}

std::optional<float> RequireCalibrationFlow(const ModelApp& app) {
  const std::optional<float> flow = ManningCalibrationFlow(app.Data.Study.Header);
  if (!flow) ShowNotice(app.Ui, {" Cannot calculate without Calibration WSL and Flow. ", 12});
  return flow;
}

}  // namespace vardune::models::vdkwsp
