#pragma once

#include <QString>

#include "engine/widgets/widgets.h"
#include "game/ui/page_base.h"

namespace zg {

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
