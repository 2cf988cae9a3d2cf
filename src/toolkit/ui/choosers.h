// Pick lists of files and cross-sections. Each puts the screen back, and returns
// nothing after Esc or when there is nothing to choose from.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "toolkit/data/study.h"
#include "toolkit/lowlevel/pick_lists.h"
#include "toolkit/ui/ui.h"

namespace vardune {

// The name, without its path, of one of the files that match `path` + `mask`.
std::optional<std::string> PickFile(const Ui& ui, std::string_view title, std::string_view path,
                                    std::string_view mask);

// Number and name of each cross-section, behind a check column.
Lines SectionListItems(const Study& study);

// The number of a cross-section; the list opens on `section_number`.
std::optional<int> SelectCrossSection(const Ui& ui, const Study& study, int section_number = 1);

// Enter or Space ticks an item, Esc ends. The first character of each item is its check column.
// Returns the indices of the ticked items. It draws no window and leaves the list on the screen.
std::vector<int> MultiSelectList(const Ui& ui, Lines items, int top, int rows = 4, int left = 1,
                                 int columns = 1);

// The parts of these, for a screen that arranges lists of its own: a layout in the scheme's list
// colours, file names as list items, and PickListGrid with Home, End, PgUp and PgDn.
PickListLayout ListAt(const Ui& ui, int top, int left, int rows, int columns, int gap);
Lines PaddedFileNames(const std::string& mask);
KeyCode PagedPickList(const Lines& items, const PickListLayout& layout, PickListPosition& position,
                      int page_step = 32);

}  // namespace vardune
