/*
 * Shows one help page in two forms, chosen by the type in the opening parameter. OnBeginOpen keeps
 * a copy of that parameter in mUIsetTipsData and sets the title and buttons from it; the two click
 * handlers read the same copy later, so that labels and actions agree. Support leads to
 * how-to-play and the questions page, TalkToUs to the support mail and the fan page.
 */
#include "game/home/settings/ui_set_tips.h"

#include "engine/scene/register.h"
#include "game/core/host/native_bridge.h"
#include "game/core/local_language.h"
#include "game/data/config_data.h"
#include "game/home/settings/ui_new_set.h"
#include "game/ui/page_manager.h"
#include "game/ui/ui_name.h"

namespace zg {
namespace {

constexpr int kSupportTitle = 70251;
constexpr int kContactTitle = 70008;
constexpr int kHowToPlay = 70007;
constexpr int kMail = 70253;
constexpr int kQuestions = 70252;
constexpr int kFanPage = 70191;

}  // namespace

ZG_REGISTER(UISetTips)

void UISetTips::OnAwake() {
  OnClick(btnTop, &UISetTips::OnBtnTopClicked);
  OnClick(btnBottom, &UISetTips::OnBtnBottomClicked);
}

void UISetTips::OnBeginOpen(bool /*isBack*/) {
  const UISetTipsData* data = Param<UISetTipsData>();
  // Opened without a parameter, the page takes the Support form.
  mUIsetTipsData = data ? std::optional(*data) : std::optional(UISetTipsData(SetTipsEnum::Support, false));
  // Both buttons are hidden first, so that a bottom button from an earlier opening does not remain
  // when this one has none.
  btnTop.SetActive(false);
  btnBottom.SetActive(false);
  // The second way out shows only where the configuration asks for it.
  mUIsetTipsData->isShow = PageConfig().LevelID > 0;
  const bool support = mUIsetTipsData->type == SetTipsEnum::Support;
  titleText.SetText(LocalLanguage::Item(support ? kSupportTitle : kContactTitle));
  btnTop.SetActive(true);
  btnTop.SetText(LocalLanguage::Item(support ? kHowToPlay : kMail));
  if (mUIsetTipsData->isShow) {
    btnBottom.SetActive(true);
    btnBottom.SetText(LocalLanguage::Item(support ? kQuestions : kFanPage));
  }
}

void UISetTips::OnBtnTopClicked() const {
  if (mUIsetTipsData && mUIsetTipsData->type == SetTipsEnum::TalkToUs) return UINewSet::OpenMail();
  PageManager::Instance().OpenUI(UiName::UI_HowToPlay_S);
}

void UISetTips::OnBtnBottomClicked() const {
  // Without data it falls back to Support, as OnBeginOpen does.
  const bool support = !mUIsetTipsData || mUIsetTipsData->type == SetTipsEnum::Support;
  NativeBridge::OpenURL(support ? ConfigData::FAQ_URL_S() : ConfigData::FB_FUNPAGE_URL_S());
}

}  // namespace zg
