/*
 * Finds words on the letter grid of the running level and has the game driver swipe them with the
 * pointer. Each swipe first goes through `WaitUntilPlayable`, which steps the game and closes a
 * gift offer until `IsPlayable` holds; only then are slots turned into world points. The board and
 * its remaining answers are read anew from the game's singletons at each call, so starting another
 * level needs no reset here. The object itself holds just the driver and whether offers are kept.
 */
#include "support/board_player.h"

#include <algorithm>

#include "engine/scene/scene.h"
#include "game/board/game_controller.h"
#include "game/board/game_scene_controller.h"
#include "game/core/common_method.h"
#include "game/data/config/level_tables.h"
#include "game/data/config_data.h"
#include "game/data/data_manager.h"
#include "game/data/player/player_data.h"
#include "game/data/u_player_prefs.h"
#include "game/tournament/championship_manager.h"
#include "game/tournament/run/champship.h"
#include "game/ui/page_manager.h"

namespace zg::test {
namespace {

constexpr int kShortestWord = 3;

/// The first line of letters on the grid that is no answer and satisfies `wanted`.
std::optional<WordAnswer> FindLine(const std::function<bool(const QString&)>& wanted) {
  const LetterGrid& grid = BoardPlayer::Board().Tiles().Letters();
  const QStringList known =
      BoardPlayer::Board().GameLevelData()->MapData().AllAnswers() + DataManager::Player().GetExtraWord();
  using enum WordOrientation;
  for (const Slot start : grid.FilledSlots()) {
    for (const WordOrientation orientation : {Right, Down, Left, Up}) {
      QString letters;
      // The number of letters read is also the distance to the next slot, so each tile must add
      // one character. The line grows until a slot has no tile, and every length from three
      // letters is tested: GARTEN offers GAR, GART, GARTE and GARTEN.
      while (const auto tile = grid.At(StepFrom(start, orientation, static_cast<int>(letters.size())))) {
        letters += tile->letter;
        // The cheap checks come first, since `wanted` is a database query for both callers here.
        if (letters.size() >= kShortestWord && !known.contains(letters) && wanted(letters)) {
          return WordAnswer{start.column, start.row, orientation, letters};
        }
      }
    }
  }
  return std::nullopt;
}

bool IsInLexicon(const QString& word) {
  return DataManager::Instance().LexiconSQLite3Operate().ValueExists(Lexicon::kTable, "Word", word);
}

}  // namespace

// Gives false where `Board` would throw, because `WaitUntilPlayable` asks again every frame, also
// before a level exists.
bool BoardPlayer::IsPlayable() {
  GameController* controller = GameSceneController::Instance().GameController();
  if (!controller || !controller->GameLevelData()) return false;
  const GameController& board = *controller;
  const CellList cells = board.Tiles().AllCells();
  // Tiles still moving are away from the place of their slot; less than one local unit counts as
  // arrived.
  const auto rests = [&](const Ref<Cell>& cell) {
    return (cell.node().LocalPosition() - board.MapSizeConfig().PositionOf(cell->GetSlot())).Length() < 1;
  };
  // A tutorial may cover all tiles but those of its word.
  const auto takesPress = [&](const Ref<Cell>& cell) {
    return board.node().Contains(Scene::TopmostAt(cell.node().Position()));
  };
  // A pop-up for the level page keeps back while the player swipes on, so the player pauses to let it come.
  return board.NextAnswer() && std::ranges::all_of(cells, rests) && std::ranges::any_of(cells, takesPress) &&
         !PageManager::Instance().IsPopUpWaiting();
}

GameController& BoardPlayer::Board() {
  GameController* board = GameSceneController::Instance().GameController();
  if (!board || !board->GameLevelData()) throw DriverError("No level has been started.");
  return *board;
}

QStringList BoardPlayer::RemainingAnswers() { return Board().GameLevelData()->MapData().remainAnswers; }

void BoardPlayer::StartLevel(int levelId) {
  if (levelId == 0) levelId = DataManager::Player().CurrentLevel;
  const auto row = DataManager::Instance().LevelCfgSQL().SelectTbyId<LevelConfig>(levelId);
  if (!row) throw DriverError(Format("There is no level {0}.", levelId));
  StartLevel(*row);
}

void BoardPlayer::StartLevel(const LevelConfig& row) {
  DataManager::Player().PlayLevel = row.Id;
  GameSceneController::Instance().InitLevel(row, !GameDriver::IsOpen("UIGameMenu"), false);
  WaitUntilPlayable();
}

// The gift offers come at the end of a level's start, and their page covers the board.
void BoardPlayer::CloseOffers() const {
  if (keepOffers_) return;
  PageManager& pages = PageManager::Instance();
  if (PageBase* offer = pages.GetActivePage("UIGiftNotify")) pages.ClosePage(offer);
}

void BoardPlayer::WaitUntilPlayable() {
  game_.WaitUntil(
      [this] {
        // Closing belongs inside the polled condition, as an offer may open many frames after the
        // level has been set up.
        CloseOffers();
        return IsPlayable();
      },
      "the board to take input");
}

void BoardPlayer::Swipe(Slot from, Slot to) {
  WaitUntilPlayable();
  const TileGrid& tiles = Board().Tiles();
  // The layout gives places relative to the cell root, while the pointer needs world points. This
  // runs after the wait, when the tiles have come to rest.
  const auto middleOf = [&](Slot slot) { return tiles.CellRoot().ToWorld(tiles.Layout().PositionOf(slot)); };
  game_.Swipe({middleOf(from), middleOf(to)});
}

QString BoardPlayer::Swipe(const WordAnswer& word) {
  const auto span = word.Slots();
  // The two ends are enough: the driver moves the pointer in small steps along the straight line
  // between them.
  Swipe(span.front(), span.back());
  return word.Answer;
}

void BoardPlayer::SwipeWord(const QString& letters) {
  WaitUntilPlayable();
  const auto places = Board().Tiles().Letters().Readable({letters});
  if (places.empty()) throw DriverError(letters + " does not lie on the grid.");
  Swipe(places.front());
}

QString BoardPlayer::SwipeAnswer() {
  WaitUntilPlayable();
  // The count tells whether the swipe was taken: 5 answers before and still 5 afterwards make this
  // throw. It has to drop within the frames that the swipe itself steps.
  const auto before = RemainingAnswers().size();
  QString answer = Swipe(WordAnswer(Board().NextAnswer().value()));
  if (RemainingAnswers().size() == before) throw DriverError("The board did not take " + answer + '.');
  return answer;
}

std::optional<WordAnswer> BoardPlayer::FindExtraWord() { return FindLine(IsInLexicon); }

QString BoardPlayer::SwipeExtraWord() {
  // The loop's step swipes an answer, and runs only after a search has found nothing. With three
  // answers left and no extra word to be found, two are swiped, and the third is spared by
  // throwing.
  for (;; SwipeAnswer()) {
    WaitUntilPlayable();
    if (const auto word = FindExtraWord()) return Swipe(*word);
    if (RemainingAnswers().size() <= 1) throw DriverError("No extra word is left in this level.");
  }
}

QString BoardPlayer::SwipeWrongWord() {
  WaitUntilPlayable();
  // `FindLine` leaves out answers and extra words already found, and the negated test leaves out
  // the rest of the lexicon.
  const auto nonsense = FindLine(std::not_fn(IsInLexicon));
  if (!nonsense) throw DriverError("Every line of the grid is a word.");
  return Swipe(*nonsense);
}

void BoardPlayer::SolveLevel() {
  // Needs a level with an answer left: without one the board never becomes playable, and this wait
  // throws.
  WaitUntilPlayable();
  while (!RemainingAnswers().isEmpty()) SwipeAnswer();
}

void BoardPlayer::WinLevel() {
  // Picked before the level is played; the wait below takes the disappearance of this key as the
  // sign of booking.
  const char* save = CommonMethod::IsPlayDailyLevel() ? "DailyArchiveProgress" : "NormalArchiveProgress";
  SolveLevel();
  game_.WaitUntil([save] { return !UPlayerPrefs::HasKey(save); }, "the level to be booked");
}

void BoardPlayer::WinLevelInTheTournament(int points) {
  ChampionshipManager& tournament = ChampionshipManager::Instance();
  StartLevel();
  // Scored before the answers are swiped, so that the points are there when the level is won.
  for (int i = 0; i < points; ++i) tournament.GetActiveChampship()->OnScore();
  WinLevel();
  game_.WaitUntil([&] { return tournament.HaveJoinChampion(); }, "a room");
}

void BoardPlayer::DeclineTheOfferOf(int levelId) {
  // Without this the wait in `StartLevel` would close the offer before it can be tapped.
  const bool keep = std::exchange(keepOffers_, true);
  StartLevel(levelId);
  game_.Tap("UIGiftNotify", "CloseButton");
  game_.Tap("UIWindowTips", "Button");
  game_.WaitForPageClosed("UIWindowTips");
  keepOffers_ = keep;
}

LevelConfig BoardPlayer::TallestMap() {
  LevelConfig row =
      DataManager::Instance().LevelCfgSQL().SelectTbyId<LevelConfig>(ConfigData::NORAML_GAME_START_ID + 26).value();
  const QStringList words{"GARTEN", "BLUMEN", "STRAUCH", "KOHL", "ROSEN", "TULPE"};
  // `value` gives an empty string from index 6 on, which clears the words that the loaded row had
  // there.
  for (int i = 0; i < LevelConfig::kMaxWords; ++i) row.Word[i] = words.value(i);
  row.MaxCols = 3;
  return row;
}

}  // namespace zg::test
