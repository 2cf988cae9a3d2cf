// A configuration file that cannot be written is named with the reason, and the program goes on.
#include <gmock/gmock.h>

#include <filesystem>

#include "support/program_run.h"

namespace vardune {
namespace {

TEST(ConfigSave, AReadOnlyFileIsNamedAndTheProgramGoesOn) {
  const struct {
    const char* Program;
    const char* Keys;   // to the save
    const char* After;  // on the screen once the box is closed
  } saves[] = {
      {"dop2vdk", "Alt-S S", "DOP2VDK - Acoustic Doppler"},
      {"tanbrik", "Alt-S S", "TANBRIK - Field Data Entry Module"},
      {"morlex", "Alt-S S", "MORLEX"},
      {"dop2vdk", "Alt-E U 2 Y", "DOP2VDK - Acoustic Doppler"},
  };
  for (const auto& [program, keys, after] : saves) {
    SCOPED_TRACE(std::string(program) + " " + keys);
    ScratchDrive drive;
    const std::string stored = "\"C:\\\"\n0\n1\n";
    drive.Write("VARDUNE.CFG", stored);
    std::filesystem::permissions("VARDUNE.CFG", std::filesystem::perms::owner_read);
    EXPECT_TRUE(RunProgram(drive, program,
                           "key " + std::string(keys) +
                               "\n expect VARDUNE.CFG could not be saved: the file is read-only."
                               "\n expect The settings hold until you leave the program."
                               "\n key Space\n expect " +
                               after)
                    .IsWaiting());
    EXPECT_EQ(drive.Read("VARDUNE.CFG"), stored);
  }
}

}  // namespace
}  // namespace vardune
