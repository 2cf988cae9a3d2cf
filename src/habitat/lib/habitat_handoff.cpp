/*
 * Passes a job between programs as a short text of lines: the job file, the task number and, for
 * tasks other than the comparison, the flow file. Decoding accepts any text, so reading fails only
 * when the file itself can't be read.
 */
#include "habitat/lib/habitat_handoff.h"

#include "platform/disk/files.h"
#include "toolkit/data/handoff_file.h"
#include "toolkit/text/lines.h"
#include "toolkit/text/numbers.h"
#include "toolkit/text/texts.h"

namespace vardune::habitat {
namespace {

// The values 4 to 9998 and those above 9999 name no task and become the flow graph.
HabitatTask TaskOfNumber(int number) {
  if (number <= 0) return HabitatTask::kNone;
  const auto task = static_cast<HabitatTask>(number);
  const bool known = task <= HabitatTask::kPlanViewGraph || task == HabitatTask::kComparison;
  return known ? task : HabitatTask::kFlowGraph;
}

}  // namespace

HabitatHandoff DecodeHabitatHandoff(std::string_view bytes) {
  Lines lines = SplitLines(bytes);
  // Adds empty lines or drops surplus ones, so that the three subscripts below are valid for any
  // input.
  lines.resize(3);
  return {TrimText(lines[0]), TaskOfNumber(NearestInt(LeadingNumber(lines[1]))),
          TrimText(lines[2])};
}

std::string EncodeHabitatHandoff(const HabitatHandoff& handoff) {
  Lines lines = {handoff.JobFileName, NumberText(static_cast<int>(handoff.Task))};
  // The comparison gets two lines only, so its flow file name comes back empty after decoding.
  if (handoff.Task != HabitatTask::kComparison) lines.push_back(handoff.FlowWuaFileName);
  return JoinLines(lines);
}

Result<HabitatHandoff> ReadHabitatHandoff() {
  const Result<std::string> bytes = ReadFile(kHabitatHandoff);
  if (!bytes) return bytes.Error();
  return DecodeHabitatHandoff(*bytes);
}

Status WriteHabitatHandoff(const HabitatHandoff& handoff) {
  // The program that takes the hand-off opens the files by these names.
  if (!handoff.JobFileName.empty()) BindAliases(handoff.JobFileName);
  if (!handoff.FlowWuaFileName.empty()) BindAliases(handoff.FlowWuaFileName);
  return SaveFile(kHabitatHandoff, EncodeHabitatHandoff(handoff));
}

}  // namespace vardune::habitat
