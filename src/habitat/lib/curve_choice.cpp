/*
 * Changes the variable switches of a curve set's selection and derives the set's in-use flag from
 * them. Single switches, whole sets and choices by ID all pass the set record along, because a
 * variable can only come on when the record has a curve for it. The choice by ID goes through the
 * library and the job's selections by the same index.
 */
#include "habitat/lib/curve_choice.h"

#include <algorithm>

#include "toolkit/text/numbers.h"
#include "toolkit/text/texts.h"

namespace vardune::habitat {
namespace {

void DeriveUsed(CurveSelection& selection) {
  selection.CurveSetUsed = std::ranges::count(selection.UseVariable, true) > 0;
}

void SwitchEveryCurve(CurveSelection& selection, const CurveSetRecord& set, bool on) {
  for (Variable variable : kVariables) {
    selection.UseVariable[variable] = on && set.HasCurve(variable);
  }
  DeriveUsed(selection);
}

}  // namespace

void SwitchVariable(CurveSelection& selection, const CurveSetRecord& set, Variable variable,
                    bool on) {
  // Asking for a variable without a curve counts as switching it off, so the other attribute then
  // keeps its state.
  on = on && set.HasCurve(variable);
  selection.UseVariable[variable] = on;
  if (on && variable == kAttribute1) selection.UseVariable[kAttribute2] = false;
  if (on && variable == kAttribute2) selection.UseVariable[kAttribute1] = false;
  DeriveUsed(selection);
}

void SwitchCurveSet(CurveSelection& selection, const CurveSetRecord& set, bool on) {
  SwitchEveryCurve(selection, set, on);
  // The in-use flag stays right without deriving it again, since the second attribute only goes
  // off while the first is on.
  if (selection.UseVariable[kAttribute1]) selection.UseVariable[kAttribute2] = false;
}

bool IsInRanges(std::string_view curve_set_id, const IdRanges& ranges) {
  // Padding a short ID lets the later codes be cut out by position: place 2 takes the characters
  // at 4 and 5.
  const std::string id = PadRight(curve_set_id, kCurveSetIdWidth);
  for (int place = 0; place < Count(ranges); ++place) {
    const double code = LeadingNumber(id.substr(2 * place, 2));
    if (code < ranges[place].Low || code > ranges[place].High) return false;
  }
  return true;
}

void ChooseCurveSetsById(Job& job, const CurveLibrary& library, const IdRanges& ranges,
                         IdChoice choice) {
  for (int index = 0; index < library.CurveSetCount(); ++index) {
    const CurveSetRecord& set = library.CurveSets[index];
    CurveSelection& selection = job.Selections[index];
    const bool wanted = IsInRanges(set.Label.CurveSetId, ranges);
    // A wanted set that is already in use is passed over, which keeps a hand-made choice of its
    // variables.
    if (wanted != selection.CurveSetUsed && (wanted || choice == IdChoice::kOnly)) {
      SwitchEveryCurve(selection, set, wanted);
    }
  }
}

}  // namespace vardune::habitat
