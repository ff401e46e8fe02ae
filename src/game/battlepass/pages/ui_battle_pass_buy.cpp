/*
 * Shows the pass's frame, icon and theme, leaves out what the player owns from elsewhere, and
 * carries a purchase from the pay button to the bought pass. OnBeginOpen reads the state anew from
 * the managers at every opening. Purchase only opens a confirmation window, whose callback takes
 * the input lock and calls the shop. BuyFinishCallback then drops the lock, records the purchase,
 * tells the listeners and closes the page.
 */
#include "game/battlepass/pages/ui_battle_pass_buy.h"

#include "engine/scene/register.h"
#include "game/battlepass/battle_pass_manager.h"
#include "game/battlepass/head_frame_manager.h"
#include "game/battlepass/head_icon_manager.h"
#include "game/battlepass/pages/ui_battle_pass.h"
#include "game/core/common_method.h"
#include "game/core/core_texts.h"
#include "game/core/event_dispatcher.h"
#include "game/core/local_language.h"
#include "game/core/log.h"
#include "game/data/config/theme_tables.h"
#include "game/data/data_manager.h"
#include "game/home/themes/theme_manager.h"
#include "game/home/themes/ui_theme_choose.h"
#include "game/home/themes/ui_theme_preview.h"
#include "game/shop/pages/ui_gift_notify.h"
#include "game/shop/shop_manager.h"
#include "game/ui/input_lock.h"
#include "game/ui/messages/ui_window_tips.h"
#include "game/ui/page_manager.h"
#include "game/ui/ui_name.h"

namespace zg {
namespace {

constexpr int kTitleText = CoreText::kNotice;
constexpr int kPriceText = UIGiftNotify::kPriceLineDescribe;  // as on the gift offer
constexpr int kVideoText = 116041;
constexpr int kConfirmText = 70309;
constexpr int kConfirmButtonText = 70310;
constexpr auto kConfirmIcon = "HD_StarLeague_Star";
constexpr int kThemePreviewTips = 70308;

// An absent id becomes 0, so that OnBeginOpen can hand plain numbers to the managers' checks.
int Id(const std::optional<QString>& id) { return id ? CommonMethod::TryParseInt(*id) : 0; }

/// The pass's catalogue item, with the store's price once the store sells it.
std::optional<DataShopItem> PassItem() {
  const auto product = BattlePassManager::Instance().GetProductId();
  if (!product) return std::nullopt;
  // OnBeginOpen reads Config().Price from the result, so an item without a config row is turned
  // into an empty optional here.
  DataShopItem listed(*product, ShopManager::Instance().StoreProduct(*product));
  return listed.HasConfig() ? std::optional(listed) : std::nullopt;
}

}  // namespace

ZG_REGISTER(UIBattlePassBuy)

void UIBattlePassBuy::OnAwake() {
  OnClick(payButton, &UIBattlePassBuy::Purchase);
  OnClick(themeButton, &UIBattlePassBuy::PreviewTheme);
}

void UIBattlePassBuy::PreviewTheme() const {
  PageManager::Instance().OpenUI(UiName::UI_THEME_PREVIEW,
                                 UIThemePreviewParam{.themeID = Id(BattlePassManager::Instance().ThemeId()),
                                                     .tips = LocalLanguage::Item(kThemePreviewTips)});
}

void UIBattlePassBuy::OnBeginOpen(bool /*isBack*/) {
  // Purchase does nothing while this flag is up, so an opening starts with it down.
  inPurchasing_ = false;
  BattlePassManager& pass = BattlePassManager::Instance();
  const int frame = Id(pass.HeadFrameId());
  const int icon = Id(pass.HeadIconId());
  const int theme = Id(pass.ThemeId());
  // What the player owns already, other than from this pass, is not offered.
  const TaskInfoCell* frameTask = HeadFrameManager::Instance().Task(QString::number(frame));
  const HeadIconInfo* iconInfo = HeadIconManager::Instance().GetHeadIconInfo(icon);
  // Example: a frame unlocked elsewhere and not claimed from the pass counts as owned, and its
  // picture is hidden. Once it has been claimed from the pass, the first test fails and the
  // picture stays. A frame without a task counts as not owned.
  const bool ownsFrame =
      !pass.IsBattlePassRewardClaimed(frame) && frameTask && frameTask->taskState != HeadFrameTaskState::E_NotUnlocked;
  const bool ownsIcon = !pass.IsBattlePassRewardClaimed(icon) && iconInfo && iconInfo->state != HeadIconState::Locked;
  const bool ownsTheme = !pass.IsBattlePassRewardClaimed(theme) && ThemeManager::Instance().IsThemeOwned(theme);
  // The parent is switched, not the picture, so what else hangs on it goes too. An id of the wrong
  // kind hides it just as ownership does.
  frameImage.Parent().SetActive(CommonMethod::IsHeadFrame(frame) && !ownsFrame);
  iconImage.Parent().SetActive(CommonMethod::IsHeadIcon(icon) && !ownsIcon);
  themeImage.Parent().SetActive(ThemeManager::Instance().IsThemeID(theme) && !ownsTheme);
  if (CommonMethod::IsHeadFrame(frame)) frameImage.SetSprite(CommonMethod::LoadHeadFrame(frame));
  if (CommonMethod::IsHeadIcon(icon)) iconImage.SetSprite(CommonMethod::LoadHeadIcon(icon));
  if (ThemeManager::Instance().IsThemeID(theme)) themeImage.SetSprite(ThemeManager::Instance().GetThemeIconByID(theme));
  const ThemeConfig* themeRow = ThemeManager::Instance().GetThemeConfigByID(theme);
  themeName.SetText(themeRow ? LocalLanguage::Item(themeRow->ThemeName) : QString());
  themeName.Parent().SetActive(themeRow != nullptr);

  // Without an item the button keeps the text it had; Purchase asks PassItem again and then
  // returns early.
  if (const auto item = PassItem()) {
    payButton.SetText(Format(DataManager::Instance().SelectDescribeById(kPriceText),
                             PriceText(item->GetProduct(), item->Config().Price)));
  }
  ShowPassBanner(banner);
  payButton.SetActive(pass.BuyState == BattlePassBuyState::E_NotBuy);
  videoText.SetText(LocalLanguage::Item(kVideoText, pass.BattlePassAdTargetNum()));
  // The page closes itself when the season's countdown runs out, so the offer does not outlast the
  // season on screen.
  countDown->Show(pass.EndTime(), [this] { Close(); });
}

void UIBattlePassBuy::Purchase() {
  // The flag goes up only when the player confirms, so leaving the window without confirming keeps
  // the button usable.
  if (inPurchasing_) return;
  const auto item = PassItem();
  if (!item) return;
  WindowTipsParam tips;
  tips.title = LocalLanguage::Item(kTitleText);
  tips.content = LocalLanguage::Item(kConfirmText);
  tips.btnText = LocalLanguage::Item(kConfirmButtonText);
  tips.iconStr = kConfirmIcon;
  tips.tipsFrom = "battlePass";
  tips.showCloseButton = true;
  // The callback runs after Purchase has returned: it is tied to the page because it uses `this`,
  // and it copies the product id because `item` is gone by then.
  tips.callBack = WhileAlive(this, [this, id = item->ProductID()] {
    // Until the store answers, nothing else on the screen takes a touch; the store's own sheet lies above the lock.
    purchaseLock_.emplace();
    inPurchasing_ = true;
    ShopManager& shop = ShopManager::Instance();
    shop.buyAddress = BuyAddress::BuyBattlePass;
    shop.BuyProduct(id, WhileAlive(this, [this](const DataShopItem::Product& bought) { BuyFinishCallback(bought); }));
  });
  PageManager::Instance().OpenUI(UiName::UI_WINDOW_TIPS, tips);
}

void UIBattlePassBuy::BuyFinishCallback(const std::optional<InAppStore::Product>& product) {
  // Lock and flag are cleared before the product is checked, so an empty product also leaves the
  // page usable.
  purchaseLock_.reset();
  inPurchasing_ = false;
  if (!product) return Log::Error("BuyFinishCallback is null");
  // Recorded before the event goes out, so that listeners who ask the manager find the purchase
  // already there.
  BattlePassManager::Instance().SetBought();
  EventDispatcher::TriggerEvent(EventKey::E_BattlePassRefresData, true);
  Close();
}

}  // namespace zg
