#pragma once

#include <QSet>
#include <QStringList>
#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "game/data/map/map_cell_data.h"
#include "game/data/map/word_answer.h"

namespace zg {

/// The rules of the board without a scene: what can be read, what falls and which columns close.
class LetterGrid {
 public:
  struct Tile {
    QChar letter;
    int id = 0;  ///< its index in the `cellsData` that the grid was made from
  };
  struct Move {
    int id = 0;
    Slot from;
    Slot to;
  };

  LetterGrid() = default;
  explicit LetterGrid(const MapTiles& map);

  /// None for an empty slot and for one outside the grid.
  [[nodiscard]] std::optional<Tile> At(Slot slot) const;
  /// The slots that hold a tile, column by column from the bottom up.
  [[nodiscard]] std::vector<Slot> FilledSlots() const;
  /// The column towards which the others close.
  [[nodiscard]] int MiddleX() const { return middleX_; }

  /// The first of `words` that reads from `start`; tries right, up, left and down in turn.
  [[nodiscard]] std::optional<WordAnswer> ReadFrom(Slot start, const QStringList& words) const;
  /// Those of `words` that can be read, once each, in the order of `FilledSlots`.
  [[nodiscard]] std::vector<WordAnswer> Readable(const QStringList& words) const;
  /// The words of three letters or more, none of `answers`, that `isWord` accepts and that a straight run from a tile
  /// spells across a tile of an answer that can be read: the words that the daily spyglass can use.
  [[nodiscard]] QSet<QString> WordsAcrossAnswers(const QStringList& answers,
                                                 const std::function<bool(const QString&)>& isWord) const;

  /// Takes tiles away and lets those above them fall.
  std::vector<Move> Erase(const std::vector<Slot>& erased);
  /// Closes the columns up towards the middle, from both sides.
  std::vector<Move> RemoveEmptyColumn();

 private:
  [[nodiscard]] bool Reads(Slot start, WordOrientation orientation, const QString& word) const;
  void MoveTile(Slot from, Slot to, std::vector<Move>& moves);
  void CloseHalf(int firstColumn, int outwards, std::vector<Move>& moves);

  std::array<std::array<std::optional<Tile>, kGridRows>, kGridColumns> tiles_{};
  int middleX_ = 0;
};

/// Whether the map can be played: it fits the board, its tiles lie inside it, each in a slot of its own and on
/// another tile or the ground, and they spell exactly `answers`.
bool IsPlayable(const MapTiles& map, const QStringList& answers);

/// Picks the answer to take from those that can be read.
using AnswerChoice = std::function<WordAnswer(const std::vector<WordAnswer>& readable)>;

/// Plays until nothing can be read, without shuffling, and returns the answers that are left.
QStringList PlayOut(LetterGrid grid, QStringList answers, const AnswerChoice& choose);

}  // namespace zg
