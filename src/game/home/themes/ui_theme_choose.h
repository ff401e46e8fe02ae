#pragma once

#include <QString>

#include "engine/widgets/widgets.h"
#include "game/data/config/theme_tables.h"
#include "game/ui/page_base.h"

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

/// The page "UITheme": every theme as a tile, the owned daily and endless ones first, then the normal ones.
/// Tapping an owned tile puts that theme in use and closes the page.
class UIThemeChoose : public PageBase {
  Q_OBJECT
  ZG_OPTIONAL_PART(ScrollView, scrollRect)
  ZG_PART(Node, content)
  ZG_PART(Node, themeItemAsset)  ///< A Prototype of the tile.

 public:
  [[nodiscard]] const std::vector<int>& ThemeIDs() const { return mThemeIDs; }
  [[nodiscard]] const std::vector<UIThemeItem*>& Items() const { return mUIItems; }

 private:
  void OnBeginOpen(bool isBack) override;

  std::vector<int> mThemeIDs;
  std::vector<UIThemeItem*> mUIItems;
};

/// What the preview page shows.
struct UIThemePreviewParam {
  int themeID = 0;
  QString tips;
};

/// The page "UIThemePreview": a theme that the player does not own yet, on the whole screen. However the page
/// closes, the saved theme comes back.
class UIThemePreview : public PageBase {
  Q_OBJECT
  ZG_OPTIONAL_PART(Node, bgRoot)  ///< Holds the theme's own landscape, over whatever lies under the page.
  ZG_OPTIONAL_PART(Node, logoRoot)
  ZG_OPTIONAL_PART(Label, tipsText)
  ZG_OPTIONAL_PART(Button, doneButton)

 public:
  void OnClickDoneButton();

 private:
  void OnAwake() override;
  void OnBeginOpen(bool isBack) override;
  void OnBeginClose() override;

  std::optional<UIThemePreviewParam> mParam;
  bool previewing_ = false;
};

}  // namespace zg
