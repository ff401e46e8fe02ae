/*
 * Drives the home page: its buttons, event entries, badges and the pages that it opens by itself.
 * OnAwake finds the nodes and connects the buttons, OnBeginOpen adds listeners and refreshes, and
 * OnOpened deals with gifts, the rank list and the banner. OnUpdateUI is the full refresh and ends
 * in OnGameSucceed, the smaller one that the refresh event also calls. Modules that finish
 * starting later send events that run the matching part again, so the refresh methods must bear
 * repeated calls. FlyCrownFlag and the exchange manager's trigger decide whether the crown flight
 * or the exchange page comes next.
 */
#include "game/home/ui_home_page.h"

#include <QDate>

#include "engine/anim/tween.h"
#include "engine/scene/register.h"
#include "game/achievements/achiviment_manager.h"
#include "game/achievements/ui_medal_entry_controller.h"
#include "game/analytics/statistics_utils.h"
#include "game/battlepass/head_frame_manager.h"
#include "game/battlepass/head_icon_manager.h"
#include "game/battlepass/pages/ui_battle_pass_entry.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/common_method.h"
#include "game/core/core_texts.h"
#include "game/core/event_dispatcher.h"
#include "game/core/files/network_check_utility.h"
#include "game/core/game_manager.h"
#include "game/core/local_language.h"
#include "game/core/resources/resources_manager.h"
#include "game/core/widget_utility.h"
#include "game/data/config/ad_tables.h"
#include "game/data/config_data.h"
#include "game/data/constant_data.h"
#include "game/data/data_manager.h"
#include "game/data/player/player_data.h"
#include "game/data/player/time_limit_prop_manager.h"
#include "game/data/u_player_prefs.h"
#include "game/events/chest/ui_personal_treasure_chest.h"
#include "game/events/daily/daily_manager.h"
#include "game/events/daily/ui_daily_calendar_day.h"
#include "game/events/exchange/exchange_manager.h"
#include "game/events/gifts/return_reward_manager.h"
#include "game/events/gifts/ui_daily_reward.h"
#include "game/events/wheel/ui_wheel.h"
#include "game/events/wheel/ui_wheel_entry.h"
#include "game/events/wheel/wheel_manager.h"
#include "game/home/themes/theme_manager.h"
#include "game/home/ui_level_button.h"
#include "game/home/ui_level_text.h"
#include "game/level/complete/ui_game_succeed.h"
#include "game/level/guide/guide_manager.h"
#include "game/online/account/game_auth_manager.h"
#include "game/online/cloud/firebase_sync_manager.h"
#include "game/online/consent/ui_app_ad_trace.h"
#include "game/online/facebook/fb_manager.h"
#include "game/online/gifts/compensate_manager.h"
#include "game/online/server_config_manager.h"
#include "game/shop/ad_manager.h"
#include "game/shop/app_recommend_manager.h"
#include "game/shop/shop_manager.h"
#include "game/tournament/championship_manager.h"
#include "game/tournament/pages/ui_championship_entry.h"
#include "game/tournament/season/crown_flight.h"
#include "game/tournament/tournament_season_manager.h"
#include "game/ui/input_lock.h"
#include "game/ui/messages/ui_window_tips.h"
#include "game/ui/page_manager.h"
#include "game/ui/reward/game_reward_param.h"
#include "game/ui/ui_name.h"
#include "game/ui/widgets/animated_slider.h"
#include "game/ui/widgets/button_pop_up_animation.h"
#include "game/ui/widgets/ui_count_down.h"

namespace zg {
namespace {

constexpr auto kLogoTemplate = "UI/Common/Logo_DE";
constexpr int kTimeLimitSpyglass = ConfigData::TIME_LIMIT_HINT_ID1;
constexpr int kBeeProp = ConfigData::BEE_ID;

constexpr auto kAttReward = "AppAdTraceReward";
// Must match the way the last sign date is saved. Text in another format does not parse, and
// RefreshDailyReward then treats it as no date at all.
constexpr auto kShortDate = "MM/dd/yyyy";

constexpr int kRankListTitle = CoreText::kNotice;
constexpr int kOfflineContent = CoreText::kOffline;
constexpr int kOfflineButton = CoreText::kOkay;
constexpr int kTooOldContent = UiGameSucceed::kRankListTooOldText;
constexpr int kTooOldButton = UiGameSucceed::kToTheStoreText;

bool IsUnlockedAt(E_FunctionConfig feature) {
  // The unlock level itself counts: a feature at level 10 is open as soon as level 10 is the
  // current one.
  return DataManager::Player().CurrentLevel >= ConstantData::Instance().GetFunctionUnlockLevel(feature);
}

// The button's own switch counts: while the page opens, nothing on it is active in the hierarchy yet.
void PlayAttention(ButtonPopUpAnimation* animation, ButtonPopUpAni button, double delay) {
  if (animation && animation->node().IsActive()) animation->PlayAni(button, delay);
}

}  // namespace

ZG_REGISTER(UIHomePage)

void UIHomePage::OnAwake() {
  FlyCrownFlag = false;
  if (logoRoot) ResourcesManager::Instantiate(kLogoTemplate, logoRoot);

  EventDispatcher::AddEventListener(EventKey::E_IsShowLeagueBtn, this,
                                    [this](bool show) { leagueBtn.SetActive(show); });
  // These nodes are found by path, so the layout must keep these names. They are looked up before
  // the click handlers and refreshes that use them.
  infoBtn_ = node().Find("Panel/Bottom/Root/Info");
  rankListButton_ = node().Find("Panel/Bottom/Root/RankListButton");
  headFrameIcon_ = node().Find("Panel/Bottom/Root/Info/HeadIcon");
  headFrameRedFlag_ = node().Find("Panel/Bottom/Root/Info/RedPoint");
  // Both start hidden: OnOpened decides about the rank list, CheckHeadFrame about the red dot.
  rankListButton_.SetActive(false);
  headFrameRedFlag_.SetActive(false);
  entryController_ = AchivimentManager::Instance().AddMedalEntryController(achivimentRoot);

  EventDispatcher::AddEventListener(EventKey::E_RefreshHeadFrameIcon, this, [this] { RefreshHeadFrameIcon(); });
  EventDispatcher::AddEventListener(EventKey::E_RefreshHeadFrameFirebaseData, this, [this] { CheckHeadFrame(); });
  // Plays the button's press animation without a tap when the flying head frame arrives.
  EventDispatcher::AddEventListener(EventKey::E_HeadFrameFlyFinish, this, [this] {
    infoButtonEffect.SetActive(true);
    Animator(infoBtn_).SetTrigger("Pressed");
  });
  // The bee count stays live for the page object's whole life, so that a closed page is right when it comes back.
  DataManager::Player().RegisterPropCountChanged(kBeeProp, this, [this](int, int count) { SetBeeIcon(count); });

  OnClick(playButton, &UIHomePage::OnClickLevelButton);
  OnClick(dailyButton, &UIHomePage::OnClickDailyBtn);
  OnClick(rankListButton_, &UIHomePage::OnClickRankListButton);
  OnClick(infoBtn_, [] { PageManager::Instance().OpenUI(UiName::UI_INFO); });
  OnClick(attButton, [] { PageManager::Instance().OpenUI(UiName::UI_APPADTRACE3); });
  OnClick(moreGame, [] { PageManager::Instance().OpenUI(UiName::UI_APPRECOMMEND); });
  OnClick(themeButton, [] { PageManager::Instance().OpenUI(UiName::UI_THEME_CHOOSE); });
  OnClick(fbButton, [] { PageManager::Instance().OpenUI(UiName::UI_SIGN_IN_CHOICE_PAGE_S); });
  OnClick(battlePassEntry, [] { PageManager::Instance().OpenUI(UiName::UI_BATTLE); });
  OnClick(uIChampionshipEntry, [] { UIChampionshipEntry::OnClickEntry(); });

  // These two play once for the page object, while the daily and rank list buttons ask for
  // attention again on later refreshes or openings.
  PlayAttention(themeBtnPopUpAnimation.get(), ButtonPopUpAni::ThemeBtn, 0.6);
  PlayAttention(infoBtnPopUpAnimation.get(), ButtonPopUpAni::InfoButton, 0.6);
}

void UIHomePage::OnBeginOpen(bool /*isBack*/) {
  AudioManager::Instance().PlayMusic(MusicName::main_bgm);
  // These outlast the close, so they are added once: a second open must not double them.
  if (!std::exchange(lastingListeners_, true)) {
    EventDispatcher::AddEventListener(EventKey::E_FB_LOGOUT, this, [this] { SetFbButtonActive(); });
    EventDispatcher::AddEventListener(EventKey::E_RefreshHomeUI, this, [this] { OnGameSucceed(); });
    EventDispatcher::AddEventListener(EventKey::E_AchivimentSystemInitOk, this, [this] { RefreshDailyReward(); });
  }
  // Unlike the three listeners above, these are added on each opening, outside the one-time guard.
  Listen(EventKey::E_FB_LOGIN_SUCCESS, [this](const QString&) {
    if (levelButton && levelButton->LevelText()) levelButton->LevelText()->SetLatestLevelText();
    SetFbButtonActive();
  });
  Listen(EventKey::E_FIREBASE_SYNC_SUCCESS, [this] { OnUpdateUI(); });
  Listen(EventKey::E_TournamentSeasonSystemStartUpSuccess, [this] { LoadCrown(); });
  // The wheel, battle pass, online data and chest may become ready after the page is open. Without
  // these events their entries would keep the state of the first refresh.
  Listen(EventKey::E_WheelInitFinish, [this] { SetEntries(); });
  Listen(EventKey::E_BattlePassInitFinish, [this] { SetEntries(); });
  Listen(EventKey::E_LOADED_ONLINE_DB, [this] { SetEntries(); });
  Listen(EventKey::E_PersonalTreasureChestInitFinish, [this] { SetEntries(); });
  // The second half of the crown flight: CheckCrownState opens the crown page, and the flight
  // starts once that page is reported open. The head frame is refreshed whichever page has opened.
  PageManager::RegisterUiOpenedEvent(WhileOpen(), [this](const QString& pageName, PageBase* page) {
    if (pageName == UiName::UI_TOUR_FLY_CROWN && page) Run(FlyCrown());
    RefreshHeadFrameIcon();
  });
  ShopManager::Instance().CurrentScene = PlayScene::Home;
  OnUpdateUI();
}

void UIHomePage::OnOpened(bool /*isBack*/) {
  PageManager& pages = PageManager::Instance();
  ChampionshipManager& tournament = ChampionshipManager::Instance();
  // The gift is optional; without one to receive, no page is asked for.
  if (const std::optional<ReturnRewardConfig> gift = ReturnRewardManager::Instance().GetCanReceiveConfig()) {
    pages.AddOpenTask(UiName::UI_REWARD_BOX, *gift);
  }
  if (tournament.IsSystemOpened() && tournament.HaveUnClaimedReward()) pages.OpenUI(UiName::UI_CHAMPION_RANK);
  const CompensateManager& gifts = CompensateManager::Instance();
  if (gifts.IsNeedGive()) pages.AddOpenTask(UiName::UI_COMPENSATE_GIFT, gifts.ArchiveCache()->compensateData);

  const bool rankListShown = IsUnlockedAt(E_FunctionConfig::E_RankList_Unlock_Level);
  // Must come before the attention animation, which is skipped for a button that is switched off.
  rankListButton_.SetActive(rankListShown);
  if (rankListShown) PlayAttention(rankListButton_.Get<ButtonPopUpAnimation>(), ButtonPopUpAni::RankListButton, 0);
  CheckAttAuthGift();
  // A missing value counts as true, so a new player qualifies for the tour guide. The tournament
  // must also be running, opened and ready to show.
  if (DataManager::Instance().GetBool(GuideManager::kTourStart, true) && tournament.IsOnProgressing() &&
      tournament.IsSystemOpened() && tournament.IsShowChampion()) {
    EventDispatcher::TriggerEvent(EventKey::E_GUIDE_TOUR_START);
  }
  ADManager::Instance().SetBannerActive(true, "UIHomePage.OnOpened");
  CheckHeadFrame();
}

// Undoes the banner call in OnOpened, so the banner does not stay on after the home page goes.
void UIHomePage::OnBeginClose() { ADManager::Instance().SetBannerActive(false, "UIHomePage.OnBeginClose"); }

// The page that lay on top may have changed levels, props or themes, so everything is read again.
void UIHomePage::OnCoverPageRemove(const QString& /*pageName*/) { OnUpdateUI(); }

// Refreshing

void UIHomePage::OnUpdateUI() {
  if (levelButton && levelButton->LevelText()) levelButton->LevelText()->SetLatestLevelText();
  // Runs before the entries are refreshed and may itself open the exchange or crown page.
  CheckCrownState();
  if (timeLimitProp) {
    const int seconds = TimeLimitPropManager::Instance().GetRemainSeconds(kTimeLimitSpyglass);
    // With no seconds left the countdown is hidden, not shown at zero.
    seconds > 0 ? timeLimitProp->Show(seconds, "") : timeLimitProp->Hide();
  }
  DailyManager& daily = DailyManager::Instance();
  // Has to precede the Unlocked questions below, which decide whether the daily button shows.
  daily.RefreshUnlockInfo();
  dailyButton.SetActive(daily.Unlocked());
  if (daily.Unlocked()) {
    // Corrects the date first, because the calendar day drawn next is built from it.
    daily.CorrectCurrentPlayDate();
    if (dailyState) {
      dailyState->SetData(UIDailyCalendarDayData(daily.CurrentPlayDate().date(), DailyManager::TodayDate().date()),
                          /*selected=*/false);
    }
    // The mark stays until today's level is completed, even if the button points to another day.
    dailyNew.SetActive(!daily.TodayLevelCompleted());
    PlayAttention(dailyButton.Get<ButtonPopUpAnimation>(), ButtonPopUpAni::DailyButton, 0);
  }
  SetFbButtonActive();
  FirebaseSyncManager& cloud = FirebaseSyncManager::Instance();
  if (cloud.AutoShowTipsWindow) cloud.ShowTipsWindow();
  OnGameSucceed();
}

// Also runs from the refresh event, whose listener outlasts the close, so it can run while the
// page is not open.
void UIHomePage::OnGameSucceed() {
  SetEntries();
  if (entryController_) entryController_->SetAchievementState();
  SetBeeIcon(DataManager::Player().GetBee());
  SetThemeProgress();
  RefreshDailyReward();
}

void UIHomePage::SetEntries() {
  RefreshWheelState();
  // Gets the node whether or not it is showing, so the entry can be switched on as well as off.
  UIBattlePassEntry::HomeCheck(battlePassEntry);
  // An entry that has its component refreshes itself; a bare node is only switched on or off.
  if (auto* tournament = uIChampionshipEntry.Get<UIChampionshipEntry>())
    tournament->Refresh();
  else
    uIChampionshipEntry.SetActive(UIChampionshipEntry::IsShown());
  achivimentRoot.SetActive(AchivimentManager::Instance().IsOpenModule());
  moreGame.SetActive(!AppRecommendManager::Instance().GetRecommendItems().empty());
  attButton.SetActive(GameAuthManager::Instance().IsShowATTInHomePage());
  if (personalTreasureChest) personalTreasureChest->Refresh(/*needRefreshConfig=*/true, /*isFromGameSucceed=*/false);
}

void UIHomePage::RefreshWheelState() {
  WheelManager& wheel = WheelManager::Instance();
  if (wheelEntry) {
    // When the wheel's time runs out on the home page, the entry shows what comes next.
    wheelEntry->Refresh([this] {
      // Does nothing under another page. When that page goes, OnCoverPageRemove refreshes the
      // wheel anyway.
      const PageBase* current = PageManager::Instance().GetCurrentPage();
      if (current && current->Name() == UiName::UI_HOME_PAGE_S) RefreshWheelState();
    });
  } else {
    // Without an entry to do it, the data is refreshed here, ahead of the two questions below.
    wheel.RefreshWheelData();
  }
  // Each wheel introduces itself once, and once more when its chips are for sale: the pages record that they showed.
  if (wheel.AutoShowBeginPage()) {
    // At most one of the two pages is asked for in a pass, and the introduction has precedence.
    PageManager::Instance().AddOpenTask(UiName::UI_WHEEL_BEGIN);
  } else if (wheel.AutoShowBuyPage()) {
    PageManager::Instance().AddOpenTask(UiName::UI_WHEEL_BUY);
  }
}

void UIHomePage::SetBeeIcon(int count) const {
  // At zero the badge is hidden and its old number is left, to be overwritten before it shows
  // again.
  beeGo.SetActive(count > 0);
  if (count > 0) Label(beeGo.Find("Text")).SetText(QString::number(count));
}

void UIHomePage::SetFbButtonActive() const {
  // A missing flag counts as not logged in, so the button shows.
  fbButton.SetActive(!UPlayerPrefs::GetBool(FbManager::kIsFbLoginKey, false));
}

void UIHomePage::SetThemeProgress() const {
  ThemeManager& themes = ThemeManager::Instance();
  const int level = DataManager::Player().CurrentLevel;
  const ThemeProgress progress = themes.ThemeUnlockProgress(level).value_or(ThemeProgress{});
  // The current level is unfinished, hence the minus one: themes at 20 and 50 and level 30 give 9
  // of 30. For a collected theme the added one cancels it, and the bar stands full at 30 of 30.
  if (themeSlider) themeSlider->SetProgress(progress.current + (progress.collected ? 1 : 0) - 1, progress.max);
  // A full bar has nothing left to count, so its text goes.
  themeSliderText.SetActive(!progress.collected);
  // The level is passed on purpose: the overload without one looks a level back and could show the
  // theme just won.
  themeIcon.SetSprite(themes.GetNextThemeIcon(level));  // the theme the slider counts towards
}

void UIHomePage::RefreshDailyReward() {
  // Without a network no day is counted, and the saved state stays as it is.
  if (NetworkCheckUtility::NotReachable()) return;
  if (!IsUnlockedAt(E_FunctionConfig::E_DailyReward_Unlock_Leve)) return;
  const QDate serverDate = GameManager::Instance().ServerTime().date();
  // Clears the taken flag both on the device and in the cloud record, so that the two agree.
  const auto resetGift = [] {
    UPlayerPrefs::SetInt(UIDailyReward::kGiftIsGet, 0);
    FirebaseSyncManager::Instance().UpdateOrAddRecordWithOneString("UserData", "DailyReward/IsGetDailyReward", 0);
  };
  const QString saved = UPlayerPrefs::GetString(UIDailyReward::kLastSignTime);
  QDate last = QDate::fromString(saved, kShortDate);
  if (saved.isEmpty() || !last.isValid()) {
    // Today as the last date makes the difference below 0, so the gift is not reset twice. The
    // flag is 0 by then, and the gift can still be offered.
    last = serverDate;
    resetGift();
  }
  // A last sign yesterday gives 1 and resets the gift. One today gives 0, and a date ahead of the
  // server gives a negative number; in both cases a taken gift ends the method.
  if (last.daysTo(serverDate) >= 1) {
    resetGift();
  } else if (UPlayerPrefs::GetInt(UIDailyReward::kGiftIsGet) != 0) {
    return;
  }
  // If the achievements have not started yet, the offer is skipped here, and their start event
  // calls this method again.
  if (UPlayerPrefs::GetInt(UIDailyReward::kGiftIsGet) == 0 && AchivimentManager::Instance().IsSuccessStartUp()) {
    PageManager::Instance().AddOpenTask(UiName::UI_DailyReward);
  }
}

// The tracking-consent gift: once, for a player who was asked and has answered.
void UIHomePage::CheckAttAuthGift() const {
  // Two saved flags guard the gift: the first says that it was given, the second must be set for
  // it to be due.
  if (UPlayerPrefs::GetInt(kAttReward) != 0 || UPlayerPrefs::GetInt(UIAppAdTrace::kWaitingKey) == 0) return;
  for (const ATTRewardConfig& row : DataManager::Instance().SelectConfigArrayT<ATTRewardConfig>()) {
    if (row.Id <= 0) continue;
    const QStringList ids = row.RewardIds.split('&');
    const QStringList counts = row.RewardNums.split('&');
    std::vector<PropLocalData> props;
    // Ids and counts pair up by position: "3&5" with "1&2" gives one of prop 3 and two of prop 5.
    // Entries without a partner are dropped.
    for (qsizetype i = 0; i < std::min(ids.size(), counts.size()); ++i) {
      props.push_back(PropLocalData{ids[i].toInt(), counts[i].toInt()});
    }
    // Both flags change before the gift page is asked for, so the next opening of the home page
    // does not give it again.
    UPlayerPrefs::SetInt(kAttReward, 1);
    UPlayerPrefs::SetInt(UIAppAdTrace::kWaitingKey, 0);
    PageManager::Instance().AddOpenTask(
        UiName::UI_COMMONGIFTBOX, GameRewardParam(props, {}, {}, PropFrom::ATTAgreeReward), UiName::UI_HOME_PAGE_S);
    // The first row with a positive id is the gift; later rows are not read.
    return;
  }
}

// Head frame and crown

void UIHomePage::RefreshHeadFrameIcon() const {
  const QString frame = DataManager::Instance().GetString(HeadFrameManager::kWornKey);
  const QString path = "UI/Tournament/HeadFrame_" + frame;
  // A saved frame "7" needs the template "UI/Tournament/HeadFrame_7". With no frame saved, or no
  // such template, the icon is hidden.
  const bool shown = !frame.isEmpty() && Scene::HasTemplate(path);
  if (shown) headFrameIcon_.SetSprite(CommonMethod::LoadHeadFrame(frame.toInt()));
  headFrameIcon_.SetActive(shown);
  CheckHeadFrame();
}

void UIHomePage::CheckHeadFrame() const {
  // The event goes out before the questions below, so the red dot is worked out after the task
  // check was called for.
  EventDispatcher::TriggerEvent(EventKey::E_HeadFrameCheckTask);
  // One reason is enough: a frame to unlock, an icon to unlock, or the season's own red dot.
  headFrameRedFlag_.SetActive(HeadFrameManager::Instance().HasTobeUnlockFrame() ||
                              HeadIconManager::Instance().HaveIconTobeUnlocked() ||
                              TournamentSeasonManager::Instance().ShowRedPoint());
}

void UIHomePage::LoadCrown() const {
  TournamentSeasonManager& seasons = TournamentSeasonManager::Instance();
  // Without a season the crown is left as it is; the season system's start event calls this again.
  if (seasons.CurSeasonId() <= 0) return;
  const int crownLevel = seasons.GetCurSeasonCrownLevel();
  // Level 0 means no crown, so the picture is set only above it.
  crownRoot.SetActive(crownLevel > 0);
  if (crownLevel > 0) crownRoot.SetSprite(seasons.GetSmallCrownIcon(seasons.CurSeasonId(), crownLevel));
}

void UIHomePage::CheckCrownState() {
  LoadCrown();
  ExchangeManager& exchange = ExchangeManager::Instance();
  // While a crown flight is due the exchange page has to wait, and FlyCrown opens it at its end.
  if (!FlyCrownFlag && exchange.TrigerTourEndExchange) {
    // Cleared before the page opens, because its closing refreshes the home page and would
    // otherwise open it again.
    exchange.TrigerTourEndExchange = false;
    PageManager::Instance().OpenUI(UiName::UI_EXCHANGE);
  }
  // Cleared as it is read, so one request gives one flight. The opening of this page is what
  // starts FlyCrown.
  if (std::exchange(FlyCrownFlag, false)) PageManager::Instance().OpenUI(UiName::UI_TOUR_FLY_CROWN);
}

Task UIHomePage::FlyCrown() {
  if (!flyObject) co_return;  // A layout without the crown flies none.
  // Lives in the coroutine until it ends, so it spans the flight, the pause and the change of
  // pages.
  const InputLock lock;
  co_await PlayCrownFlight({.prototype = flyObject,
                            .slot = crownRoot,
                            .burstRoot = infoBtn_,
                            .enlargeScale = crownEnlargeScale,
                            .enlargeTime = crownEnlargeTime,
                            .showTimeAfterEnlarge = crownShowTimeAfterEnlarge,
                            .shrinkScale = crownShrinkScale,
                            .shrinkTime = crownShrinkTime});
  // Counts from the end of the flight, and leaves the crown page up for another 2.5 seconds.
  co_await Wait(2.5);

  // The page may be gone already after the pause, hence the test.
  if (PageBase* page = PageManager::Instance().GetActivePage(UiName::UI_TOUR_FLY_CROWN)) page->Close();
  ExchangeManager& exchange = ExchangeManager::Instance();
  // Shares the trigger with CheckCrownState, which may run when the crown page closes. Whichever
  // reads it first clears it, so the exchange page opens once.
  if (std::exchange(exchange.TrigerTourEndExchange, false)) PageManager::Instance().OpenUI(UiName::UI_EXCHANGE);
}

// Buttons

void UIHomePage::OnClickLevelButton() {
  UILevelButton::PlayCurrentLevel(/*needOpenMenu=*/true, /*needShowRate=*/false, /*needShowInter=*/false);
}

void UIHomePage::OnClickDailyBtn() {
  DailyManager& daily = DailyManager::Instance();
  // A finished day leads to the calendar to pick another; an unfinished one starts at once.
  if (daily.CurrentLevelCompleted()) {
    PageManager::Instance().OpenUI(UiName::UI_DAILY_CALENDAR);
  } else {
    daily.Play(daily.CurrentPlayDateString());
  }
  // Logged for both branches, the calendar as well as the level.
  StatisticsUtils::Instance().LogCustomEvent("zq_playchallenge");
}

void UIHomePage::OnClickRankListButton() {
  if (ServerConfigManager::CanOpenRankList()) {
    PageManager::Instance().OpenUI(UiName::UI_RANK_LIST);
    return;
  }
  auto* tips = PageManager::Instance().OpenUI<UIWindowTips>(UiName::UI_WINDOW_TIPS);
  if (!tips) return;
  // No minimum version is taken as being offline. With one present, the refusal is put down to an
  // app that is too old.
  const bool offline = ServerConfigManager::rankMinVersion().isEmpty();
  WindowTipsParam param{.title = LocalLanguage::Item(kRankListTitle),
                        .content = LocalLanguage::Item(offline ? kOfflineContent : kTooOldContent),
                        .btnText = LocalLanguage::Item(offline ? kOfflineButton : kTooOldButton),
                        .iconStr = offline ? "HD_Texture_Tips_Wifi" : "HD_Texture_Tips_Download",
                        .tipsFrom = {},
                        .callBack = {},
                        .showCloseButton = true};
  // Only the too-old message leads to the store; the offline one keeps an empty callback.
  if (!offline) param.callBack = [] { CommonMethod::OpenAppStore(); };
  tips->Init(std::move(param));
}

// Gives a guide page the spot to point at. A name other than these two gets a default position,
// not an error.
Vec2 UIHomePage::GetGuidePos(const QString& guidePageName) const {
  if (guidePageName == UiName::UI_GUIDE_ACHIEVEMENT) return achivimentRoot.Position();
  if (guidePageName == UiName::UI_GUIDE_TOUR_START) return uIChampionshipEntry.Position();
  return {};
}

// Lets a guide ask without holding the page. If the home page is not active, the answer is the
// same default position.
Vec2 UIHomePage::GuidePosOnOpenPage(const QString& guidePageName) {
  const auto* home = PageManager::Instance().GetActivePage<UIHomePage>(UiName::UI_HOME_PAGE_S);
  return home ? home->GetGuidePos(guidePageName) : Vec2{};
}

}  // namespace zg
