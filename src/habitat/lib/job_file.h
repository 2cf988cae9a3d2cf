// The job file (.XFN): the job's record, 50 curve selections, then one record per cross-section.
#pragma once

#include <string>
#include <string_view>

#include "habitat/lib/job.h"
#include "platform/disk/result.h"

namespace vardune::habitat {

constexpr std::string_view kJobFileExtension = ".XFN";

// kDamagedFile for a count or a method out of range, a number that is not finite, or too few
// bytes. The job's flows are those of the 20 stored that are above 0.
Result<Job> DecodeJob(std::string_view bytes);

// What can be made out of a damaged job file, for a report on it. It has no cross-sections when
// their count is impossible.
Job SalvageJob(std::string_view bytes);

// Refuses a job that could not be read back: kBadFileName for a path too long for its field,
// kSubscriptOutOfRange for a count, kOverflow for a number that is not finite.
Result<std::string> EncodeJob(const Job& job);

// A blank data path (or curve-library path, with a library name) is the folder of the job file.
Result<Job> ReadJob(std::string_view path);

// Also removes the job's .YOM, whose results belong to the settings that were replaced. A path
// longer than its field is written blank, for ReadJob to take the job's own folder in its place.
Status WriteJob(std::string_view path, const Job& job);

}  // namespace vardune::habitat
