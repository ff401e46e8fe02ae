/*
 * Drives the top bar: its buttons, the gift tip, the coin and score counters, and the flight of
 * coins. Buttons fade in and out together through SetButtons, while page events decide separately
 * about the shop button's touches and the gift tip. The coin counter follows the player's balance
 * whenever E_RefreshGoldCount arrives, and the coin flight ends in that same event. The cup and
 * the gift offer are asked through hooks that other features set.
 */
#include "game/ui/top_bar/ui_main.h"

#include "engine/scene/register.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/resources/resources_manager.h"
#include "game/core/singleton.h"
#include "game/data/data_manager.h"
#include "game/data/player/player_data.h"
#include "game/ui/effects/coin_flight.h"
#include "game/ui/layers.h"
#include "game/ui/page_manager.h"
#include "game/ui/top_bar/top_bar_medal.h"

namespace zg {
namespace {

constexpr float kButtonFadeTime = 0.416F;
constexpr double kGiftTipClickSeconds = 0.65;
constexpr float kGoldCountSeconds = 0.5F;
constexpr float kScoreResetSeconds = 1;
constexpr float kFlyTime = 0.9F;
constexpr float kExtraWordFlyTime = 1.5F;
/// Coins that the caller has credited quietly are counted this long after they set off.
constexpr float kRecountDelay = 1;

/// The hooks of the tournaments' and the shop's owners, which go with the managers at a reload.
struct TopBarHooks : Singleton<TopBarHooks> {
  UiMain::Cup cup;
  std::function<bool()> giftOfferWaits;
};

int CupScore(int levelId) {
  const auto& score = TopBarHooks::Instance().cup.score;
  return score ? score(levelId) : 0;
}

bool ShowsCup() {
  const auto& shown = TopBarHooks::Instance().cup.shown;
  return shown && shown();
}

bool GiftOfferWaits() {
  const auto& waits = TopBarHooks::Instance().giftOfferWaits;
  return waits && waits();
}

void FadeButton(const Node& button, bool active) {
  // A fade still under way would work against the new one on the same node.
  Tween::KillAll(button);
  Tween::Fade(button, active ? 1 : 0, kButtonFadeTime);
  // Touches change at once, not when the fade ends, so a button that is fading out no longer
  // reacts.
  button.SetTakesTouches(active);
}

void Open(const QString& pageName) { PageManager::Instance().OpenUI(pageName); }

void GoBack() {
  // The page itself decides what going back means; without a current page nothing happens.
  if (PageBase* page = PageManager::Instance().GetCurrentPage()) page->GoBack();
}

void OpenInfoPage() {
  // Any page other than UI_BATTLE leads to the tournament's info.
  const bool onBattlePass = PageManager::Instance().GetCurrentUIName() == UiName::UI_BATTLE;
  Open(onBattlePass ? UiName::UI_BATTLE_INFO : UiName::UI_TOUR_INFO);
}

bool BlocksShopButton(const QString& pageName) {
  return pageName == UiName::UI_SHOP_S || pageName == UiName::UI_GAME_REWARD_S;
}

bool ShowsGiftTip(const QString& pageName) {
  return pageName == UiName::UI_HOME_PAGE_S || pageName == UiName::UI_DAILY_CALENDAR ||
         pageName == UiName::UI_GAME_MENU_S;
}

}  // namespace

ZG_REGISTER(UiMain)

void UiMain::SetCup(Cup cup) { TopBarHooks::Instance().cup = std::move(cup); }

void UiMain::SetGiftOffer(std::function<bool()> waiting) {
  TopBarHooks::Instance().giftOfferWaits = std::move(waiting);
}

void UiMain::OnCreate() {
  const PlayerData& player = DataManager::Player();
  gold_.Bind(goldText);
  // Set instead of RunTo, so that the counters start at their values and don't count up from 0.
  gold_.Set(player.GetBalance());
  score_.Bind(cupText);
  score_.Set(CupScore(player.PlayLevel));
  // The flags all default to false, so the bar starts with its buttons fading out and closed to
  // touches.
  SetButtons({});
  BindButtons();
  ListenToEvents();
}

void UiMain::BindButtons() {
  settingButton.OnClick(this, [] { Open(UiName::UI_NewSet_S); });
  mapButton.OnClick(this, [] { Open(UiName::UI_MAP); });
  infoButton.OnClick(this, OpenInfoPage);
  backButton.OnClick(this, GoBack);
  shopButton.OnClick(this, [this] { OnClickShop(); });
  giftTip.OnClick(this, [this] { StartTask(OpenShopAfterGiftTip()); });
}

void UiMain::ListenToEvents() {
  EventDispatcher::AddEventListener(EventKey::E_RemoveGift, this, &UiMain::HideGiftTip);
  // Follows the event's flag directly, without asking about the page or the offer as
  // CheckShowGiftTip does.
  EventDispatcher::AddEventListener(EventKey::E_IsShowGift, this, [this](bool show) { giftTip.SetActive(show); });
  EventDispatcher::AddEventListener(EventKey::E_GiftTipsShake, this, [this] { Animator(giftTip).SetTrigger("Idle"); });
  EventDispatcher::AddEventListener(EventKey::E_RefreshGoldCount, this, &UiMain::RefreshGold);
  EventDispatcher::AddEventListener(EventKey::E_UpdateTourPlayingScore, this, &UiMain::UpdateTourScore);
  EventDispatcher::AddEventListener(EventKey::E_PageOpened, this, &UiMain::OnPageOpened);
  PageManager::RegisterUiClosedEvent(this, [this](const QString& pageName, PageBase*) { OnPageClosed(pageName); });
  EventDispatcher::AddEventListener(EventKey::FinishLevel, this, [this] {
    if (auto* medal = medalRoot.Get<TopBarMedal>()) medal->OnLevelWon();
  });
}

// Buttons

void UiMain::SetButtons(const TopBarButtons& buttons) {
  SetSettingButtonActive(buttons.setting);
  SetBackButtonActive(buttons.back);
  SetShopButtonActive(buttons.shop);
  SetMapButtonActive(buttons.map);
  FadeButton(infoButton, buttons.info);
  // The hook is asked only here, so a tournament that starts or ends later changes the cup at the
  // next SetButtons.
  FadeButton(cupGroup, buttons.cup && ShowsCup());
  SetMedalButtonActive(buttons.medal);
}

void UiMain::SetSettingButtonActive(bool active) const { FadeButton(settingButton, active); }
void UiMain::SetBackButtonActive(bool active) const { FadeButton(backButton, active); }
void UiMain::SetMapButtonActive(bool active) const { FadeButton(mapButton, active); }

void UiMain::SetShopButtonActive(bool active) const {
  FadeButton(shopGroup, active);
  // The effect is switched, not faded, so it goes at once while the group is still fading.
  shopEffect.SetActive(active);
}

void UiMain::SetMedalButtonActive(bool active) const {
  FadeButton(medalGroup, active);
  // The slot may hold no mission button; then only the group fades.
  if (auto* medal = medalRoot.Get<TopBarMedal>()) medal->ShowInTopBar(active);
}

void UiMain::OnClickShop() {
  // Sent before the page opens. The flag tells listeners whether the shop button or the gift tip
  // led to the shop.
  EventDispatcher::TriggerEvent(EventKey::E_ShopChosenInTopBar, /*onShopButton=*/true);
  Open(UiName::UI_SHOP_S);
}

Task UiMain::OpenShopAfterGiftTip() {
  // The lock lives in the task's frame, so it spans the click animation and is released only after
  // the shop has been opened.
  const InputLock lock;
  EventDispatcher::TriggerEvent(EventKey::E_ShopChosenInTopBar, /*onShopButton=*/false);
  Animator(giftTip).SetTrigger("Click");
  co_await Wait(kGiftTipClickSeconds);
  Open(UiName::UI_SHOP_S);
}

// The gift tip

void UiMain::OnPageOpened(const QString& pageName, const PageBase* page) const {
  if (BlocksShopButton(pageName)) shopButton.SetTakesTouches(false);
  CheckShowGiftTip(*page);
}

void UiMain::OnPageClosed(const QString& pageName) const {
  const PageManager& pages = PageManager::Instance();
  // Goes by the pages still active, not by the one that closed: when the reward page closes over
  // an open shop, the button stays blocked.
  shopButton.SetTakesTouches(!pages.GetActivePage(UiName::UI_SHOP_S) && !pages.GetActivePage(UiName::UI_GAME_REWARD_S));
  // The gift offer reveals the tip itself, when its trail arrives.
  if (pageName != UiName::UI_GiftNotify && pages.GetCurrentFullPage()) CheckShowGiftTip(*pages.GetCurrentFullPage());
}

void UiMain::CheckShowGiftTip(const PageBase& page) const {
  // A page that doesn't take the top bar leaves the tip as it was. Otherwise the tip needs both a
  // suitable page and a waiting offer.
  if (page.TakesTopBar()) giftTip.SetActive(ShowsGiftTip(page.Name()) && GiftOfferWaits());
}

void UiMain::HideGiftTip() const {
  // While an offer still waits, the event changes nothing.
  if (!GiftOfferWaits()) giftTip.SetActive(false);
}

// Counters

void UiMain::RefreshGold() { gold_.RunTo(DataManager::Player().GetBalance(), kGoldCountSeconds); }

void UiMain::UpdateTourScore(int totalScore) {
  // A total of 0 runs down over a second as a reset; any other total is shown at once. Both pulse.
  if (totalScore == 0) {
    score_.RunTo(0, kScoreResetSeconds);
  } else {
    score_.Set(totalScore);
  }
  score_.Pulse();
}

void UiMain::FlyGold(Vec2 start, int goldCount, PropFrom propFrom, bool needAddGoldCount) {
  StartTask(FlyGoldTask(start, propFrom == PropFrom::ExtraWord ? kExtraWordFlyTime : kFlyTime));
  // Credited without a refresh, so that the counter doesn't run before the coins are on their way;
  // FlyGoldTask asks for it later. With needAddGoldCount false, goldCount goes unused here.
  if (needAddGoldCount) DataManager::Player().CreditBalance(goldCount, propFrom, /*refreshGoldCount=*/false);
}

Task UiMain::FlyGoldTask(Vec2 start, float flyTime) {
  windZone.SetActive(true);
  AudioManager::Instance().PlaySound(AudioName::gold_fly);
  // Without the effect there is no flight, but the recount below still takes place.
  if (auto* coins = ResourcesManager::CreateTemplate<CoinFlight>("Effect/Taril_wind", node())) {
    coins->node().SetPosition(start);
    coins->node().SetSortingOverride(layer::kFlight);
    coins->Fly(GetShopCoinPos(), flyTime);
  }
  co_await Wait(kRecountDelay);
  // RefreshGold reads the whole balance, so the counter ends right however many flights overlap.
  EventDispatcher::TriggerEvent(EventKey::E_RefreshGoldCount);
  // An extra word's flight of 1.5 seconds leaves 0.5 seconds here before the wind zone goes.
  co_await Wait(flyTime - kRecountDelay);
  windZone.SetActive(false);
}

}  // namespace zg
