/*
 * Holds the help texts of the program's prompts and of its comparison graph, and shows the one
 * that belongs to a topic number. Prompt help is looked up in a table, while the graph has a
 * single text. Both functions return the key that their help box gives back, and both have a
 * message for a topic without help.
 */
#include "graphs/vdkzep/context_help.h"

#include "toolkit/graph/graph_boxes.h"
#include "toolkit/text/numbers.h"
#include "toolkit/ui/help_boxes.h"
#include "toolkit/ui/prompt_help.h"

namespace vardune::graphs::vdkzep {
namespace {

// HelpBox stores plain numbers, so the prompt topics are converted to share one table with
// kListHelp.
constexpr int NumberOf(PromptTopic topic) { return static_cast<int>(topic); }

// Rows are found by their number and not by their place. kListHelp must therefore differ from the
// number of every prompt topic used here.
constexpr HelpBox kFieldHelp[] = {
    {NumberOf(PromptTopic::kPath),
     "   Enter a valid DOS path name or hit <F2> to see a directory tree view..."},
    {NumberOf(PromptTopic::kFileList), "   Select the file to load or hit <ESC> to cancel..."},
    {NumberOf(PromptTopic::kBaseName),
     "   Enter a valid DOS file name. *DO NOT* enter an extension as one will be provided. The "
     "filename can contain up to 8 characters.\xFE"
     "   Do not include illegal characters in the file name, such as ( ) \\ / ? * . < > , : \xFE"
     "   If you hit <ESC> or leave the field blank you will cancel the operation."},
    {NumberOf(PromptTopic::kFileMask),
     "   Enter a file name mask for use in making a list of available files. For example, entering "
     "*.* will show all files, entering *.LST will show all files with the extension .LST and "
     "entering L*.TXT will show all files starting with an L and having the extension .TXT."},
    {kListHelp,
     "   Each time PELDOR calculates the WUAs of a Job File, it writes a result file with the same "
     "base name and the extension .ZEP. A .ZEP file holds the Gross Areas and the WUAs of up to 10 "
     "Curve Sets at up to 20 Flows.\xFE\xFE"
     "   Here you list up to 25 .ZEP files to compare. Reports and graphs know each one by the "
     "name and the notes of its job, so give every alternative a Job File of its own, with notes "
     "that say what is different.\xFE\xFE"
     "   Hit <ALT-A> to add a file, <ALT-D> to take the highlighted file off the list (it stays on "
     "the disk), <ALT-I> to see what it holds and <ESC> when done.\xFE\xFE"
     "   You can also write a list with a text editor, one complete .ZEP filename on each line, "
     "and load it from the File menu.\xFE\xFE"
     "   Hit any key to continue...",
     2, 72},
};

// The keys are spelled out by hand, so this text has to be kept in step with the keys that the
// graph answers to.
constexpr std::string_view kGraphHelp =
    "   You are viewing a plot of WUAs (or percent) by Flow.\xFE"
    "   There is a curve for each ZEP file and each Curve Set. Normally, you will view a single "
    "Curve Set and view the differences amoung the ZEP files. Each Curve Set may be in one or more "
    "ZEP files.\xFE"
    "   Hit <PgUp/PgDn> to cycle through Curve Sets.\xFE"
    "   Hit <C> to choose a Curve Set from a list.\xFE"
    "   Hit <A> to toggle single or all Curve Sets.\xFE"
    "   Hit <L> to cycle through available label names.\xFE"
    "   Hit <T> to toggle Y-scale type (WUA per 1000 distance units or percent of total)\xFE"
    "   Hit <S> to cycle Y-scale (Allmin-Allmax, 0-Allmax, min-max, 0-max)\xFE"
    "   Hit <P> to print the graph.";

}  // namespace

KeyCode ShowFieldHelp(int topic) {
  // Built before the lookup, so it is ready whether or not the table has the topic. It names the
  // number, which shows what entry to add.
  const std::string missing = "No help for choice" + NumberText(topic);
  return ShowHelpBox(kFieldHelp, topic, {topic, missing});
}

KeyCode ShowGraphHelp(int topic) {
  // Only kComparisonGraphHelp has a text. A new graph topic gets the fallback until it is told
  // apart here.
  return GraphHelpBox(
      topic == kComparisonGraphHelp ? kGraphHelp : "No help text for this item. Tell programmer.");
}

}  // namespace vardune::graphs::vdkzep
