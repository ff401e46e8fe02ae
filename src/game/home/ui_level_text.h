#pragma once

#include "engine/scene/component.h"
#include "game/core/localization_adapter.h"

namespace zg {

struct LevelConfig;

/// A label that names a level: the one that "play" leads to, the one being played, or one just finished.
class UILevelText : public Component {
  Q_OBJECT
  ZG_OPTIONAL_PART(LocalizationAdapter, levelText)

 public:
  static constexpr int kMainLevelText = 70014;
  static constexpr int kEndlessIntroText = 70324;
  static constexpr int kEndlessLevelText = 70325;

  void SetLatestLevelText() const;
  void SetCurrentLevelText() const;
  /// When it shows, the finished endless level has been counted already.
  void SetLastLevelText(const LevelConfig& level) const;
  void SetAsEmpty() const { levelText.SetTextEmpty(); }
};

}  // namespace zg
