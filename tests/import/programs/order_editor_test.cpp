/*
 * Checks that reordering cross-sections keeps four files in step: the study, its raw data, its
 * deck and its levels. The fixture writes all four with a mark for each section, so that a test
 * can tell from the disk which record went where. Tests drive the editor either through the real
 * programs, with the study handed over, or by a direct call on the fixture's own data, which also
 * lets them inject a disk fault and look at the study in memory.
 */
#include "import/vdkfxs/order_editor.h"

#include <gmock/gmock.h>

#include "fielddata/lib/study_files.h"
#include "hydraulics/lib/wsl_file.h"
#include "support/program_run.h"
#include "support/sample.h"
#include "support/scripted_user.h"
#include "toolkit/data/data_file.h"
#include "toolkit/data/derived_values.h"

namespace vardune::import {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Sections of 3, 0 and 5 points at two flows, each marked with its number in the side files.
class OrderEditorTest : public testing::Test {
 protected:
  // The braces after a name mean a count and a point: RIFFLE has three equal points, POOL five.
  // The study is completed before the blank raw sections are made from it, and the files are
  // written last, from finished data.
  OrderEditorTest() {
    Study& study = data_.Study;
    study.Header.CalibrationFlowCount = 2;
    study.Header.CalibrationFlows = {10, 20};
    study.Sections = {
        {"RIFFLE      ", {3, {1, 99}}}, {"EMPTY       "}, {"POOL        ", {5, {1, 97}}}};
    RecountCalibrationSets(study);
    raw_ = fielddata::BlankRawSections(study);
    // A mark on the fifth point of POOL, by which its raw data can be recognised after a move.
    raw_[2][4].Rod = 3;
    hydraulics::WslTable table;
    std::string deck(336, 'H');
    for (int number = 1; number <= kMaxSections; ++number) {
      table.Backwater[number - 1][1] = static_cast<float>(number);
      // The deck has a fixed length of 336 + 50 x 48 = 2736 bytes, whatever the number of
      // sections. Records 1 to 3 are filled with their own number, the rest with zeros.
      deck += std::string(48, static_cast<char>(number <= 3 ? number : 0));
    }
    EXPECT_TRUE(fielddata::CreateStudyFiles(data_.DataFileName, study, raw_));
    EXPECT_TRUE(hydraulics::WriteWslFile(data_, table));
    drive_.Write("RIVER.KLT", deck);
  }

  // The order is study, raw data, deck, levels; the expected sizes below rely on it.
  std::vector<std::string> Files() const {
    return {drive_.Read("RIVER.VDK"), drive_.Read("RIVER.KWZ"), drive_.Read("RIVER.KLT"),
            drive_.Read("RIVER.YPD")};
  }

  // Of each section on the disk: its points, its level and its deck record.
  std::vector<std::array<int, 3>> Marks() const {
    // Reads the study from the disk, not from the fixture, so that the marks show what was saved.
    const CommonDataSet saved{*ReadStudy(data_.DataFileName), "RIVER", data_.DataFileName};
    const hydraulics::WslTable table = hydraulics::ReadWslFile(saved).Table;
    std::vector<std::array<int, 3>> marks;
    for (const CrossSectionRecord& section : saved.Study.Sections) {
      const std::size_t index = marks.size();
      marks.push_back({section.PointCount(), static_cast<int>(table.Backwater[index][1]),
                       drive_.Read("RIVER.KLT").at(336 + 48 * index)});
    }
    return marks;
  }

  // From TANBRIK's Edit menu into VDKFXS, and back to that menu.
  ProgramRun RoundTrip(const std::string& script) {
    // The script starts on the first row of the list and has to end in the list, because the
    // closing keys leave from there.
    HandOver(drive_, "RIVER");
    return RunProgram(
        drive_, "tanbrik",
        "key Alt-E I Y\n expect  2 EMPTY         0\n" + script +
            "\n key Esc\n expect Exit to TANBRIK main menu\n key Y\n expect XS names");
  }

  // Runs the editor in this process. The scripted user must exist before the call, and the check
  // afterwards shows that the editor used up the whole script.
  void Edit(const std::string& script) {
    ScriptedUser user(script);
    EditXsOrder(Ui{.Owner = Program::kDop2vdk}, data_, raw_);
    EXPECT_TRUE(user.IsDone());
  }

  ScratchDrive drive_;
  CommonDataSet data_{{}, "RIVER", "C:\\RIVER.VDK"};
  fielddata::RawSections raw_;
};

TEST_F(OrderEditorTest, DeletingAnInsertedBlankRestoresAllFourFiles) {
  using testing::SizeIs;
  const std::vector<std::string> before = Files();
  // Ctrl-C fills the buffer first, yet Ins still adds a blank: it has three points but neither
  // level nor deck record. The raw file grows to 11 points of 214 bytes, 2354.
  const ProgramRun run = RoundTrip("key Ctrl-C Down Ins\n expect # 2 (EMPTY)\n key Y");
  ASSERT_TRUE(run.IsWaiting());
  EXPECT_THAT(Files(), ElementsAre(SizeIs(16218), SizeIs(2354), SizeIs(2736), SizeIs(176)));
  EXPECT_THAT(Marks(), ElementsAre(ElementsAre(3, 1, 1), ElementsAre(3, 0, 0), ElementsAre(0, 2, 2),
                                   ElementsAre(5, 3, 3)));

  HandOver(drive_, "RIVER", "2");
  const ProgramRun back = RunProgram(drive_, "vdkfxs", "key Down Del Y Esc Y Esc");
  EXPECT_THAT(back.LastScreen, HasSubstr("Number of Cross-Sections: 3"));
  EXPECT_EQ(Files(), before);
}

TEST_F(OrderEditorTest, TheBufferMovesASectionWithAllThatBelongsToIt) {
  // POOL is copied, deleted and put back at the top; then EMPTY is copied and its copy inserted
  // above it.
  ASSERT_TRUE(RoundTrip(R"(
      key Ctrl-I
      expect No XS in buffer.
      key Space Down Down Ctrl-C Del Y
      expect Buffer XS:  POOL          5
      key Ctrl-I Y Down Down Ctrl-C Ctrl-I Y)")
                  .IsWaiting());
  // The copy of the section without points has been given three.
  EXPECT_THAT(Marks(), ElementsAre(ElementsAre(5, 3, 3), ElementsAre(3, 1, 1), ElementsAre(3, 2, 2),
                                   ElementsAre(0, 2, 2)));
  // The raw file is read against the study, so the new order has to be loaded first. POOL is now
  // section 1, and its mark must have come along.
  data_.Study = *ReadStudy(data_.DataFileName);
  EXPECT_EQ((*fielddata::ReadRawFile(data_))[0][4].Rod, 3);
}

TEST_F(OrderEditorTest, AFailedSaveEndsTheEditorAndChangesNothing) {
  const std::vector<std::string> before = Files();
  // Fails only the writing of the levels. The other three files must then also hold their old
  // bytes, whether or not they were written before the fault.
  SetDiskFaultHook([](DiskStep step, std::string_view path) {
    return step == DiskStep::kWrite && path.ends_with("YPD") ? ErrorCode::kDiskFull
                                                             : ErrorCode::kNone;
  });
  Edit("key Del Y\n expect We have encountered a problem.\n key Space");
  EXPECT_EQ(Files(), before);
  EXPECT_EQ(data_.Study.CrossSectionCount(), 3);
}

TEST_F(OrderEditorTest, KeepsBetweenOneAndFiftySections) {
  const std::string leave = "key Space Esc Y";
  const std::string refused = "expect You cannot delete\n";
  // Sections and raw data are emptied together, as one belongs to the other. Deleting is refused
  // on the empty list and again on the one section that Ins adds.
  data_.Study.Sections.clear();
  raw_.clear();
  Edit("key Ctrl-C Del\n" + refused + "key Space Ins Y Del Y\n" + refused + leave);
  EXPECT_EQ(data_.Study.CrossSectionCount(), 1);

  data_.Study.Sections.resize(kMaxSections);
  raw_.resize(kMaxSections);
  Edit("key Ins Y\n expect already has the maximum\n" + leave);
}

TEST_F(OrderEditorTest, AMissingRawFileIsMadeAnew) {
  ASSERT_TRUE(RemoveFile("RIVER.KWZ"));
  HandOver(drive_, "RIVER", "2");
  ASSERT_TRUE(
      RunProgram(drive_, "vdkfxs", "expect <ESC> to exit program\n key Space\n expect Buffer XS")
          .IsWaiting());
  // The raw file is rebuilt from the points of the study: 3 + 0 + 5 = 8 records.
  EXPECT_EQ(drive_.Read("RIVER.KWZ").size(), 8U * 214);
}

}  // namespace
}  // namespace vardune::import
