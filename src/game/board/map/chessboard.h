#pragma once

#include <QString>
#include <array>
#include <optional>
#include <vector>

#include "game/board/map/build_recipe.h"
#include "game/data/map/map_cell_data.h"

namespace zg {

enum class LevelMapBuilder_WordStatus { InFreeStage, Continuous, Interrupted };

/// A word on the build board, and where it lies while it is unbroken.
struct LevelMapBuilder_Word {
  LevelMapBuildStep step;
  int length = 0;
  LevelMapBuilder_WordStatus status = LevelMapBuilder_WordStatus::Continuous;
  int continuousWordLeftColumn = 0;
  int continuousWordRightColumn = 0;
  int continuousWordBottomRow = 0;
  int continuousWordTopRow = 0;

  /// Whether a word put into `row` would cut this one in two.
  [[nodiscard]] bool IsCutByRow(int row) const { return continuousWordBottomRow < row && row <= continuousWordTopRow; }
};

/// The board on which a map is built: stacks of letters into which words are pushed.
class Chessboard {
 public:
  Chessboard(int width, int height);

  /// False when the step does not fit the board. The board is then of no further use.
  [[nodiscard]] bool PlaceWord(const LevelMapBuildStep& step, const QString& word, LevelMapBuilder_WordStatus status);

  /// Stops at the first move that is blocked or has no tile. False for a move outside the board.
  [[nodiscard]] bool ManualMove(const std::vector<LevelMapBuildManualMove>& moves);

  /// The tiles without the empty columns on either side, centred in the width of the board.
  [[nodiscard]] std::vector<MapCellData> CentredCells() const;

  [[nodiscard]] int Width() const { return width_; }
  [[nodiscard]] int Height() const { return height_; }
  [[nodiscard]] int ColumnHeight(int column) const { return columnsHeights_[column]; }
  [[nodiscard]] bool HasRoom(int column, int letters) const { return ColumnHeight(column) + letters <= height_; }
  /// The first and the last column that hold a letter; 0 on an empty board.
  [[nodiscard]] int MinColumnIndex() const;
  [[nodiscard]] int MaxColumnIndex() const;
  [[nodiscard]] const std::vector<LevelMapBuilder_Word>& PlacedWords() const { return placedWords_; }

 private:
  struct LevelMapBuilder_Letter {
    QChar letter;
    int letterIndex = 0;
    int belongWord = 0;  ///< index into the placed words
  };
  using Letters = std::vector<LevelMapBuilder_Letter>;
  using Column = std::array<std::optional<LevelMapBuilder_Letter>, kGridRows>;

  // The letters run from left to right, or from the bottom up.
  bool PlaceWordHorizontalDrop(const Letters& letters, int leftColumn);
  bool PlaceWordHorizontalInsert(const Letters& letters, int row, int leftColumn);
  bool PlaceWordVerticalInsert(const Letters& letters, int bottomRow, int column);
  bool PlaceWordVerticalDivide(const Letters& letters, int column, bool toTheLeft);
  bool Insert(const LevelMapBuilder_Letter& letter, Slot slot);

  void UpdateWordsStatus();
  void UpdateWordStatus(LevelMapBuilder_Word& word, Slot firstLetter);
  void UpdateColumnHeights();

  int width_;
  int height_;
  std::array<Column, kGridColumns> columns_{};
  std::array<int, kGridColumns> columnsHeights_{};
  std::vector<LevelMapBuilder_Word> placedWords_;
};

}  // namespace zg
