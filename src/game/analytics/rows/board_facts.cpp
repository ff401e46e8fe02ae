/*
 * Copies the board's state into plain values, so that a row can be built without holding on to the
 * board. Read() goes through a const board, while TakeSlowestAnswer() needs a mutable one because
 * it removes what it returns. Without a board both give defaults instead of failing.
 */
#include "game/analytics/rows/board_facts.h"

#include "game/board/game_controller.h"
#include "game/board/game_scene_controller.h"
#include "game/board/level_data/level_data.h"

namespace zg::bq {
namespace {

/// None before the start-up has built the scene, and when a page reports after the scene has gone.
GameController* Board() {
  const GameSceneController* scene = GameSceneController::Existing();
  return scene ? scene->GameController() : nullptr;
}

}  // namespace

BoardFacts BoardFacts::Read() {
  const GameController* board = Board();
  if (!board) return {};
  BoardFacts facts{.foundAnswers = board->FoundAnswerList(),
                   .passLevelTimes = board->PassLevelTimes(),
                   .answerThisTime = board->AnswerThisTime(),
                   .shuffleTimes = board->ShuffleTimes(),
                   .eliminateTime = board->EliminateTime(),
                   .blackSpotPage = board->BlackSpotPage,
                   .guideAnswer = board->Guideanswer == 1};
  // A board can exist without level data; the three answer fields then keep their empty and zero
  // defaults.
  if (const LevelData* level = board->GameLevelData()) {
    facts.answers = level->MapData().AllAnswers();
    facts.answerKnowCount = board->AnswerKnowCount();
    facts.reverseAnswerKnowCount = board->ReverseAnswerKnowCount();
  }
  return facts;
}

std::pair<int, int> BoardFacts::TakeSlowestAnswer() {
  GameController* board = Board();
  // Index -1 is no position in the answer list, so the rows can look it up with value() and get an
  // empty word.
  return board ? board->GetMaxTime() : std::pair(-1, 0);
}

}  // namespace zg::bq
