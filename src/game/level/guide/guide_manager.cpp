/*
 * Decides when each tutorial page is due and queues or opens it. `Init` sets up two kinds of
 * listeners: lasting ones for a level's start, its finish and opened pages, and one-off ones that
 * end when their work is done. Saved flags tell whether a tutorial is still due, so finished ones
 * are not armed again. A tutorial that needs the game page or the home page on top may have to
 * wait: `OpenGuideUI` and `OpenGuideUITourStar` then keep a listener in `deferred_` under the
 * page's name until the right page appears.
 */
#include "game/level/guide/guide_manager.h"

#include <algorithm>

#include "game/achievements/achiviment_manager.h"
#include "game/board/play_events.h"
#include "game/core/common_method.h"
#include "game/core/event_dispatcher.h"
#include "game/core/log.h"
#include "game/data/constant_data.h"
#include "game/data/data_manager.h"
#include "game/data/player/player_data.h"
#include "game/data/u_player_prefs.h"
#include "game/tournament/championship_manager.h"
#include "game/ui/page_manager.h"

namespace zg {
namespace {

DataManager& Store() { return DataManager::Instance(); }

int UnlockLevel(E_FunctionConfig id) { return ConstantData::Instance().GetFunctionUnlockLevel(id); }

/// A listener of its own, so that it can end without the others.
std::unique_ptr<Mortal> Listener() { return std::make_unique<Mortal>(); }

bool TourIsShown() {
  ChampionshipManager& tournament = ChampionshipManager::Instance();
  return tournament.IsSystemOpened() && tournament.IsOnProgressing() && tournament.IsShowChampion();
}

}  // namespace

// The first three registrations belong to the manager itself and last as long as it does. The
// set-up steps after them give each listener an owner of its own, or only read data.
void GuideManager::Init() {
  EventDispatcher::AddEventListener(EventKey::E_LevelStartAnimFinish, this, &GuideManager::OnLevelStartAnimFinish);
  EventDispatcher::AddEventListener(EventKey::FinishLevel, this, [this](const FinishLevelParam&) { OnLevelSuccess(); });
  PageManager::RegisterUiOpenedEvent(this, [this](const QString& pageName, PageBase*) { OnPageOpened(pageName); });
  InitInterGuide();
  InitRateGuide();
  InitExtraWordGuide();
  InitTourStartGuide();
  InitTourCupGuide();
  InitTourChangeNameGuide();
  InitInfoChangeNameGuide();
}

bool GuideManager::NeedShowRate() const { return Store().GetBool(kRateShow, false); }

// Set-up: each step reads its flag once.

void GuideManager::InitInterGuide() {
  // The first event unlocks the shop tutorial, which `TryShowShopGuide` checks; `kInterShowed`
  // then keeps later set-ups from arming this again.
  if (Store().GetBool(kInterShowed, false)) return;
  interListener_ = Listener();
  EventDispatcher::AddEventListener(EventKey::E_ADInterStartShow, interListener_.get(), [this] {
    Store().SetBool(kShopCanShow, true);
    Store().SetBool(kInterShowed, true);
    // Comes last, since it ends the very listener whose callback is running.
    Stop(interListener_);
  });
}

void GuideManager::InitRateGuide() {
  if (Store().GetBool(kRateGotoStore, false)) return;
  if (const auto row = Store().SelectConfigById<UISystemConfig>(QString(UiName::UI_RATE_S))) {
    mRateUnlocked = DataManager::Player().CurrentLevel >= row->LevelID;
  } else {
    Log::Error("DataManager.Instance.SelectConfigById<UiLayerConfig>(UiName.UI_RATE_S) return null!");
    // Without a row there is no level to wait for, so the rating prompt counts as unlocked.
    mRateUnlocked = true;
  }
  const ConstantData& constants = ConstantData::Instance();
  mRateShowLevels = {constants.GetConstantDataInt(ConstantID::E_RateLev_20),
                     constants.GetConstantDataInt(ConstantID::E_RateLev_40)};
}

void GuideManager::InitExtraWordGuide() {
  // The default is true here: an unset flag means that the tutorial is still due. `kInterShowed`
  // and `kRateGotoStore` above work the other way round and default to false.
  if (!Store().GetBool(kExtra, true)) return;
  extraWordListener_ = Listener();
  EventDispatcher::AddEventListener(EventKey::FindWord, extraWordListener_.get(),
                                    [this](const FindWordParam& found) { OnExtraWordFound(found); });
}

void GuideManager::InitTourStartGuide() {
  if (!Store().GetBool(kTourStart, true)) return;
  tourStartListener_ = Listener();
  EventDispatcher::AddEventListener(EventKey::E_GUIDE_TOUR_START, tourStartListener_.get(),
                                    [this] { OnTourStartGuide(); });
}

void GuideManager::InitTourCupGuide() {
  if (!Store().GetBool(kTourCup, true)) return;
  tourCupListener_ = Listener();
  EventDispatcher::AddEventListener(EventKey::E_GUIDE_TOUR_CUP, tourCupListener_.get(), [this] { OnTourCupGuide(); });
}

void GuideManager::InitTourChangeNameGuide() {
  if (!Store().GetBool(kTourChangeName, true)) return;
  tourChangeNameListener_ = Listener();
  EventDispatcher::AddEventListener(EventKey::E_GUIDE_TOUR_CHANGENAME, tourChangeNameListener_.get(),
                                    [this] { OnTourChangeNameGuide(); });
}

void GuideManager::InitInfoChangeNameGuide() {
  if (!Store().GetBool(kInfoChangeName, true)) return;
  infoChangeNameListener_ = Listener();
  EventDispatcher::AddEventListener(EventKey::E_GUIDE_INFO_CHANGENAME, infoChangeNameListener_.get(),
                                    [this] { OnInfoChangeNameGuide(); });
}

// The listeners that set-up arms. Each ends with the tutorial that it queues.

void GuideManager::OnExtraWordFound(const FindWordParam& found) {
  // The first daily puzzle has a tutorial of its own for extra words.
  if (found.wordType != WordType::Bonus || DataManager::Player().PlayLevel == kFirstDailyLevel) return;
  PageManager::Instance().AddOpenTask(UiName::UI_GUIDE_EXTRA_WORD_S);
  Stop(extraWordListener_);
}

void GuideManager::OnTourStartGuide() {
  PageManager& pages = PageManager::Instance();
  const PageBase* fullPage = pages.GetCurrentFullPage();
  // Away from the home page the request is dropped, but the listener stays armed, so a later event
  // can still queue the tutorial.
  if (!fullPage || fullPage->Name() != UiName::UI_HOME_PAGE_S) return;
  pages.AddOpenTask(UiName::UI_GUIDE_TOUR_START, {}, UiName::UI_HOME_PAGE_S);
  Stop(tourStartListener_);
}

void GuideManager::OnTourCupGuide() {
  PageManager::Instance().AddOpenTask(UiName::UI_GUIDE_TOUR_CUP);
  Stop(tourCupListener_);
}

void GuideManager::OnTourChangeNameGuide() {
  PageManager::Instance().AddOpenTask(UiName::UI_GUIDE_TOUR_CHANGENAME);
  Stop(tourChangeNameListener_);
}

void GuideManager::OnInfoChangeNameGuide() {
  // Opened at once, not queued like the tutorials above.
  PageManager::Instance().OpenUI(UiName::UI_GUIDE_INFO_CHANGENAME);
  Stop(infoChangeNameListener_);
}

// Play events

void GuideManager::OnLevelStartAnimFinish() {
  const int playLevel = DataManager::Player().PlayLevel;
  // One switch for the whole chain; `CheckLevelGuidActive` turns it off when the player has passed
  // the last guided level.
  if (Store().GetBool(kLevelsActive, true)) {
    // The first match wins: of two functions with the same unlock level, only the one tested
    // earlier gets its tutorial.
    if (playLevel == UnlockLevel(E_FunctionConfig::E_Swipe_Level)) {
      TryShowSwipeGuide();
    } else if (playLevel == UnlockLevel(E_FunctionConfig::E_Shuffle_Level)) {
      TryShowShuffleGuide();
    } else if (playLevel == UnlockLevel(E_FunctionConfig::E_Hint_Level)) {
      TryShowHintGuide();
    } else if (playLevel == UnlockLevel(E_FunctionConfig::E_Spyglass_Level)) {
      TryShowSpyglassGuide();
    }
  }
  ChampionshipManager& tournament = ChampionshipManager::Instance();
  if (tournament.IsSystemOpened() && tournament.IsOnProgressing() && CommonMethod::IsPlayNewMainLevelOrMasterLevel() &&
      tournament.IsShowChampion()) {
    // `OnTourCupGuide` answers only while its listener is armed, so once it has queued the
    // tutorial, later triggers pass it by.
    EventDispatcher::TriggerEvent(EventKey::E_GUIDE_TOUR_CUP);
  }
  if (playLevel == kFirstDailyLevel) TryShowDailyLevelGuide();
  // Tied to owning a bee, not to a level, so it can come in addition to one of the tutorials
  // above.
  TryShowBeeGuide();
}

void GuideManager::OnLevelSuccess() {
  RefreshRateNeedShowState();
  CheckLevelGuidActive();
  CheckAchivevementGuide();
}

void GuideManager::RefreshRateNeedShowState() const {
  if (!mRateUnlocked || Store().GetBool(kRateGotoStore, false)) return;
  // Needs an exact hit: finishing one of the two listed levels raises the flag, while a level
  // between them leaves it as it is.
  if (std::ranges::find(mRateShowLevels, DataManager::Player().PlayLevel) != mRateShowLevels.end())
    Store().SetBool(kRateShow, true);
}

void GuideManager::CheckLevelGuidActive() const {
  if (!Store().GetBool(kLevelsActive, true)) return;
  // Strictly less: with the constant at 10, the tutorials stay active at level 10 and end at level
  // 11.
  if (ConstantData::Instance().GetConstantDataInt(ConstantID::E_Guide_Finish_Level) <
      DataManager::Player().CurrentLevel) {
    Store().SetBool(kLevelsActive, false);
  }
}

void GuideManager::CheckAchivevementGuide() const {
  // In either case nothing is stored, so the check is made again after the next finished level.
  if (CommonMethod::IsPlayDailyLevel() || !AchivimentManager::Instance().IsSuccessStartUp()) return;
  if (UPlayerPrefs::GetInt(kMedalShowed, 0) != 0) return;
  if (DataManager::Player().CurrentLevel >= UnlockLevel(E_FunctionConfig::E_MedalAchivement)) {
    UPlayerPrefs::SetInt(kMedalShowed, 1);
  }
}

void GuideManager::OnPageOpened(const QString& pageName) {
  if (pageName == UiName::UI_HOME_PAGE_S) TryTourStartGuide();
}

// Showing

void GuideManager::TryShowSwipeGuide() {
  // Unlike the others, it is not put off: the first level is its only chance.
  if (!Store().GetBool(kSwipeWord, true)) return;
  if (PageManager::Instance().GetCurrentUIName() != UiName::UI_GAME_MENU_S) return;
  OpenGuideUI(UiName::UI_GUIDE_SWIPE_S);
}

void GuideManager::TryShowShuffleGuide() {
  if (Store().GetBool(kShuffle, true)) OpenGuideUI(UiName::UI_GUIDE_SHUFFLE_S);
}

void GuideManager::TryShowHintGuide() {
  if (Store().GetBool(kHint, true)) OpenGuideUI(UiName::UI_GUIDE_HINT_S);
}

void GuideManager::TryShowSpyglassGuide() {
  if (Store().GetBool(kSpyglass, true)) OpenGuideUI(UiName::UI_GUIDE_SPYGLASS_S);
}

void GuideManager::TryShowDailyLevelGuide() {
  // Here false, the default, means that the tutorial is due, the reverse of `kShuffle` or `kHint`.
  // `kBee` below is read the same way.
  if (!Store().GetBool(kDailyFinished, false)) OpenGuideUI(UiName::UI_GUIDE_DAILY_LEVEL);
}

void GuideManager::TryShowBeeGuide() {
  if (DataManager::Player().GetBee() > 0 && !Store().GetBool(kBee, false)) OpenGuideUI(UiName::UI_GUIDE_BEE_S);
}

void GuideManager::TryShowShopGuide() {
  if (Store().GetBool(kShopCanShow, false)) OpenGuideUI(UiName::UI_GUIDE_SHOP_S);
}

void GuideManager::TryTourStartGuide() {
  if (TourIsShown() && Store().GetBool(kTourStart, true)) OpenGuideUITourStar(UiName::UI_GUIDE_TOUR_START);
}

void GuideManager::OpenGuideUI(const QString& pageName) {
  // Captures the name by value, because the copy held by the listener below outlives this call.
  // The result tells whether the tutorial was queued, and so whether the wait can end.
  const auto queueIfOnTop = [pageName] {
    PageManager& pages = PageManager::Instance();
    if (pages.GetCurrentUIName() != UiName::UI_GAME_MENU_S) return false;
    pages.AddOpenTask(pageName);
    return true;
  };
  if (queueIfOnTop()) return;
  // A second request for the same page replaces the listener that waits, so the tutorial is not
  // queued once for each request.
  std::unique_ptr<Mortal>& waiting = deferred_[pageName];
  waiting = Listener();
  PageManager::RegisterUiClosedEvent(waiting.get(), [this, pageName, queueIfOnTop](const QString&, PageBase*) {
    // If the closed page uncovers something other than the game page, the request stays and tries
    // again at the next close.
    if (queueIfOnTop()) deferred_.erase(pageName);
  });
}

void GuideManager::OpenGuideUITourStar(const QString& pageName) {
  const auto queueIfDue = [pageName] {
    // Read at the moment of queuing, since the flag may have changed between the request and the
    // next opening of the home page.
    if (Store().GetBool(kTourStart, true)) PageManager::Instance().AddOpenTask(pageName, {}, UiName::UI_HOME_PAGE_S);
  };
  if (PageManager::Instance().GetCurrentUIName() == UiName::UI_HOME_PAGE_S) return queueIfDue();
  std::unique_ptr<Mortal>& waiting = deferred_[pageName];
  waiting = Listener();
  PageManager::RegisterUiOpenedEvent(waiting.get(), [this, pageName, queueIfDue](const QString& opened, PageBase*) {
    if (opened != UiName::UI_HOME_PAGE_S) return;
    // Unlike in `OpenGuideUI`, the wait ends at the first opening of the home page, whether or not
    // anything was queued.
    queueIfDue();
    deferred_.erase(pageName);
  });
}

}  // namespace zg
