// The bee. Group A players also get bees for extra words.

#include "game/board/game_controller.h"
#include "game/core/common_method.h"
#include "game/core/event_dispatcher.h"
#include "game/data/config_data.h"
#include "game/data/data_manager.h"
#include "game/data/player/player_data.h"
#include "game/data/u_player_prefs.h"
#include "game/level/answers/text_bg_adapter.h"
#include "game/level/answers/ui_answer_new.h"
#include "game/level/extra/extra_word_button.h"
#include "game/level/guide/guide_manager.h"
#include "game/level/props/bee_prop.h"
#include "game/level/ui_game_menu.h"
#include "game/ui/input_lock.h"
#include "game/ui/page_manager.h"

namespace zg {
namespace {

// Covers the whole flight of the level-start bees. In FlyToAnswers they hold for kBeeFlight, take
// another 0.5 s to the first letter and a third to sweep the word, so 0.5 + 0.5 + 0.5 = 1.5 s. If
// the flight changes, this must follow, or input opens while bees are in the air.
constexpr double kStartLockSeconds = 1.5;
constexpr float kBeeFlight = 0.5f;
constexpr float kCoinFlight = 0.25f;
// CollectCoins starts its coins after 0.3 s and they fly for kCoinFlight, so 0.3 + 0.25 = 0.55 s
// makes the counter rise as they land.
constexpr double kCoinCredit = 0.55;
constexpr int kBeeTutorialPriority = 2;
constexpr auto kBeeUsedLevelKey = "BeeUsedLevel";  ///< The last level that the level-start bees flew in.

int CoinsPerLetter() {
  const ItemConfig* bee = DataManager::Instance().GetItemConfig(ConfigData::BEE_ID);
  return bee ? CommonMethod::TryParseInt(bee->Param2) : 0;
}

}  // namespace

// The kBee flag must be true, and its default of false keeps the bees back until the tutorial has
// been seen. A bee answer or a found answer means that the level has already begun, so coming back
// to it spends no more bees.
bool BeeProp::CanUse() const {
  const GameController* board = page_.Board();
  return board && DataManager::Player().GetBee() > 0 && DataManager::Instance().GetBool(GuideManager::kBee, false) &&
         board->BeeAnswerList().isEmpty() && board->FoundAnswerList().isEmpty();
}

Task BeeProp::UseAtLevelStart() {
  if (!CanUse()) {
    co_await NextFrame();
    co_return;
  }
  co_await EndOfFrame();
  const InputLock lock;
  GameController& board = *page_.Board();
  const std::vector<WordAnswer> chosen = board.GetBeeAnswers(GameController::kBeesAtLevelStart);
  FlyToAnswers(chosen, false);
  board.SaveCurrentMapData();
  DataManager::Player().UseBeeProp(static_cast<int>(chosen.size()));
  UPlayerPrefs::SetInt(kBeeUsedLevelKey, DataManager::Player().PlayLevel);
  co_await Wait(kStartLockSeconds);
}

// Before the tutorial has been seen, the request is stored and the tutorial queued;
// OnTutorialClosed calls again with what was stored. An empty `answers` lets the board pick
// `targetNum` of them. It is stored as an empty list, which still differs from the unset optional
// of no waiting reward.
void BeeProp::UseFree(int targetNum, std::vector<WordAnswer> answers, bool isFromExtra) {
  if (!DataManager::Instance().GetBool(GuideManager::kBee, false)) {
    extarWordRewardBeeNum_ = targetNum;
    extarWoradWordAnswers_ = std::move(answers);
    PageManager::Instance().AddOpenTask(UiName::UI_GUIDE_BEE_S, {}, {}, kBeeTutorialPriority);
    return;
  }
  GameController* board = page_.Board();
  if (!board) return;
  if (answers.empty()) answers = board->GetBeeAnswers(targetNum);
  FlyToAnswers(answers, isFromExtra);
  board->SaveCurrentMapData();
  extarWordRewardBeeNum_ = -1;
  extarWoradWordAnswers_.reset();
}

void BeeProp::OnTutorialClosed() {
  if (extarWordRewardBeeNum_ != -1 && extarWoradWordAnswers_) {
    // The list is passed as a copy, so UseFree may reset the field while it works. With
    // isFromExtra false the bees leave from the panel, after the opening pause.
    UseFree(extarWordRewardBeeNum_, *extarWoradWordAnswers_, false);
  } else {
    page_.Run(UseAtLevelStart());
  }
}

void BeeProp::FlyToAnswers(const std::vector<WordAnswer>& answers, bool isFromExtra) {
  const Node from = isFromExtra && page_.extraWordButton ? page_.extraWordButton->node() : page_.panel;
  for (const WordAnswer& answer : answers) {
    TextBgAdapter* slot = page_.uiAnswer->GetAnswerItem(answer.Answer);
    if (!slot) continue;
    const Node firstHole = slot->GetHoleTrans(0);
    const Vec2 end = firstHole.Position();
    const Vec2 start = from.Position();
    const Node bee = page_.beeTemplate.Clone(page_.node());
    bee.SetActive(true);
    bee.SetPosition(start);
    // The bend goes towards smaller x and larger y, whichever side the word is on: from (3, 0) to
    // (0, 4) it is (3 - 2, 0 + 2) = (1, 2).
    const Vec2 bend{start.x - 2.0f / 3 * std::abs(end.x - start.x), start.y + 0.5f * std::abs(end.y - start.y)};
    const Ref<TextBgAdapter> target = slot;
    const QChar first = answer.Answer.front();
    const Node burstTemplate = page_.beeBaoDian;
    const auto landed = [target, firstHole, first, burstTemplate] {
      const Node burst = burstTemplate.Clone(firstHole);
      burst.SetActive(true);
      burst.SetLocalPosition({});
      const Label letter = firstHole.Require("Text");
      letter.SetText(first);
      Tween::Scale(letter, 1, TextBgAdapter::kHintScaleTime);
    };
    // Lays the coins that the bee has passed, so they appear from left to right. Hole 0 gets none,
    // since its letter is uncovered. The slot may be gone when a tween calls this, hence the test.
    const auto layCoins = [target, bee] {
      if (!target) return;
      for (int i = 1; i < target->LetterCount(); ++i) {
        const Node coin = target->GetCoin(i);
        if (coin.IsActive() || target->GetHoleTrans(i).Position().x > bee.Position().x) continue;
        coin.SetActive(true);
        Animator(coin).SetBool("Idle", true);
      }
    };
    // Past the last hole, so that every coin is laid.
    const Node lastHole = slot->GetHoleTrans(slot->LetterCount() - 1);
    // Positions are in world units while Size is in pixels, so the hole's width is scaled and
    // divided by kPixelsPerUnit before it is added.
    const Vec2 sweepEnd =
        lastHole.Position() + Vec2{lastHole.Size().x * lastHole.WorldScale().x / Node::kPixelsPerUnit, 0};
    const Tween flight = Tween::Sequence(bee);
    if (!isFromExtra) flight.AppendInterval(kBeeFlight);
    flight.Append(Tween::Path(bee, {bend, end}, kBeeFlight))
        .Join(Tween::Scale(bee, 0.5f, kBeeFlight))
        .AppendCallback(landed)
        .Append(Tween::Move(bee, sweepEnd, kBeeFlight).OnUpdate(layCoins))
        .AppendCallback([layCoins, bee] {
          // A last pass from the end point, before Destroy, since it reads the bee's position.
          layCoins();
          bee.Destroy();
        });
  }
}

void BeeProp::CollectCoins(const QString& word) {
  const TextBgAdapter* slot = page_.uiAnswer->GetAnswerItem(word);
  if (!slot) return;
  const Vec2 target = PageManager::Instance().GetShopCoinPos();
  for (int i = 1; i < slot->LetterCount(); ++i) {
    const Node hole = slot->GetCoin(i);
    Animator(hole).SetBool("Jump", true);
    const Node coin = page_.beeCoinTemplate.Clone(page_.node());
    coin.SetPosition(hole.Position());
    coin.SetActive(false);
    Tween::Sequence(coin).Insert(
        0.3f, Tween::Move(coin, target, kCoinFlight).OnStart([coin] { coin.SetActive(true); }).OnComplete([coin] {
          coin.Destroy();
        }));
  }
  page_.StartTask(CreditCoins(word, kCoinCredit));
}

// Pays for each letter but the first: five letters at 2 coins make 2 * (5 - 1) = 8. `word` is
// taken by value because the caller's reference may be gone when the wait ends.
Task BeeProp::CreditCoins(QString word, double delay) {
  co_await Wait(delay);
  DataManager::Player().AddProp(ConfigData::GOLD_ID, CoinsPerLetter() * (static_cast<int>(word.size()) - 1),
                                PropFrom::BeeProp, true, true, true);
  EventDispatcher::TriggerEvent(EventKey::E_RefreshGoldCount);
}

void BeeProp::Place(const QString& word) const {
  if (const TextBgAdapter* slot = page_.uiAnswer->GetAnswerItem(word)) slot->PlaceBeeAnswer();
}

// The page's side

Task UiGameMenu::UseBeeProp() { return bees_->UseAtLevelStart(); }
void UiGameMenu::UseFreeBeeProp(int targetNum, std::vector<WordAnswer> answers, bool isFromExtra) {
  bees_->UseFree(targetNum, std::move(answers), isFromExtra);
}

}  // namespace zg
