#pragma once

#include <QString>

namespace zg {

/// A step forward in a mission: the payload of `E_AchivimentProgress`.
struct ProgressEvent {
  enum class EffectType { None, FlyStar, ShakeMedal };

  int taskId = 0;
  QString titleId;        ///< A text id.
  float curProgress = 0;  ///< From 0 to 1.
  bool isToastProgress = false;
  QString trigerWord;  ///< The word that caused it, if any.
  EffectType effect = EffectType::None;
};

}  // namespace zg
