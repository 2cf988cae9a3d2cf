/*
 * Holds the help texts of the regression program and picks one by topic number. Field topics are
 * looked up in a table and fall back to a message that names the unknown number, while graph
 * topics choose between one long text and a general substitute. Both functions return the key code
 * that their help box gives back.
 */
#include "models/vdkreg/help.h"

#include <string>

#include "models/common/model_dialogs.h"
#include "toolkit/graph/graph_boxes.h"
#include "toolkit/text/numbers.h"

namespace vardune::models::vdkreg {
namespace {

// The first value of an entry is the topic that ShowFieldHelp looks for, so it must stay equal to
// the number its caller passes.
constexpr HelpBox kFieldHelp[] = {
    {701, "   Enter the Stage for the Cal/Vel Set and cross-section."},
    {702,
     "   Enter the Given Flow (best estimate of flow) for the Cal/Vel Set and cross-section. If "
     "you "
     "wish to calibrate to the Calculated Flow enter it, instead. "},
    {703,
     "   Enter the Stage-of-zero-flow for the cross-section. The SZF cannot be lower than the "
     "thalweg, or higher than the *lowest* bank.\xFE"
     "   The Plotting Stage is used when calibrating log/log regression coefficients. It must "
     "*never* be below zero."},
    {1100,
     "   You are viewing a report or array of information. Use Arrow keys, <PgUp/Dn>, <HOME>, "
     "<END>, <CTRL-HOME> and <CTRL-END> to move in the report. Hit <ENTER> or <ESC> when done."},
};

// OnKey in regression_graph.cpp acts on the keys named here, so a key changed there has to be
// changed here too.
constexpr std::string_view kRegressionGraphHelp =
    "   Stage-SZFs and Discharges (Given Flows) are plotted on an X/Y graph\xFE"
    "   Hit <A> to toggle showing All or single cross-sections\xFE"
    "   Hit <PgUp> or <PgDn> to cycle through single cross-sections\xFE"
    "   Hit <L> to cycle choices of Line type (data, regression, both, none)\xFE"
    "   Hit <N> to cycle choices of cross-section names (number, name, none)\xFE"
    "   Hit <S> to toggle Scale (range of data or 0.4 * minimum to 2.5 * maximum)\xFE"
    "   Hit <G> to choose Group of cross-sections to display\xFE"
    "   Hit <C> to go to Stage/Discharge/SZF Calibration worksheet\xFE"
    "   Hit <R> to go to Regression information table\xFE"
    "   Hit <M> to use Mouse to adjust Stage, SZF or Discharge";

}  // namespace

KeyCode ShowFieldHelp(const Ui& ui, int topic) {
  // The number brings its own leading blank, so topic 704 reads "choice 704" although the text
  // before it ends without one.
  const std::string missing = " No help for choice" + NumberText(topic) + ". Tell programmer. ";
  return ShowHelpBox(kFieldHelp, topic, {0, missing}, InfoColors(ui));
}

KeyCode ShowGraphHelp(int topic) {
  return GraphHelpBox(topic == kRegressionGraphTopic ? kRegressionGraphHelp : kNoGraphHelp, 76);
}

}  // namespace vardune::models::vdkreg
