/*
 * Frames the first word, then the second, skipping either if the board no longer lists it as
 * unfound. Eliminating the first word starts a task that hides the frames, locks input and waits
 * until the answer has flown to its place. Eliminating another answer clears the flag, reports the
 * finish and closes the page.
 */
#include "game/level/guide/ui_guide_swipe.h"

#include "engine/scene/register.h"
#include "game/analytics/fb_reporter.h"
#include "game/board/game_controller.h"
#include "game/board/game_scene_controller.h"
#include "game/data/data_manager.h"
#include "game/level/guide/guide_manager.h"
#include "game/ui/input_lock.h"

namespace zg {
namespace {

GameController* Board() {
  const GameSceneController* run = GameSceneController::Existing();
  return run ? run->GameController() : nullptr;
}

// Also false without a board; both words then count as gone, and opening ends in Close.
bool IsLeft(const QString& word) {
  const GameController* board = Board();
  return board && board->InNotFoundAnswer(word);
}

}  // namespace

ZG_REGISTER(UIGuideSwipe)

void UIGuideSwipe::OnBeginOpen(bool /*isBack*/) {
  mWordIsFlying = false;
  HideAll();
  if (GameController* board = Board()) board->EnableStrictArea(true);
  ShowFirstWord();
}

void UIGuideSwipe::RegisterEvents() {
  if (GameController* board = Board()) {
    board->RegisterAnswerEliminatedAction(WhileOpen(),
                                          [this](const QString& word, auto&&...) { OnAnswerEliminated(word); });
  }
  Listen(EventKey::E_AnswerFlyAndShowFinish, [this] { mWordIsFlying = false; });
}

void UIGuideSwipe::HideAll() const {
  for (const Node& part : {word1, word2, text1, text2, word1B, word2B, gotItButton, shadow, text3, text1B, text2B}) {
    part.SetActive(false);
  }
}

void UIGuideSwipe::ShowFirstWord() {
  // Covers a level resumed after the first word was found: the tutorial starts at the second.
  if (!IsLeft(WORD_1)) return ShowSecondWord();
  word1.SetActive(true);
  text1.SetActive(true);
}

// With neither word left, nothing could ever close the page, so it closes now, also in the middle of its opening.
void UIGuideSwipe::ShowSecondWord() {
  if (!IsLeft(WORD_2)) return Close();
  word2.SetActive(true);
  text2.SetActive(true);
}

void UIGuideSwipe::OnAnswerEliminated(const QString& word) {
  if (word == WORD_1) {
    Run(WaitForFirstWord());
    return;
  }
  // Reached by whichever answer isn't WORD_1, even while that word is still framed. The flag falls
  // here rather than on opening, so a tutorial left halfway stays due.
  DataManager::Instance().SetBool(GuideManager::kSwipeWord, false);
  FBReporter::Instance().GuideSwipeFinish();
  if (IsOpen()) Close();
}

Task UIGuideSwipe::WaitForFirstWord() {
  const InputLock lock;
  HideAll();
  mWordIsFlying = true;
  co_await WaitWhile([this] { return mWordIsFlying; });
  ShowSecondWord();
}

}  // namespace zg
