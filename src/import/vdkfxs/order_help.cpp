/*
 * Fills the screen with fixed help text and holds it until a key is pressed; of the words, one
 * line depends on the program that owns the screen.
 */
#include "import/vdkfxs/order_help.h"

#include "toolkit/lowlevel/console.h"
#include "toolkit/lowlevel/input.h"
#include "toolkit/lowlevel/text_screen.h"
#include "toolkit/shell/no_conversion.h"
#include "toolkit/text/wrap.h"

namespace vardune::import {

void ShowXsOrderHelp(const Ui& ui) {
  // The views point at string literals, which last as long as the program. The lines are broken by
  // hand, so a changed sentence has to be broken again to fit the screen. With the title, the
  // twenty lines take 21 rows and leave the rows below for the closing text.
  const std::string_view lines[] = {
      "   This routine allows you to re-arrange and/or delete whole cross-sections",
      "in your VDK data file. You can also copy a cross-section to a buffer and",
      "re-insert it in a new location.",
      "   Please note that only one cross-section is added, copied, inserted or",
      "deleted at a time.",
      "   Please note that changes to your file *cannot* be undone.",
      "   Because you may have corresponding raw data (meters, revs, times, angles)",
      "in a .KWZ file or associated data from an imported PHABSIM file in a .KLT",
      "file this routine may need a large amount of disk space to process your changes.",
      "DO NOT use this routine with data files located on a floppy disk!",
      "   It is *highly recommended* that you make backup copies of your data files",
      "to a safe place before inserting/deleting cross-sections. For example, if your",
      ui.Owner == Program::kVdkfxs
          ? "filename is RIVER1, you should exit TANBRIK and use the DOS COPY command to"
          : "filename is RIVER1, you should exit and use the DOS COPY command to",
      "copy to a backup directory or floppy disk. Typing COPY RIVER1.* A: will copy",
      "all the VARDUNE RIVER1 data files to the floppy drive A: where they can be",
      "safely stored as backups in case problems develop with inserting/deleting",
      "cross-sections.",
      "   Please note that if you \"insert a blank cross-section,\" the cross-section",
      "will actually have three data points in order to prevent problems with other",
      "routines in VARDUNE (graphs, for example.)",
  };
  // Must come before ClearScreen, since it can put back only what is still there when it is made.
  // It does so when the function returns, after the key.
  const ScreenKeeper keeper;
  ClearScreen();
  ConsoleLine("INSERT/DELETE/COPY Help", ui.Colors.AccentColor1);
  for (const std::string_view line : lines) ConsoleLine(line, ui.Colors.FieldColor);
  ConsoleLines(WrapText("   " + std::string(kNoConversion) + "   Hit any key...", 79, 3),
               ui.Colors.FieldColor);
  // Which key it was does not matter.
  ReadKeyCode();
}

}  // namespace vardune::import
