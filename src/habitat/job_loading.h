// Loading a job together with the study and the curve library that it names.
#pragma once

#include <string>

#include "habitat/habitat_app.h"

namespace vardune::habitat {

// Does nothing when there is no such file. Offers to look for a study or a library that has moved.
// A job that cannot be used ends in one box that lists its problems, and leaves nothing loaded.
void LoadJobFile(HabitatApp& app, const std::string& path);

// Adopts the library and names it in the job, or tells the user, changes nothing and returns false.
bool LoadCurveLibrary(HabitatApp& app, const std::string& directory, const std::string& name);

// Forgets the study, the library and the job.
void ClearAll(HabitatApp& app);

}  // namespace vardune::habitat
