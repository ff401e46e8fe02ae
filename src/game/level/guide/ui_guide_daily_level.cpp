/*
 * Moves a stored step from 1 to 5 and shows the parts that belong to it. An extra word takes step
 * 1 to 2, a button takes 2 to 3, an eliminated answer takes 1, 2 or 3 to 4, and closing that panel
 * stores 5. Before steps 2 and 4 a task hides everything, locks input and waits for a flag that an
 * event handler clears. The last panel shows only when a spyglass run then reports a find.
 */
#include "game/level/guide/ui_guide_daily_level.h"

#include "engine/scene/register.h"
#include "game/board/game_controller.h"
#include "game/board/game_scene_controller.h"
#include "game/board/play_events.h"
#include "game/data/data_manager.h"
#include "game/level/guide/guide_manager.h"
#include "game/ui/input_lock.h"

namespace zg {
namespace {

GameController* Board() {
  const GameSceneController* run = GameSceneController::Existing();
  return run ? run->GameController() : nullptr;
}

int StoredStep(int fallback) { return DataManager::Instance().GetInt(GuideManager::kDailyStep, fallback); }
void StoreStep(int step) { DataManager::Instance().SetInt(GuideManager::kDailyStep, step); }

}  // namespace

ZG_REGISTER(UIGuideDailyLevel)

void UIGuideDailyLevel::OnAwake() {
  OnClick(step3Button, &UIGuideDailyLevel::ShowStep3);
  OnClick(step4Button, &UIGuideDailyLevel::CloseStep4);
  // Step 5 waits for the spyglass, but the player may put its panel away meanwhile.
  OnClick(step5Button, [this] { tips5.SetActive(false); });
}

void UIGuideDailyLevel::OnBeginOpen(bool /*isBack*/) {
  mIsShowDailySpyglass = false;
  mWordIsFlying = false;
  if (GameController* board = Board()) board->EnableStrictArea(true);
  mCurrentStep = StoredStep(1);
  switch (mCurrentStep) {
    case 1:
      return ShowStep1();
    case 2:
      return ShowStep2();
    case 3:
      return ShowStep3();
    case 4:
      return ShowStep4();
    // Step 5 lands here when the page reopens: its panel stays hidden until the spyglass event
    // reports a find.
    default:
      return HideAll();
  }
}

void UIGuideDailyLevel::RegisterEvents() {
  Listen(EventKey::FindWord, [this](const FindWordParam& found) {
    // A second extra word is ignored too, as the first has already stored 2. Storing before the
    // wait lets a page reopened meanwhile resume at step 2.
    if (found.wordType == WordType::Answer || StoredStep(1) != 1) return;
    StoreStep(2);
    Run(WaitForDailySpyglass());
  });
  Listen(EventKey::E_DailySpyglassFinished, [this](bool found) {
    // Cleared even when nothing was found, or the wait after step 1 would never end and would keep
    // its input lock.
    mIsShowDailySpyglass = false;
    if (found && StoredStep(1) == 5) ShowStep5();
  });
  if (GameController* board = Board()) {
    board->RegisterAnswerEliminatedAction(WhileOpen(), [this](auto&&...) {
      // An answer found early skips ahead: from step 1 it goes straight to 4. With nothing stored,
      // the fallback 0 passes as well.
      if (StoredStep(0) > 3) return;
      StoreStep(4);
      Run(WaitForAnswerFlight());
    });
  }
  Listen(EventKey::E_AnswerFlyAndShowFinish, [this] { mWordIsFlying = false; });
  Listen(EventKey::FinishLevel, [this] {
    if (IsOpen()) Close();
  });
}

void UIGuideDailyLevel::HideAll() const {
  for (const Node& part : {word1, word2, tips1, tips2, tips3, tips4, tips5}) part.SetActive(false);
}

void UIGuideDailyLevel::ShowStep1() const {
  HideAll();
  word1.SetActive(true);
  tips1.SetActive(true);
}

void UIGuideDailyLevel::ShowStep2() const {
  HideAll();
  word2.SetActive(true);
  word2Arrow.SetActive(false);
  word2Hand.SetActive(false);
  tips2.SetActive(true);
}

void UIGuideDailyLevel::ShowStep3() {
  StoreStep(3);
  HideAll();
  for (const Node& part : {word2, word2Arrow, word2Hand, tips3}) part.SetActive(true);
}

void UIGuideDailyLevel::ShowStep4() const {
  HideAll();
  tips4.SetActive(true);
}

void UIGuideDailyLevel::CloseStep4() {
  tips4.SetActive(false);
  StoreStep(5);
}

void UIGuideDailyLevel::ShowStep5() const {
  HideAll();
  tips5.SetActive(true);
  // Counts as finished once the panel shows, without waiting for a tap on it.
  DataManager::Instance().SetBool(GuideManager::kDailyFinished, true);
}

Task UIGuideDailyLevel::WaitForDailySpyglass() {
  // Held until the task ends, so input stays blocked until the panel of step 2 is up.
  const InputLock lock;
  HideAll();
  mIsShowDailySpyglass = true;
  co_await WaitWhile([this] { return mIsShowDailySpyglass; });
  ShowStep2();
}

Task UIGuideDailyLevel::WaitForAnswerFlight() {
  const InputLock lock;
  HideAll();
  mWordIsFlying = true;
  co_await WaitWhile([this] { return mWordIsFlying; });
  ShowStep4();
}

}  // namespace zg
