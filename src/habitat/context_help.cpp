/*
 * Keeps the help texts of the habitat worksheets and prompts in one table, and shows the one whose
 * topic number the caller passes. Topics with a constant in the header are shared by name; the
 * others are bare numbers that must agree with those used by the callers.
 */
#include "habitat/context_help.h"

#include "toolkit/ui/help_boxes.h"

namespace vardune::habitat {
namespace {

// Neighbouring literals are joined without a space, so each piece carries its own. A hex escape
// swallows all hex digits that follow it: \xFE has to be followed by a space or the end of its
// literal, as a word like "Add" directly after it would change the character code. The text for
// kCurveSetsTopic describes the keys and the marks xxx and Yes? of the curve set worksheet, and
// has to change along with them.
constexpr HelpBox kFieldHelp[] = {
    {kJobNameTopic,
     "   Enter a Job name of up to 8 characters, without those that a DOS filename forbids (such "
     "as . \\ / : * ?).\xFE   The job is saved as JobName.XFN, and calculating WUA creates "
     "JobName.ZEP."},
    {801,
     "   Enter the Attribute value (substrate, cover or the like) of this point. It should lie "
     "within the range of the Attribute values in your Curve Sets.\xFE   Run Assign Attributes "
     "afterwards."},
    {802,
     "   Enter the Attribute Name. It must equal the name in your Curve Sets exactly to be "
     "assigned automatically; otherwise you assign it by hand in Assign Attributes.\xFE   Run "
     "Assign Attributes afterwards."},
    {901,
     "   Enter the Distance to the next cross-section downstream.\xFE   The first cross-section "
     "has a Distance of zero."},
    {902, "   Enter the Weighting Factor for the cross-section (0.0 to 1.0). \xFE"},
    {903,
     "   Enter the Percentage of the reach which this cross-section will occupy (0.0 to 100.0). "
     "\xFE"},
    {1100,
     "   You are viewing a report or array of information. Use Arrow keys, <PgUp/Dn>, <HOME>, "
     "<END>, <CTRL-HOME> and <CTRL-END> to move in the report. Hit <ENTER> or <ESC> when done."},
    {1234, "   Select a Cross-section to use or hit <ESC> to cancel."},
    {kSearchDistanceTopic,
     "   Enter the distance to either side of a cell that is searched for the Velocity Limit: for "
     "faster water or for slower, as the VelScan Method says.\xFE   A Search Distance of zero "
     "means no scan; the cells are then rated as plain centered cells."},
    {kVelocityLimitTopic,
     "   Enter the Velocity Limit (VLIM) to search for.\xFE   Where it is found, the cell keeps "
     "its combined suitability. Elsewhere the suitability is set to zero or interpolated, as the "
     "VelLimit Method says."},
    {kInitialVelocityTopic,
     "   Enter the Initial Velocity (V0), the lowest velocity with a suitability above zero, or "
     "leave 0.0 to have it taken from the Curve Set.\xFE   The VelLimit Method decides whether it "
     "is used."},
    {kScanMethodTopic,
     "   Choose whether the scan looks for a velocity greater or less than the Velocity Limit."
     "\xFE   Normally it looks for one at or above the limit (Method 1)."},
    {kLimitMethodTopic,
     "   Choose what happens to a cell when the Velocity Limit is not found.\xFE   Method 1 sets "
     "its suitability to zero.\xFE   Method 2 interpolates a new suitability, from zero at the "
     "Initial Velocity to the full value at the Velocity Limit."},
    {kCurveSetsTopic,
     "   <Y> uses and <N> drops a Curve Set (in the name column) or one of its variables. "
     "<CTRL-Y> and <CTRL-N> do so for a variable in all Curve Sets.\xFE   N/A marks a variable "
     "without curve data.\xFE   xxx marks an Attribute whose name matches neither Attribute of "
     "the data file; Yes? marks one that you want to use all the same.\xFE   <ALT-S> uses all "
     "Curve Sets within ranges of ID codes.\xFE   Only one Attribute of a Curve Set may be active "
     "at a time."},
};

}  // namespace

KeyCode ShowFieldHelp(int topic) {
  // The last argument is the box for a topic that the table lacks, so an unknown number still
  // gives the user an answer and the caller a key.
  return ShowHelpBox(kFieldHelp, topic, {0, "No help available", 7, 40});
}

}  // namespace vardune::habitat
