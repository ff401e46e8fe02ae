/*
 * Runs tweens, animator clips and QML animations on a clock that the driver moves, and compares
 * the nodes with values worked out by hand. A test starts a motion, advances the clock by a chosen
 * time and then reads the node. Nodes come from the fixture or, where an Animator or a QML
 * animation is needed, from QML text through MakeInline.
 */
#include <gmock/gmock.h>

#include <QQuickWindow>

#include "engine/anim/animator.h"
#include "engine/anim/tween.h"
#include "engine/base/random.h"
#include "engine/inline_template.h"
#include "engine/scene/scene.h"
#include "support/stage_driver.h"

namespace zg::test {
namespace {

class Animations : public testing::Test {
 protected:
  // Built before the node and destroyed after it, as members follow the order of their
  // declaration.
  StageDriver driver;
  Node node = Node::Create("Moved");
};

TEST_F(Animations, ATweenEasesOutFromWhereTheNodeIsAfterItsDelay) {
  int completions = 0;
  Tween::LocalMoveX(node, 200, 1).SetDelay(0.5f).OnComplete([&] { ++completions; });
  // The move comes after the tween was made, so the tween must not take its start at creation: it
  // runs from 100, and y stays 7.
  node.SetLocalPosition({100, 7});
  driver.Advance(1);
  // Of the 1 s, 0.5 s is delay, so half the run is done: 1 - 0.5 * 0.5 = 0.75 of the way from 100
  // to 200.
  EXPECT_NEAR(node.LocalPosition().x, 175, 0.1);
  driver.Advance(0.5);
  EXPECT_EQ(node.LocalPosition(), (Vec2{200, 7}));
  driver.Advance(1);
  EXPECT_EQ(completions, 1);
}

TEST_F(Animations, ATweenDiesQuietlyWithItsTarget) {
  const Tween tween = Tween::Fade(node, 0, 1).OnComplete([] { ADD_FAILURE(); });
  // A tween on a null node must not complete either.
  Tween::Scale(Node(), 2, 1).OnComplete([] { ADD_FAILURE(); });
  // Both callbacks are due in the same step, so the sequence has to notice between them that its
  // target is gone.
  Tween::Sequence(node).AppendCallback([&] { node.DestroyImmediate(); }).AppendCallback([] { ADD_FAILURE(); });
  driver.Step();
  EXPECT_FALSE(tween.IsActive());
  driver.Advance(2);
}

TEST_F(Animations, ASequencePlaysItsStepsInTurnAndLoops) {
  int rounds = 0;
  // A round lasts 2 s: up from 0 to 1 with the fade beside it until 0.5, a rest until 1.5, down
  // until 2, then the callback.
  const Tween sequence = Tween::Sequence(node)
                             .Append(Tween::LocalMoveY(node, 100, 1))
                             .Join(Tween::Fade(node, 0, 0.5f))
                             .AppendInterval(0.5f)
                             .Append(Tween::LocalMoveY(node, 0, 0.5f).SetEase(Ease::Linear))
                             .AppendCallback([&] { ++rounds; })
                             .SetLoops(3);
  // Halfway through the linear way down from 100 to 0.
  driver.Advance(1.75);
  EXPECT_NEAR(node.LocalPosition().y, 50, 0.1);
  EXPECT_EQ(node.Alpha(), 0);
  // Now at 3.25 s, which is 1.25 s into the second round and within its rest.
  driver.Advance(1.5);
  EXPECT_EQ(node.LocalPosition().y, 100);
  EXPECT_EQ(rounds, 1);
  // Completing runs the callbacks of the rounds still due, so the count goes from 1 to 3 at once.
  sequence.Complete();
  EXPECT_EQ(node.LocalPosition().y, 0);
  EXPECT_EQ(rounds, 3);
}

TEST_F(Animations, PathsGoThroughTheirPoints) {
  for (const auto curve : {Tween::Curve::Straight, Tween::Curve::CatmullRom}) {
    node.SetLocalPosition({});
    // Both legs are equally long, so at an even speed half the time ends at the middle point, on
    // the curve as on the straight line.
    Tween::LocalPath(node, {{100, 100}, {200, 0}}, 1, curve).SetEase(Ease::Linear);
    driver.Advance(0.5);
    EXPECT_LT((node.LocalPosition() - Vec2{100, 100}).Length(), 1);
    driver.Advance(0.5);
    EXPECT_EQ(node.LocalPosition(), (Vec2{200, 0}));
  }
}

TEST_F(Animations, AnAnimatorFollowsItsBoolsAndTriggersAndResetsInAPool) {
  const Node tile = MakeInline(R"(Slab { color: "black"; property bool lit: animator.bools.Hover === true
    Animator { id: animator
      Clip { name: "Hover"; when: "Hover"; length: 1; Track { property: "scale"; to: 3; easing: Easing.Linear } }
      Clip { when: "Fade !Hover"; length: 0.5; Track { property: "scale"; to: 0.5 } }
      Clip { trigger: "Flash"; length: 1; Track { property: "color"; values: ["black", "white", "red"]; times: [0, 0.25, 1] } }
    } })");
  const Animator animator = tile;
  animator.SetBool("Hover", true);
  animator.SetBool("Fade", true);
  animator.SetTrigger("Flash");
  // Hover gives 1 + 2 * 0.25 = 1.5, and Flash has just reached its second key, white.
  driver.Advance(0.25);
  EXPECT_NEAR(tile.Scale().x, 1.5, 0.01);
  EXPECT_NEAR(tile.GetColor().b, 1, 0.01);
  EXPECT_TRUE(tile.Value("lit").toBool());

  animator.SetBool("Hover", false);  // The longer clip must not write on after the one that took over.
  // Flash also ends here, on red, so the reset below has a colour to undo.
  driver.Advance(1);
  EXPECT_EQ(tile.Scale().x, 0.5);

  // Switching off and on clears the bools and puts back the values that the clips had changed.
  tile.SetActive(false);
  tile.SetActive(true);
  EXPECT_FALSE(animator.GetBool("Fade"));
  EXPECT_EQ(tile.Scale().x, 1);
  EXPECT_EQ(tile.GetColor(), Color::Parse("#000000FF"));
}

// At speed 0 a clip shows the moment that it is played at and stays there, so that a look can follow a value.
TEST_F(Animations, AClipPlayedAtSpeedZeroHoldsItsMoment) {
  const Node cell = MakeInline(R"(Slab {
    Animator { Clip { name: "scroll"; length: 1; Track { property: "scale"; values: [0.5, 1, 0.5]; easing: Easing.Linear } } }
  })");
  const Animator animator = cell;
  // Keys without times are spread evenly, at 0, 0.5 and 1, so 0.25 lies midway between 0.5 and 1.
  animator.Play("scroll", 0.25F, 0);
  driver.Advance(2);
  EXPECT_NEAR(cell.Scale().x, 0.75, 0.01);
  animator.Play("scroll", 0.5F, 0);
  driver.Advance(0.5);
  EXPECT_NEAR(cell.Scale().x, 1, 0.01);
  animator.Play("scroll", 0.5F);  // at the usual speed it runs on to its end
  driver.Advance(1);
  EXPECT_NEAR(cell.Scale().x, 0.5, 0.01);
}

TEST_F(Animations, AnAnimatorMakesItsClipsWhenEnabledOrOnDemandWhenOneFirstStarts) {
  const Node lazy = MakeInline(R"(Slab { property int made: 0
    Animator { onDemand: true
      Clip { when: "Hover"; length: 1; Component.onCompleted: ++made; Track { property: "scale"; to: 2; easing: Easing.Linear } }
    } })");
  const Animator animator = lazy;
  // Setting a bool that starts no clip must not make one.
  animator.SetBool("Hover", false);
  driver.Advance(0.1);
  EXPECT_EQ(lazy.Value("made").toInt(), 0);
  animator.SetBool("Hover", true);
  driver.Advance(0.5);
  EXPECT_EQ(lazy.Value("made").toInt(), 1);
  EXPECT_NEAR(lazy.Scale().x, 1.5, 0.01);

  const Node eager = MakeInline(R"(Slab {
    Animator { Clip { autoplay: true; loop: true; length: 1; Track { property: "opacity"; values: [1, 0]; easing: Easing.Linear } } }
  })");
  // Nothing was played or set: autoplay alone starts the clip, which has gone a quarter of the way
  // from 1 to 0.
  driver.Advance(0.25);
  EXPECT_NEAR(eager.Alpha(), 0.75, 0.05);
}

TEST_F(Animations, QmlAnimationsRunOnTheSteppedClockAlsoAfterARest) {
  const Node item = MakeInline(
      "Item { Behavior on opacity { NumberAnimation { duration: 1000 } } property bool on; opacity: on ? 0 : 1 }");
  // If the animation counted this rest as its own time, it would be over at the next frame instead
  // of half done.
  driver.Advance(5);
  item.Set("on", true);
  driver.Advance(0.5);
  EXPECT_NEAR(item.Alpha(), 0.5, 0.04);
}

TEST_F(Animations, OneSeedGivesTheSameFrames) {
  const auto play = [&](int seed) {
    Scene::Unload();
    Random::Seed(seed);
    const Node tile = MakeInline(R"(LetterTile { text: "Ä"; Confetti {} })");
    // The braces evaluate x before y, so a seed gives the same target each time.
    Tween::LocalMove(tile, {Random::Range(-400.f, 400.f), Random::Range(-800.f, 800.f)}, 1);
    driver.Advance(0.4);
    return StageDriver::TheStage().Window().grabWindow();
  };
  EXPECT_EQ(play(1), play(1));
  // Shows that the seed reaches the picture, without which the equality above would prove little.
  EXPECT_NE(play(1), play(2));
}

}  // namespace
}  // namespace zg::test
