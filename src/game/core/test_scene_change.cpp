#include "game/core/test_scene_change.h"

#include "engine/base/clock.h"
#include "engine/scene/register.h"
#include "engine/scene/scene.h"
#include "game/core/event_dispatcher.h"
#include "game/core/local_language.h"
#include "game/core/singleton.h"

namespace zg {

ZG_REGISTER(TestSceneChange)

void TestSceneChange::LoadEmpty() {
  Scene::AtFrameEnd([] {
    UnloadGame();
    Scene::Load("Scenes/Empty");
  });
}

void TestSceneChange::LoadGame() {
  Scene::SetTextLookup([](int id) { return LocalLanguage::Item(id); });
  Scene::Load(kGameScene);
}

void TestSceneChange::UnloadGame() {
  EventDispatcher::Cleanup();
  // The scene goes first, because its components take leave of the managers. A manager may in turn leave something
  // in the scene.
  Scene::Unload();
  SingletonPool::Clear();
  Scene::Unload();
  Time::SetScale(1);  // Whoever halted the game is no longer there to let it go on.
}

}  // namespace zg
