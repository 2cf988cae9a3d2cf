/*
 * Fits the texts of jobs, libraries and result files to their fixed-width fields and back.
 * StoredSources and RestoreBlankPaths are a pair: what the first blanks on writing, the second
 * fills in on reading.
 */
#include "habitat/lib/labels.h"

#include "platform/disk/files.h"
#include "toolkit/text/texts.h"

namespace vardune::habitat {

// Notes and base name are not checked, since a shortened one leads to no wrong file.
bool FitsItsFields(const JobSources& sources) {
  return Count(sources.JobDataPath) <= kJobPathWidth &&
         Count(sources.JobCurvePath) <= kJobPathWidth &&
         Count(sources.JobDataFileName) <= kJobFileNameWidth &&
         Count(sources.JobCurveFileName) <= kJobFileNameWidth;
}

std::string PathForItsField(const std::string& directory) {
  return Count(directory) > kJobPathWidth ? "" : directory;
}

JobSources StoredSources(JobSources sources, std::string_view path) {
  const std::string own = DirectoryOf(path);
  for (std::string* directory : {&sources.JobDataPath, &sources.JobCurvePath}) {
    // "C:\DATA\" and "\DATA\" are one folder.
    if (UpperCase(*directory) == UpperCase(own) || IsSameFile(*directory, own)) {
      *directory = PathForItsField(*directory);
    }
  }
  return sources;
}

void RestoreBlankPaths(JobSources& sources, std::string_view path) {
  // A blank path without a file name stays blank, so a job without a library does not gain a
  // folder for one.
  if (sources.JobDataPath.empty() && !sources.JobDataFileName.empty()) {
    sources.JobDataPath = DirectoryOf(path);
  }
  if (sources.JobCurvePath.empty() && !sources.JobCurveFileName.empty()) {
    sources.JobCurvePath = DirectoryOf(path);
  }
}

std::string OneLineName(const CurveSetLabel& label) {
  return label.CurveSetId + ' ' + label.Species + ' ' + label.LifeStage + ' ' + label.Conditions;
}

// The overloads for reader and writer let one layout template serve both directions.
void PaddedText(RecordReader& io, std::string& text, int width) {
  io.Text(text, width);
  text = TrimText(text);
}

void PaddedText(RecordWriter& io, const std::string& text, int width) {
  io.Text(FitText(text, width), width);
}

}  // namespace vardune::habitat
