#include "game/core/resources/resources_manager.h"

#include "engine/scene/scene.h"

namespace zg {
namespace {

Task InstantiateTask(QString path, Node parent, std::function<void(const Node&)> done) {
  if (parent) co_await NextFrame();
  const Node instance = parent ? Scene::Instantiate(path, parent) : Node();
  if (done) done(instance);
}

}  // namespace

void ResourcesManager::Init() { cellTemplatePool_.emplace("Cells"); }

Node ResourcesManager::Instantiate(const QString& path, const Node& parent) { return Scene::Instantiate(path, parent); }

void ResourcesManager::InstantiateAsync(const QString& path, const Node& parent, Owner owner,
                                        std::function<void(const Node&)> done) {
  StartTask(std::move(owner), InstantiateTask(path, parent, std::move(done)));
}

Sprite ResourcesManager::LoadSprite(const QString& path) {
  Sprite sprite = Sprite::Load(path);
  if (!sprite) Log::Error("LoadSprite " + path + "Not Found!");
  return sprite;
}

}  // namespace zg
