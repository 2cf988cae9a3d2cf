#include "habitat/lib/labels.h"

#include "toolkit/text/texts.h"

namespace vardune::habitat {

bool FitsItsFields(const JobSources& sources) {
  return Count(sources.JobDataPath) <= kJobPathWidth &&
         Count(sources.JobCurvePath) <= kJobPathWidth &&
         Count(sources.JobDataFileName) <= kJobFileNameWidth &&
         Count(sources.JobCurveFileName) <= kJobFileNameWidth;
}

JobSources StoredSources(JobSources sources) {
  for (std::string* directory : {&sources.JobDataPath, &sources.JobCurvePath}) {
    if (Count(*directory) > kJobPathWidth) directory->clear();
  }
  return sources;
}

void FillBlankPaths(JobSources& sources, std::string_view folder) {
  if (sources.JobDataPath.empty()) sources.JobDataPath = folder;
  if (sources.JobCurvePath.empty() && !sources.JobCurveFileName.empty()) {
    sources.JobCurvePath = folder;
  }
}

std::string OneLineName(const CurveSetLabel& label) {
  return label.CurveSetId + ' ' + label.Species + ' ' + label.LifeStage + ' ' + label.Conditions;
}

void PaddedText(RecordReader& io, std::string& text, int width) {
  io.Text(text, width);
  text = TrimText(text);
}

void PaddedText(RecordWriter& io, const std::string& text, int width) {
  io.Text(FitText(text, width), width);
}

}  // namespace vardune::habitat
