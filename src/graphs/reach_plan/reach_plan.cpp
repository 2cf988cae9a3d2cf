/*
 * Draws a reach seen from above as rows of boxes, one box for each piece. The two entry points
 * turn their input into a View and hand it to Show, which runs the graph until the user leaves.
 * Draw has the strips laid out anew for each page it is given, and DrawStrip paints them one by
 * one. The L and N keys change the same View that Draw reads, so a toggle shows in the next
 * picture.
 */
#include "graphs/reach_plan/reach_plan.h"

#include "graphs/reach_plan/strip_layout.h"
#include "toolkit/graph/graph_frame.h"
#include "toolkit/text/numbers.h"
#include "toolkit/text/texts.h"

namespace vardune::graphs {
namespace {

constexpr int kHelpTopic = 2929;
constexpr int kSectionColor = 12;
constexpr int kOutlineColor = 1;
// Picked by index % 2, so neighbouring pieces differ.
constexpr int kPieceColors[] = {11, ink::kDark};

enum class Form { kWorksheet, kHabitatJob };

struct View {
  const vardune::Study& Study;
  std::vector<ReachPiece> Pieces;
  graphs::Form Form;
  bool LinesShown = true;
  bool NamesShown = false;
};

// Falls back to the number when the section has no name, so a line is not left without a label.
std::string LabelOf(const View& view, int section_number) {
  const std::string name = SectionLabel(view.Study, section_number, SectionLabels::kNames);
  return view.NamesShown && !name.empty() ? name : IntToText(section_number);
}

// The index counts through the whole reach, not the strip: the first piece of a later strip still
// begins at the End of the last piece on the strip before.
void DrawPiece(const GraphPage& page, const Plot& plot, const View& view, int index) {
  const WorldPoint start{index == 0 ? 0 : view.Pieces[index - 1].End, 0};
  const WorldPoint end{view.Pieces[index].End, 1};
  // With one ink the two fills could not be told apart, so even pieces are hatched and odd ones
  // left empty.
  if (!page.OneInk) PlotFilledBox(plot, start, end, kPieceColors[index % 2]);
  if (page.OneInk && index % 2 == 0) PlotHatchedBox(plot, start, end, kOutlineColor);
  PlotOutline(plot, start, end, {page.OneInk ? kOutlineColor : ink::kGray});
}

void DrawStrip(const GraphPage& page, const View& view, const Strip& strip) {
  // Names are wider than numbers and are centred near the strip's ends too, so they get more room
  // at the sides.
  const int margin = view.NamesShown ? 42 : 12;
  const Plot plot{{margin, strip.Top, kPictureWidth - 1 - margin, strip.Bottom},
                  {strip.Stretch, {0, 1}}};
  for (int index = strip.FirstIndex; index <= strip.LastIndex; ++index) {
    DrawPiece(page, plot, view, index);
  }
  if (!view.LinesShown) return;

  // Two rows of labels fit between the strips.
  Plot above = plot;
  above.Area = {0, strip.Top - 22, kPictureWidth - 1, strip.Top};
  // The label area is as wide as the picture, so its window is widened to the world positions of
  // the picture's edges. The scale stays that of the strip, and each label stands over its line.
  above.Window.X = {ToWorld(plot, {0, 0}).X, ToWorld(plot, {kPictureWidth - 1, 0}).X};
  for (int index = strip.FirstIndex; index <= strip.LastIndex; ++index) {
    const ReachPiece& piece = view.Pieces[index];
    PlotVertical(plot, piece.Position, {kSectionColor});
    LabelPoint(above, LabelOf(view, piece.SectionNumber), {piece.Position, 0}, kSectionColor,
               {.Rise = 10, .Rows = 2});
  }
}

bool Draw(const GraphPage& page, const View& view, StripStyle style) {
  FillBox(kWholePicture, ink::kBlack);
  DrawTitle(view.Study.Header.Title1, 1, {font::kTall});
  DrawTitle(view.Study.Header.Title2, 18);
  // Measured from the first cross-section, not from 0. Show has made sure that there are pieces.
  const float length = view.Pieces.back().End - view.Pieces.front().Position;
  DrawTitle("TOTAL REACH LENGTH =" + NumberText(length), 33, {font::kSmall});
  for (const Strip& strip : LayOutStrips(page, view.Pieces, style)) DrawStrip(page, view, strip);
  return true;
}

// Takes its own copy of the view, as it moves the last position and the keys change the flags. The
// lambdas refer to locals of this call, so they must not outlive it.
void Show(const Ui& ui, View view) {
  if (view.Pieces.size() < 2) return;
  ShowGraphHeading(ui, "");
  if (!RequireGraphics(ui)) return;
  // Must come before the first drawing, which puts the section lines at Position.
  view.Pieces.back().Position = view.Pieces.back().End;
  KeyLine keys{"XS <L>ines    XS <N>ames    <P>rint graph    <Q>uit",
               "    L             N          P                Q"};
  const bool has_help = view.Form == Form::kWorksheet;
  if (has_help) keys = keys + KeyLine{"    <F1> Help", "     F1"};
  const auto on_key = [&view](KeyCode code) {
    if (code == 'L') return Toggle(view.LinesShown);
    return code == 'N' ? Toggle(view.NamesShown) : Reaction::kIgnore;
  };
  const StripStyle style{.OneStrip = view.Form == Form::kHabitatJob,
                         .HalfHeight = ui.GraphicsScreenMode == ScreenMode::kEgaColor ||
                                       ui.GraphicsScreenMode == ScreenMode::kVgaMono};
  RunGraph(ui, {.Draw = [&](const GraphPage& page) { return Draw(page, view, style); },
                .KeyLines = [&keys] { return std::vector{keys}; },
                .OnKey = on_key,
                .HelpTopic = kHelpTopic,
                .HelpKeys = has_help ? std::vector{key::kF1} : std::vector<KeyCode>{}});
}

}  // namespace

// Adds up the distances: rows with distances 0, 100 and 150 put their cross-sections at 0, 100 and
// 250. Sections are numbered from 1 in row order.
void PlotReachPlanView(const Ui& ui, const Study& study,
                       std::span<const hydraulics::ReachRow> rows) {
  std::vector<ReachPiece> pieces;
  float position = 0;
  for (const hydraulics::ReachRow& row : rows) {
    position += row.Distance;
    pieces.push_back({Count(pieces) + 1, position, row.EndPosition});
  }
  Show(ui, {study, std::move(pieces), Form::kWorksheet});
}

// The section numbers are the caller's, so they may have gaps where sections are left out.
void PlotReachStrip(const Ui& ui, const Study& study, std::vector<ReachPiece> pieces) {
  Show(ui, {study, std::move(pieces), Form::kHabitatJob});
}

}  // namespace vardune::graphs
