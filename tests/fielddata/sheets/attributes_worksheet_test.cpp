/*
 * Plays keys into the attribute worksheet and then looks at the study as stored, to see which
 * changes were kept. The fixture's user, ui and data carry the script, the calling program and the
 * study into each run.
 */
#include "fielddata/attribute_sheet/attributes_worksheet.h"

#include "survey_fixture.h"

namespace vardune::fielddata {
namespace {

class AttributeSheet : public SheetTest {
 protected:
  bool Run(const std::string& script) {
    user.Then(script);
    return AttributesWorksheet(ui, data);
  }
};

TEST_F(AttributeSheet, AsksBeforeEachChangeOfCrossSection) {
  EXPECT_TRUE(
      Run("type 4.25\n key Down F10 Ctrl-PgDn Esc\n expect XS 1 of 3\n key Ctrl-End Y\n"
          "key 7 Ctrl-PgDn\n expect cannot add Cross-sections\n key Space Ctrl-PgUp N N\n"
          "key End Down\n expect cannot add XS points\n key Space Esc"));
  // Y kept the first section's codes, while the 7 typed in the last one was dropped by N.
  EXPECT_EQ(Stored().Section(1).Points[1].Attribute1, 4.25);
  EXPECT_EQ(Stored().Section(3).Points[0].Attribute1, 0);
  EXPECT_THAT(Stored().Header.AttributeName2, testing::StartsWith("ATTRIBUTE 2"));
}

TEST_F(AttributeSheet, NoTakesBackTheCodesButNotANewName) {
  ui.Owner = Program::kPeldor;
  EXPECT_FALSE(Run("key 7 Alt-E Enter\n type cover\n key Enter Esc N N"));
  EXPECT_EQ(Stored().Section(1).Points[0].Attribute1, 0);
  // Holds for an empty name and for one of blanks alike.
  EXPECT_EQ(Stored().Header.AttributeName1.find_first_not_of(' '), std::string::npos);
  EXPECT_THAT(Stored().Header.AttributeName2, testing::StartsWith("COVER"));
}

TEST_F(AttributeSheet, RefusesCodesForACrossSectionWithoutPoints) {
  data.Study.Section(1).Points.clear();
  // The expectation inside the script is the check here.
  Run("key 7 Enter\n expect cannot add/delete\n key Space Esc");
}

}  // namespace
}  // namespace vardune::fielddata
