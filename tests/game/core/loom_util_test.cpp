/*
 * Queues small actions on LoomUtil from the main thread and from workers, then moves a simulated
 * stage forward and checks what ran. Note adds one letter per action to a string, so a single
 * comparison shows order, completeness and thread. Time passes just when a test steps, advances or
 * ticks the stage, which makes the delays exact.
 */
#include "game/core/util/loom_util.h"

#include <gmock/gmock.h>

#include <thread>

#include "engine/scene/scene.h"
#include "support/stage_driver.h"

namespace zg::test {
namespace {

void Fail() { throw std::runtime_error("on purpose"); }

class LoomUtilTest : public testing::Test {
 protected:
  // The stage is a member and thus already exists when this body runs.
  LoomUtilTest() { LoomUtil::Initialize(); }

  LoomUtil::Action Note(char mark) {
    // A question mark in the result means that the action ran off the main thread.
    return [this, mark] { ran += LoomUtil::IsMainThread() ? mark : '?'; };
  }

  StageDriver stage;
  std::string ran;
};

TEST_F(LoomUtilTest, TheMainThreadNeverOvertakesWaitingActionsEvenAcrossAReload) {
  LoomUtil::QueueOnMainThread(Note('a'));
  std::thread([&] {
    LoomUtil::QueueOnMainThread(Note('b'));
    LoomUtil::RunOnUI(Note('c'));
  }).join();
  // With nothing waiting, a ran at once. Now b and c wait, the join having made sure of that, so d
  // has to queue behind them.
  LoomUtil::QueueOnMainThread(Note('d'));
  EXPECT_EQ(ran, "a");
  Scene::Unload();
  stage.Step();
  EXPECT_EQ(ran, "abcd");
}

TEST_F(LoomUtilTest, DelayedActionsWaitAndTheFrameQueueRunsOneAFrame) {
  LoomUtil::QueueOnMainThread(Note('z'), 0.5);
  for (const char mark : {'a', 'b'}) LoomUtil::AddFrameQueue(Note(mark));
  stage.Step();
  EXPECT_EQ(ran, "a");
  // 0.4 seconds are short of the delay of 0.5, so z is still missing; 0.2 more bring the total to
  // 0.6.
  stage.Advance(0.4);
  EXPECT_EQ(ran, "ab");
  stage.Advance(0.2);
  EXPECT_EQ(ran, "abz");
}

TEST_F(LoomUtilTest, AnActionThatThrowsDropsNoOther) {
  // Due in the same tick as a and queued before it, so its exception could take a and b down with
  // it.
  LoomUtil::QueueOnMainThread(Fail, 0.01);
  LoomUtil::QueueOnMainThread(Note('a'), 0.01);
  LoomUtil::AddFrameQueue(Note('b'));
  StageDriver::TheStage().Tick(0.02);
  EXPECT_EQ(ran, "ab");
  EXPECT_EQ(stage.TakeFaults().size(), 1);
}

TEST_F(LoomUtilTest, TasksTellHowTheirActionEnded) {
  EXPECT_TRUE(LoomUtil::RunTask(Note('a')).get());
  // No step happens before get, so a UI task started on the main thread must run at once or this
  // would wait forever.
  EXPECT_TRUE(LoomUtil::RunUITask(Note('b')).get());
  EXPECT_EQ(ran, "?b");

  EXPECT_THROW(LoomUtil::RunTask({}).get(), std::future_error);
  EXPECT_THROW(LoomUtil::RunTask(Fail).get(), std::runtime_error);
  // The future carries exceptions of any type; in the log this one appears as "unknown exception".
  EXPECT_THROW(LoomUtil::RunTask([] { throw 7; }).get(), int);
  EXPECT_EQ(LoomUtil::NumThreads(), 0);
  EXPECT_THROW(LoomUtil::RunUITask(Fail).get(), std::runtime_error);
  EXPECT_EQ(stage.TakeFaults().size(), 1);
  stage.Step();
  EXPECT_THAT(stage.Errors(), testing::IsSupersetOf({"on purpose", "unknown exception"}));
}

TEST_F(LoomUtilTest, ANewDispatcherTakesOverWhenTheOldOneHasGone) {
  LoomUtil* first = &LoomUtil::Current();
  EXPECT_EQ(first->Name(), "VLLoom");
  LoomUtil::QueueOnMainThread(Note('a'), 0.01);
  // The waiting a goes with its dispatcher. The next call gets a new one, which runs b.
  delete first;
  LoomUtil::QueueOnMainThread(Note('b'), 0.01);
  StageDriver::TheStage().Tick(0.02);
  EXPECT_EQ(ran, "b");
  EXPECT_NE(&LoomUtil::Current(), nullptr);
}

}  // namespace
}  // namespace zg::test
