#pragma once

#include <QString>

#include "engine/scene/component.h"

namespace zg {

/// Loads one of the shared effects: by a static call, or under its own node on its first frame.
class EffectLoader : public Component {
  Q_OBJECT

 public:
  enum class EffectType { GetReward, ClaimProp, ClaimGold, ClaimTheme, WheelTrail };
  Q_ENUM(EffectType)

  /// In the middle of `parent`. The claim bursts remove themselves; the glow and the trail stay.
  static Node LoadEffect(EffectType type, const Node& parent);
  /// Empty, with a log line, for a value that is no effect.
  static QString GetEffectPath(EffectType type);

 private:
  ZG_SETTING(EffectType, effectType, EffectType::GetReward)

  void OnStart() override { LoadEffect(effectType, node()); }
};

}  // namespace zg
