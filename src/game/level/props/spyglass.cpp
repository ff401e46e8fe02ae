// The spyglass: each use marks the next letter of the board's target answer, and the last letter solves it.

#include "game/level/props/spyglass.h"

#include "game/analytics/bq_analy_report.h"
#include "game/analytics/level_analy_data.h"
#include "game/board/game_controller.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/resources/resources_manager.h"
#include "game/data/config_data.h"
#include "game/data/player/time_limit_prop_manager.h"
#include "game/level/props/ui_prop_item.h"
#include "game/level/ui_game_menu.h"
#include "game/ui/input_lock.h"

namespace zg {
namespace {

constexpr auto kTrail = "Effect/PromptTrail";
constexpr float kTrailSeconds = 0.3f;
constexpr double kSolveDelay = 0.2;
constexpr double kBadgeSeconds = 0.5;
constexpr int kMostRestoredTiles = 20;

}  // namespace

// Progress carries over while the board names the same answer. Start and direction are compared
// too, since the same word can lie twice on the grid. Otherwise the count and the tile list start
// afresh, but marks on the tiles stay as they are.
void Spyglass::AlignTarget() {
  const auto& next = page_.Board()->NextAnswer();
  if (curAnswer_ && next && curAnswer_->Answer == next->Answer && curAnswer_->PosX == next->PosX &&
      curAnswer_->PosY == next->PosY && curAnswer_->Orientation == next->Orientation) {
    return;
  }
  curAnswerIndex_ = 0;
  curAnswer_ = next;
  promptList_.clear();
}

bool Spyglass::Use() {
  if (!page_.Board()) return false;
  // Must come before Reveal, which works on the target that this leaves in curAnswer_.
  AlignTarget();
  // Without a target there is nothing to reveal, and the use must cost nothing.
  if (!curAnswer_) return false;
  LevelAnalyData::Instance().UseHint1();
  const UiPropItem* button = page_.GetPropItem(ConfigData::HINT_ID1);
  page_.Run(Reveal(button ? button->RectTrans() : Node()));
  page_.RefreshLastOperationTime();
  return true;
}

Task Spyglass::Reveal(Node origin) {
  GameController* controller = page_.Board();
  if (!curAnswer_ || !controller) co_return;
  const InputLock lock;
  GameController& board = *controller;
  // A copy, since curAnswer_ can be reset or replaced during the waits below.
  const WordAnswer answer = *curAnswer_;
  const auto length = static_cast<int>(answer.Answer.size());

  // Tiles that already carry the mark join the progress without a reveal. At the word's end they solve it.
  Slot slot = StepFrom({answer.PosX, answer.PosY}, answer.Orientation, curAnswerIndex_);
  // With two of five tiles marked, the index goes from 0 to 2 and the reveal below takes the
  // third. With five of five the reveal is skipped and the word is solved after the short delay.
  while (curAnswerIndex_ < length && board.HasCellHintActive(slot.column, slot.row)) {
    promptList_.emplace_back(board.GetCell(slot.column, slot.row));
    slot = StepFrom({answer.PosX, answer.PosY}, answer.Orientation, ++curAnswerIndex_);
  }
  if (curAnswerIndex_ < length) {
    const Node trail = ResourcesManager::Instantiate(kTrail, origin);
    trail.SetLocalPosition({});
    Tween::Move(trail, board.GetCellPosition(slot.column, slot.row), kTrailSeconds).OnComplete([trail] {
      trail.Destroy();
    });
    co_await Wait(kTrailSeconds);
    AudioManager::Instance().PlaySound(AudioName::hint);
    if (Cell* cell = board.SetPromptActive(slot.column, slot.row, true)) promptList_.emplace_back(cell);
    ++curAnswerIndex_;
  }
  if (static_cast<int>(promptList_.size()) >= length) {
    co_await Wait(kSolveDelay);
    // The tiles go over in the word's order. Afterwards curAnswer_ is kept; the next AlignTarget
    // replaces it when the board has a new target.
    board.HandleAnswer(answer.IsHorizontal(), answer.IsReverse(), promptList_, answer.Answer);
    promptList_.clear();
    curAnswerIndex_ = 0;
  }
  board.SaveCurrentMapData();
  page_.StartTask(page_.PlayExchangeAni());
}

// Swiping the target word removes the marks. Another word, or an empty one, puts them back on the
// gathered tiles and keeps the progress.
void Spyglass::OnSwipe(const QString& word) {
  if (promptList_.empty()) return;
  if (word.isEmpty() || !curAnswer_ || word != curAnswer_->Answer) {
    for (const Ref<Cell>& cell : promptList_) {
      if (cell) cell->SetPromptActive(true);
    }
    return;
  }
  Clear();
}

// Turns the marks off on the gathered tiles but keeps the target, while Forget drops the target
// and leaves the tiles untouched.
void Spyglass::Clear() {
  for (const Ref<Cell>& cell : promptList_) {
    if (cell) cell->SetPromptActive(false);
  }
  promptList_.clear();
  curAnswerIndex_ = 0;
}

void Spyglass::Forget() {
  promptList_.clear();
  curAnswer_.reset();
  curAnswerIndex_ = 0;
}

// Gathers the unbroken run of marked tiles from the current index and stops at the first gap:
// marks on letters 1, 2 and 4 leave the index at 2. Letter 4 joins in Reveal, after the third is
// uncovered. A second call adds no tile twice, since it goes on from the index.
void Spyglass::RestoreMarks() {
  GameController* board = page_.Board();
  if (!board) return;
  AlignTarget();
  if (!curAnswer_) return;
  const WordAnswer& answer = *curAnswer_;
  for (int added = 0; added < kMostRestoredTiles && curAnswerIndex_ < answer.Answer.size(); ++added) {
    const Slot slot = StepFrom({answer.PosX, answer.PosY}, answer.Orientation, curAnswerIndex_);
    if (!board->HasCellHintActive(slot.column, slot.row)) break;
    promptList_.emplace_back(board->GetCell(slot.column, slot.row));
    ++curAnswerIndex_;
  }
}

// The badge is the trail's origin, so it stays on until Reveal has ended. Reveal is called
// directly, so this use is not counted by UseHint1 as in Use. The target is aligned after the
// wait, to be the board's target at that moment.
Task Spyglass::UseTimeLimited(Node badge) {
  GameController* board = page_.Board();
  if (!board || !TimeLimitPropManager::Instance().HasTimeLimitProp(ConfigData::TIME_LIMIT_HINT_ID1)) co_return;
  BQAnalyReport::PutHintConsumeNew("limitItem", board->AnswerKnowCount(), board->ReverseAnswerKnowCount(), 0,
                                   board->GameLevelData()->MapData().GameStep(), {}, {});
  const InputLock lock;
  badge.SetActive(true);
  co_await Wait(kBadgeSeconds);
  AlignTarget();
  co_await Reveal(badge);
  badge.SetActive(false);
}

// The page's side

bool UiGameMenu::OnPromptBtnClicked() { return spyglass_->Use(); }
void UiGameMenu::SetPromptState(const QString& word) { spyglass_->OnSwipe(word); }
void UiGameMenu::ClearPromptState() { spyglass_->Clear(); }
void UiGameMenu::PlaceHintAnswer() { spyglass_->RestoreMarks(); }
Task UiGameMenu::TryUseTimeLimitProp() { return spyglass_->UseTimeLimited(timeLimitProp); }

}  // namespace zg
