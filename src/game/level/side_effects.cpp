// What the level page runs for other features around the play: the tournament points and medal stars that fly to
// the top bar, the exchange gift, and the advertisement after three idle minutes.

#include <limits>

#include "game/achievements/achiviment_manager.h"
#include "game/achievements/ui_achiviment_entry.h"
#include "game/board/game_controller.h"
#include "game/board/game_scene_controller.h"
#include "game/core/common_method.h"
#include "game/core/resources/resources_manager.h"
#include "game/data/data_manager.h"
#include "game/data/player/player_data.h"
#include "game/events/exchange/exchange_manager.h"
#include "game/level/answers/text_bg_adapter.h"
#include "game/level/extra/extra_word_button.h"
#include "game/level/ui_game_menu.h"
#include "game/shop/ad_manager.h"
#include "game/tournament/championship_manager.h"
#include "game/ui/effects/ui_fly_object.h"
#include "game/ui/page_manager.h"

namespace zg {
namespace {

constexpr auto kStarEffect = "Effect/Tournament_star_Animation";
constexpr auto kTrailEffect = "Effect/EFF_XunZhang_PromptTrail";
// Serves both as the idle time that is needed and as the pause after each attempt.
constexpr int kIdleSeconds = 180;
constexpr double kGiftShowSeconds = 2;

bool TournamentShows() {
  ChampionshipManager& tournament = ChampionshipManager::Instance();
  return tournament.IsSystemOpened() && tournament.IsOnProgressing() && tournament.IsShowChampion();
}

// From a full day on, days and hours; below that, a clock with two digits a part. So 90000 gives
// "1d 1h", 86399 gives "23:59:59" and 3661 gives "01:01:01".
QString FormatLeftTime(int seconds) {
  if (seconds >= 24 * 3600) return Format("{0}d {1}h", seconds / (24 * 3600), seconds % (24 * 3600) / 3600);
  return QString("%1:%2:%3")
      .arg(seconds / 3600, 2, 10, QChar('0'))
      .arg(seconds % 3600 / 60, 2, 10, QChar('0'))
      .arg(seconds % 60, 2, 10, QChar('0'));
}

}  // namespace

// Both conditions are tested after the wait, since the tournament or the slot may change during
// it. With no points in between, the star heads straight for the cup.
Task UiGameMenu::WaitFlyTour(double t, Ref<TextBgAdapter> slot) {
  co_await Wait(t);
  if (!TournamentShows() || !slot) co_return;
  FlyTourStar(slot->node().Position(), {}, 0.8f, heiDurTime, Ease::InCubic);
}

// The star for an extra word. `flyCount_` is shared with the stars of the answers, and LocalScore
// caps both: at a score of 3 and a count of 2 a third star flies, and the next call returns.
void UiGameMenu::FlyTour() {
  if (!CommonMethod::IsPlayNewMainLevelOrMasterLevel()) return;
  ChampionshipManager& tournament = ChampionshipManager::Instance();
  if (!tournament.IsOnProgressing() || !tournament.IsSystemOpened()) return;
  if (flyCount_ >= tournament.LocalScore(DataManager::Player().PlayLevel)) return;
  ++flyCount_;
  const Node cup = PageManager::Instance().GetCupTrans();
  // The middle point is kept in the space of the cup's parent, while FlyTourStar takes world
  // positions.
  FlyTourStar(extraWordButton->node().Position(), {cup.Parent().ToWorld(midPoint)}, 1, extralDurTime, Ease::OutQuad);
}

// The holder travels and carries the star and its trail as two children. `via` holds the points
// between, and the cup is added as the last one.
void UiGameMenu::FlyTourStar(Vec2 startWorld, std::vector<Vec2> via, float scale, float duration, Ease ease) {
  const Node cup = PageManager::Instance().GetCupTrans();
  const Node holder = Node::Create("TourStar", cup.Parent());
  const Node star = ResourcesManager::Instantiate(kStarEffect, holder);
  holder.SetPosition(startWorld);
  holder.SetScale(scale);
  ResourcesManager::Instantiate(kTrailEffect, holder);
  via.push_back(cup.Position());
  // Taken now, because further flights may raise `flyCount_` before this star arrives.
  const int points = flyCount_;
  CommonMethod::DoAfterTime(
      0.05,
      [holder, star, via, duration, ease, points] {
        Tween::Path(holder, via, duration, Tween::Curve::CatmullRom).SetEase(ease).OnComplete([holder, star, points] {
          // Only the star goes on arrival. The holder stays five seconds longer with the trail,
          // under the scene controller and not the page.
          star.Destroy();
          EventDispatcher::TriggerEvent(EventKey::E_UpdateTourPlayingScore, points);
          CommonMethod::DoAfterTime(5, [holder] { holder.Destroy(); }, &GameSceneController::Instance());
        });
      },
      holder);
}

// A FlyStar event is kept by its word until FlyMedal launches the flight for it; the first event
// for a word stays if another comes. A ShakeMedal event goes to the entry at once and waits for no
// flight.
void UiGameMenu::OnAchivimentProgress(const ProgressEvent& progressEvent) {
  const bool tournamentHidden =
      !ChampionshipManager::Instance().IsSystemOpened() || !ChampionshipManager::Instance().IsShowChampion();
  if (tournamentHidden && !progressEvent.trigerWord.isEmpty() && !needFlyMedal_.contains(progressEvent.trigerWord) &&
      progressEvent.effect == ProgressEvent::EffectType::FlyStar) {
    needFlyMedal_.emplace(progressEvent.trigerWord, progressEvent);
  }
  if (progressEvent.effect == ProgressEvent::EffectType::ShakeMedal) {
    if (auto* entry = PageManager::Instance().GetUIMainMedalBtn().GetInChildren<UIAchivimentEntry>()) {
      entry->TrigerProgress(progressEvent);
    }
  }
}

// Spends the event that OnAchivimentProgress kept for the word, so a second call for the same word
// does nothing. While the tournament is shown it returns early and the event stays kept.
void UiGameMenu::FlyMedal(const QString& word, const Node& from, Vec2 controlPoint, bool isHaveControl, float duration,
                          Ease ease) {
  const auto waiting = needFlyMedal_.find(word);
  if (waiting == needFlyMedal_.end()) return;
  if (ChampionshipManager::Instance().IsSystemOpened() && ChampionshipManager::Instance().IsShowChampion()) return;
  const Node medal = PageManager::Instance().GetUIMainMedalBtn();
  // The callback holds its own copy of the event, as the kept one is erased below, and looks the
  // entry up only when it runs.
  AchivimentManager::Instance().FlyMedal(
      1, from, medal.Parent(), controlPoint, isHaveControl, duration, ease,
      [medal, event = waiting->second] {
        if (auto* entry = medal.GetInChildren<UIAchivimentEntry>()) entry->TrigerProgress(event);
      },
      {}, true, false);
  needFlyMedal_.erase(waiting);
}

void UiGameMenu::StopExchangeTimer() { exchangeTimer_.Cancel(); }

void UiGameMenu::SetExchangeGift() {
  const bool ok = ExchangeManager::Instance().CanExchange();
  exchangeGiftRoot.SetActive(ok && !CommonMethod::IsPlayDailyLevel());
  // Before the return, so that no earlier countdown goes on when there is nothing to exchange.
  StopExchangeTimer();
  if (!ok) return;
  const Label text = exchangeGiftRoot.Find("TimeLimit/Text");
  const Node gift = exchangeGiftRoot;
  // Infinity lets the first tick pass the test below. It is shared because the callback must keep
  // the value from tick to tick.
  const auto written = std::make_shared<double>(std::numeric_limits<double>::infinity());
  exchangeTimer_ = TimerTrigger::Run(
      ExchangeManager::Instance().GetLeftSeconds(), [gift] { gift.SetActive(false); },
      WhileOpen(),  // the countdown ends with the page
      [text, written](float remaining) {
        // Rewrites the text only after a full second: with 100.0 written, 99.4 is skipped and 98.9
        // gives "00:01:38".
        if (remaining > *written - 1) return;
        *written = remaining;
        text.SetText(FormatLeftTime(static_cast<int>(remaining)));
      });
}

Task UiGameMenu::PlayExchangeAni() {
  ExchangeManager& exchange = ExchangeManager::Instance();
  if (!exchange.IsTrigerCoinExchange || CommonMethod::IsPlayDailyLevel()) co_return;
  // Lives as long as the task's frame, so input is held through both waits.
  const InputLock lock;
  exchangeGiftRoot.SetActive(true);
  const Node panelPicture = exchangeGiftRoot.Find("panel");
  const Node time = exchangeGiftRoot.Find("TimeLimit");
  // A clone flies and is destroyed, which keeps the template for the next time.
  const Node copy = exchangeGiftRoot.Find("FlyObject").Clone(exchangeGiftRoot);
  if (auto* fly = copy.Get<UIFlyObject>()) {
    panelPicture.SetActive(false);
    time.SetActive(false);
    copy.SetActive(true);
    co_await Wait(kGiftShowSeconds);
    const float flyTime = fly->property("flyTime").toFloat();
    fly->DoFly({}, [panelPicture, time] {
      panelPicture.SetActive(true);
      time.SetActive(true);
    });
    // Waits out the flight, so that the copy is not destroyed on its way.
    co_await Wait(flyTime);
  }
  copy.Destroy();
  // The root was switched on without asking CanExchange; this call sets its visibility by the rule
  // again and starts the countdown.
  SetExchangeGift();
  // Cleared last, so the gift stays due until the whole animation has run.
  exchange.IsTrigerCoinExchange = false;
}

// The letters have moved, so other answers may be open to a swipe now and the frames must follow.
void UiGameMenu::OnShuffle() {
  TryMoveWhiteFrame();
  StartTask(PlayExchangeAni());
}

// Sleeps just long enough to reach the limit: after 50 idle seconds it waits 130 and looks again,
// as a swipe may have reset the clock. After an attempt it waits the full 180, whether or not an
// advertisement could be shown.
Task UiGameMenu::TryShowInterstitial() {
  for (;;) {
    const qint64 idle = mLastOperationTime.secsTo(DeviceNow());
    if (idle >= kIdleSeconds) {
      if (ADManager::Instance().CanShowInter()) {
        ADManager::Instance().ShowInterstitial(false);
        RefreshLastOperationTime();
      }
      co_await Wait(kIdleSeconds);
    } else {
      co_await Wait(static_cast<double>(kIdleSeconds - idle));
    }
  }
}

// Losing the focus only resets the clock. On its return the old task is stopped first, because its
// wait was worked out from an older time and a second loop would run beside the new one.
void UiGameMenu::ApplicationFocus(bool focus) {
  RefreshLastOperationTime();  // before the task restarts, so that it counts from now
  if (!focus) return;
  tryShowInterstitialTask_.Stop();
  tryShowInterstitialTask_ = Run(TryShowInterstitial());
}

// The answer board at level start

void UiGameMenu::PlayAnswerAni() {
  gameAnswerContent.SetActive(true);
  Animator(gameAnswerContent).SetBool("On", true);
  // The list is emptied before the loop, so a second call shows none of these slots again.
  for (const Ref<TextBgAdapter>& slot : std::exchange(foundAnswer_, {})) {
    if (slot) slot->ShowAnswer(true);
  }
  TryMoveWhiteFrame();
}

}  // namespace zg
