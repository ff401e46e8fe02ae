// The hint: it reveals letters of several answers on the answer board.

#include "engine/base/random.h"
#include "game/analytics/level_analy_data.h"
#include "game/board/game_controller.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/log.h"
#include "game/core/resources/object_group_manager.h"
#include "game/data/config_data.h"
#include "game/level/answers/text_bg_adapter.h"
#include "game/level/answers/ui_answer_new.h"
#include "game/level/props/hint_picker.h"
#include "game/level/props/ui_prop_item.h"
#include "game/level/ui_game_menu.h"

namespace zg {
namespace {

constexpr float Hint3TrailEffectFlyTime = 0.3f;
// The same as the trail's flight, so the bursts open when the trails arrive. The letters follow
// after 0.3 s and the white frame 0.1 s later, so one use runs for 0.3 + 0.3 + 0.1 = 0.7 s.
constexpr double Hint3ExposedParticleWait = 0.3;
constexpr double Hint3LetterWait = 0.3;
constexpr double Hint3WhiteFrameWait = 0.1;
constexpr double kParticleLife = 1.5;

QStringList Words(const std::vector<WordAnswer>& answers) {
  QStringList words;
  for (const WordAnswer& answer : answers) words << answer.Answer;
  words.removeDuplicates();  // a word that lies twice on the grid is still one answer
  return words;
}

}  // namespace

// False without a board or level data. Answers already found do not count, and a word without a
// hint record counts as fully hidden.
bool UiGameMenu::CanUseHint3() const {
  if (!gameController_ || !gameController_->GameLevelData()) return false;
  return HasHiddenLetter(gameController_->GameLevelData()->MapData().AllAnswers(), gameController_->FoundAnswerList(),
                         gameController_->topWordHintInfoDic);
}

// Settles the letters before the task starts, so Hint3Task just records and shows them. The hint
// is counted as used, on the board and in the analytics, once there is something to reveal.
bool UiGameMenu::OnHint3Clicked() {
  GameController& board = *gameController_;
  HintPicks picks = PickHintLetters(Words(board.FindAllAnswer()), board.GameLevelData()->MapData().AllAnswers(),
                                    board.FoundAnswerList(), board.topWordHintInfoDic, fillTargetWordsCount_,
                                    fillBulletLetterCount_, [](int count) { return Random::Range(0, count); });
  RefreshLastOperationTime();
  if (picks.empty()) {
    // Nothing to reveal now, so the use costs nothing.
    Log::Error("PickHint3Words : There is no more hint Letter!!!");
    return false;
  }
  board.isHint3UsedInThisLevel = 1;
  LevelAnalyData::Instance().UseHint2();
  hint3Task_ = Run(Hint3Task(std::move(picks)));
  return true;
}

// Walks the same picks three times, for trails, bursts and letters, with a wait between. `picks`
// is owned by the coroutine, since the caller has returned long before the last walk.
Task UiGameMenu::Hint3Task(std::vector<std::pair<QString, std::vector<int>>> picks) {
  GameController& board = *gameController_;
  AudioManager::Instance().PlaySound(AudioName::hint_thunder);
  hint2AfterEffect_ = false;
  const UiPropItem* button = GetPropItem(ConfigData::HINT_ID2);
  const Node origin = button ? button->RectTrans() : Node();
  ObjectGroupManager& pools = ObjectGroupManager::Instance();
  for (const auto& [word, positions] : picks) {
    // Adds a record for a word hinted for the first time; an existing one is kept with the letters
    // it already shows.
    TopWordHintInfo& record = board.topWordHintInfoDic.try_emplace(word, word).first->second;
    const TextBgAdapter* slot = uiAnswer->GetAnswerItem(word);
    for (const int position : positions) {
      // The flags are set in the first walk and the map is saved before the first wait. The
      // records are therefore complete even if the page goes away during the effects, and
      // PlaceHintLetter can show the letters from them.
      record.SetHintFlag(position);
      const Node trail = pools.ObtainHint3TrailParticleTemplate();
      trail.SetParent(origin.Parent());
      trail.SetActive(true);
      trail.SetPosition(origin.Position());
      const Node hole = slot ? slot->GetHoleTrans(position) : Node();
      if (!hole) continue;
      Tween::Move(trail, hole.Position(), Hint3TrailEffectFlyTime).OnComplete(WhileAlive(this, [this, trail] {
        TimerTrigger::Run(
            kParticleLife, [trail] { ObjectGroupManager::Instance().ReleaseHint3TrailParticleTemplate(trail); }, this);
      }));
    }
  }
  board.SaveCurrentMapData();
  co_await Wait(Hint3ExposedParticleWait);

  for (const auto& [word, positions] : picks) {
    const TextBgAdapter* slot = uiAnswer->GetAnswerItem(word);
    for (const int position : positions) {
      const Node hole = slot ? slot->GetHoleTrans(position) : Node();
      if (!hole) continue;
      const Node burst = pools.ObtainHint3ParticleTemplate();
      burst.SetParent(hole);
      burst.SetLocalPosition({});
      burst.SetActive(true);
      TimerTrigger::Run(
          kParticleLife, [burst] { ObjectGroupManager::Instance().ReleaseHint3ParticleTemplate(burst); }, this);
    }
  }
  co_await Wait(Hint3LetterWait);

  for (const auto& [word, positions] : picks) {
    const TextBgAdapter* slot = uiAnswer->GetAnswerItem(word);
    for (const int position : positions) {
      if (slot) slot->ShowHint2Letter(position);
    }
  }
  co_await Wait(Hint3WhiteFrameWait);
  // Goes back to true before the white frame is asked to move, once the letters have had their 0.1
  // s.
  hint2AfterEffect_ = true;
  TryMoveWhiteFrame();
  StartTask(PlayExchangeAni());
}

// Brings back the letters of earlier hints from the records, through the same ShowHint2Letter as a
// fresh hint. Records whose word has no slot are passed over.
void UiGameMenu::PlaceHintLetter() {
  if (!gameController_) return;
  for (const auto& [word, record] : gameController_->topWordHintInfoDic) {
    const TextBgAdapter* slot = uiAnswer->GetAnswerItem(word);
    if (!slot) continue;
    for (const int position : record.GetExposedSlots()) slot->ShowHint2Letter(position);
  }
}

}  // namespace zg
