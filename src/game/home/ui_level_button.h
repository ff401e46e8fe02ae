#pragma once

#include "engine/scene/component.h"
#include "game/home/ui_level_text.h"

namespace zg {

struct LevelConfig;

/// Decides what "play" means now: the endless introduction, the next endless level, the rating prompt before the
/// next main level, or the next main level. Every play button goes through it.
class UILevelButton : public Component {
  Q_OBJECT
  ZG_OPTIONAL_PART(Ref<zg::UILevelText>, levelText)

 public:
  /// `needOpenMenu` is false when the level page is open already, as after a level.
  static void PlayCurrentLevel(bool needOpenMenu, bool needShowRate, bool needShowInter);
  static void EnterNormalLevel(int levelId, bool needOpenMenu, bool needShowInter);
  static void EnterEndlessLevel(const LevelConfig& level, bool needOpenMenu, bool needShowInter);
  /// The rating prompt, then the next main level on the level page that is open.
  static void ShowRate();

  [[nodiscard]] UILevelText* LevelText() const { return levelText.get(); }
};

}  // namespace zg
