// No program of VARDUNE converts units or merges files, and every screen that once sent the user to
// one says so in the same words, with what to do instead.
#include <gmock/gmock.h>

#include "support/program_run.h"
#include "support/sample.h"

namespace vardune {
namespace {

using testing::HasSubstr;
using testing::Not;

struct Screen {
  const char* What;
  const char* Program;
  const char* Keys;  // up to the screen, whose text is then written as "shown.txt"
};

constexpr Screen kScreens[] = {
    {"TANBRIK's units box of a new study", "tanbrik",
     "key Alt-F N Enter\n type creek\n key Enter Enter Enter"},
    {"DOP2VDK's units box of a new study", "dop2vdk",
     "key Alt-F N Enter\n type creek\n key Enter Enter Enter"},
    {"TANBRIK's words before the order editor", "tanbrik", "key Alt-F L Enter Enter Alt-E I"},
    {"the order editor's help", "tanbrik", "key Alt-F L Enter Enter Alt-E I Y F1"},
    {"the launcher bar's box", "tanbrik", "key Alt-X V Left Enter"},
    {"DOP2VDK's exit to it", "dop2vdk", "key Alt-X R"},
};

TEST(ConversionTexts, SayThatThereIsNoneAndWhatToDoInstead) {
  for (const Screen& screen : kScreens) {
    ScratchDrive drive;
    CopySample(drive);
    const ProgramRun run =
        RunProgram(drive, screen.Program, std::string(screen.Keys) + "\n screen shown.txt");
    ASSERT_TRUE(run.IsWaiting()) << screen.What;
    std::string shown = run.Screens.at("shown.txt");
    std::erase(shown, '\n');
    // The screens wrap the text in their own widths: compare its words alone.
    std::string words;
    for (const char character : shown) {
      if (character != ' ' && static_cast<unsigned char>(character) < 0x80) words += character;
    }
    for (const char* text :
         {"NoprogramofVARDUNEconvertsunitsormergesfiles.", "Choosetheunitswhenyoustartastudy",
          "astudy,itscurvelibraryanditsflowrecordkeeponesystemofunits,U.S.ormetric"}) {
      EXPECT_THAT(words, HasSubstr(text)) << screen.What << "\n" << run.Screens.at("shown.txt");
    }
    for (const char* misleading : {"notfound", "runTRAMBEL", "useTRAMBEL", "TRAMBELprogram"}) {
      EXPECT_THAT(words, Not(HasSubstr(misleading))) << screen.What;
    }
  }
}

}  // namespace
}  // namespace vardune
