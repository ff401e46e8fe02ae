#pragma once

#include "engine/widgets/widgets.h"
#include "game/ui/page_base.h"

namespace zg {

enum class SetTipsEnum { Support = 1, TalkToUs = 2 };

/// The parameter of the help page.
struct UISetTipsData {
  UISetTipsData(SetTipsEnum type, bool isShow) : isShow(isShow), type(type) {}

  bool isShow = false;  ///< Replaced by the page's own configuration row.
  SetTipsEnum type = SetTipsEnum::Support;
};

/// The help page "UISetTips": how to play and the questions page, or the support mail and the game's page.
class UISetTips : public PageBase {
  Q_OBJECT
  ZG_OPTIONAL_PART(Button, btnTop)
  ZG_OPTIONAL_PART(Button, btnBottom)
  ZG_OPTIONAL_PART(Label, titleText)

 public:
  void OnBtnTopClicked() const;
  void OnBtnBottomClicked() const;
  [[nodiscard]] const std::optional<UISetTipsData>& Data() const { return mUIsetTipsData; }

 private:
  void OnAwake() override;
  void OnBeginOpen(bool isBack) override;

  std::optional<UISetTipsData> mUIsetTipsData;
};

}  // namespace zg
