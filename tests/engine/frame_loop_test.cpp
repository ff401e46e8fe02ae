// How long the frame loop rests after a frame: until the next beat or the end of a task's wait on a still scene, and
// only a frame while anything moves.
#include <gmock/gmock.h>

#include <QCoreApplication>
#include <QQuickWindow>

#include "engine/anim/beat.h"
#include "engine/anim/tween.h"
#include "engine/base/clock.h"
#include "engine/base/frame_demand.h"
#include "engine/base/scheduler.h"
#include "engine/inline_template.h"
#include "engine/scene/scene.h"
#include "engine/scene/stage.h"
#include "support/stage_driver.h"

namespace zg::test {
namespace {

constexpr double kFrame = 1.0 / Time::kFrameRate;

class FrameLoop : public testing::Test {
 protected:
  /// A turn of the window's loop: the frame after the rest that the one before asked for, and the window draws it.
  double Turn() {
    QCoreApplication::processEvents();
    Time::Pass(rest_);
    StageDriver::TheStage().Tick(rest_);
    rest_ = StageDriver::TheStage().SecondsToNextFrame();
    (void)StageDriver::TheStage().Window().grabWindow();
    return rest_;
  }

  /// Lets what came before die down, up to a frame on the beat.
  void Settle() {
    for (int i = 0; i < 3 || (rest_ == kFrame && i < 600); ++i) (void)Turn();
  }

  StageDriver driver;
  double rest_ = kFrame;
};

Task WaitAWhile(double seconds) { co_await Wait(seconds); }

TEST_F(FrameLoop, AStillSceneRunsAFrameOnlyOnEachBeatAlsoWhileTheBeatMovesIt) {
  const Node scene =
      MakeInline("Item { Slab { width: 40; height: 40; x: 100 * Math.sin(beat.time) } Beat { id: beat } }");
  const Node swaying = scene.Children().front();
  Settle();
  const float from = swaying.LocalPosition().x;
  int frames = 0;
  int onTheBeat = 0;
  for (double seconds = 0; seconds < 2; seconds += rest_, ++frames) {
    const std::int64_t beats = Beat::Count();
    (void)Turn();
    if (Beat::Count() > beats) ++onTheBeat;
  }
  EXPECT_EQ(onTheBeat, frames);
  EXPECT_NEAR(frames, 2 * Beat::kRate, 1);
  EXPECT_NE(swaying.LocalPosition().x, from);
}

TEST_F(FrameLoop, WhatMovesOrStartsBringsTheFullRateBack) {
  const Node node = MakeInline("Slab { width: 40; height: 40; property real shift; Item { x: parent.shift } }");
  const std::vector<std::pair<const char*, std::function<void()>>> starts = {
      {"a tween", [&] { Tween::LocalMoveX(node, 300, 0.5f); }},
      {"a QML animation", [&] { (void)MakeInline("Item { NumberAnimation on x { to: 50; duration: 500 } }"); }},
      {"a change between frames, as a press makes", [&] { node.Set("shift", node.Value("shift").toDouble() + 5); }},
      {"a task", [&] { StartTask(&driver, WaitAWhile(5)); }},
      {"a reply or anything else that asks", [] { FrameDemand::Ask(); }},
  };
  for (const auto& [what, start] : starts) {
    Settle();
    start();
    EXPECT_DOUBLE_EQ(Turn(), kFrame) << what;
    for (double seconds = 0; seconds < 1; seconds += rest_) (void)Turn();
    Settle();
    EXPECT_NE(Turn(), kFrame) << "after " << what;
  }
}

TEST_F(FrameLoop, ARestEndsWhenATaskWaitsNoLongerInGameOrRealTime) {
  for (const bool real : {false, true}) {
    Time::SetScale(2);
    Settle();  // on a beat: the wait ends between two
    const double start = Time::Real();
    const double seconds = 0.3 + 0.5 / Beat::kRate;
    double endedAt = 0;
    StartTask(&driver, [](double wait, bool inRealTime, double* at) -> Task {
      co_await (inRealTime ? WaitReal(wait) : Wait(wait));
      *at = Time::Real();
    }(seconds, real, &endedAt));
    while (endedAt == 0 && Time::Real() - start < 2) (void)Turn();
    EXPECT_NEAR(endedAt - start, real ? seconds : seconds / 2, 1e-3) << (real ? "real time" : "game time");
  }
  Time::SetScale(1);
}

}  // namespace
}  // namespace zg::test
