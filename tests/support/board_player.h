#pragma once

#include <QStringList>
#include <optional>

#include "game/data/map/word_answer.h"
#include "support/game_driver.h"

namespace zg {
class GameController;
struct LevelConfig;
}  // namespace zg

namespace zg::test {

/// Plays the board through real pointer events. Every swipe first waits until the board takes input, and throws a
/// `DriverError` when it cannot be made.
///
///     GameDriver game(PlayerAtLevel(30));
///     BoardPlayer player(game);
///     player.StartLevel();
///     player.SwipeExtraWord();
///     player.SolveLevel();
class BoardPlayer {
 public:
  explicit BoardPlayer(GameDriver& game) : game_(game) {}

  static GameController& Board();
  [[nodiscard]] static QStringList RemainingAnswers();

  /// Starts a level as the play button does (by default the player's newest), and waits until it can be played.
  void StartLevel(int levelId = 0);
  /// The same with any row, such as an endless level's or one that the test has made.
  void StartLevel(const LevelConfig& row);
  /// Level 27 with three columns of long words: a map as tall as the board allows.
  [[nodiscard]] static LevelConfig TallestMap();
  /// The tiles rest, an answer is left, a press would reach them and no pop-up waits to cover them.
  [[nodiscard]] static bool IsPlayable();
  /// Until then.
  void WaitUntilPlayable();
  /// A gift offer that pops up as a level starts is closed before the board is played, unless kept.
  void SetKeepOffers(bool keep) { keepOffers_ = keep; }

  /// From the first slot to the last.
  void Swipe(Slot from, Slot to);
  /// Wherever the letters lie in a line.
  void SwipeWord(const QString& letters);
  /// Each of these three gives the letters that it has swiped.
  QString SwipeAnswer();
  /// Finds answers first, but never the last one, until a new extra word lies on the grid.
  QString SwipeExtraWord();
  QString SwipeWrongWord();
  /// Returns right after the last answer's swipe, when `FinishLevel` has been raised and the success sequence begins.
  void SolveLevel();
  /// The same, and waits until the level is booked in the player's record.
  void WinLevel();
  /// Starts the next level, scores that many points of the running tournament in it, wins it, and waits until the
  /// player has a room.
  void WinLevelInTheTournament(int points = 40);
  /// Starts the level, closes the gift offer that it brings unbought, and lets the hint's trail leave the offer's gift
  /// beside the coins.
  void DeclineTheOfferOf(int levelId);

  /// A word of the lexicon that lies on the grid, and is neither an answer nor an extra word of the player's yet.
  [[nodiscard]] static std::optional<WordAnswer> FindExtraWord();

 private:
  QString Swipe(const WordAnswer& word);
  void CloseOffers() const;

  GameDriver& game_;
  bool keepOffers_ = false;
};

}  // namespace zg::test
