/*
 * Puts the static scene calls on top of the one Canvas, which holds the roots, the templates and
 * the state of the pointer. Templates are found by asset path and instantiated through the canvas.
 * A change of scene waits for the frame's end, then unloads the old one before it makes the new.
 */
#include "engine/scene/scene.h"

#include "engine/base/clock.h"
#include "engine/base/engine_log.h"
#include "engine/quick/asset_path.h"
#include "engine/quick/canvas.h"
#include "engine/quick/touch_area.h"

namespace zg {

Node Scene::Root() { return Node(Canvas::Get().Root()); }

Node Scene::Backdrop() { return Node(Canvas::Get().Backdrop()); }

bool Scene::HasTemplate(const QString& path) { return !FindAsset(path, ".qml").isEmpty(); }

Node Scene::Instantiate(const QString& path, const Node& parent) {
  const QString file = FindAsset(path, ".qml");
  if (file.isEmpty()) {
    EngineLog::Defect("There is no template \"" + path + "\"");
    return {};
  }
  // The last part of the path becomes the name: "UI/Game/Cell" gives "Cell".
  return Canvas::Get().Instantiate(Canvas::Get().Template(file), parent, path.section('/', -1));
}

void Scene::Load(const QString& path) {
  // Preloading starts now, ahead of the swap. A missing file is passed over here, and Instantiate
  // logs it after the old scene has gone.
  if (const QString file = FindAsset(path, ".qml"); !file.isEmpty()) Canvas::Get().Preload(file);
  AtFrameEnd([path] {
    Unload();
    Instantiate(path);
  });
}

void Scene::Unload() {
  // What goes may call on a manager that has just gone, and so make it anew.
  constexpr int kMaxRounds = 8;
  // The first round runs even when the scene is empty, because owners must still be ended.
  for (int round = 0; round == 0 || (round < kMaxRounds && Root().ChildCount() + Backdrop().ChildCount() > 0);
       ++round) {
    Owner::EndScene();
    Root().DestroyChildren();
    Backdrop().DestroyChildren();
  }
  // Ends what the last round's destroying may have given to the scene's owner.
  Owner::EndScene();
}

void Scene::AtFrameEnd(std::function<void()> action) { Canvas::Get().AtFrameEnd(std::move(action)); }

bool Scene::IsPointerHeld() { return Canvas::Get().pointerHeld; }

double Scene::SecondsSincePointer() { return Time::Real() - Canvas::Get().lastPointerChange; }

int Scene::TouchCount() { return Canvas::Get().touchCount; }

Node Scene::TopmostAt(Vec2 world) {
  QQuickItem* canvas = Canvas::Get().Item();
  return Node(TouchArea::Topmost(canvas, Canvas::Get().FromWorld(canvas, world)));
}

void Scene::SetTextLookup(std::function<QString(int)> lookup) { Canvas::Get().textLookup = std::move(lookup); }

void Scene::Quit() { Canvas::Get().quitRequested = true; }

}  // namespace zg
