/*
 * Decodes curves.csv into a curve library, builds a default job that joins it to the given study,
 * and writes the curve text, the library and the job under the sample's name. The study must be
 * complete when it comes in, because its header decides which attribute each curve set is matched
 * with.
 */
#include "sample/sample_habitat.h"

#include "curvelib/lib/curve_text.h"
#include "habitat/lib/attribute_match.h"
#include "habitat/lib/job_defaults.h"
#include "habitat/lib/job_file.h"
#include "sample/sample_text.h"
#include "toolkit/data/data_file.h"
#include "toolkit/text/lines.h"

namespace vardune::sample {

void WriteSampleHabitat(const std::filesystem::path& source, const Study& study) {
  const std::string text = ReadSourceFile(source / "curves.csv");
  const auto library = curvelib::DecodeCurveText(text);
  if (!library) {
    const curvelib::CurveTextError error = library.Error();
    SampleLine{.Place = "curves.csv:" + std::to_string(error.LineNumber)}.Refuse(error.Message);
  }

  const std::string name(kSampleName);
  const std::string directory = "C:\\";
  habitat::Job job =
      habitat::DefaultJob({study, name, directory + name + std::string(kDataFileExtension)});
  job.Sources.JobNotes = "Sample job: every curve set at the calibration flows, standard methods";
  job.Sources.JobCurvePath = directory;
  job.Sources.JobCurveFileName = name + std::string(habitat::kCurveLibraryExtension);
  // The loop below uses one index for selections and curve sets, so there must be a selection for
  // every set.
  job.Selections = habitat::DefaultSelections(*library);
  for (int set = 0; set < library->CurveSetCount(); ++set) {
    job.Selections[set].AttributeAssignment =
        habitat::MatchAttribute(study.Header, job.Selections[set], library->CurveSets[set]);
  }

  // The files are written by bare name into the working directory, while the job records its curve
  // path as C:\.
  const std::string text_file = name + ".CSV";
  const std::string library_file = job.Sources.CurveLibraryName();
  const std::string job_file = name + std::string(habitat::kJobFileExtension);
  RequireSaved(SaveLines(text_file, SplitLines(text)), text_file);
  RequireSaved(habitat::WriteCurveLibrary(library_file, *library), library_file);
  RequireSaved(habitat::WriteJob(job_file, job), job_file);
}

}  // namespace vardune::sample
