// The texts that say what a habitat result is about, as jobs, libraries and result files share
// them. In memory they carry no padding.
#pragma once

#include <string>

#include "toolkit/text/paths.h"
#include "toolkit/text/records.h"

namespace vardune::habitat {

constexpr int kNotesWidth = 80;
constexpr int kJobPathWidth = 48;
constexpr int kJobFileNameWidth = 12;

constexpr int kCurveSetIdWidth = 8;
constexpr int kSpeciesWidth = 40;
constexpr int kLifeStageWidth = 40;
constexpr int kConditionsWidth = 30;

// A job's notes and the two files on which it stands.
struct JobSources {
  std::string JobNotes;
  std::string JobDataPath;      // "C:\DATA\"
  std::string JobDataFileName;  // "RIVER.VDK"
  std::string JobCurvePath;
  std::string JobCurveFileName;
  std::string JobBaseName;  // "RIVER"

  std::string DataFileName() const { return JobDataPath + JobDataFileName; }
  std::string CurveLibraryName() const { return JobCurvePath + JobCurveFileName; }
  bool operator==(const JobSources&) const = default;
};

// Whose habitat a curve set describes.
struct CurveSetLabel {
  std::string CurveSetId;  // two digits each for family, species, life stage and conditions
  std::string Species;
  std::string LifeStage;
  std::string Conditions;

  bool operator==(const CurveSetLabel&) const = default;
};

// A path that was cut to its field would lead to another file, or to none.
bool FitsItsFields(const JobSources& sources);

// Every data path that the suite takes has room for a name, but not always in a field of a path.
// A file keeps such a path blank, never cut, as a cut one would lead to another folder or file.
std::string PathForItsField(const std::string& directory);

// The sources as the job or result file at `path` keeps them: a path too long for its field is
// blank where it is that file's own folder, and left as it is elsewhere, for FitsItsFields to
// refuse, as a blank path is read back as the file's own folder.
JobSources StoredSources(JobSources sources, std::string_view path);

// The sources as read from the job or result file at `path`: a path kept blank before a file name
// is the file's own folder.
void RestoreBlankPaths(JobSources& sources, std::string_view path);

// The four texts, joined by single blanks.
std::string OneLineName(const CurveSetLabel& label);

// A text field that is blank-padded in the file and trimmed in memory.
void PaddedText(RecordReader& io, std::string& text, int width);
void PaddedText(RecordWriter& io, const std::string& text, int width);

void SourcesLayout(auto& io, auto& sources) {
  PaddedText(io, sources.JobNotes, kNotesWidth);
  PaddedText(io, sources.JobDataPath, kJobPathWidth);
  PaddedText(io, sources.JobDataFileName, kJobFileNameWidth);
  PaddedText(io, sources.JobCurvePath, kJobPathWidth);
  PaddedText(io, sources.JobCurveFileName, kJobFileNameWidth);
  PaddedText(io, sources.JobBaseName, kBaseNameLength);
}

void LabelLayout(auto& io, auto& label) {
  PaddedText(io, label.CurveSetId, kCurveSetIdWidth);
  PaddedText(io, label.Species, kSpeciesWidth);
  PaddedText(io, label.LifeStage, kLifeStageWidth);
  PaddedText(io, label.Conditions, kConditionsWidth);
}

}  // namespace vardune::habitat
