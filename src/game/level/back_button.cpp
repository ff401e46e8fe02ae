#include "game/analytics/bq_analy_report.h"
#include "game/board/game_controller.h"
#include "game/board/game_scene_controller.h"
#include "game/core/common_method.h"
#include "game/data/data_manager.h"
#include "game/data/player/player_data.h"
#include "game/level/ui_game_menu.h"
#include "game/ui/page_manager.h"

namespace zg {
namespace {

/// The newest word first, each followed by "_".
template <class Words, class Text>
QString NewestFirst(const Words& words, Text text) {
  QString joined;
  for (const auto& word : words) joined.prepend(text(word) + '_');
  return joined;
}

void ReportLeftWords(const GameController& board) {
  if (!CommonMethod::IsPlayNewMainLevelOrMasterLevel() && !CommonMethod::IsPlayDailyLevel()) return;
  const QString found = NewestFirst(board.FoundAnswerList(), [](const QString& word) { return word; });
  const QString left = NewestFirst(board.FindAllAnswer(), [](const WordAnswer& answer) { return answer.Answer; });
  BQAnalyReport::PutWordSwipe(found, QStringLiteral(""), left);
}

void LeaveLevel() {
  if (GameController* board = GameSceneController::Instance().GameController()) {
    board->continuousLevelNum = 0;
    ReportLeftWords(*board);
  }
  PageManager::Instance().BackToHomeUI();
}

void LeaveDailyLevel() {
  PlayerData& player = DataManager::Player();
  player.PlayLevel = player.CurrentLevel;
  PageManager::Instance().OpenUI(UiName::UI_DAILY_CALENDAR);
}

}  // namespace

// The top bar's back button leaves the level: a daily puzzle for its calendar, any other for the home page.
void UiGameMenu::GoBack() { CommonMethod::IsPlayDailyLevel() ? LeaveDailyLevel() : LeaveLevel(); }

}  // namespace zg
