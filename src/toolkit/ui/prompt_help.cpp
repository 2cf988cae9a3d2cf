/*
 * Answers F1 in the prompts in one of three ways, chosen by the variant that belongs to ui.Owner:
 * with nothing, with a numbered field help, or with a box whose wording depends on the topic and
 * on whether the variant wants it brief.
 */
#include "toolkit/ui/prompt_help.h"

#include "toolkit/ui/boxes.h"
#include "toolkit/ui/variants.h"

namespace vardune {
namespace {

std::string HelpText(PromptTopic topic, bool brief) {
  switch (topic) {
    case PromptTopic::kPath:
      return "Enter a legal DOS pathname or hit <F2> to see list of directories.";
    case PromptTopic::kFileMask:
      return " Enter a legal DOS filename mask, such as *.TXT, without a folder: the folder is "
             "the path's.";
    case PromptTopic::kAcceptOrCancel:
      return "   Hit <ENTER> to accept entry or <ESC> to cancel.";
    case PromptTopic::kBaseName:
      if (brief) return "No help available. ";
      return "   You are entering a VARDUNE base name. Do *not* include a path or extension. A "
             ".VDK, .KLT and .KWZ file will automatically be created.\xFE"
             "   Hit <ENTER> to when done or <ESC> to back up.";
    case PromptTopic::kFileList:
      break;
  }
  // Only kFileList breaks out of the switch, so this text is the file list's; the brief form ends
  // before the letter keys and Esc.
  const std::string moving =
      "Select a filename and hit <ENTER>. Use arrow keys to scroll, <HOME> or <END> to go to "
      "first/last filename. Use <PgUp> <PgDn> to scroll in blocks. ";
  if (brief) return moving;
  return moving +
         "Use letter keys to skip to first file starting with that letter. Hit <ESC> to cancel.";
}

}  // namespace

void ShowPromptHelp(const Ui& ui, PromptTopic topic) {
  const PromptHelp help = VariantOf(ui.Owner).Prompts.Help;
  if (help == PromptHelp::kNone) return;
  // The topic's enumerator is itself the help number, so kFileMask asks for 3333; kAcceptOrCancel
  // gets the box even here.
  if (help == PromptHelp::kOwn && topic != PromptTopic::kAcceptOrCancel) {
    ui.ShowFieldHelp(static_cast<int>(topic));
  } else {
    MessageBox(HelpText(topic, help == PromptHelp::kBrief), 7, 64, InfoColors(ui));
  }
}

}  // namespace vardune
