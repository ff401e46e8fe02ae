#pragma once

#include "engine/widgets/widgets.h"
#include "game/home/themes/ui_theme_item.h"
#include "game/ui/page_base.h"

namespace zg {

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

}  // namespace zg
