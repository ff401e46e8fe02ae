// What a swipe leads to when the finger lifts.

#include <algorithm>

#include "game/analytics/level_analy_data.h"
#include "game/board/game_controller.h"
#include "game/board/play/answer_rules.h"
#include "game/board/play_events.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/common_method.h"
#include "game/core/event_dispatcher.h"
#include "game/data/config_data.h"
#include "game/data/data_manager.h"
#include "game/data/player/player_data.h"
#include "game/level/ui_game_menu.h"
#include "game/ui/page_manager.h"

namespace zg {
namespace {

constexpr int kShortestWord = 3;
constexpr int kRepeatedExtraWordToast = 20009;

void Animate(const Swipe& swipe, CellAnim animation) {
  for (const auto& cell : swipe.cells) cell->PlayAnim(animation);
}

void Shake(const Swipe& swipe) {
  // The tiles shake along the line of the swipe.
  Animate(swipe, swipe.isHorizontal ? CellAnim::ShakeHorizontal : CellAnim::ShakeVertical);
}

}  // namespace

void GameController::OnSwipe(const Swipe& swipe) {
  const QString letters = LettersOf(swipe.cells);
  bool isAnswer = false;
  // Three letters or more are judged, two only shake, and a single tile or none does neither. All
  // of them reach the two page calls at the end.
  if (letters.size() >= kShortestWord) {
    ++determineNum_;
    // run_ starts at zero with each set-up of the board, while determineNum_ goes on counting over
    // levels.
    ++run_.eliminateTime;
    isAnswer = Judge(swipe, letters);
  } else if (letters.size() > 1) {
    Shake(swipe);
  }
  uiGame_->SetPromptState({});
  // Told last, because the page needs the verdict along with the letters.
  uiGame_->OnSelectChar(letters, true, isAnswer);
}

bool GameController::CheckStrContainInList(const CellList& cells, QStringList* words, QString& word, bool remove) {
  // Cleared first, so that word is empty whenever the result is false.
  word.clear();
  if (cells.empty() || !words) return false;
  const QString letters = LettersOf(cells);
  const auto match = std::ranges::find(*words, letters);
  if (match == words->end()) return false;
  // Copied before the erase, which makes match invalid. Only the first match goes; a second equal
  // word would stay in the list.
  word = *match;
  if (remove) words->erase(match);
  return true;
}

// The result goes to the page as isAnswer. It is true for extra words too, new or repeated, and
// false for an answer found before, although that one counts in correctNum_.
bool GameController::Judge(const Swipe& swipe, const QString& letters) {
  QString word;
  // The first level teaches swiping, and knows no extra words yet.
  const auto isInLexicon = [this](const QString& word) {
    return level_->LevelID() != ConfigData::NORAML_GAME_START_ID &&
           DataManager::Instance().LexiconSQLite3Operate().ValueExists(Lexicon::kTable, "Word", word);
  };
  switch (JudgeSwipe(letters, level_->MapData().remainAnswers, foundAnswerList_, DataManager::Player().GetExtraWord(),
                     isInLexicon)) {
    case SwipeOutcome::Answer:
      // The test takes the match out of the list.
      CheckStrContainInList(swipe.cells, &level_->MapData().remainAnswers, word, true);
      AudioManager::Instance().PlaySound(AudioName::eliminate);
      // The streak grows before the comparison: a streak of 3 with a best of 3 makes both 4. Extra
      // words and answers found before neither lengthen nor break it; a wrong word sets it to 0.
      run_.maxContinueTime = std::max(run_.maxContinueTime, ++run_.continueTime);
      run_.continueWrongTimes = 0;
      ++correctNum_;
      HandleAnswer(swipe.isHorizontal, swipe.isReverse, swipe.cells, letters);
      return true;
    case SwipeOutcome::FoundBefore:
      ++correctNum_;
      uiGame_->ShakeAnswer(letters);
      return false;
    case SwipeOutcome::RepeatedExtraWord:
      OnSlideRepeatedExtraWord(swipe, letters);
      return true;
    case SwipeOutcome::ExtraWord:
      OnSlideExtraWord(swipe, letters);
      return true;
    case SwipeOutcome::Wrong:
      OnSlideWrongWord(swipe);
      break;
  }
  return false;
}

void GameController::OnSlideRepeatedExtraWord(const Swipe& swipe, const QString& word) {
  LevelAnalyData::Instance().SlideWrongWord();
  // exchange returns the old flag, so the toast shows for the first repeat since the board was set
  // up and not for later ones.
  if (!std::exchange(run_.bonusTip, true)) PageManager::Instance().ShowToast(kRepeatedExtraWordToast, word);
  // On a daily level the spyglass takes the place of the sound, the animations and the count
  // below.
  if (CommonMethod::IsPlayDailyLevel()) {
    StartDailySpyglass(swipe.cells);
    return;
  }
  AudioManager::Instance().PlaySound(AudioName::repeated_extra_word);
  uiGame_->ShowExtraRepeatAnim();
  ++correctNum_;
  Animate(swipe, CellAnim::ShakeExtraWord);
}

void GameController::OnSlideExtraWord(const Swipe& swipe, const QString& word) {
  LevelAnalyData::Instance().SlideRightExtraWord();
  AudioManager::Instance().PlaySound(AudioName::correct_word);
  ++run_.extraWordCount;
  ++correctNum_;
  uiGame_->PlayExtralWordFlyAnim(swipe.cells, swipe.isHorizontal, word);
  EventDispatcher::TriggerEvent(EventKey::FindWord, {word, WordType::Bonus, swipe.isReverse, swipe.isHorizontal, 0});
  records_.SaveFoundWordsInMaxNormalLevel(word);
  // Here the spyglass comes on top of the usual effects, not in place of them.
  if (CommonMethod::IsPlayDailyLevel()) StartDailySpyglass(swipe.cells);
}

void GameController::OnSlideWrongWord(const Swipe& swipe) {
  LevelAnalyData::Instance().SlideWrongWord();
  AudioManager::Instance().PlaySound(AudioName::error_word);
  run_.continueTime = 0;
  ++run_.wrongTimesTotal;
  // Raised before it is sent, so the first wrong word in a row reports 1. A found answer or a new
  // set-up returns it to 0; an extra word does not.
  EventDispatcher::TriggerEvent(EventKey::E_SwipeWrongWord, ++run_.continueWrongTimes);
  records_.CountWrongSwipe();
  Shake(swipe);
}

}  // namespace zg
