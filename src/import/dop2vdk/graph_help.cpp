/*
 * Puts up one fixed help text for the cross-section graph and hands back the key code that the
 * help box returns.
 */
#include "import/dop2vdk/graph_help.h"

#include "toolkit/graph/graph_boxes.h"

namespace vardune::import {

// The parameter is unnamed because the text is the same for every topic; it is there to fit
// Ui::ShowGraphHelp.
KeyCode ShowGraphHelp(int /*topic*/) {
  return GraphHelpBox(
      "   The plot shows the bed (X/Y), the stages and the velocities of one cross-section. The Y "
      "scale is exaggerated. An imported transect is set 1, with its water surface at 1000.\xFE"
      "   <S> Scale to this cross-section or to all of them\xFE"
      "   <W> Water levels on/off        <V> Velocities on/off\xFE"
      "   <+> Next cross-section         <-> Previous cross-section\xFE"
      "   <1> to <5> Show one set        <0> Stage of zero flow on/off\xFE"
      "   <Z> Zoom: drag a box with the mouse\xFE"
      "   <P> Print to a laser or dot-matrix printer\xFE"
      "   <Q> Back to the menu");
}

}  // namespace vardune::import
