// The settings of a job as text.
#pragma once

#include <string>

#include "habitat/lib/wua_run.h"
#include "toolkit/text/lines.h"

namespace vardune::habitat {

// All of them. The job may be a faulty one that does not fit the study.
Lines JobReport(const RunInputs& inputs, const std::string& job_file_name);

// The curve sets in use, with the variables that are switched on.
Lines ActiveCurveSetsTable(const RunInputs& inputs, const std::string& job_file_name);

// The distances, weights and lengths of the active cross-sections.
Lines ReachTable(const RunInputs& inputs);

}  // namespace vardune::habitat
