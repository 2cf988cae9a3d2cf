// The dialogue in which the set-up files of an overlay are picked from a directory.
#pragma once

#include "graphs/lib/overlay.h"
#include "toolkit/ui/ui.h"

namespace vardune::graphs::drello {

// An accepted list is loaded into `overlay`, and its directory becomes the data path. Leaving with
// an empty list empties the overlay; any other way out changes nothing.
void EditOverlayList(Ui& ui, Overlay& overlay);

}  // namespace vardune::graphs::drello
