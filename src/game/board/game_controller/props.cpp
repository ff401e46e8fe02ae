// The board's side of the props. Their buttons, prices and flows belong to the level page.

#include <algorithm>

#include "game/board/game_controller.h"
#include "game/board/play/answer_rules.h"
#include "game/board/play/daily_spyglass.h"
#include "game/board/view/flying_letters.h"
#include "game/core/common_method.h"
#include "game/data/config_data.h"
#include "game/data/data_manager.h"
#include "game/data/player/player_data.h"
#include "game/level/props/ui_prop_item.h"
#include "game/level/ui_game_menu.h"
#include "game/ui/page_manager.h"

namespace zg {
namespace {

constexpr int kNothingToRevealToast = 50001;

int BeesForLevelStart(int answerCount) {
  const ItemConfig* bee = DataManager::Instance().GetItemConfig(ConfigData::BEE_ID);
  // The smallest of three limits wins. With 6 bees owned, 9 answers (9 / 2 = 4) and a Param1 of 3,
  // three bees fly. A level with a single answer still allows one, and a missing item row allows
  // none.
  return std::min(
      {DataManager::Player().GetBee(), std::max(answerCount / 2, 1), bee ? CommonMethod::TryParseInt(bee->Param1) : 0});
}

}  // namespace

bool GameController::HasCellHintActive(int x, int y) const {
  const Cell* cell = GetCell(x, y);
  return cell && cell->HintFind();
}

// Hands the tile back so that the caller can go on with it, or null where GetCell finds none.
Cell* GameController::SetPromptActive(int x, int y, bool active) const {
  Cell* cell = GetCell(x, y);
  if (cell) cell->SetPromptActive(active);
  return cell;
}

void GameController::UseProp(int propId, bool isFree, bool isAdFlyIcon) const {
  if (!uiGame_) {
    Log::Error("UseProp: uiGame == null");
  } else if (UiPropItem* button = uiGame_->GetPropItem(propId)) {
    button->UseProp(isFree, isAdFlyIcon);
  } else {
    Log::Error(Format("UseProp: GetPropItem return null! PropID: {0}", propId));
  }
}

bool GameController::CanUseHint2() const {
  // Hint2AfterEffect is called only when the page's check passes, and its result is then the
  // answer; otherwise the player gets a toast.
  if (uiGame_->CanUseHint3()) return uiGame_->Hint2AfterEffect();
  PageManager::Instance().ShowToast(kNothingToRevealToast);
  return false;
}

std::vector<WordAnswer> GameController::GetBeeAnswers(int targetNum) {
  // kBeesAtLevelStart is a marker and not a number of bees: it starts the list afresh and has the
  // number worked out here. Other values add to the list.
  if (targetNum == kBeesAtLevelStart) {
    beeAnswerList_.clear();
    targetNum = BeesForLevelStart(static_cast<int>(level_->MapData().AllAnswers().size()));
  }
  auto answers = SortForBees(FindAllAnswer());
  // Asking for 5 with 3 readable answers gives 3, and a negative number gives none.
  answers.resize(std::clamp(targetNum, 0, static_cast<int>(answers.size())));
  // Coin answers are dropped after the cut and not replaced, so 4 wanted with one coin answer
  // among them yields 3.
  std::erase_if(answers, [this](const WordAnswer& answer) { return IsBeeCoinAnswer(answer.Answer); });
  for (const WordAnswer& answer : answers) beeAnswerList_ << answer.Answer;
  return answers;
}

void GameController::StartDailySpyglass(const CellList& cells) {
  // It runs on the page system, and outlasts a new set-up of the board until it next looks at a tile.
  dailySpyglassTasks_.push_back(PageManager::Instance().StartTask(ShowDailySpyglass(this, cells)));
}

void GameController::StopDailySpyglasses() {
  // The list is emptied before the first Stop, so the loop runs over its own copy and the member
  // holds no stopped task.
  for (const TaskHandle& task : std::exchange(dailySpyglassTasks_, {})) task.Stop();
}

void GameController::PlayWordFlyAnim(const CellList& cells, const LetterFlight& flight) const {
  std::vector<Vec2> starts;
  for (const auto& cell : cells) starts.push_back(cell.node().LocalPosition());
  FlyLetters(tiles->CellRoot(), LettersOf(cells), starts, flight);
}

void GameController::PlaceFindAnswer(const QString& word, const LetterFlight& flight) const {
  // Unlike PlayWordFlyAnim, no tile gives a start: each letter gets a default position, one per
  // letter of the word.
  FlyLetters(tiles->CellRoot(), word, std::vector<Vec2>(word.size()), flight, false);
}

}  // namespace zg
