/*
 * Tries single widgets inside a running game: a progress bar, a countdown and the effect loader.
 * The fixture starts a game at level 60 and waits for the home page; the bar and countdown tests
 * then instantiate a prefab under the page root. They set a value, let the driver advance the time
 * and read back what the widget's nodes show.
 */
#include <gmock/gmock.h>

#include "game/core/game_manager.h"
#include "game/core/resources/resources_manager.h"
#include "game/ui/effects/effect_loader.h"
#include "game/ui/page_manager.h"
#include "game/ui/widgets/animated_slider.h"
#include "game/ui/widgets/ui_count_down.h"
#include "support/game_driver.h"

namespace zg::test {
namespace {

class Widgets : public testing::Test {
 protected:
  // The member game is declared further down but is fully built before this body runs, so the
  // driver can be used here.
  Widgets() { game.WaitForPage(UiName::UI_HOME_PAGE_S); }

  template <class T>
  T& Make(const QString& look) {
    const Node node = ResourcesManager::Instantiate("common/" + look, PageManager::Instance().PageRoot());
    // The component may sit on the prefab's root or below it. A missing one throws with the
    // prefab's name, so the references handed out are never null.
    if (!node || !node.GetInChildren<T>()) throw DriverError("There is no " + look);
    return *node.GetInChildren<T>();
  }
  static QString TextOf(const Component& widget) { return Label(widget.node().FindDescendant("Time")).Text(); }

  GameDriver game{PlayerAtLevel(60)};
};

TEST_F(Widgets, AProgressBarIsClampedAndMarkedWhenFull) {
  AnimatedSlider& bar = Make<AnimatedSlider>("CountingBar");
  const Slider slider = bar.node();
  struct Case {
    int current, total;
    float value;
    QString text;
  };
  // 12 of 10 would be 1.2 and is held at 1. A total of 0 or below also counts as full, and a full
  // bar has no text.
  for (const Case& set : {Case{3, 10, 0.3F, "3/10"}, Case{12, 10, 1, ""}, Case{3, -5, 1, ""}, Case{0, 0, 1, ""}}) {
    bar.SetProgress(set.current, set.total);
    EXPECT_FLOAT_EQ(slider.GetValue(), set.value) << set.current << " of " << set.total;
    EXPECT_EQ(slider.Value("text").toString(), set.text) << set.current << " of " << set.total;
  }
  EXPECT_THAT(game.Errors(), testing::Contains("InDenominator is Zero!"));
}

TEST_F(Widgets, AProgressBarRunsUpInTheSameTimeWhateverTheDistance) {
  AnimatedSlider& bar = Make<AnimatedSlider>("CountingBar");
  const Slider slider = bar.node();
  bar.SetProgress(2, 10);
  bar.StartTask(bar.ChangeProgress(7));
  // The way from 0.2 to 0.7 is under way after 0.25 s and done after 0.55 s. The bounds between
  // are loose, so the exact curve doesn't matter.
  game.Advance(0.25);
  EXPECT_GT(slider.GetValue(), 0.3F);
  EXPECT_LT(slider.GetValue(), 0.7F);
  game.Advance(0.3);
  EXPECT_FLOAT_EQ(slider.GetValue(), 0.7F);
  EXPECT_EQ(slider.Value("text").toString(), "7/10");

  bar.StartTask(bar.ChangeProgress(3));  // only upward
  game.Advance(0.6);
  EXPECT_FLOAT_EQ(slider.GetValue(), 0.7F);

  bar.StartTask(bar.ChangeProgress(10));
  // A distance of 0.3 gets the same wait as the longer one of 0.5 above. At 0.6 s the text still
  // stands; at 1.1 s it is gone.
  game.Advance(0.6);
  EXPECT_EQ(slider.Value("text").toString(), "10/10");
  game.Advance(0.5);
  EXPECT_EQ(slider.Value("text").toString(), "") << "the tick replaces the text half a second after";
}

TEST_F(Widgets, ACountdownShowsHoursOnlyWhenThereAreAndEndsOnce) {
  UICountDown& clock = Make<UICountDown>("CountdownLabel");
  // 3725 s are 1 × 3600 + 2 × 60 + 5.
  clock.Show(3725);
  EXPECT_EQ(TextOf(clock), "1:02:05");
  game.Advance(0.5);
  EXPECT_EQ(TextOf(clock), "1:02:04");
  clock.Show(59);
  EXPECT_EQ(TextOf(clock), "00:59");

  int ended = 0;
  clock.Show(GameManager::Instance().ServerTime().addSecs(2), [&] { ++ended; });
  // The moment lies 2 s ahead, yet at 2.5 s the action has not run. It has by 3.5 s, and 2 s more
  // do not repeat it.
  game.Advance(2.5);
  EXPECT_EQ(ended, 0);
  game.Advance(1);
  EXPECT_EQ(ended, 1);
  EXPECT_FALSE(clock.node().FindDescendant("Time").IsActive()) << "no end text: the label hides";
  game.Advance(2);
  EXPECT_EQ(ended, 1);

  clock.Show(GameManager::Instance().ServerTime().addSecs(-5), [&] { ++ended; });
  EXPECT_EQ(ended, 2) << "a moment that is past ends at once";
  clock.Show(3, "Vorbei");
  game.Advance(3.5);
  EXPECT_EQ(TextOf(clock), "Vorbei");
  EXPECT_EQ(ended, 3) << "the action of the earlier call stays";
}

TEST_F(Widgets, AnEffectThatIsNoneIsLoggedAndLoadsNothing) {
  const Node parent = PageManager::Instance().PageRoot();
  EXPECT_TRUE(EffectLoader::LoadEffect(EffectLoader::EffectType::ClaimGold, parent));
  EXPECT_FALSE(EffectLoader::LoadEffect(static_cast<EffectLoader::EffectType>(5), parent));
  // The filter matches part of a line, so whatever follows the colon is left open.
  EXPECT_FALSE(game.Errors().filter("GetEffectPath: Invalid EffectType: ").isEmpty());
}

}  // namespace
}  // namespace zg::test
