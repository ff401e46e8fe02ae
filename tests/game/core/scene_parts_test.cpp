#include <gmock/gmock.h>

#include "game/core/resources/object_pool.h"
#include "game/core/resources/resources_manager.h"
#include "game/core/scene_singleton.h"
#include "game/core/widget_utility.h"
#include "support/stage_driver.h"

namespace zg {
namespace {

constexpr auto kTemplate = "kit/Logo";

class Clock : public SceneSingleton<Clock> {};

class SceneParts : public testing::Test {
 protected:
  test::StageDriver driver;
};

TEST_F(SceneParts, TheFirstSceneSingletonKeepsTheSlotUntilTheSceneGoes) {
  const Ref<Clock> first = &Clock::Instance();
  const Node other = Node::Create("Other");
  other.Add<Clock>();
  EXPECT_EQ(other.Get<Clock>(), nullptr);
  EXPECT_EQ(&Clock::Instance(), first.get());
  EXPECT_THAT(driver.Errors(), testing::Contains("The class already has an instance. "));

  Scene::Unload();
  EXPECT_FALSE(Clock::IsInstanceUseful());
  EXPECT_TRUE(Clock::Instance().node());
}

TEST_F(SceneParts, APoolReusesItsOldestIdleInstance) {
  ObjectPool pool("Logos");
  const std::array nodes{pool.Spawn(kTemplate), pool.Spawn(kTemplate), pool.Spawn(kTemplate)};
  for (const int i : {2, 1, 0}) pool.Unspawn(nodes[i]);
  EXPECT_FALSE(nodes[1].IsActive());
  nodes[0].DestroyImmediate();

  EXPECT_EQ(pool.Spawn(kTemplate), nodes[1]);
  EXPECT_TRUE(nodes[1].IsActive());
}

TEST_F(SceneParts, APoolShrinksToItsCapacityAsInstancesComeBack) {
  ObjectPool pool("Logos", 2);
  const std::array nodes{pool.Spawn(kTemplate), pool.Spawn(kTemplate), pool.Spawn(kTemplate)};
  EXPECT_EQ(pool.Count(), 3);
  for (const Node& node : nodes) pool.Unspawn(node);
  driver.Step();
  EXPECT_FALSE(nodes[0]);
  EXPECT_TRUE(nodes[1] && nodes[2]);
}

TEST_F(SceneParts, MisuseOfAPoolThrowsAndDoesNoHarm) {
  ObjectPool pool("Logos");
  const Node node = pool.Spawn(kTemplate);
  pool.Unspawn(node);
  EXPECT_THROW(pool.Unspawn(node), std::logic_error);
  EXPECT_THROW(pool.Unspawn(Node::Create("Stranger")), std::logic_error);
  EXPECT_THROW(pool.Spawn("No/Such"), std::logic_error);
  driver.TakeFaults();

  EXPECT_EQ(pool.Spawn(kTemplate), node);
  EXPECT_NE(pool.Spawn(kTemplate), node);
}

TEST_F(SceneParts, ADelayedInstanceNeedsItsParentStillThere) {
  const Node stays = Node::Create("Stays");
  const Node goes = Node::Create("Goes");
  std::vector<Node> parents;
  for (const Node& parent : {stays, goes}) {
    ResourcesManager::InstantiateAsync(kTemplate, parent, &driver,
                                       [&](const Node& made) { parents.push_back(made.Parent()); });
  }
  goes.DestroyImmediate();
  driver.Step();
  EXPECT_THAT(parents, testing::ElementsAre(stays, Node()));
}

TEST_F(SceneParts, ATemplateWithoutTheWantedComponentLeavesNothingBehind) {
  const Node parent = Node::Create("Parent");
  EXPECT_EQ(ResourcesManager::CreateTemplate<Clock>(kTemplate, parent), nullptr);
  EXPECT_EQ(ResourcesManager::CreateTemplate<Clock>("kit/NoSuchTemplate", parent), nullptr);
  EXPECT_EQ(parent.ChildCount(), 0);
  EXPECT_TRUE(driver.Errors().join("\n").contains("kit/Logo has no "));
}

TEST_F(SceneParts, NodesKeepTheirPlaceUnderANewParentOrPivot) {
  const Node parent = Node::Create("Parent");
  parent.SetLocalPosition({96, 192});
  parent.SetScale(2);
  const Node node = Node::Create("Node");
  node.SetSize({100, 50});
  node.SetLocalPosition({116, 212});

  WidgetUtility::SetCusParent(node, parent, /*keepPosition=*/true);
  EXPECT_EQ(node.Scale().x, 1);
  WidgetUtility::ResetPivot(node, {0, 0});
  EXPECT_NEAR(node.LocalPosition().x, 10 - 50, 0.01);
  EXPECT_NEAR(node.LocalPosition().y, 10 - 25, 0.01);
}

}  // namespace
}  // namespace zg
