/*
 * Pins down the byte layout of the job, curve library and result files and of the hand-off text,
 * and checks that damaged ones are refused. Files are encoded from the flume project, compared at
 * fixed offsets through ExpectAt, and damaged one field at a time through Patched before they are
 * decoded again. Further tests write to a scratch drive to see what a save leaves behind and how
 * folders too long for their field come back.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>
#include <limits>

#include "habitat/lib/habitat_handoff.h"
#include "habitat/lib/job_file.h"
#include "platform/disk/files.h"
#include "support/habitat_fixtures.h"
#include "support/scratch_drive.h"

namespace vardune::habitat {
namespace {

using ::testing::ElementsAre;

// The expected bytes come from RecordWriter itself, so these tests fix where a field stands and
// what value it holds, not how a number is laid out in bytes.
std::string Int16(int value) {
  RecordWriter writer;
  writer.Int16(value);
  return writer.Bytes();
}

std::string Single(float value) {
  RecordWriter writer;
  writer.Single(value);
  return writer.Bytes();
}

// Bytes at an offset counted from 0, used both for what a file should hold and for what is written
// over it.
struct Patch {
  std::size_t Offset;
  std::string Bytes;
};

void ExpectAt(const std::string& file, const std::vector<Patch>& fields) {
  for (const Patch& field : fields) {
    EXPECT_EQ(file.substr(field.Offset, field.Bytes.size()), field.Bytes) << field.Offset;
  }
}

std::string Patched(std::string file, const Patch& patch) {
  // As many bytes are replaced as are put in, so the length and the later offsets stay as they
  // were. The file is taken by value, and the caller's copy is untouched.
  return file.replace(patch.Offset, patch.Bytes.size(), patch.Bytes);
}

const std::string kNan = Single(std::numeric_limits<float>::quiet_NaN());

TEST(JobFile, HasItsFieldsAtTheirOffsetsAndReadsBack) {
  Job job = FlumeProject().Job;
  job.Methods = {CsfMethod::kLowestLimit,
                 CellPositionMethod::kOffset,
                 VelocityScanMethod::kAtOrBelow,
                 VelocityLimitMethod::kZero,
                 2,
                 3,
                 4,
                 true};
  // The values all differ from one another where they can, so that two swapped fields would be
  // noticed.
  job.Selections[1] = {true, {false, true, false, true}, AttributeAssignment::kSecond, 6, 7, 8};
  const std::string file = *EncodeJob(job);

  // The count of reaches at 208 is 2, and the file ends with two reach records of 2 + 4 * 4 = 18
  // bytes each. The second starts at 1516 + 18 = 1534, the last offset checked below. A true flag
  // is stored as -1. A selection takes 2 + 4 + 8 + 2 + 8 = 24 bytes, and the one changed above
  // starts at 340.
  EXPECT_EQ(file.size(), 1516 + 2 * 18);
  ExpectAt(file, {{80, "C:\\ "},
                  {128, "FLUME.VDK   C:\\"},
                  {188, "FISH.QMP    FLUME   " + Int16(2) + Int16(1) + Single(160)},
                  {292, Int16(2) + Int16(1) + Int16(2) + Int16(0) + Int16(1) + Single(2)},
                  {310, Single(4) + Int16(-1)},
                  {340, Int16(-1) + Single(6) + Int16(0) + Int16(-1) + Int16(0) + Int16(-1)},
                  {354, Int16(2) + Single(7) + Single(8)},
                  {1534, Int16(-1) + Single(50) + Single(100) + Single(0.5) + Single(50)}});
  EXPECT_EQ(*DecodeJob(file), job);
}

TEST(JobFile, RefusesDamageButSalvagesTheRest) {
  const std::string file = *EncodeJob(FlumeProject().Job);
  // The reach counts are none, too many, and 3 where the file holds two. Then come 21 flows, an
  // unknown method, and a value that is not a number inside the first reach.
  for (const Patch& patch : std::vector<Patch>{{208, Int16(0)},
                                               {208, Int16(51)},
                                               {208, Int16(3)},
                                               {210, Int16(21)},
                                               {292, Int16(4)},
                                               {1518, kNan}}) {
    EXPECT_FALSE(DecodeJob(Patched(file, patch))) << patch.Offset;
  }
  // Salvaging gives up the reaches, whose count makes no sense, and keeps the names that stand
  // before them.
  const Job salvaged = SalvageJob(Patched(file, {208, Int16(60)}));
  EXPECT_EQ(salvaged.Sources.JobBaseName, "FLUME");
  EXPECT_TRUE(salvaged.Reaches.empty());
}

TEST(JobFile, ReadsTheFlowsAboveZeroWhereverTheyStand) {
  const std::string file = *EncodeJob(FlumeProject().Job);
  // The count of flows in the file still says 1, yet both flows above 0 are read, including the
  // one behind a gap.
  EXPECT_THAT(DecodeJob(Patched(file, {212, Single(10) + Single(0) + Single(30)}))->SimulationFlows,
              ElementsAre(10, 30));
}

TEST(JobFile, OnlyASuccessfulSaveRemovesTheStaleResults) {
  const ScratchDrive drive;
  drive.Write("A.XFN", "old");
  drive.Write("A.YOM", "results");
  Job job = FlumeProject().Job;
  // The failed write must leave the old job as well as its results, since they still belong
  // together.
  SetDiskFaultHook([](DiskStep, std::string_view) { return ErrorCode::kDiskFull; });
  EXPECT_FALSE(WriteJob("C:\\A.XFN", job));
  EXPECT_EQ(drive.Read("A.XFN") + drive.Read("A.YOM"), "oldresults");

  SetDiskFaultHook({});
  EXPECT_TRUE(WriteJob("C:\\A.XFN", job));
  // The results were computed from the job that has now been replaced, so the save takes them
  // away.
  EXPECT_THAT(drive.Names(), ElementsAre("A.XFN"));
}

// Every data path that the suite takes (up to 52 characters with its backslash) can keep a job,
// also where the job's field of 48 cannot hold it: the job then stands for its own folder.
TEST(JobFile, AJobIsKeptInEveryDataPathThatTheSuiteTakes) {
  const ScratchDrive drive;
  for (std::size_t length = 40; length <= 52; ++length) {
    std::string path = "C:\\";
    while (path.size() < length) path += "ABCDEFGH\\";
    // Cutting to one less than the length leaves room for the closing backslash. At length 40 the
    // cut falls right on a backslash, which would then be doubled, so it becomes an X and the last
    // folder is ABCDEFGHX.
    path.resize(length - 1);
    if (path.back() == '\\') path.back() = 'X';
    path += "\\";
    // The scratch drive keeps its folders under a host directory, so the drive letter goes and the
    // separators are turned round.
    std::string host = path.substr(3);
    std::ranges::replace(host, '\\', '/');
    std::filesystem::create_directories(drive.Root() / host);

    Job job = FlumeProject().Job;
    job.Sources.JobDataPath = path;
    job.Sources.JobCurvePath = path;
    job.Sources.JobCurveFileName = "FISH.QMP";
    ASSERT_TRUE(WriteJob(path + "FLUME.XFN", job)) << path;
    const Result<Job> read = ReadJob(path + "FLUME.XFN");
    ASSERT_TRUE(read) << path;
    // From 49 characters on the path does not fit its field, so it has to be filled in again from
    // the folder the job is read from.
    EXPECT_EQ(read->Sources.JobDataPath, path);
    EXPECT_EQ(read->Sources.JobCurvePath, path);
    EXPECT_EQ(read->Sources.DataFileName(), path + "FLUME.VDK");

    // The result file of a run of that job, as the graph and time-series programs read it, names
    // the same study and library, never a path cut to its field.
    FlumeProject project;
    project.Job = job;
    // The table needs one row for each flow of the job and one column for each curve set of the
    // library, also when all its values are 0.
    ASSERT_TRUE(WriteResultFiles(
        path + "FLUME.XFN", project.Inputs(),
        ZeroFlowWuaTable(job.SimulationFlowCount(), project.Library.CurveSetCount())));
    const Result<WuaResults> results = ReadWuaResultFile(path + "FLUME.ZEP");
    ASSERT_TRUE(results) << path;
    EXPECT_EQ(results->Sources.DataFileName(), path + "FLUME.VDK");
    EXPECT_EQ(results->Sources.CurveLibraryName(), path + "FISH.QMP");
  }
}

// A blank path stands for the job's own folder, so only that folder may be kept blank: a library in
// another long path is refused, never read back as a library of the same name beside the job.
TEST(JobFile, ALongPathIsKeptBlankOnlyWhereItIsTheJobsOwnFolder) {
  const ScratchDrive drive;
  // Both folders have 3 + 47 + 1 = 51 characters, 3 more than the field holds.
  const std::string data = "C:\\" + std::string(47, 'D') + "\\";
  const std::string curves = "C:\\" + std::string(47, 'C') + "\\";
  std::filesystem::create_directories(drive.Root() / std::string(47, 'D'));
  std::filesystem::create_directories(drive.Root() / std::string(47, 'C'));
  // This file of the same name lies beside the job, so a path wrongly kept blank would lead to a
  // library that exists, and the mix-up would go unnoticed.
  drive.Write(std::string(47, 'D') + "/FISH.QMP", "another library");

  Job job = FlumeProject().Job;
  job.Sources.JobDataPath = data;
  job.Sources.JobCurvePath = curves;
  job.Sources.JobCurveFileName = "FISH.QMP";
  FlumeProject project;
  project.Job = job;
  const FlowWuaTable table =
      ZeroFlowWuaTable(job.SimulationFlowCount(), project.Library.CurveSetCount());
  const Status saved = WriteJob(data + "FLUME.XFN", job);
  const Status results = WriteResultFiles(data + "FLUME.XFN", project.Inputs(), table);
  // The save may be refused. What must not happen is that it succeeds and the job then names
  // another library.
  if (saved) {
    EXPECT_EQ(ReadJob(data + "FLUME.XFN")->Sources.CurveLibraryName(), curves + "FISH.QMP");
  }
  if (results) {
    EXPECT_EQ(ReadWuaResultFile(data + "FLUME.ZEP")->Sources.CurveLibraryName(),
              curves + "FISH.QMP");
  }

  // The job's own folder, however it is spelt, is kept blank.
  job.Sources.JobCurvePath = data;
  // Without its drive letter the path still means the same folder, so comparing the spelling alone
  // would refuse this job.
  EXPECT_TRUE(WriteJob(data.substr(2) + "FLUME.XFN", job));
}

TEST(CurveLibraryFile, HasItsTablesAtTheirOffsetsAndRefusesDamage) {
  CurveLibrary library = FlumeProject().Library;
  library.CurveLibraryUnits = Units::kMetric;
  // The empty curves between the filled ones check that each curve keeps its own place in the
  // table.
  library.CurveSets.push_back({.Curves = {CurvePairs{}, {{1, 0}, {2, 1}, {3, 0}}, {}, {{7, 0.5}}},
                               .AttributeCount = 2,
                               .SetAttributeName2 = "COVER"});
  const std::string file = *EncodeCurveLibrary(library);

  // Each curve set has a table of 3200 bytes, 100 rows of 32, and a row holds one pair of 8 bytes
  // for each of the four curves. The second table starts at 7964 + 3200 = 11164. The first pair of
  // its fourth curve is 24 bytes further on, and the second pair of its second curve at 32 + 8.
  EXPECT_EQ(file.size(), 7964 + 2 * 3200);
  ExpectAt(file, {{160, Int16(2) + Int16(1) + "01020304Trout"},
                  {320 + 118, Int16(2) + Int16(3) + Int16(0) + Int16(3) + Int16(0) + Int16(1)},
                  {320 + 142, "COVER"},
                  {11164 + 24, Single(7) + Single(0.5)},
                  {11164 + 32 + 8, Single(2) + Single(1)}});
  EXPECT_EQ(*DecodeCurveLibrary(file), library);
  // Below the end of a curve a table may hold anything.
  EXPECT_EQ(*DecodeCurveLibrary(Patched(file, {11164, kNan})), library);

  // A count of 3 is more than the two sets stored, and 101 pairs are more than the 100 rows of a
  // table. At 7964 the bad number is part of a curve in use, so here it counts as damage.
  for (const Patch& patch : std::vector<Patch>{
           {160, Int16(51)}, {160, Int16(-1)}, {160, Int16(3)}, {286, Int16(101)}, {7964, kNan}}) {
    EXPECT_FALSE(DecodeCurveLibrary(Patched(file, patch))) << patch.Offset;
  }
}

TEST(ResultFiles, HoldEveryCurveSetOrOnlyThoseInUse) {
  const ScratchDrive drive;
  FlumeProject project;
  project.UseThreeFlows();
  project.UseTwoOfTwelveSets();
  FlowWuaTable table = ZeroFlowWuaTable(3, 12);
  table.GrossAreaTable = {1, 2, 3};
  // The only value above 0 belongs to the second flow and the last set, so an exchange of rows and
  // columns would move it.
  table.WuaTable[1][11] = 9;
  ASSERT_TRUE(WriteResultFiles("C:\\A.XFN", project.Inputs(), table));

  const std::string flow_wua = drive.Read("A.YOM");
  // The file holds 3 gross areas and then 12 values for each of 3 flows: 4 * (3 + 36) = 156 bytes.
  // The 9 stands behind the areas, one full row and 11 values.
  EXPECT_EQ(flow_wua.size(), 156);
  ExpectAt(flow_wua, {{8, Single(3)}, {12 + 4 * (12 + 11), Single(9)}});
  EXPECT_EQ(*LoadFlowWuaFile("A.YOM", 3, 12), table);
  // The file must fit the counts asked for: 11 sets would need 144 bytes and 4 flows 208.
  EXPECT_FALSE(LoadFlowWuaFile("A.YOM", 3, 11));
  EXPECT_FALSE(LoadFlowWuaFile("A.YOM", 4, 12));

  const std::string results = drive.Read("A.ZEP");
  // Only the two sets in use are kept, each with 53 bytes of label and 12 of values: 366 + 2 * 65
  // = 496. The values of the second start at 366 + 65 + 53, which is 366 + 118, and the 9 is the
  // second of them.
  EXPECT_EQ(results.size(), 496);
  ExpectAt(results, {{200, "FLUME   " + Int16(3) + Int16(2) + Single(80) + Single(1)},
                     {366, "01030304Dace "},
                     {366 + 118, Single(0) + Single(9)}});
  EXPECT_EQ(*ReadWuaResultFile("A.ZEP"), CollectResults(project.Inputs(), table));
  for (const Patch& patch :
       std::vector<Patch>{{208, Int16(21)}, {210, Int16(-1)}, {210, Int16(3)}, {216, kNan}}) {
    EXPECT_FALSE(DecodeWuaResults(Patched(results, patch))) << patch.Offset;
  }

  project.ResetJob();
  // After the reset the results hold 10 curve sets, although the library has twelve.
  EXPECT_EQ(CollectResults(project.Inputs(), table).CurveSets.size(), 10);
}

// The result file of a job in a data path of 49 to 52 characters names the job's study and
// library, not a folder cut to 48.
TEST(ResultFiles, NameTheStudyOfAJobInEveryDataPath) {
  const ScratchDrive drive;
  // At 3 + 48 + 1 = 52 characters this is the longest path that the suite takes.
  const std::string path = "C:\\" + std::string(48, 'D') + "\\";
  std::filesystem::create_directories(drive.Root() / std::string(48, 'D'));
  FlumeProject project;
  project.UseThreeFlows();
  project.Job.Sources.JobDataPath = path;
  project.Job.Sources.JobCurvePath = path;
  project.Job.Sources.JobCurveFileName = "FISH.QMP";
  ASSERT_TRUE(WriteResultFiles(path + "A.XFN", project.Inputs(), ZeroFlowWuaTable(3, 12)));
  const Result<WuaResults> read = ReadWuaResultFile(path + "A.ZEP");
  ASSERT_TRUE(read);
  EXPECT_EQ(read->Sources.DataFileName(), path + project.Job.Sources.JobDataFileName);
  EXPECT_EQ(read->Sources.CurveLibraryName(), path + "FISH.QMP");
}

TEST(HabitatHandoff, NamesTheJobAndTheTask) {
  const HabitatHandoff graph{"C:\\A.XFN", HabitatTask::kCrossSectionGraph, "C:\\A.YOM"};
  // The task is written as a number after a space, on a line of its own. The third line appears
  // only when a result file is named, as the next case but one shows.
  EXPECT_EQ(EncodeHabitatHandoff(graph), "C:\\A.XFN\r\n 2\r\nC:\\A.YOM\r\n");
  EXPECT_EQ(DecodeHabitatHandoff(EncodeHabitatHandoff(graph)), graph);
  EXPECT_EQ(EncodeHabitatHandoff({"A", HabitatTask::kComparison}), "A\r\n 9999\r\n");
  // Empty text gives the default hand-off and is not an error.
  EXPECT_EQ(DecodeHabitatHandoff(""), HabitatHandoff{});
  // Plain line feeds are accepted too, and a number far too large for any task falls back to the
  // flow graph.
  EXPECT_EQ(DecodeHabitatHandoff("A\n1e30\n").Task, HabitatTask::kFlowGraph);
}

}  // namespace
}  // namespace vardune::habitat
