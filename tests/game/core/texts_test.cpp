/*
 * Follows a text from its pattern to the label that shows it. FormatComposite puts values into
 * placeholders; LocalizationAdapter finds the pattern by its id, formats it and can show the
 * result again later. The adapter tests finish the launch first and then work on a label made from
 * a template.
 */
#include <gmock/gmock.h>

#include "game/core/composite_format.h"
#include "game/core/localization_adapter.h"
#include "game/core/resources/resources_manager.h"
#include "support/game_driver.h"

namespace zg {
namespace {

TEST(CompositeFormat, FillsPlaceholdersLikeTheTextTableWritesThem) {
  const struct {
    const char* pattern;
    const char* text;
  } kCases[] = {
      {"{0}/{1} Level", "3/10 Level"},      {"{1}{0}{1}", "10310"},
      {"{{0}} is {0}", "{0} is 3"},         {"[{0,4}] [{0,-4}] [{1:D3}]", "[   3] [3   ] [10]"},
      {"no placeholder", "no placeholder"},
  };
  // The values are texts, so {0,4} pads 3 on the left to four characters and {0,-4} on the right.
  // For the same reason D3 has no effect: 10 stays 10 and does not become 010.
  for (const auto& each : kCases) EXPECT_EQ(FormatComposite(each.pattern, {"3", "10"}), each.text) << each.pattern;
  // With two values, {2} is the first index out of range. The rest are unclosed, unopened,
  // negative or not a number, and each one throws.
  for (const char* broken : {"{2}", "{0", "0}", "{x}", "{-1}", "{0,x}"}) {
    EXPECT_THROW(FormatComposite(broken, {"3", "10"}), std::invalid_argument) << broken;
  }
}

class TextAdapter : public testing::Test {
 protected:
  TextAdapter() {
    game.FinishLaunch();
    holder = Node::Create("Holder");
    label = LocalizationAdapter(ResourcesManager::Instantiate("kit/Label", holder));
  }

  test::GameDriver game;
  Node holder;
  LocalizationAdapter label;
};

TEST_F(TextAdapter, ATextIdIsLookedUpFormattedAndShownAgainAfterBeingEmptied) {
  label.SetText(70149);
  EXPECT_EQ(label.Text(), "Schön, dass du da bist! Ein Geschenk wartet auf dich.");
  label.SetText(70281, 3, 10);
  EXPECT_EQ(label.Text(), "3/10 Level bis zum nächsten Gratisdreh");

  // Emptying clears only what is shown. The id and the values 3 and 10 are kept, and switching the
  // holder off and on writes the text again.
  label.SetTextEmpty();
  EXPECT_EQ(label.Text(), "");
  holder.SetActive(false);
  holder.SetActive(true);
  EXPECT_EQ(label.Text(), "3/10 Level bis zum nächsten Gratisdreh");

  // Too few values: the label keeps what it shows.
  EXPECT_THROW(label.SetTextParams(4), std::invalid_argument);
  EXPECT_EQ(label.Text(), "3/10 Level bis zum nächsten Gratisdreh");
  label.SetTextParams(4, 10);
  EXPECT_EQ(label.Text(), "4/10 Level bis zum nächsten Gratisdreh");
}

TEST_F(TextAdapter, WithoutATextIdTheLabelKeepsItsTextAndAMissingIdShowsNothing) {
  label.SetText(QString("From the layout"));
  // A plain text has no id behind it, so there is no pattern to format and the value 5 is ignored.
  label.SetTextParams(5);
  EXPECT_EQ(label.Text(), "From the layout");

  EXPECT_EQ(LocalLanguage::Item(999999999), "");
  label.SetText(999999999);
  EXPECT_EQ(label.Text(), "");
  // The empty list is ruled out separately, because Each would accept it. The number of faults is
  // left open; only their text counts.
  EXPECT_THAT(game.TakeFaults(),
              testing::AllOf(testing::Not(testing::IsEmpty()), testing::Each(QString("There is no text 999999999."))));
}

}  // namespace
}  // namespace zg
