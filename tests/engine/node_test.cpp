/*
 * Covers the scene's nodes: components and their hooks, lookup by path, prototypes, coordinates,
 * sorting and pointer events. Most scenes are QML text made by MakeInline, whose root is called
 * "Inline" unless it has a name of its own. Local positions are in the scene's units with y
 * upwards, while Position counts 192 of them as 1. Faults are collected by the driver and have to
 * be taken by the test that causes them.
 */
#include <gmock/gmock.h>

#include "engine/inline_template.h"
#include "engine/scene/component.h"
#include "engine/scene/register.h"
#include "engine/scene/scene.h"
#include "engine/widgets/widgets.h"
#include "support/stage_driver.h"

namespace zg::test {

using testing::ElementsAre;

// Allows a distance of 0.01, as positions come out of float arithmetic.
MATCHER_P2(IsAt, x, y, "") {
  *result_listener << "which is " << arg.x << ", " << arg.y;
  return (arg - Vec2(x, y)).Length() < 0.01f;
}

// Shared by all probes, so a test empties it before use and after each check.
QStringList hooks;

/// Writes down its hooks.
class Probe : public Component {
  Q_OBJECT
  ZG_PART(Label, title)
  ZG_OPTIONAL_PART(Ref<Probe>, other)
  ZG_SETTING(int, number, 1)

 public:
  // Follows the other probe in turn, so the references must not form a circle.
  QString Describe() const { return title.Text() + QString::number(number) + (other ? other->Describe() : ""); }

 private:
  void Note(const char* hook) { hooks += node().Name() + " " + hook; }
  void OnCreate() override { Note("create"); }
  void OnEnable() override { Note("enable"); }
  void OnStart() override { Note("start"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }
  void OnPause(bool paused) override { Note(paused ? "pause" : "resume"); }
};
ZG_REGISTER(Probe)

class Nodes : public testing::Test {
 protected:
  StageDriver driver;
};

TEST_F(Nodes, ComponentsGetTheirPartsAndHooksInOrder) {
  hooks.clear();
  const Node page = MakeInline(R"(Item { objectName: "Page"
      Probe { title: title; other: inner; number: 7 }
      Label { id: title; text: "a"; width: parent.width }
      Item { id: inner; objectName: "Inner"; visible: false; Probe { title: title } } })");
  // The page gives "a" and 7, then the inner probe "a" and its default 1. This works before any
  // step, so parts and settings are there from creation.
  EXPECT_EQ(page.Get<Probe>()->Describe(), "a7a1");
  driver.Step(2);
  // The inner item is invisible, so it is created but neither enabled nor started. The second step
  // starts nothing twice.
  EXPECT_THAT(std::exchange(hooks, {}), ElementsAre("Inner create", "Page create", "Page enable", "Page start"));

  StageDriver::TheStage().SetPaused(false);  // No resume without a pause.
  driver.Suspend(1);
  page.SetActive(false);
  // Active in itself but under an inactive page, so it gets no enable hook.
  page.Require("Inner").SetActive(true);
  EXPECT_TRUE(page.Require("Inner").IsActive());
  EXPECT_THAT(std::exchange(hooks, {}), ElementsAre("Page pause", "Page resume", "Page disable"));

  const Ref<Probe> probe = page;
  const Node inner = page.Require("Inner");
  // Destroy takes effect in the next step, unlike DestroyImmediate, so the reference still holds
  // here.
  page.Destroy();
  EXPECT_TRUE(probe);
  driver.Step();
  EXPECT_THAT(hooks, ElementsAre("Page destroy", "Inner destroy"));
  EXPECT_FALSE(page || inner || probe);
  // Calls on a node that is gone must do nothing.
  inner.SetActive(true);
  EXPECT_EQ(inner.Name(), "");
}

TEST_F(Nodes, FaultsOfTemplatesAreDefectsThatNameThem) {
  // The title is a required part, so without it nothing is made.
  EXPECT_FALSE(MakeInline("Item { Probe {} }"));
  EXPECT_THAT(driver.TakeFaults().join(' ').toStdString(), testing::HasSubstr("title"));
  EXPECT_FALSE(MakeInline("Item {}").Require("Panel/Gone"));
  EXPECT_THAT(driver.TakeFaults(), ElementsAre("The template of Inline lacks \"Panel/Gone\""));

  EXPECT_TRUE(Scene::HasTemplate("Assets/Bundles/kit/Card"));
  for (const char* path : {"kit/Nothing", "../../qt-project.org/imports/QtQuick/x", "/etc/passwd", "http://a/b"}) {
    EXPECT_FALSE(Scene::Instantiate(path));
    EXPECT_EQ(driver.TakeFaults().size(), 1) << path;
  }
}

TEST_F(Nodes, PathsLookThroughUnnamedItemsAndPrototypesAreCloned) {
  const Node root = MakeInline(R"(Item { Item { Row { objectName: "Top Row"; spacing: 10
      Prototype { objectName: "Hole"; Item { width: 50; height: 50; Item { objectName: "Text" } } } } } })");
  const Node row = root.Require("Top Row");
  // The search passes through unnamed items but stops at "Top Row", which has a name and so must
  // be part of the path.
  EXPECT_FALSE(root.Find("Hole"));
  const Node first = row.Require("Hole").Clone();
  const Node second = row.Require("Hole").Clone();
  second.SetAsFirstSibling();
  root.RebuildLayout();
  // The prototype itself isn't among the children.
  EXPECT_THAT(row.Children(), ElementsAre(second, first));
  // The second copy now comes first. The row is 50 + 10 + 50 = 110 wide, so this copy's centre
  // lies at 85, which is 30 right of the row's centre at 55.
  EXPECT_THAT(first.LocalPosition(), IsAt(30, 0));
  EXPECT_TRUE(first.Find("Text"));
  row.DestroyChildren();
  // Destroying the children must leave the prototype able to make more.
  EXPECT_TRUE(row.Require("Hole").Clone());

  // One that names a template loads it when it is first copied.
  const Node later = MakeInline(R"(Item { Prototype { objectName: "Later"; path: "kit/Dot" } })").Require("Later");
  const Node dot = later.Clone();
  EXPECT_EQ(dot.Name(), "Dot");
  EXPECT_EQ(dot.Parent(), later.Parent());
  later.Set("path", "kit/Nothing");
  EXPECT_FALSE(later.Clone());
  EXPECT_EQ(driver.TakeFaults().size(), 1);
}

TEST_F(Nodes, CoordinatesPassThroughScaledTurnedAndPivotedParents) {
  const Node parent = MakeInline("Item { width: 200; height: 100; transformOrigin: Item.BottomLeft }");
  const Node child = Node::Create("Child", parent);
  EXPECT_THAT(parent.Pivot(), IsAt(0, 0));
  parent.SetLocalPosition({192, 0});
  parent.SetScale(2);
  parent.SetRotation(90);
  child.SetLocalPosition({96, 0});
  child.SetSize({40, 60});
  parent.SetSize({500, 500});
  // Scaled by 2, 96 becomes 192, the turn points it upwards, and the parent's own 192 to the right
  // is added: 192, 192 is 1, 1. The new sizes don't matter, as the parent's pivot is its corner.
  EXPECT_THAT(child.Position(), IsAt(1, 1));
  EXPECT_THAT(parent.ToLocal({1, 1}), IsAt(96, 0));

  parent.SetRotation(0);
  parent.SetScale({2, -4});
  child.SetLocalPosition({96, 48});
  EXPECT_THAT(child.Position(), IsAt(2, -1));
  // To stay in place on the screen, the child takes over the parent's transform: 192 + 96 * 2 =
  // 384 and 48 * -4 = -192.
  child.SetParent({}, Node::Keep::Screen);
  EXPECT_THAT(child.LocalPosition(), IsAt(384, -192));
  EXPECT_THAT(child.Scale(), IsAt(2, -4));
  // By default the local values are kept instead, and the place on the screen changes.
  child.SetParent(parent);
  EXPECT_THAT(child.LocalPosition(), IsAt(384, -192));

  driver.ResizeWindow(1400, 700);
  EXPECT_THAT(parent.Position(), IsAt(1, 0));
  driver.ResizeWindow(432, 900);
  // The narrow window keeps a width of 1080, a factor of 2.5, so its height of 900 becomes 2250.
  EXPECT_THAT(Scene::Size(), IsAt(1080, 2250));
  EXPECT_THAT(parent.Position(), IsAt(1, 0));
}

TEST_F(Nodes, AnAnchoredNodeMovesAndStaysAnchored) {
  const Node root = MakeInline(R"(Item { width: 100; height: 100
      Item { objectName: "Bar"; width: 20; height: 20; anchors.top: parent.top } })");
  const Node bar = root.Require("Bar");
  EXPECT_THAT(bar.LocalPosition(), IsAt(-40, 40));
  // Puts the bar's centre 50 below the top edge. With a height of 200 the top lies at 100, so an
  // anchored bar moves to 50.
  bar.SetLocalPosition({-40, 0});
  EXPECT_THAT(bar.Position(), IsAt(-40 / 192.f, 0));
  root.SetHeight(200);
  EXPECT_THAT(bar.LocalPosition(), IsAt(-40, 50));
}

TEST_F(Nodes, ASortingOverrideLiftsANodeAboveACoverAndKeepsItsPlace) {
  const Node root = MakeInline(R"(Item { anchors.fill: parent
      Row { objectName: "Bar"; x: 100; y: 200; scale: 0.5; Button { objectName: "A" } Button { objectName: "B" } }
      TouchArea { anchors.fill: parent } })");
  const Node bar = root.Require("Bar");
  const Node button = bar.Require("A");
  driver.Step();
  const Vec2 place = button.Position();
  const Vec2 neighbour = bar.Require("B").Position();
  EXPECT_FALSE(StageDriver::CanTap(button));

  button.SetSortingOverride(5);
  driver.Step();
  EXPECT_TRUE(StageDriver::CanTap(button));
  EXPECT_THAT(root.Require("Bar/A").Position(), IsAt(place.x, place.y));
  // The row must not close up over the lifted button's place.
  EXPECT_THAT(bar.Require("B").Position(), IsAt(neighbour.x, neighbour.y));
  EXPECT_EQ(button.Parent(), bar);
  bar.SetActive(false);
  EXPECT_FALSE(button.IsActiveInHierarchy());
  bar.SetActive(true);

  button.ClearSortingOverride();
  EXPECT_FALSE(StageDriver::CanTap(button));
  EXPECT_EQ(button.SiblingIndex(), 0);
  button.SetSortingOverride(5);
  // The button is lifted at this moment and still has to go with its parent.
  root.DestroyImmediate();
  driver.Step();
  EXPECT_FALSE(button);
  EXPECT_FALSE(Scene::TopmostAt(place));
}

TEST_F(Nodes, PointerEventsNameTheNodeUnderThePointerInMidDrag) {
  const PointerArea board = MakeInline(R"(TouchArea { width: 300; height: 100
      TouchArea { objectName: "A"; passive: true; width: 100; height: 100 }
      TouchArea { objectName: "B"; passive: true; width: 100; height: 100; x: 200 } })");
  QStringList met;
  const auto note = [&](const PointerEvent& event) { met += event.hit.Name(); };
  board.OnPress(&driver, note);
  board.OnDrag(&driver, note);
  board.OnRelease(&driver, [&](const PointerEvent&) { met += "release"; });
  // The centres are at 50 and 250, so the first of two moves ends at 150, on the bare board.
  driver.Swipe({board.Require("A").Position(), board.Require("B").Position()}, 2);
  EXPECT_THAT(std::exchange(met, {}), ElementsAre("A", "Inline", "B", "release"));

  driver.Press(board.Position());
  // A press under way must still get its release when the area is switched off.
  board.SetActive(false);
  driver.Release();
  EXPECT_THAT(met, ElementsAre("Inline", "release"));
}

TEST_F(Nodes, AButtonMayDestroyItsOwnPage) {
  const Node page = MakeInline(R"(Item { Button { objectName: "Close"; text: "Zu" } })");
  // The handler destroys both the button that is calling it and the owner it was registered with.
  Button(page.Require("Close")).OnClick(page, [&] { page.DestroyImmediate(); });
  driver.Tap(page.Require("Close"));
  driver.Advance(0.5);
  EXPECT_EQ(Scene::Root().ChildCount(), 0);
}

}  // namespace zg::test

#include "node_test.moc"
