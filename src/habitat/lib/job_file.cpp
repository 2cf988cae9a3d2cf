#include "habitat/lib/job_file.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "habitat/lib/flow_wua_file.h"
#include "platform/disk/files.h"
#include "toolkit/text/paths.h"
#include "toolkit/text/records.h"
#include "toolkit/text/texts.h"

namespace vardune::habitat {
namespace {

// The fields that in memory are the job's two lists.
struct StoredLists {
  int SectionCount = 0;
  int FlowCount = 0;
  FlowValues Flows{};
};

void JobRecordLayout(auto& io, auto& job, auto& lists) {
  SourcesLayout(io, job.Sources);
  io.Int16(lists.SectionCount);
  io.Int16(lists.FlowCount);
  io.Singles(lists.Flows);
  io.Int16(job.Methods.CsfMethod);
  io.Int16(job.Methods.CellPositionMethod);
  io.Int16(job.Methods.VelocityScanMethod);
  io.Int16(job.Methods.VelocityLimitMethod);
  io.Int16(job.JobReachCalcType);
  io.Single(job.Methods.VelWeight);
  io.Single(job.Methods.DepthWeight);
  io.Single(job.Methods.AttrWeight);
  io.Flag(job.Methods.UseZeroAttributes);
}

void TablesLayout(auto& io, auto& job) {
  for (auto& selection : job.Selections) {
    io.Flag(selection.CurveSetUsed);
    io.Single(selection.SearchDistance);
    for (auto& use : selection.UseVariable) io.Flag(use);
    io.Int16(selection.AttributeAssignment);
    io.Single(selection.Vlim);
    io.Single(selection.V0);
  }
  for (auto& reach : job.Reaches) {
    io.Flag(reach.ReachActive);
    io.Single(reach.ReachLength);
    io.Single(reach.ReachDistance);
    io.Single(reach.ReachWeight);
    io.Single(reach.ReachPercent);
  }
}

bool CountsAreValid(const StoredLists& lists) {
  return lists.SectionCount >= 1 && lists.SectionCount <= kMaxSections && lists.FlowCount >= 0 &&
         lists.FlowCount <= kMaxFlows;
}

// In the file, every code of these switches that has no meaning of its own stands for "otherwise".
void NormalizeSwitches(Job& job) {
  WuaMethods& methods = job.Methods;
  if (methods.CellPositionMethod != CellPositionMethod::kCentered) {
    methods.CellPositionMethod = CellPositionMethod::kOffset;
  }
  if (methods.UsesFeedingStation() &&
      methods.VelocityScanMethod != VelocityScanMethod::kAtOrAbove) {
    methods.VelocityScanMethod = VelocityScanMethod::kAtOrBelow;
  }
  if (methods.VelocityLimitMethod != VelocityLimitMethod::kZero) {
    methods.VelocityLimitMethod = VelocityLimitMethod::kProcessInitialVelocity;
  }
  if (job.JobReachCalcType != ReachCalcType::kPercentages) {
    job.JobReachCalcType = ReachCalcType::kDistances;
  }
}

// Fills `job` as far as the bytes allow, and tells whether they were sound.
bool ReadInto(std::string_view bytes, Job& job) {
  RecordReader reader(bytes);
  StoredLists lists;
  JobRecordLayout(reader, job, lists);
  if (lists.SectionCount >= 1 && lists.SectionCount <= kMaxSections) {
    job.Reaches.resize(lists.SectionCount);
  }
  TablesLayout(reader, job);
  std::ranges::copy_if(lists.Flows, std::back_inserter(job.SimulationFlows),
                       [](float flow) { return flow > 0 && std::isfinite(flow); });
  NormalizeSwitches(job);
  return reader.Ok() && CountsAreValid(lists) && job.Methods.CsfMethod >= CsfMethod::kStandard &&
         job.Methods.CsfMethod <= CsfMethod::kWeightedAverage;
}

}  // namespace

Result<Job> DecodeJob(std::string_view bytes) {
  Job job;
  if (!ReadInto(bytes, job)) return ErrorCode::kDamagedFile;
  return job;
}

Job SalvageJob(std::string_view bytes) {
  Job job;
  ReadInto(bytes, job);
  return job;
}

Result<std::string> EncodeJob(const Job& job) {
  if (!FitsItsFields(job.Sources)) return ErrorCode::kBadFileName;
  StoredLists lists{.SectionCount = job.JobSectionCount(), .FlowCount = job.SimulationFlowCount()};
  if (!CountsAreValid(lists)) return ErrorCode::kSubscriptOutOfRange;
  std::ranges::copy(job.SimulationFlows, lists.Flows.begin());

  RecordWriter writer;
  JobRecordLayout(writer, job, lists);
  TablesLayout(writer, job);
  if (!writer.AllFinite()) return ErrorCode::kOverflow;
  return writer.Bytes();
}

Result<Job> ReadJob(std::string_view path) {
  const Result<std::string> bytes = ReadFile(path);
  if (!bytes) return bytes.Error();
  Result<Job> job = DecodeJob(*bytes);
  // A path too long for its field was written blank: the study is then beside the job.
  if (job) RestoreBlankPaths(job->Sources, path);
  return job;
}

Status WriteJob(std::string_view path, const Job& job) {
  if (!IsValidFileName(path)) return ErrorCode::kBadFileName;
  // A path too long for its field is written blank and read back as the job's own folder.
  Job stored = job;
  stored.Sources = StoredSources(job.Sources, path);
  const Result<std::string> bytes = EncodeJob(stored);
  if (!bytes) return bytes.Error();
  // The job names its study and its curve library; those names must go on naming them.
  BindAliases(job.Sources.DataFileName());
  if (!job.Sources.JobCurveFileName.empty()) BindAliases(job.Sources.CurveLibraryName());
  return SaveFiles({{std::string(path), *bytes}, {FlowWuaFileName(path), std::nullopt}});
}

}  // namespace vardune::habitat
