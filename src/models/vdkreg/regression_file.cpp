/*
 * Offers the regression report for viewing or saving under a default name. Nothing is fitted here:
 * the report takes the data as it stands, so callers fit first, as main.cpp and the graph do.
 */
#include "models/vdkreg/regression_file.h"

#include "models/lib/regression_report.h"
#include "toolkit/ui/report_dialog.h"

namespace vardune::models::vdkreg {

void WriteRegressionFile(const ModelApp& app) {
  ShowReportTitle(app.Ui, "Create/View IFG Regression Information file:");
  // The report is built when the dialog asks for it, not before.
  RunReportDialog(app.Ui,
                  {.Naming = {.DefaultName = "IFG-REG.TXT",
                              .Label = "   IFG Regression file: ",
                              .PathTitle = " SAVE IFG Regression Information file: ",
                              .Invalid = {" is not a valid filename. ", 10, 0, {200, 1}}},
                   .SavingText = "Please wait, saving Regression Information file: ",
                   .FileError = {"Regression Information file error!", 12, 0, {200, 2}},
                   .Review = {.PrintError = {" Printing Error! ", 12, 0, {200, 2}}}},
                  [&](const std::string&) { return RegressionReport(app.Data); });
}

}  // namespace vardune::models::vdkreg
