/*
 * Supplies the wording, number mask and row count for the flow editor in hydraulics, which is
 * given the study and the level table and does the editing itself.
 */
#include "models/vdkwsp/calibration_flows.h"

#include "hydraulics/editors/flows_editor.h"

namespace vardune::models::vdkwsp {

void EditCalibrationFlows(ModelApp& app) {
  // The namespace is spelled out because this function has the same name but takes only the app.
  hydraulics::EditCalibrationFlows(
      app.Ui, app.Data, app.Levels,
      {.Title = "Calibration QARD Flow Entry",
       .Instruction = "   Enter the flows to use.",
       .CountLabel = " Number of Calibration Flows = ",
       .Mask = "#######.##",
       .VisibleRows = 15,
       .Help = {"   You are entering Calibration Flows your file.", 4, 60, {}, NoticeStyle::kInfo},
       .NoDefaults =
           {"   Unable to set any Calibration Flows. You need calibration Stages and Given "
            "Flows or QARDs and WSLs from the Direct Entry routine. Hit a key...",
            11,
            60,
            {200, 2}},
       .Saved = {"   Calibration WSLs, regression coefficients and Starting WSLs have been reset. "
                 "You will have to re-calibrate to process changes. ",
                 8,
                 60,
                 {},
                 NoticeStyle::kInfo}});
}

}  // namespace vardune::models::vdkwsp
