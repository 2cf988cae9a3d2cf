/*
 * Turns a formula number from 1 to 6 into its wording by a lookup in a fixed table.
 */
#include "fielddata/lib/elevation_formula_text.h"

#include "toolkit/text/texts.h"

namespace vardune::fielddata {

std::string_view ElevationFormulaText(int formula) {
  constexpr std::string_view kTexts[] = {
      "Leave ELEV (y) as entered",
      "ELEV = Elevation from Rod only",
      "ELEV = AVERAGE depth of available WSLs (rod if no depths)",
      "ELEV = AVERAGE depth of ALL data (Rod and WSLs)",
      "ELEV = depth for LOWEST available WSL (rod if no depths)",
      "ELEV = depth for HIGHEST available WSL (rod if no depths)",
  };
  // Number 1 is the entry at index 0; 0 and 7 both fall outside and give empty text.
  return formula >= 1 && formula <= Count(kTexts) ? kTexts[formula - 1] : "";
}

}  // namespace vardune::fielddata
