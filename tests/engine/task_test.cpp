/*
 * Drives coroutine tasks frame by frame and checks when each one goes on, what ends it, and that
 * it gives its locks back. The fixture's coroutines leave their traces in two shared members: the
 * notes they append and the locks they hold. A test starts them on the driver or on a node, moves
 * the clock by steps, advances or suspensions, then compares notes and locks with what should have
 * run by then.
 */
#include "engine/base/task.h"

#include <gmock/gmock.h>

#include "engine/base/clock.h"
#include "support/stage_driver.h"

namespace zg::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// The coroutines are members and write through `this`, so the fixture must outlive them. The
// driver is declared last and so destroyed first, while the notes and the lock count still exist.
class Tasks : public testing::Test {
 protected:
  // The guard lives in the frame of the coroutine that holds it. A count back at 0 therefore shows
  // that the frame was unwound or destroyed, not merely left suspended.
  ScopeGuard Lock() {
    ++locks;
    return ScopeGuard([this] { --locks; });
  }
  Task Note(QString step) {
    steps += step;
    co_return;
  }
  Task NoteOften(int times) {
    for (int i = 0; i < times; ++i) co_await Note("again");
  }
  Task HoldLock(double seconds) {
    const ScopeGuard lock = Lock();
    co_await Wait(seconds);
    steps += "held";
  }
  Task Nested(double seconds) {
    const ScopeGuard lock = Lock();
    co_await HoldLock(seconds);
    steps += "outer";
  }
  // "after" shows that the coroutine ran on past the action to its next wait; "next frame" shows
  // that it was resumed once more.
  Task RunInBetween(std::function<void()> action) {
    const ScopeGuard lock = Lock();
    co_await NextFrame();
    action();
    steps += "after";
    co_await NextFrame();
    steps += "next frame";
  }
  Task Follow(TaskHandle other) {
    co_await other;
    steps += "followed";
  }
  Task NoteAfter(Waiting waiting, QString step) {
    co_await std::move(waiting);
    steps += step;
  }

  QStringList steps;
  int locks = 0;
  StageDriver driver;
};

// No frame is stepped here, so all the work happens inside StartTask. Resuming the loop by
// recursion would pile up 100,000 levels of stack.
TEST_F(Tasks, NestedTasksThatNeverWaitCostNoFrameAndNoStack) {
  EXPECT_FALSE(StartTask(&driver, NoteOften(100'000)).IsRunning());
  EXPECT_EQ(steps.size(), 100'000);
}

TEST_F(Tasks, EachWaitEndsInItsOwnFrame) {
  StartTask(&driver, NoteAfter(EndOfFrame(), "end"));
  StartTask(&driver, NoteAfter(NextFrame(), "next"));
  StartTask(&driver, NoteAfter(WaitUntil([] { return true; }), "at once"));
  // 29 frames are too few and the 30th ends the wait, so a frame lasts 1/60 s.
  StartTask(&driver, NoteAfter(Wait(0.5), "half"));
  EXPECT_THAT(steps, ElementsAre("at once"));
  driver.Step(29);
  // "next" comes before "end" although it was started later: the order follows the point in the
  // frame, not the order of starting.
  EXPECT_THAT(steps, ElementsAre("at once", "next", "end"));
  driver.Step();
  EXPECT_EQ(steps.back(), "half");
}

TEST_F(Tasks, OnlyRealTimeRunsWhileTheGameIsHaltedOrSuspended) {
  StartTask(&driver, NoteAfter(Wait(1), "game"));
  StartTask(&driver, NoteAfter(WaitReal(1), "real"));
  StartTask(&driver, NoteAfter(WaitReal(100), "suspended"));
  Time::SetScale(0);
  driver.Advance(2);
  // With the scale back at 1, it is the suspension alone that keeps the game-time wait from
  // ending.
  Time::SetScale(1);
  driver.Suspend(100);
  EXPECT_THAT(steps, ElementsAre("real", "suspended"));
}

TEST_F(Tasks, AStoppedTaskGivesItsLocksBackAtOnce) {
  const TaskHandle task = StartTask(&driver, Nested(1));
  // Stopping a task also releases whoever awaits it, without an exception, so the follower still
  // writes its note.
  StartTask(&driver, Follow(task));
  EXPECT_EQ(locks, 2);
  task.Stop();
  EXPECT_EQ(locks, 0);
  driver.Advance(2);
  EXPECT_THAT(steps, ElementsAre("followed"));
}

TEST_F(Tasks, ATaskEndsWithItsOwnerInMidWait) {
  const Node parent = Node::Create("Parent");
  const Node owner = Node::Create("Owner", parent);
  StartTask(owner, Nested(1));
  parent.DestroyImmediate();
  EXPECT_EQ(locks, 0);
  // Note never waits, so an empty list proves that a task on a destroyed owner does not even
  // begin.
  StartTask(owner, Note("too late"));
  driver.Advance(2);
  EXPECT_TRUE(steps.isEmpty());
}

TEST_F(Tasks, ATaskThatStopsItselfOrItsOwnerRunsToItsNextWait) {
  // Declared before it is assigned because the action captures it by reference; the action runs a
  // frame later, when the handle is set.
  TaskHandle task;
  task = StartTask(&driver, RunInBetween([&] { task.Stop(); }));
  const Node owner = Node::Create("Owner");
  StartTask(owner, RunInBetween([&] { owner.DestroyImmediate(); }));
  driver.Step(3);
  EXPECT_THAT(steps, ElementsAre("after", "after"));
  EXPECT_EQ(locks, 0);
}

TEST_F(Tasks, AnExceptionIsLoggedAndEndsOnlyItsTask) {
  StartTask(&driver, RunInBetween([] { throw std::out_of_range("no such tile"); }));
  StartTask(&driver, HoldLock(0.1));
  // The exception comes out of the step as a DriverError with its type and text, while the other
  // task goes on to finish its wait.
  EXPECT_THAT([&] { driver.Step(); }, testing::ThrowsMessage<DriverError>(HasSubstr("out_of_range: no such tile")));
  driver.Advance(1);
  EXPECT_THAT(steps, ElementsAre("held"));
  EXPECT_EQ(locks, 0);
}

}  // namespace
}  // namespace zg::test
