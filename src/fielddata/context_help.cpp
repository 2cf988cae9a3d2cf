/*
 * Holds the help texts in two constant tables and shows the one that belongs to a topic number.
 * ShowFieldHelp passes its whole table on to ShowHelpBox, while ShowGraphHelp searches its own and
 * passes on a single text. The two sets of numbers are separate, so a caller has to pick the
 * function that fits its topic. Both hand back the key code they get from the box. Nothing here
 * changes at run time, so calls may come in any order.
 */
#include "fielddata/context_help.h"

#include "toolkit/graph/graph_boxes.h"
#include "toolkit/ui/help_boxes.h"

namespace vardune::fielddata {
namespace {

// Makes an entry from a topic and its text with the keys hint switched on. The remaining members
// keep the defaults of HelpBox, so an entry that needs its own size as well has to be written out
// in braces. It is constexpr because the table below is built at compile time.
constexpr HelpBox WithKeysHint(int topic, std::string_view text) {
  return {.Topic = topic, .Text = text, .KeysHint = true};
}

// Callers ask by bare number, as the attributes worksheet does with 800, so a topic can't be
// renumbered here alone. The byte \xFE stands where a new line or paragraph starts. Close the
// string literal right after it, as is done here: a hex escape takes in every hex digit that
// follows, so a D, an E or a figure typed directly behind it would become part of the number.
// Adjacent literals are joined only after the escapes have been read. The texts also quote keys,
// ranges and formulas that nothing here checks, so they must be edited by hand when the worksheets
// change.
constexpr HelpBox kFieldHelp[] = {
    // Bottom profile.
    {400,
     "<HOME>/<END> ... First/last point\xFE"
     "<CTRL-PgUp>/<CTRL-PgDn> ... Prev/Next XS\xFE"
     "<CTRL-HOME>/<CTRL-END> ... First/Last XS\xFE"
     "<ALT-E> ... Edit XS Name, H.I., # of Depth Sets, and Elev Formula\xFE"
     "<ALT-R> ... Refresh Elevations (re-calculate ALL)\xFE"
     "<ALT-G> ... View Graph of Bottom\xFE"
     "<CTRL-INS> ... Insert new point\xFE"
     "<CTRL-DEL> ... Delete current point\xFE",
     7, 74},
    WithKeysHint(401,
                 "   Enter the Station (X-coordinate): the offset of the point along the tape. "
                 "Stations must be in ascending order."),
    WithKeysHint(402, "   Enter the Elevation (Y-coordinate) of the bed at this point."),
    WithKeysHint(403, "   Enter the Rod reading at this point. Rod Elev = H.I. - Rod."),
    WithKeysHint(404,
                 "   Enter the Depth at this point, measured down from the WSL of this depth set."),
    {421,
     "   Enter the Height of Instrument as an elevation, on the datum of the study.\xFE"
     "   Rod readings give the bed elevation as Y = H.I. - Rod."},
    {423,
     "   Enter the Water Surface Level (WSL) of the set. WSLs turn depth readings into "
     "Y-coordinates, and usually equal the Calibration Stage.\xFE"
     "   Both are kept. TANBRIK warns you when they differ, and offers to update one from the "
     "other.\xFE"
     "   Depth sets and velocity sets must correspond: use one set number for all that was "
     "measured at one flow."},
    {424,
     "   The Elevation Formula chooses how Y follows from your readings: as entered, from the rod "
     "only, as an average, or from the depth at the lowest or the highest WSL.\xFE"
     "   Editing a Rod or a Depth re-calculates the Y of that point. A Y that you enter directly "
     "stays until such an edit, or until you hit <ALT-R>.\xFE"
     "   Check the result on the graph with <ALT-G>. Once you edit Y values by hand, switch the "
     "formula to \"as entered\" so that they are kept.",
     7, 74},

    // Velocities and meters.
    {500,
     "<HOME>/<END> ... First/last VelSet\xFE"
     "<PgUp>/<PgDn> ... for next/prev VelSet\xFE"
     "<CTRL-HOME>/<CTRL-END> ... First/last XS\xFE"
     "<CTRL-PgUp>/<CTRL-PgDn> ... for next/prev XS\xFE"
     "<ALT-M> ... Edit/Load Meter Formulas\xFE"
     "<ALT-W> ... Edit WSL\xFE"
     "<ALT-A> ... Set calc method (use angles, don't use angles)\xFE"
     "<ALT-F> ... Find next red zero-cell (problem spot)\xFE"
     "<ALT-G> ... View Graph of velocities\xFE"},
    {501,
     "   Choose the Meter that was used at this point, 1 to 5, or 0 for none. With a meter the "
     "velocity is calculated from Revs and Time, and takes the place of a direct velocity.\xFE"
     "   Hit <ALT-M> in the worksheet to edit the meters or to load a meter file."},
    {502,
     "   Enter the Revolutions counted at this depth. A point may have readings at one, two or "
     "three depths (.6, .2 and .8).\xFE"
     "   One reading belongs in the .6 fields.\xFE"
     "   Two readings are averaged.\xFE"
     "   Three readings are weighted:\xFE"
     "      CalcVel = ((v@.6 x 2) + v@.2 + v@.8) / 4",
     4},
    WithKeysHint(503, "   Enter the Time, in seconds, of the reading at this depth."),
    WithKeysHint(504,
                 "   Enter the Angle between the flow and the meter, 0 to 90 degrees.\xFE"
                 "   With the angle method on (<ALT-A>), the calculated velocity is multiplied by "
                 "the cosine of the angle."),
    WithKeysHint(505,
                 "   Enter a Direct Velocity, as read from the instrument.\xFE"
                 "   A cell has either a direct velocity or Revs, Time and Angle, never both."),
    {532,
     "   Choose whether flow angles correct the velocities. The choice is made for each "
     "cross-section, and holds for all of its velocity sets.\xFE"
     "   Hit <F1> in an ANGLE field for more about angles."},
    {533,
     "   Every point takes a meter, and with it a formula, from the pop-up list. The usual formula "
     "divides revolutions by time and applies the meter's rating.\xFE"
     "   Hit <E> to edit and save the formulas, or <L> to load others. The default meter file is "
     "VARDUNE.MTR."},
    {550, "   Enter a Name for the meter, such as its serial number. It is for information only."},
    {551,
     "   Enter the Formula that gives the meter's velocity. It may use only R (revolutions), T "
     "(time in seconds), constants, the operators + - / * ^, functions and parentheses. It may "
     "also be a constant alone.\xFE"
     "   Examples:   R/T   R/T*SIN(R)   0.5   0.1+2.2*R/T"},
    {552,
     "   Enter a base name for the meter file, without an extension: .MTR is added. The file is "
     "saved in VARDUNE's home directory, not in the data path."},

    // Stage and discharge.
    {701, "   Enter the Stage: the elevation of the water surface for this calibration set."},
    {702,
     "   Enter the Given Flow: your best estimate of the discharge of this set.\xFE"
     "   To calibrate to the Calculated Flow, enter that instead."},
    {703,
     "   Enter the Stage of Zero Flow (SZF). It may lie neither below the thalweg nor above the "
     "lower bank.\xFE"
     "   The Plotting Stage (Stage - SZF) serves the log-log calibration. It must *never* be below "
     "zero."},

    // Attributes.
    {800,
     "<CTRL-PgUp>/<CTRL-PgDn> ... for next/prev XS\xFE"
     "<CTRL-HOME>/<CTRL-END> ... First/last XS\xFE"
     "<ESC> ... to Quit\xFE"},
    WithKeysHint(801,
                 "   Enter the Attribute (channel index) of the point: one decimal value, or two "
                 "integers for substrate and cover.\xFE"
                 "   Use the coding system with which you will predict Weighted Usable Areas, and "
                 "only one system in a data file."),

    // Reach information.
    {900,
     "<Alt-M> toggle Calculation Method (Dist/WF or Percentages) \xFE"
     "<ESC> ... to Quit\xFE"},
    WithKeysHint(901,
                 "   Enter the Distance from the previous (downstream) cross-section. The first "
                 "cross-section always has a distance of zero."),
    {902,
     "   Enter the Weighting Factor, 0.0 to 1.0. The habitat of a cross-section is carried "
     "upstream over the next Distance x its factor.\xFE"
     "   It is also carried downstream, over what is left when the factor of the cross-section "
     "below is less than 1.0.\xFE"
     "   The factor of the last cross-section is always zero."},
    WithKeysHint(903,
                 "   Enter the Percentage of the reach that this cross-section occupies, 0.0 to "
                 "100.0. The percentages must add up to 100."),
    WithKeysHint(
        904,
        "   Enter the Energy (water) Slope at the cross-section as a ratio, a fall over a length: "
        ".0025 is a fall of 1 in 400, not a percent."),

    {3456,
     "   This list gives a quick overview of your cross-sections, and an easy way to change their "
     "names: just type over them."},
};

// One position for all the graph topics in the table. The answer to an unknown topic doesn't use
// it and leaves the place to GraphHelpBox.
constexpr int kGraphHelpY = 20;

// The order of the members is that of the values in the table below: topic, width, text. In
// kFieldHelp the text comes second and the numbers follow it, so an entry can't be moved between
// the tables unchanged. Text only points at a string literal, which lasts as long as the program,
// so nothing is copied or freed.
struct GraphHelp {
  int Topic;
  int Width;
  std::string_view Text;
};

// A number may also occur in kFieldHelp without a clash, but within this table it should be
// unique: the search stops at the first match, and a second entry with the same topic would never
// be shown. The order of the entries doesn't matter otherwise. The rule for ending a literal after
// \xFE holds here too. The columns inside a text are lined up with spaces, so a longer wording on
// the left means moving what stands to its right, within the width given for the entry.
constexpr GraphHelp kGraphHelp[] = {
    {1, 74,
     "   The plot shows the bed (X/Y), the stages and the velocities of one cross-section. The "
     "Y scale is exaggerated.\xFE"
     "   <S> Scale to this cross-section or to all of them\xFE"
     "   <W> Water levels on/off        <V> Velocities on/off\xFE"
     "   <+> Next cross-section         <-> Previous cross-section\xFE"
     "   <1> to <5> Show one set        <A> Show all sets\xFE"
     "   <0> Stage of zero flow on/off  <I> Figures of the one set shown\xFE"
     "   <Z> Zoom: drag a box with the mouse\xFE"
     "   <P> Print to a laser or dot-matrix printer\xFE"
     "   <Q> Back to the menu"},
    {2, 70,
     "   The plot shows the bottom profile with your readings, where you have them: ROD is the "
     "H.I. less the rod readings, and each WSL is the level from which depths were read.\xFE"
     "   The Y-elevations, as adjusted by the Elevation Formula, are drawn in bright white.\xFE"
     "   <W> Water levels on/off   <P> Print   <Q> Back to the worksheet"},
    {3, 70,
     "   The plot shows the longitudinal profile of the reach, with the downstream end at the "
     "left.\xFE"
     "   <A> WSLs of all sets or of a single one\xFE"
     "   <1> to <5> Active set, whose WSL values are shown\xFE"
     "   <S> Cycle the Y scale         <L> Cycle the cross-section labels\xFE"
     "   <D> Elevation values on/off   <T> Thalweg on/off\xFE"
     "   <0> Stage of zero flow on/off\xFE"
     "   <F> To the Stage/discharge worksheet\xFE"
     "   <W> To the Weight/Distance/Slope worksheet\xFE"
     "   <INS> or <DEL> Show 10 or 3 cross-sections of a longer reach\xFE"
     "   <PgUp> <PgDn> Move that group; with <CTRL>, to the reach's end\xFE"
     "   <P> Print                     <Q> Back to the menu"},
    {2929, 50,
     "   Your cross-sections are shown in plan view. Their places and the lengths they stand for "
     "follow from the reach Distances and Weighting Factors."},
};

}  // namespace

// Makes no check of the topic: the search, and what happens when it finds nothing, are left to
// ShowHelpBox.
KeyCode ShowFieldHelp(int topic) { return ShowHelpBox(kFieldHelp, topic); }

// Goes through the table from the top, which is quick enough for its few entries. Topic 2 passes
// over the first entry and opens the second, 70 wide at kGraphHelpY; topic 4 matches none and
// reaches the last line.
KeyCode ShowGraphHelp(int topic) {
  for (const GraphHelp& help : kGraphHelp) {
    if (help.Topic == topic) return GraphHelpBox(help.Text, help.Width, kGraphHelpY);
  }
  // An unknown topic still opens a box, with the general text that there is no help, so the caller
  // gets a key code back in either case. Only the text is taken from kNoHelpAvailable; the width
  // is GraphHelpBox's own default.
  return GraphHelpBox(kNoHelpAvailable.Text);
}

}  // namespace vardune::fielddata
