#include "game/core/timer.h"

#include <gmock/gmock.h>

#include "engine/base/clock.h"
#include "game/core/common_method.h"
#include "game/core/singleton.h"
#include "support/stage_driver.h"

namespace zg {
namespace {

using testing::ElementsAre;

class Timers : public testing::Test, public Mortal {
 protected:
  ~Timers() override { SingletonPool::Clear(); }

  /// Frames that are each long enough for two ticks.
  static void Ticks(int count) {
    for (int i = 0; i < count; ++i) test::StageDriver::TheStage().Tick(0.25);
  }
  TimerHandle Count(double seconds, const Owner& owner) {
    return TimerTrigger::Run(seconds, [this] { ++fired; }, owner);
  }

  test::StageDriver driver;
  int fired = 0;
};

TEST_F(Timers, FireOnceOnTheTickAtWhichTheirTimeIsUp) {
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
  CommonMethod::DoAfterTime(0, [this] { ++fired; }, this);
  EXPECT_EQ(fired, 1);

  const TimerHandle timer = Count(1, this);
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
  EXPECT_EQ(driver.TakeFaults().size(), 1);
  EXPECT_EQ(fired, 1);
}

TEST_F(Timers, ACountdownWritesEachSecondAndCompletesWhenTakenToZero) {
  QStringList texts;
  const TimerHandle countdown =
      Countdown::Run(3726, TimeType::hhmmss, [&](int, const QString& text) { texts << text; }, [&] { ++fired; }, this);
  const TimerHandle trigger = Count(60, this);
  Ticks(20);
  countdown.SubTimer(9999);
  trigger.SubTimer(9999);  // A trigger ends without its action.
  Ticks(10);
  EXPECT_THAT(texts, ElementsAre("01:02:05", "01:02:04", "00:00:00"));
  EXPECT_EQ(fired, 1);
}

}  // namespace
}  // namespace zg
