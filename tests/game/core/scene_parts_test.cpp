/*
 * Exercises the pieces that put nodes into a scene: scene singletons, object pools and their
 * groups, template loading, and helpers for parents, pivots, screen fit and listeners. Most tests
 * share a fixture whose driver provides the stage. Instances made from a template enter a pool or
 * group, go idle when released and come back on a later request. Order matters in places: groups
 * need Init before they are used, and the tests step the driver before they check that released
 * nodes are gone.
 */
#include <gmock/gmock.h>

#include "game/core/common_method.h"
#include "game/core/game_extensions.h"
#include "game/core/resources/object_group_manager.h"
#include "game/core/resources/object_pool.h"
#include "game/core/resources/object_pool_manager.h"
#include "game/core/resources/resources_manager.h"
#include "game/core/scene_singleton.h"
#include "game/core/widget_utility.h"
#include "support/stage_driver.h"

namespace zg {
namespace {

constexpr auto kTemplate = "kit/Logo";

// An empty singleton: enough to test who holds the slot, and also a component that the logo
// template lacks.
class Clock : public SceneSingleton<Clock> {};

class SceneParts : public testing::Test {
 protected:
  test::StageDriver driver;
};

TEST_F(SceneParts, TheFirstSceneSingletonKeepsTheSlotUntilTheSceneGoes) {
  const Ref<Clock> first = &Clock::Instance();
  const Node other = Node::Create("Other");
  // The slot is already taken, so the second clock does not stay on its node and an error is
  // logged in place of an exception.
  other.Add<Clock>();
  EXPECT_EQ(other.Get<Clock>(), nullptr);
  EXPECT_EQ(&Clock::Instance(), first.get());
  EXPECT_THAT(driver.Errors(), testing::Contains("The class already has an instance. "));

  Scene::Unload();
  // This has to be asked before the next line, because Instance makes a new clock when there is
  // none.
  EXPECT_FALSE(Clock::IsInstanceUseful());
  EXPECT_TRUE(Clock::Instance().node());
}

using Pool = ObjectPool<TemplateInstanceObject>;

/// A pool of `capacity` as the pool manager makes it, with `count` spawned instances of the logo.
std::vector<Node> SpawnLogos(Pool& pool, int count, bool canRelease = true) {
  std::vector<Node> nodes;
  for (int i = 0; i < count; ++i) {
    nodes.push_back(ResourcesManager::Instantiate(kTemplate, {}, true));
    // The last argument registers the object as already spawned, so a node must be unspawned
    // before the pool can hand it out again. The caller's vector and the pool entry refer to the
    // same node.
    pool.Register(std::make_unique<TemplateInstanceObject>(kTemplate, nodes.back(), canRelease), true);
  }
  return nodes;
}

// Matches a call that throws a logic_error, or a type derived from it, whose message is exactly
// this text and not just contains it.
auto Fails(const char* message) { return testing::ThrowsMessage<std::logic_error>(testing::StrEq(message)); }

TEST_F(SceneParts, APoolReusesItsOldestIdleLiveInstanceAndKeepsTheEntryOfADestroyedOne) {
  Pool& pool = *ObjectPoolManager::Instance().CreateSingleSpawnObjectPool<TemplateInstanceObject>("Logos");
  const std::vector<Node> nodes = SpawnLogos(pool, 3);
  // The nodes go back in the order 2, 1, 0, yet node 1 is handed out before node 2 below: the pool
  // goes by the order of registration, not of return.
  for (const int i : {2, 1, 0}) pool.Unspawn(nodes[i]);
  EXPECT_FALSE(nodes[1].IsActive());
  EXPECT_EQ(nodes[1].Parent(), ObjectPoolManager::Instance().node());
  // Destroyed without telling the pool. Its entry stays and is counted, but Spawn has to pass over
  // it, or the caller would get a dead node.
  nodes[0].DestroyImmediate();

  EXPECT_FALSE(pool.CanSpawn("kit/Other"));
  ASSERT_TRUE(pool.CanSpawn(kTemplate));
  EXPECT_EQ(pool.Spawn(kTemplate)->Target(), nodes[1]);
  EXPECT_TRUE(nodes[1].IsActive());
  EXPECT_EQ(pool.Count(), 3);  // unlimited: nothing trims the destroyed one away
  // The entry of the destroyed node 0 and the idle node 2 go; node 1 is in use and stays, which
  // leaves one.
  pool.ReleaseAllUnused();
  EXPECT_EQ(pool.Count(), 1);
  // Shutdown takes node 1 as well, although it is still spawned.
  pool.Shutdown();
  driver.Step();
  EXPECT_EQ(pool.Count(), 0);
  EXPECT_FALSE(nodes[1]);
}

TEST_F(SceneParts, AGroupShrinksToItsCapacityAsInstancesComeBack) {
  ObjectGroupManager& groups = ObjectGroupManager::Instance();
  groups.Init();
  std::vector<Node> slots;
  // 25 items exceed the capacity of 20. The limit does not refuse a request while everything is in
  // use; it takes effect when items are released.
  for (int i = 0; i < 25; ++i) slots.push_back(groups.ObtainAnswerItemTemplate());
  EXPECT_EQ(groups.Group("AnswerItem")->Pool().Count(), 25);
  for (const Node& slot : slots) groups.ReleaseAnswerItemTemplate(slot);
  driver.Step();

  EXPECT_EQ(groups.Group("AnswerItem")->Pool().Count(), 20);
  // Five have to go to bring 25 down to 20, and these are the oldest: slots 0 to 4. Slot 5 is then
  // the oldest one left and the next to be handed out.
  for (int i = 0; i < 25; ++i) EXPECT_EQ(static_cast<bool>(slots[i]), i >= 5) << i;
  const Node again = groups.ObtainAnswerItemTemplate();
  EXPECT_EQ(again, slots[5]);
  EXPECT_TRUE(again.IsActive());
}

TEST_F(SceneParts, TheGroupsOfTheStartUpHaveTheirSizes) {
  ObjectGroupManager::Instance().Init();
  // Only AnswerItem and UiPage have a capacity and a timed release, and only UiPage lets its
  // instances expire. The other groups keep what they once made.
  const struct {
    const char* group;
    int capacity;
    float autoRelease;
    float expiry;
  } kGroups[] = {
      {"AnswersLineGroup", ObjectPoolManager::kUnlimited, ObjectPoolManager::kNever, ObjectPoolManager::kNever},
      {"AnswerItem", 20, 60, ObjectPoolManager::kNever},
      {"UiPage", 10, 300, 600},
      {"FlyCell", ObjectPoolManager::kUnlimited, ObjectPoolManager::kNever, ObjectPoolManager::kNever},
      {"Chapters", ObjectPoolManager::kUnlimited, ObjectPoolManager::kNever, ObjectPoolManager::kNever},
      {"Levels", ObjectPoolManager::kUnlimited, ObjectPoolManager::kNever, ObjectPoolManager::kNever},
      {"Hint3Particle", ObjectPoolManager::kUnlimited, ObjectPoolManager::kNever, ObjectPoolManager::kNever},
      {"Hint3TrailParticle", ObjectPoolManager::kUnlimited, ObjectPoolManager::kNever, ObjectPoolManager::kNever},
  };
  for (const auto& expected : kGroups) {
    const ObjectGroup* group = ObjectGroupManager::Instance().Group(expected.group);
    // An assertion that ends the test, since the following lines go through the pointer.
    ASSERT_NE(group, nullptr) << expected.group;
    EXPECT_EQ(group->Pool().Capacity(), expected.capacity) << expected.group;
    EXPECT_EQ(group->Pool().AutoReleaseInterval(), expected.autoRelease) << expected.group;
    EXPECT_EQ(group->Pool().ExpireTime(), expected.expiry) << expected.group;
    EXPECT_FALSE(group->Pool().AllowMultiSpawn()) << expected.group;
  }
  // An unknown group name gives the empty node, not an exception, so callers have to check what
  // they get.
  EXPECT_EQ(ObjectGroupManager::Instance().ObtainGroupInstance("NoSuchGroup", kTemplate, true), Node());

  // A page comes from the caller's template, and the same instance comes back.
  const Node page = ObjectGroupManager::Instance().ObtainUIPageTemplate(kTemplate);
  ObjectGroupManager::Instance().ReleaseUIPageTemplate(page);
  EXPECT_EQ(ObjectGroupManager::Instance().ObtainUIPageTemplate(kTemplate), page);
}

TEST_F(SceneParts, MisuseOfAPoolThrowsAndDoesNoHarm) {
  ObjectPoolManager& manager = ObjectPoolManager::Instance();
  Pool& pool = *manager.CreateSingleSpawnObjectPool<TemplateInstanceObject>("Logos", 4, 60.0F);
  const Node node = SpawnLogos(pool, 1).front();
  // The entry is idle from here on. Another return would take its spawn count below zero, which
  // the first check expects to be refused.
  pool.Unspawn(node);

  EXPECT_THAT([&] { pool.Unspawn(node); }, Fails("Spawn count is less than 0."));
  EXPECT_THAT([&] { pool.Unspawn(Node::Create("Stranger")); }, Fails("Can not find target in object pool 'Logos'."));
  EXPECT_THAT([&] { pool.Unspawn(Node()); }, Fails("Target is invalid."));
  // The cast chooses the overload that takes a pool object; it has a message of its own, different
  // from that for an empty node.
  EXPECT_THAT([&] { pool.Unspawn(static_cast<const TemplateInstanceObject*>(nullptr)); }, Fails("Object is invalid."));
  EXPECT_THAT([&] { pool.Register(nullptr, false); }, Fails("Object is invalid."));
  EXPECT_THAT([&] { TemplateInstanceObject("No/Such", Node(), true); }, Fails("Target 'No/Such' is invalid."));
  EXPECT_THAT([&] { pool.SetCapacity(-1); }, Fails("Capacity is invalid."));
  EXPECT_THAT([&] { pool.SetExpireTime(-1); }, Fails("ExpireTime is invalid."));
  EXPECT_THAT([&] { manager.CreateSingleSpawnObjectPool<TemplateInstanceObject>("Logos"); },
              Fails("Already exist object pool 'Logos'."));
  EXPECT_THAT([&] { static_cast<void>(manager.HasObjectPool("")); }, Fails("Full name is invalid."));
  ObjectGroupManager::Instance().Init();
  // This node belongs to the Logos pool. A group takes back only what its own pool has registered.
  EXPECT_THAT([&] { ObjectGroupManager::Instance().ReleaseFlyCellTemplate(node); },
              Fails("Can not find target in object pool 'FlyCell'."));
  // The message is the one a TemplateInstanceObject gives when it is built on an empty node, as
  // with No/Such above.
  EXPECT_THAT([] { ObjectGroupManager::Instance().ObtainAnswerLineTemplate(); },
              Fails("Target 'UI/UIAnswer/AnswersLineGroup' is invalid."));
  driver.TakeFaults();

  // The refused calls must have changed nothing: the capacity is still 4, and the single node can
  // be spawned once. The second Spawn answers null, because the pool does not share a node between
  // two users.
  EXPECT_EQ(pool.Capacity(), 4);
  EXPECT_EQ(pool.Spawn(kTemplate)->Target(), node);
  EXPECT_EQ(pool.Spawn(kTemplate), nullptr);
  ObjectGroupManager::Instance().ReleaseFlyCellTemplate(Node());  // none is ignored
}

TEST_F(SceneParts, ACapacityChangeTrimsAtOnceButNeverTakesTilesThatMayNotGo) {
  ObjectPoolManager& manager = ObjectPoolManager::Instance();
  Pool& logos = *manager.CreateSingleSpawnObjectPool<TemplateInstanceObject>("Logos");
  Pool& tiles = *manager.CreateSingleSpawnObjectPool<TemplateInstanceObject>("Tiles");
  for (const Node& node : SpawnLogos(logos, 3)) logos.Unspawn(node);
  for (const Node& node : SpawnLogos(tiles, 3, /*canRelease=*/false)) tiles.Unspawn(node);

  // Trimming happens inside SetCapacity, with no step in between: three idle logos become one. The
  // tiles were registered with canRelease false, which outranks the capacity, so all three stay
  // even at 0.
  logos.SetCapacity(1);
  tiles.SetCapacity(0);
  EXPECT_EQ(logos.Count(), 1);
  EXPECT_EQ(tiles.Count(), 3);
}

TEST_F(SceneParts, BoardTilesComeBackInTheOrderTheyWereMade) {
  ResourcesManager& resources = ResourcesManager::Instance();
  resources.Init();
  const std::array tiles{resources.LoadCellTemplate(kTemplate), resources.LoadCellTemplate(kTemplate)};
  // Tile 0 is still in use, so the idle tile 1 is the only one that can come back.
  resources.UnloadCellTemplate(tiles[1]);
  EXPECT_EQ(resources.LoadCellTemplate(kTemplate), tiles[1]);
  // Now both are idle, and tile 1 was returned first. Tile 0 is handed out all the same, since the
  // order of making decides.
  resources.UnloadCellTemplate(tiles[1]);
  resources.UnloadCellTemplate(tiles[0]);
  EXPECT_EQ(resources.LoadCellTemplate(kTemplate), tiles[0]);
  EXPECT_THAT([&] { resources.LoadCellTemplate("kit/NoSuchTile"); }, Fails("Target 'kit/NoSuchTile' is invalid."));
  driver.TakeFaults();
}

TEST_F(SceneParts, AMissingTemplateOrPictureAnswersNone) {
  EXPECT_EQ(ResourcesManager::Instantiate("kit/NoSuchTemplate", {}, true), Node());
  EXPECT_EQ(ResourcesManager::Instantiate("kit/NoSuchTemplate", {}, true), Node());
  EXPECT_EQ(driver.TakeFaults().filter("There is no template").size(), 1);  // remembered as missing

  // Missing pictures are treated differently from missing templates: each request logs its error
  // again, so two calls leave two lines.
  EXPECT_FALSE(ResourcesManager::LoadSprite("kit/NoSuchPicture", true));
  EXPECT_FALSE(ResourcesManager::LoadSprite("kit/NoSuchPicture", true));
  EXPECT_EQ(driver.Errors().filter("LoadSprite kit/NoSuchPictureNot Found!").size(), 2);
}

TEST_F(SceneParts, ADelayedInstanceNeedsItsParentStillThere) {
  const Node stays = Node::Create("Stays");
  const Node goes = Node::Create("Goes");
  std::vector<Node> parents;
  for (const Node& parent : {stays, goes}) {
    ResourcesManager::InstantiateAsync(kTemplate, parent, &driver,
                                       [&](const Node& made) { parents.push_back(made.Parent()); });
  }
  // The instances are made at the step, not at the call, so a parent can vanish in between. The
  // callback still runs for it, but what it receives has no parent.
  goes.DestroyImmediate();
  driver.Step();
  EXPECT_THAT(parents, testing::ElementsAre(stays, Node()));
}

TEST_F(SceneParts, ATemplateWithoutTheWantedComponentLeavesNothingBehind) {
  const Node parent = Node::Create("Parent");
  // The template exists but has no Clock. The instance made from it must be removed again, or the
  // parent would keep a child that nobody knows of.
  EXPECT_EQ(ResourcesManager::CreateTemplate<Clock>(kTemplate, parent), nullptr);
  EXPECT_EQ(CommonMethod::CreateTemplate<Clock>("kit/NoSuchTemplate", parent), nullptr);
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

  // The node lies 20 units from its parent on both axes. The parent's scale of 2 turns that into a
  // local position of 10, while the node's own scale stays 1.
  WidgetUtility::SetCusParent(node, parent, /*keepPosition=*/true);
  EXPECT_EQ(node.Scale().x, 1);
  WidgetUtility::ResetPivot(node, {0, 0});
  // Moving the pivot from the centre to the corner shifts the position by half the size, 50 and
  // 25. That leaves -40 and -15, and the node does not move on the screen.
  EXPECT_NEAR(node.LocalPosition().x, 10 - 50, 0.01);
  EXPECT_NEAR(node.LocalPosition().y, 10 - 25, 0.01);
}

TEST_F(SceneParts, ChildrenGoWhereTheSiblingValueSays) {
  const Node parent = Node::Create("Parent");
  for (const char* name : {"a", "b", "c"}) WidgetUtility::SetCusParent(Node::Create(name), parent);
  const auto names = [&] {
    QString text;
    for (const Node& child : parent.Children()) text += child.Name();
    return text;
  };
  // Setting the parent a node already has only moves it among its siblings: a goes behind c.
  WidgetUtility::SetCusParent(parent.Child(0), parent, WidgetUtility::kLastSibling);
  EXPECT_EQ(names(), "bca");
  WidgetUtility::SetCusParent(parent.Child(2), parent, WidgetUtility::kFirstSibling);
  EXPECT_EQ(names(), "abc");
  // The index counts in the finished order: a leaves place 0 and lands at 1, so b moves to the
  // front.
  WidgetUtility::SetCusParent(parent.Child(0), parent, 1);
  EXPECT_EQ(names(), "bac");
  const Node added = WidgetUtility::AddChild(parent);
  EXPECT_EQ(added.Parent(), parent);
  WidgetUtility::ClearChild(parent);
  // Clearing the empty node must do nothing, so callers need no check of their own.
  WidgetUtility::ClearChild(Node());
  EXPECT_EQ(parent.ChildCount(), 0);
}

TEST_F(SceneParts, TheScreenFitFactorFollowsTheWindow) {
  EXPECT_EQ(WidgetUtility::GetScreenFitFactor(1080, 1920, true), (Vec3{1, 1, 1}));
  // At the reference width of 1080 this window would be 2160 high, and 2160 / 1920 is 1.125. With
  // true the factor appears in y, with false its inverse appears in x. Its ratio of 2 is also
  // above 16:9, about 1.78.
  driver.ResizeWindow(540, 1080);
  EXPECT_FLOAT_EQ(WidgetUtility::GetScreenFitFactor(1080, 1920, true).y, 1.125F);
  EXPECT_FLOAT_EQ(WidgetUtility::GetScreenFitFactor(1080, 1920, false).x, 1 / 1.125F);
  EXPECT_TRUE(CommonMethod::DeviceHigherThan16_9());
}

TEST_F(SceneParts, ListenersHearTapsAndANoneHandlerDoesNothing) {
  const Toggle toggle(ResourcesManager::Instantiate("kit/Toggle", Scene::Root()));
  const Button button(ResourcesManager::Instantiate("kit/Button", Scene::Root()));
  // Moves the button away from the toggle, so that a tap on one does not land on the other.
  button.SetLocalPosition({0, -400});
  std::vector<bool> values;
  int clicks = 0;
  GameExtensions::AddListener(toggle, [&](bool on) { values.push_back(on); });
  // Calling an empty std::function throws bad_function_call, so the taps below also show that such
  // a handler is never invoked.
  GameExtensions::AddListener(toggle, std::function<void(bool)>());
  GameExtensions::AddListener(button, [&] { ++clicks; });
  GameExtensions::AddListener(button, std::function<void()>());
  driver.Tap(toggle);
  driver.Tap(button);
  EXPECT_EQ(values, std::vector<bool>{toggle.IsOn()});  // once, with the new value
  EXPECT_EQ(clicks, 1);
}

TEST(GameExtensions, ShufflesTheSameWayForTheSameSeedAndCountsTimes) {
  std::vector<int> first{1, 2, 3, 4, 5, 6, 7, 8};
  std::vector<int> second = first;
  GameExtensions::Shuffle(first, 42U);
  GameExtensions::Shuffle(second, 42U);
  EXPECT_EQ(first, second);
  // No particular order is expected, only that both runs agree and that no element is lost or
  // doubled.
  EXPECT_THAT(first, testing::UnorderedElementsAre(1, 2, 3, 4, 5, 6, 7, 8));
  std::vector<int> one{9};
  std::vector<int> none;
  // Lists of one and of no elements have nothing to swap and must pass through unchanged.
  GameExtensions::Shuffle(one, 1U);
  GameExtensions::Shuffle(none);
  EXPECT_EQ(one, std::vector<int>{9});

  int calls = 0;
  // Counts of 0 and -3 add no call, so the total of 2 comes from the last count alone.
  for (const int count : {0, -3, 2}) GameExtensions::Times(count, [&] { ++calls; });
  EXPECT_EQ(calls, 2);
}

}  // namespace
}  // namespace zg
