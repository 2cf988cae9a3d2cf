/*
 * Plays scripted keystrokes into the number, text and yes/no field editors and compares what they
 * return. Each table row gives a starting value, a script, and the value and closing key to
 * expect; one shared routine runs it. Scripts mix keys with texts that must be on the screen at
 * that point, so messages are tested as well.
 */
#include "toolkit/ui/field_editor.h"

#include <gtest/gtest.h>

#include "platform/keyboard.h"
#include "support/scripted_user.h"
#include "toolkit/text/masks.h"

namespace vardune {
namespace {

template <typename T>
struct Case {
  T Given;
  const char* Script;
  T Value;
  KeyCode Key;
};

// The expected changed flag follows from the row: typing that Esc took back counts as no change.
// Keys left over in the script fail the row, which catches an editor that ended too early.
template <typename T>
void Check(const Field& field, std::initializer_list<Case<T>> cases) {
  for (const Case<T>& test : cases) {
    SCOPED_TRACE(test.Script);
    ScriptedUser user(test.Script);
    // Starts each row in insert mode, whatever an Ins in an earlier row did.
    SetLockKeys({.Insert = true});
    const FieldResult<T> result = EditField(field, test.Given);
    EXPECT_EQ(result.Value, test.Value);
    EXPECT_EQ(result.Key, test.Key);
    EXPECT_EQ(result.Changed, test.Value != test.Given);
    EXPECT_TRUE(user.IsDone());
  }
}

TEST(EditField, ANumberThatWasPassedThroughKeepsItsValue) {
  // 12.504 shows as 12.50, so the exact comparison fails if an untouched value is read back from
  // its rounded text.
  Check<float>({.Picture = "###.##"},
               {
                   {12.504F, "expect 12.50\nkey Enter", 12.504F, key::kEnter},
                   {12.504F, "key Esc", 12.504F, key::kEsc},
                   {12.504F, "key 7 Esc Esc", 12.504F, key::kEsc},
                   {12.504F, "key End Right", 12.504F, key::kRight},
                   {12345, "key Down", 12345, key::kDown},
               });
}

TEST(EditField, TypingANumber) {
  // Right on " 12.50" reaches the 1. All six places are taken, so inserting 7 is refused; after
  // Ins it overwrites the 1, giving 72.5.
  Check<float>(
      {.Picture = "###.##"},
      {
          {12.5F, "key x 7 Tab", 7, key::kTab},
          {12.5F, "type -.25\nkey Up", -0.25F, key::kUp},
          {12.5F, "type 100.5\nkey Enter", 100.5F, key::kEnter},
          {12.5F, "key Ctrl-Del Left", 0, key::kLeft},
          {12.5F, "key Right 7\nexpect Field is full\nkey Esc Ins 7 Enter", 72.5F, key::kEnter},
          {1, "type 1000\nkey Enter\nexpect will not fit\nkey Esc Backspace Enter", 100,
           key::kEnter},
          {12345, "key End Del Enter\nexpect will not fit\nkey Esc Esc", 12345, key::kEsc},
      });
}

// A number is taken whole, commas grouping thousands only; anything else is refused, and Esc then
// gives back the old value.
TEST(EditField, ANumberIsTakenWholeOrRefused) {
  Check<float>(
      {.Picture = "########.##"},
      {
          {5, "type 1,250\nkey Enter", 1250, key::kEnter},
          {5, "type 1,234,567.5\nkey Enter", 1234567.5F, key::kEnter},
          {5, "type 12,5\nkey Enter\nexpect 12,5 is not a number\nkey Esc Esc Esc", 5, key::kEsc},
          {5, "type --5\nkey Enter\nexpect is not a number\nkey Esc Esc Esc", 5, key::kEsc},
          {5, "type 1.2.3\nkey Enter\nexpect is not a number\nkey Esc Esc Esc", 5, key::kEsc},
          {5, "type 3-4\nkey Enter\nexpect is not a number\nkey Esc Esc Esc", 5, key::kEsc},
          {5, "type 1,5\nkey Enter\nexpect is not a number\nkey Enter Backspace Backspace Enter", 1,
           key::kEnter},
      });
}

TEST(EditField, EditingAText) {
  // After Ins, a space and a to e fill the six places, f overwrites e, and the leading space is
  // dropped, leaving abcdf.
  Check<std::string>({.Picture = TextPicture(6)},
                     {
                         {"pool  ", "key End Right Enter", "pool  ", key::kEnter},
                         {"pool", "key Del t End s Enter", "tools", key::kEnter},
                         {"pool", "key Ins x y Esc s Enter", "pools", key::kEnter},
                         {"pool", "key x Esc Esc", "pool", key::kEsc},
                         {"", "key Ins Space a b c d e f F10", "abcdf", key::kF10},
                     });
  Check<std::string>({.Picture = TextPicture(6), .LeaveOnHomeEnd = true, .UpperCase = true},
                     {
                         {"run", "key a Home", "ARUN", key::kHome},
                         {"run", "key Esc", "run", key::kEsc},
                     });
}

TEST(EditYesNoField, TakesOnlyItsTwoLetters) {
  // Only x sounds a tone; y then replaces n, and the edit goes on until Down.
  ScriptedUser user("key n x y Down");
  const FieldResult<char> result = EditYesNoField(3, 4, ' ', 112, 7);
  EXPECT_EQ(result.Value, 'Y');
  EXPECT_EQ(result.Key, key::kDown);
  EXPECT_EQ(user.Tones().size(), 1U);
}

}  // namespace
}  // namespace vardune
