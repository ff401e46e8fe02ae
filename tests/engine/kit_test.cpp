/*
 * Plays a user's taps, swipes and typing on the widgets of the sampler template and checks what
 * they report. The fixture instantiates the template anew for each test and runs one step. Input
 * goes through the driver to screen positions, so covering, disabling and scrolling count as they
 * do for a player.
 */
#include <gmock/gmock.h>

#include "engine/anim/animator.h"
#include "engine/scene/scene.h"
#include "engine/widgets/widgets.h"
#include "support/stage_driver.h"

namespace zg::test {
namespace {

class Kit : public testing::Test {
 protected:
  // The members are built before this body runs, so the panel already exists in this first step.
  Kit() { driver.Step(); }

  StageDriver driver;
  Node panel = Scene::Instantiate("kit/Sampler").Require("Panel");
};

TEST_F(Kit, AButtonClicksOnlyWhenATapReachesIt) {
  const Button button = panel.Require("Main");
  int clicks = 0;
  button.OnClick(&driver, [&] { ++clicks; });
  driver.Tap(button);
  EXPECT_EQ(clicks, 1);

  driver.Swipe({button.Position(), button.Position() + Vec2{0, 3}});  // Let go elsewhere.
  button.SetInteractable(false);
  // Tap refuses a button that can't be tapped, while TapAt below touches the place regardless and
  // must cause no click.
  EXPECT_THROW(driver.Tap(button), DriverError);
  driver.TapAt(button.Position());
  button.SetInteractable(true);
  panel.SetTakesTouches(false);
  driver.TapAt(button.Position());
  EXPECT_EQ(clicks, 1);

  panel.SetTakesTouches(true);
  // Being invisible doesn't stop touches, unlike the two switches above.
  panel.SetAlpha(0);
  driver.Tap(button);
  EXPECT_EQ(clicks, 2);
}

TEST_F(Kit, TogglesTabsSliderAndFieldFollowThePlayer) {
  const Toggle toggle = panel.Require("Toggle");
  std::vector<bool> changes;
  toggle.OnChanged(&driver, [&](bool on) { changes.push_back(on); });
  driver.Tap(toggle);
  driver.Tap(toggle);
  // The toggle starts switched on, so the first tap turns it off.
  EXPECT_THAT(changes, testing::ElementsAre(false, true));

  driver.Tap(panel.Require("Second"));
  // A second tap on the chosen tab must not switch it off, as it would a single toggle.
  driver.Tap(panel.Require("Second"));
  EXPECT_FALSE(Toggle(panel.Require("First")).IsOn());
  EXPECT_TRUE(Toggle(panel.Require("Second")).IsOn());

  const Slider slider = panel.Require("Slider");
  // The swipe goes past the slider's end, and the value stops at 1.
  driver.Swipe({slider.Position(), slider.Position() + Vec2{2, 0}});
  EXPECT_EQ(slider.GetValue(), 1);

  const InputField field = panel.Require("Field");
  QString entered;
  field.SetCharacterLimit(5);
  field.OnEndEdit(&driver, [&](const QString& text) { entered = text; });
  driver.Tap(field);
  // The backspace takes the x away, then r, g and e fill the five characters, n is dropped and the
  // line break ends the edit.
  driver.Type("Jüx\brgen\n");
  EXPECT_EQ(entered, "Jürge");
}

TEST_F(Kit, DraggingAListScrollsItAndClicksNothing) {
  const ScrollView list = panel.Require("List");
  const Button first = list.Require("Take");
  const Node last = list.Content().Child(5).Require("Take");
  first.OnClick(&driver, [] { ADD_FAILURE(); });
  EXPECT_EQ(list.NormalizedPosition(), 1);
  EXPECT_FALSE(StageDriver::CanTap(last));

  // The drag starts on the button, yet has to count as scrolling and not as its click.
  driver.Swipe({first.Position(), first.Position() + Vec2{0, 0.5f}}, 10);
  driver.WaitUntil([&] { return !list.IsMoving(); });
  EXPECT_LT(list.NormalizedPosition(), 1);
  driver.ScrollIntoView(last);
  EXPECT_TRUE(StageDriver::CanTap(last));
}

TEST_F(Kit, ThePanelEasesInAndOut) {
  const Animator animator = panel;
  animator.SetBool("On", true);
  EXPECT_EQ(panel.Alpha(), 0);
  // Taking the length from the clip keeps the test valid when the template's timing changes.
  driver.Advance(*animator.ClipLength("On"));
  EXPECT_EQ(panel.Alpha(), 1);
  EXPECT_EQ(panel.Scale().x, 1);
  animator.SetBool("On", false);
  driver.Advance(*animator.ClipLength("Off"));
  EXPECT_EQ(panel.Alpha(), 0);
  // Played from its end, the clip shows its last values at once, without a step.
  animator.Play("On", 1);
  EXPECT_EQ(panel.Alpha(), 1);
}

}  // namespace
}  // namespace zg::test
