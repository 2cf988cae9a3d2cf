/*
 * Keeps a constant table that gives each listed program its save question, prompts and text
 * viewer, and looks a program up in it. The rows are put together from a few named styles, so an
 * edit to a style reaches every program whose row names it. VariantOf hands out a reference into
 * the table, which callers may keep because the table lasts for the whole run.
 */
#include "toolkit/ui/variants.h"

#include <algorithm>

namespace vardune {
namespace {

constexpr std::string_view kMustSave =
    "Changes must be saved to disk now. Do you want to SAVE your changes, <Y>es or <N>o? ";
constexpr std::string_view kLoudMustSave =
    "Changes MUST be saved to disk now. Do you want to SAVE your changes, <Y>es or <N>o? ";
constexpr std::string_view kBeSure =
    "Let's be sure about this. \xFE"
    "Do you want to SAVE your changes, <Y>es or <N>o? ";

constexpr SaveQuestionStyle kQuietSave{{kMustSave, 42, {}}, {kBeSure, 48, {}}, 4, 15};
constexpr SaveQuestionStyle kBeepingSave{{kMustSave, 43, {100, 2}}, {kBeSure, 48, {200, 2}}, 4, 15};
// Shares its second step with kBeepingSave, so a new text, width or tone there changes both.
constexpr SaveQuestionStyle kLoudSave{{kLoudMustSave, 43, {100, 2}}, kBeepingSave.Second, 12, 0};

// The values stand in the order of PromptStyle: hit-key wording, directory tree, help.
constexpr PromptStyle kTree{false, true, PromptHelp::kFull};
constexpr PromptStyle kTreeNoHelp{false, true, PromptHelp::kNone};
constexpr PromptStyle kTreeHitKey{true, true, PromptHelp::kFull};
constexpr PromptStyle kTreeBriefHelp{true, true, PromptHelp::kBrief};
constexpr PromptStyle kTreeOwnHelp{true, true, PromptHelp::kOwn};
constexpr PromptStyle kNoTree{false, false, PromptHelp::kFull};
constexpr PromptStyle kNoTreeHitKey{true, false, PromptHelp::kFull};

constexpr std::string_view kOver1024 =
    "   File is binary (lines longer than 1024 characters.) Cannot display. ";
constexpr std::string_view kOver255 =
    "   File is binary (lines longer than 255 characters.) Cannot display. ";

// The first number also limits scrolling to the right: the viewer takes 76 off, so its last column
// is 1972 for 2048 and 179 for 255.
constexpr ViewerStyle kWideViewer{2048, kOver1024, false, true, {12, 15}, false};
constexpr ViewerStyle kWideViewerHitKey{2048, kOver1024, true, false, {12, 15}, false};
constexpr ViewerStyle kNarrowViewer{255, kOver255, false, false, {15, 7}, true};
constexpr ViewerStyle kNarrowViewerHitKey{255, kOver255, true, false, {15, 7}, true};

struct Row {
  Program Owner;
  Variant Style;
};

// The first row also serves the other main programs.
constexpr Row kVariants[] = {
    {Program::kTanbrik, {kQuietSave, kTree, kWideViewer}},
    {Program::kQuental, {kLoudSave, kTreeNoHelp, kWideViewer}},
    {Program::kDrello, {kBeepingSave, kTreeBriefHelp, kWideViewer}},
    {Program::kDop2vdk, {kBeepingSave, kTreeHitKey, kWideViewerHitKey}},
    {Program::kVdkwsp, {kBeepingSave, kTreeHitKey, kNarrowViewerHitKey}},
    {Program::kVdkzep, {kBeepingSave, kTreeOwnHelp, kNarrowViewerHitKey}},
    {Program::kVdkreg, {kBeepingSave, kNoTree, kNarrowViewer}},
    {Program::kVdkplt, {kBeepingSave, kNoTree, kNarrowViewer}},
    {Program::kVdkmsq, {kBeepingSave, kNoTreeHitKey, kNarrowViewerHitKey}},
    {Program::kVdkhbg, {kBeepingSave, kNoTreeHitKey, kNarrowViewerHitKey}},
    {Program::kVdk3d, {kBeepingSave, kNoTreeHitKey, kNarrowViewerHitKey}},
    {Program::kVdkfxs, {kBeepingSave, kNoTreeHitKey, kNarrowViewerHitKey}},
};

}  // namespace

const Variant& VariantOf(Program program) {
  const Row* row = std::ranges::find(kVariants, program, &Row::Owner);
  // For a program without a row, such as kMorlex, the search ends behind the table and the first
  // row steps in, so a new enum value without a row raises no error.
  return (row != std::end(kVariants) ? row : kVariants)->Style;
}

}  // namespace vardune
