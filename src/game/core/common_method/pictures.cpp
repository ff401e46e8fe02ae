/*
 * Loads numbered sprites by appending the id to a fixed path prefix, with LoadNumbered doing the
 * work for all three loaders.
 */
#include "engine/scene/sprite.h"
#include "game/core/common_method.h"
#include "game/core/log.h"

namespace zg {
namespace {

/// `complaint` may name the id as {0} and the path as {1}.
Sprite LoadNumbered(const QString& prefix, int id, const QString& complaint) {
  const QString path = prefix + ToText(id);
  Sprite sprite = Sprite::Load(path);
  // A failed load is logged but the empty sprite is still returned, so callers can test the result
  // as is done here.
  if (!sprite) Log::Error(Format(complaint, id, path));
  return sprite;
}

}  // namespace

Sprite CommonMethod::LoadHeadFrame(int frameId) {
  return LoadNumbered("UI/Tournament/HeadFrame_", frameId, "Load head frame fail, ID: {0}");
}

Sprite CommonMethod::LoadHeadIcon(int iconId) {
  return LoadNumbered("UI/Tournament/TourAvatar", iconId, "Load head icon fail, ID: {0}path:{1}");
}

Sprite CommonMethod::LoadPropIcon(int propId) {
  return LoadNumbered("UI/Prop/", propId, "Load Prop Icon fail, ID: {0}");
}

}  // namespace zg
