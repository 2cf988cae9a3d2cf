/*
 * Looks up one topic in a help file and shows it in a viewer, or reports in a message box why it
 * cannot. ShowHelpTopic reads the whole file on each call, and FindHelpTopic cuts out the lines
 * between the topic's heading and the next one. The variant of ui.Owner settles the wording, the
 * tone and which viewer is used.
 */
#include "toolkit/ui/help.h"

#include <algorithm>

#include "platform/disk/files.h"
#include "platform/speaker.h"
#include "toolkit/text/texts.h"
#include "toolkit/ui/boxes.h"
#include "toolkit/ui/variants.h"
#include "toolkit/ui/viewer.h"

namespace vardune {
namespace {

constexpr int kMaxFullScreenLines = 289;

void ReportMissing(const ViewerStyle& style, const std::string& text, int width) {
  if (!style.Terse) SpeakerTone(300, 1);
  MessageBox(text, 12, width);
}

}  // namespace

std::optional<Lines> FindHelpTopic(const Lines& help, std::string_view topic) {
  const std::string heading = "!" + UpperCase(topic);
  const auto start = std::ranges::find_if(
      help, [&](const std::string& line) { return UpperCase(line).starts_with(heading); });
  // Less than 2 means that there is no such heading, or that it is the last line of the file. A
  // heading followed directly by another still gives a result, with no lines.
  if (help.end() - start < 2) return std::nullopt;
  const auto is_heading = [](const std::string& line) { return line.starts_with('!'); };
  return Lines(start + 1, std::find_if(start + 1, help.end(), is_heading));
}

void ShowHelpTopic(const Ui& ui, std::string_view help_file, std::string_view topic) {
  const ViewerStyle& style = VariantOf(ui.Owner).Viewer;
  const std::string name(help_file);
  const std::string ending = style.SaysHitKey ? "Hit key..." : "";
  if (!FileExists(name)) {
    return ReportMissing(style, "Help file (" + name + ") not found! " + ending, 48);
  }
  const Result<Lines> help = ReadLines(name);
  if (!help) {
    MessageBox("ERROR: You'll have to read " + name + " with your ASCII text reader. " + ending, 8,
               60);
    return;
  }
  std::optional<Lines> lines = FindHelpTopic(*help, topic);
  if (!lines) {
    const std::string text = " Help topic (" + std::string(topic) + ") not found!. ";
    return ReportMissing(style, text, style.Terse ? 48 : Count(text));
  }
  if (!style.FullScreenHelp) return ViewLines(ui, name, *std::move(lines));
  // The resize can only shorten the topic, never add blank lines.
  lines->resize(std::min(Count(*lines), kMaxFullScreenLines));
  ViewHelpLines(*std::move(lines));
}

}  // namespace vardune
