#pragma once

#include "engine/scene/component.h"
#include "engine/widgets/widgets.h"
#include "game/data/config/theme_tables.h"

namespace zg {

class AnimatedSlider;

/// One tile of the theme page: an owned theme with its icon and a mark on the one in use, a locked one with the
/// level that unlocks it, or the last tile, which promises more.
class UIThemeItem : public Component {
  Q_OBJECT
  ZG_OPTIONAL_PART(Node, unlockRoot)
  ZG_OPTIONAL_PART(Image, themeIcon)
  ZG_OPTIONAL_PART(Label, nameUnlock)
  ZG_OPTIONAL_PART(Node, selected)
  ZG_OPTIONAL_PART(Node, lockRoot)
  ZG_OPTIONAL_PART(Label, nameLock)
  ZG_OPTIONAL_PART(Label, unlockLevel)
  ZG_OPTIONAL_PART(Node, comingSoonRoot)
  ZG_OPTIONAL_PART(Ref<zg::AnimatedSlider>, slider)
  ZG_OPTIONAL_PART(Button, button)  ///< Part of the owned view: only an owned theme takes taps.

 public:
  static constexpr int kUnlockText = 70017;

  /// -1 makes it the coming-soon tile.
  void SetItem(int themeId);
  void SetUnlockProgress(const ThemeConfig* toUnlock);
  void OnClick();
  [[nodiscard]] int ThemeId() const { return mConfig ? mConfig->Id : -1; }

 private:
  void OnCreate() override;

  std::optional<ThemeConfig> mConfig;
  bool isFirstOpen = true;
};

}  // namespace zg
