/*
 * Drives timers and countdowns frame by frame and counts how often their actions run.
 * TimerTrigger::Run and Countdown::Run start at once and return a handle, while the Register
 * functions return a timer that stands still until its own Run. A running timer advances by 0.1 on
 * each tick of game time, and most of those here are owned by the fixture.
 */
#include "game/core/timer.h"

#include <gmock/gmock.h>

#include "engine/base/clock.h"
#include "engine/scene/scene.h"
#include "game/core/common_method.h"
#include "game/core/singleton.h"
#include "support/stage_driver.h"

namespace zg {
namespace {

using testing::ElementsAre;

class Timers : public testing::Test, public Mortal {
 protected:
  // This body runs before the members are destroyed, so the stage still stands while the
  // singletons are cleared and no timer is carried into the next test.
  ~Timers() override { SingletonPool::Clear(); }

  /// Frames that are each long enough for two ticks.
  static void Ticks(int count) {
    // A frame gives one tick even when it is longer than two steps, so the number of frames is the
    // number of ticks.
    for (int i = 0; i < count; ++i) test::StageDriver::TheStage().Tick(0.25);
  }
  TimerHandle Count(double seconds, const Owner& owner) {
    return TimerTrigger::Run(seconds, [this] { ++fired; }, owner);
  }

  test::StageDriver driver;
  int fired = 0;
};

TEST_F(Timers, FireOnceOnTheTickAtWhichTheirTimeIsUp) {
  // Times are rounded up to whole steps, with at least one tick: 0.31 needs 4, while 0 and -1 need
  // 1. As a double, 0.3F is slightly more than 0.3, and that excess must not cost a fourth tick.
  for (const auto& [seconds, ticks] : {std::pair{0.0F, 1}, {-1.0F, 1}, {0.3F, 3}, {0.31F, 4}, {2.7F, 27}}) {
    fired = 0;
    Count(seconds, this);
    Ticks(ticks - 1);
    EXPECT_EQ(fired, 0) << seconds;
    Ticks(1);
    EXPECT_EQ(fired, 1) << seconds;
    Ticks(2);
    EXPECT_EQ(fired, 1) << seconds;
  }
}

TEST_F(Timers, FollowGameTime) {
  // A delay of zero runs the action before the call returns, unlike a trigger of zero seconds,
  // which waits for a tick.
  CommonMethod::DoAfterTime(0, [this] { ++fired; }, this);
  EXPECT_EQ(fired, 1);

  const TimerHandle timer = Count(1, this);
  // Neither the two seconds at scale 0 nor the two while paused may count. The timer still has its
  // full second left: 0.85 is too short, and 0.2 more is enough.
  Time::SetScale(0);
  driver.Advance(2);
  Time::SetScale(1);
  timer.Pause();
  driver.Advance(2);
  timer.Resume();
  driver.Advance(0.85);
  EXPECT_EQ(fired, 1);
  driver.Advance(0.2);
  EXPECT_EQ(fired, 2);
}

TEST_F(Timers, AnActionCancelsAndStartsOthersWithinItsTick) {
  auto owner = std::make_unique<Mortal>();
  TimerHandle cancelled;
  bool followed = false;
  const auto action = [&] {
    // The two timers started after this one are due in the same tick. Cancelling the first and
    // destroying the owner of the second must stop both, though their time is up. The timer
    // started here still fires within this tick.
    cancelled.Cancel();
    owner.reset();
    TimerTrigger::Run(0.1, [&] { followed = true; }, this);
  };
  TimerTrigger::Run(0.1, action, this);
  cancelled = Count(0.1, this);
  Count(0.1, owner.get());
  Ticks(1);
  EXPECT_TRUE(followed);
  EXPECT_EQ(fired, 0);
}

TEST_F(Timers, AnActionThatThrowsHasCompletedAndStopsNoOther) {
  TimerTrigger::Run(0.1, [] { throw std::runtime_error("broken"); }, this);
  Count(0.1, this);
  Ticks(3);
  // One fault in three ticks shows that the throwing timer is not tried again.
  EXPECT_EQ(driver.TakeFaults().size(), 1);
  EXPECT_EQ(fired, 1);
}

TEST_F(Timers, ACountdownWritesEachSecondAndCompletesWhenTakenToZero) {
  QStringList texts;
  // 3726 seconds are 3600 + 120 + 6, or 01:02:06. The first text appears after one full second,
  // and 20 ticks make two seconds.
  const TimerHandle countdown =
      Countdown::Run(3726, TimeType::hhmmss, [&](int, const QString& text) { texts << text; }, [&] { ++fired; }, this);
  const TimerHandle trigger = Count(60, this);
  Ticks(20);
  // Taking off more than is left stops at zero: the countdown writes 00:00:00 once and completes,
  // and the ten ticks below add nothing.
  countdown.SubTimer(9999);
  trigger.SubTimer(9999);  // A trigger ends without its action.
  Ticks(10);
  EXPECT_THAT(texts, ElementsAre("01:02:05", "01:02:04", "00:00:00"));
  EXPECT_EQ(fired, 1);
}

TEST_F(Timers, ABuiltTimerWaitsForItsRunAndARunTwiceAdvancesTwice) {
  // The actions add 1 and 10, so a single number tells which of the two timers has fired.
  const auto once = TimerBase::RegisterTimerTrigger(0.4, [this] { ++fired; }, /*interval=*/5, this);
  const auto twice = TimerBase::RegisterTimerTrigger(0.4, [this] { fired += 10; }, /*interval=*/5, this);
  Ticks(10);
  EXPECT_EQ(fired, 0);

  once->Run();
  twice->Run();
  twice->Run();
  Ticks(1);
  EXPECT_EQ(fired, 0);
  Ticks(1);
  EXPECT_EQ(fired, 10) << "listed twice, it has had four steps of 0.1 in two ticks";
  Ticks(2);
  EXPECT_EQ(fired, 11) << "the step stays 0.1, whatever the interval";
  Ticks(3);
  EXPECT_EQ(fired, 11);
}

TEST_F(Timers, ACountdownInSecondsShowsItsTextInALabel) {
  const Label label = Scene::Instantiate("UI/Game/TileLetter");  // a bare label
  TimerBase::RegisterCountdown(10, TimeType::ss, label, [this] { ++fired; }, 1, this)->Run();
  // The label changes only at full seconds: nothing at 0.95, 09 at 1.05, still 01 at 9.95, and 00
  // together with the completion at 10.05.
  driver.Advance(0.95);
  EXPECT_EQ(label.Text(), "");
  driver.Advance(0.1);
  EXPECT_EQ(label.Text(), "09");
  driver.Advance(8.9);
  EXPECT_EQ(label.Text(), "01");
  EXPECT_EQ(fired, 0);
  driver.Advance(0.1);
  EXPECT_EQ(label.Text(), "00");
  EXPECT_EQ(fired, 1);
}

TEST_F(Timers, ACountdownTakesWholeSecondsAndATriggerStopsAtZero) {
  std::vector<int> seconds;
  const auto countdown = TimerBase::RegisterCountdown(
      10, TimeType::ss, [&](int left, const QString&) { seconds.push_back(left); }, [this] { ++fired; }, 1, this);
  // A countdown drops the fraction of each change: 10 + 2 is 12, and 12 - 1 is 11. Both are
  // reported at once, although the countdown was never run.
  countdown->AddTime(2.9);
  countdown->SubTimer(1.5);
  EXPECT_THAT(seconds, ElementsAre(12, 11));

  float left = -1;
  const TimerHandle trigger = TimerTrigger::Run(1, [this] { ++fired; }, this, [&](float time) { left = time; });
  // A trigger keeps fractions, so 1 becomes 1.25. Taking off 5 stops at 0 and ends it without its
  // action.
  trigger.AddTime(0.25F);
  EXPECT_FLOAT_EQ(left, 1.25F);
  trigger.SubTimer(5);
  EXPECT_FLOAT_EQ(left, 0);
  EXPECT_TRUE(trigger.IsDone());
  EXPECT_EQ(fired, 0);
}

TEST_F(Timers, ATimerWithoutAnOwnerRunsToItsEnd) {
  // With an empty owner no lifetime can end the timer early.
  Count(0.2, Owner());
  Ticks(2);
  EXPECT_EQ(fired, 1);
}

}  // namespace
}  // namespace zg
