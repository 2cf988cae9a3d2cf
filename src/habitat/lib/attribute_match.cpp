/*
 * Decides which attribute curve of a set is in use and finds the study attribute that belongs to
 * it. AttributeToRate builds on MatchAttribute, which builds on RatedAttribute and IsRated, and
 * the names are compared in StudyAttributeNamed. Nothing is stored, so the answers follow the
 * selection and the names as they are at the call.
 */
#include "habitat/lib/attribute_match.h"

#include "toolkit/text/texts.h"

namespace vardune::habitat {
namespace {

bool SameName(std::string_view first, std::string_view second) {
  return EqualsNoCase(TrimText(first), TrimText(second));
}

AttributeAssignment StudyAttributeNamed(const HeaderRecord& header, std::string_view name) {
  if (SameName(header.AttributeName1, name)) {
    return SameName(header.AttributeName2, name) ? AttributeAssignment::kAmbiguous
                                                 : AttributeAssignment::kFirst;
  }
  return SameName(header.AttributeName2, name) ? AttributeAssignment::kSecond
                                               : AttributeAssignment::kNone;
}

}  // namespace

bool IsRated(Variable variable, const CurveSelection& selection, const CurveSetRecord& set) {
  // Attribute 1 wins when both are switched on and have curves. The call goes one level deep,
  // since this test is skipped for kAttribute1.
  if (variable == kAttribute2 && IsRated(kAttribute1, selection, set)) return false;
  return selection.UseVariable[variable] && set.HasCurve(variable);
}

std::optional<Variable> RatedAttribute(const CurveSelection& selection, const CurveSetRecord& set) {
  for (Variable attribute : {kAttribute1, kAttribute2}) {
    if (IsRated(attribute, selection, set)) return attribute;
  }
  return std::nullopt;
}

bool StudyHasAttribute(const HeaderRecord& header, const CurveSetRecord& set, Variable attribute) {
  // A name that fits both study attributes gives kAmbiguous, which counts as found.
  return StudyAttributeNamed(header, set.AttributeName(attribute)) != AttributeAssignment::kNone;
}

AttributeAssignment MatchAttribute(const HeaderRecord& header, const CurveSelection& selection,
                                   const CurveSetRecord& set) {
  const std::optional<Variable> attribute = RatedAttribute(selection, set);
  if (!attribute) return AttributeAssignment::kNone;
  // Tested before the look-up, so a pair of equal names gives kAmbiguous even where the rated
  // curve's name fits neither study attribute.
  if (SameName(header.AttributeName1, header.AttributeName2) ||
      SameName(set.SetAttributeName1, set.SetAttributeName2)) {
    return AttributeAssignment::kAmbiguous;
  }
  return StudyAttributeNamed(header, set.AttributeName(*attribute));
}

float PointRecord::*AttributeToRate(const HeaderRecord& header, const CurveSelection& selection,
                                    const CurveSetRecord& set) {
  // kNone and kAmbiguous match neither test, so each passes the decision on to the next source.
  for (AttributeAssignment choice :
       {MatchAttribute(header, selection, set), selection.AttributeAssignment}) {
    if (choice == AttributeAssignment::kFirst) return &PointRecord::Attribute1;
    if (choice == AttributeAssignment::kSecond) return &PointRecord::Attribute2;
  }
  return IsRated(kAttribute2, selection, set) ? &PointRecord::Attribute2 : &PointRecord::Attribute1;
}

}  // namespace vardune::habitat
