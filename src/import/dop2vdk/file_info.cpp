/*
 * Shows what DescribeAdcpFile finds in one file on a screen of its own. ShowAdcpFileInfo reads and
 * checks the file, and WriteInfo prints the result only if the description succeeded.
 */
#include "import/dop2vdk/file_info.h"

#include "import/lib/adcp_file.h"
#include "platform/disk/files.h"
#include "toolkit/lowlevel/console.h"
#include "toolkit/lowlevel/input.h"
#include "toolkit/lowlevel/text_screen.h"
#include "toolkit/text/masks.h"
#include "toolkit/text/numbers.h"
#include "toolkit/ui/notice.h"

namespace vardune::import {
namespace {

constexpr Attribute kValueColor = kWhite;

void WriteInfo(const Ui& ui, const AdcpFileInfo& info) {
  // Leaves the line open, so that a second item can follow on it; last_item closes the line.
  const auto item = [&](std::string_view label, std::string_view value) {
    ConsoleWrite(label, ui.Colors.FieldColor);
    ConsoleWrite(value, kValueColor);
  };
  const auto last_item = [&](std::string_view label, std::string_view value) {
    item(label, value);
    ConsoleLine();
  };
  last_item("NOTES:", "");
  for (const std::string& note : info.Notes) ConsoleLine(note, kValueColor);
  item("Depth Cell Length:", SpacedNumber(info.CellLength));
  last_item("     No. of depth cells: ", SpacedNumber(info.CellCount));
  ConsoleLine("---------------- For 1st point -------------", ui.Colors.AccentColor1);
  last_item(
      "Date/time of sample: ",
      FormatPicture("##/##/##   ##:##", {info.Month, info.Day, info.Year, info.Hour, info.Minute}));
  ConsoleLine();
  item("TOTAL ELAPSED DISTANCE:", SpacedNumber(info.ElapsedDistance));
  last_item("    COURSE MADE GOOD:", SpacedNumber(info.DistanceMadeGood));
  item("NUMBER OF BINS:", SpacedNumber(info.BinCount));
  last_item("MISC: ", info.UnitWords);
  ConsoleLine();
  last_item("first 2 lines of data...", "");
  for (const std::string& bin : info.FirstBins) ConsoleLine(bin, kValueColor);
}

}  // namespace

void ShowAdcpFileInfo(const Ui& ui, const std::string& path) {
  // Made before the screen is cleared, and its destructor restores the screen on both ways out.
  const ScreenKeeper keeper;
  ClearScreen();
  ConsoleLine("Information for file: " + path, ui.Colors.FieldColor);
  ConsoleLine();
  // A file that cannot be read goes on as an empty text, so there is no separate message for it.
  const std::string bytes = ReadFile(path).ValueOr("");
  const Result<AdcpFileInfo> info = DescribeAdcpFile(bytes);
  if (!info) {
    const int row = BeginsAsText(bytes) ? 21 : 12;
    ShowNotice(
        ui, {"   ERROR loading " + path + " for viewing. Not a Doppler ASCII file. Hit key...", row,
             66, Tone{100, 2}});
    return;
  }
  WriteInfo(ui, *info);
  // Holds the page until a key is hit; without it the keeper would restore the old screen at once.
  ReadKeyCode();
}

}  // namespace vardune::import
