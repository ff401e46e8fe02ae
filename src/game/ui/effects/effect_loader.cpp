/*
 * Turns an effect type into a resource path and instantiates that resource at the parent's origin.
 * A type without a path yields an empty node, so callers that use the result must allow for one.
 */
#include "game/ui/effects/effect_loader.h"

#include "engine/scene/register.h"
#include "game/core/log.h"
#include "game/core/resources/resources_manager.h"

namespace zg {

ZG_REGISTER(EffectLoader)

Node EffectLoader::LoadEffect(EffectType type, const Node& parent) {
  const QString path = GetEffectPath(type);
  if (path.isEmpty()) return {};
  const Node effect = ResourcesManager::Instantiate(path, parent);
  effect.SetLocalPosition({});
  return effect;
}

QString EffectLoader::GetEffectPath(EffectType type) {
  switch (type) {
    case EffectType::GetReward:
      return "Effect/Effect_GetReward";
    case EffectType::ClaimProp:
      return "Effect/effect_Spyglass_baofa";
    case EffectType::ClaimGold:
      return "Effect/effect_jinbi_baofa";
    case EffectType::ClaimTheme:
      return "Effect/effect_Theme_baofa";
    case EffectType::WheelTrail:
      return "Effect/EFF_UIWheel_PromptTrail";
  }
  // The switch has no default, and each named type returns above, so only a number outside the
  // enum gets here.
  Log::Error(Format("GetEffectPath: Invalid EffectType: {0}", type));
  return {};
}

}  // namespace zg
