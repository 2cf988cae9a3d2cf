/*
 * Builds wider resets out of narrower ones: the regression resets clear fits, ResetModelResults
 * adds the model levels, and the last two start from there and end by changing the sections'
 * methods. Levels live both in the table and in the section records, so the study and table passed
 * in must belong together.
 */
#include "hydraulics/lib/wsl_resets.h"

#include "toolkit/data/derived_values.h"

namespace vardune::hydraulics {

void ResetConveyanceRegression(Study& study) {
  for (CrossSectionRecord& section : study.Sections) {
    section.ConveyanceFitA = section.ConveyanceFitB = 0;
  }
}

void ResetBackwaterRegression(Study& study) {
  for (CrossSectionRecord& section : study.Sections) {
    section.BackwaterFitA = section.BackwaterFitB = 0;
    section.ManningLocked = false;
  }
}

bool RestsOnModels(WslMethod method) {
  return method == WslMethod::kConveyance || method == WslMethod::kConveyanceRegression ||
         method == WslMethod::kBackwater || method == WslMethod::kBackwaterRegression;
}

void ResetModelResults(Study& study, WslTable& table) {
  ResetConveyanceRegression(study);
  ResetBackwaterRegression(study);
  table.Conveyance = {};
  table.Backwater = {};
  for (CrossSectionRecord& section : study.Sections) {
    // The method is left standing, so it still tells which records hold settled model levels.
    if (RestsOnModels(section.WslMethod)) section.DirectWsls = {};
  }
}

void ResetModelledWsls(Study& study, WslTable& table) {
  ResetSectionSlots(study);
  ResetModelResults(study, table);
  for (CrossSectionRecord& section : study.Sections) {
    const WslMethod method = section.WslMethod;
    // A section without a method keeps the levels in its record, though it too becomes direct
    // entry below. The test must precede that assignment, which overwrites the old method.
    if (method != WslMethod::kNone && method != WslMethod::kDirectEntry) section.DirectWsls = {};
    section.WslMethod = WslMethod::kDirectEntry;
  }
}

void ResetAllWsls(Study& study, WslTable& table) {
  ResetSectionSlots(study);
  ResetModelResults(study, table);
  table.DirectEntry = {};
  for (CrossSectionRecord& section : study.Sections) {
    section.WslMethod = WslMethod::kNone;
    section.DirectWsls = {};
  }
}

}  // namespace vardune::hydraulics
