/*
 * Builds a grid word by word in columns that fill from row 0 upwards. `PlaceWord` turns a step
 * into letters, inserts them by the step's mode and then rechecks which words still lie in an
 * unbroken line, since an insert can lift letters of earlier words. The moves by hand come after
 * the words, and `CentredCells` reads out the result. When placing or moving returns false, part
 * of the work may remain on the board, so it must not be used further.
 */
#include "game/board/map/chessboard.h"

#include <algorithm>

#include "game/core/log.h"
#include "game/data/map/word_answer.h"

namespace zg {
namespace {

WordOrientation OrientationOf(const LevelMapBuildStep& step) {
  using enum WordOrientation;
  if (step.isHorizontal) return step.isReverse ? Left : Right;
  return step.isReverse ? Up : Down;
}

}  // namespace

// A size out of range is pulled to the nearest bound, not refused: a width of 0 becomes 1.
Chessboard::Chessboard(int width, int height)
    : width_(std::clamp(width, 1, kGridColumns)), height_(std::clamp(height, 1, kGridRows)) {}

int Chessboard::MinColumnIndex() const {
  for (int column = 0; column < width_; ++column) {
    if (ColumnHeight(column) > 0) return column;
  }
  return 0;
}

int Chessboard::MaxColumnIndex() const {
  // Column 0 needs no test: it is the answer both when it alone has letters and when the board is
  // empty.
  for (int column = width_ - 1; column > 0; --column) {
    if (ColumnHeight(column) > 0) return column;
  }
  return 0;
}

bool Chessboard::PlaceWord(const LevelMapBuildStep& step, const QString& word, LevelMapBuilder_WordStatus status) {
  using enum LayoutMode;
  LevelMapBuilder_Word placed{step, static_cast<int>(word.size()), status};
  // The mode overrules the step's own flag, because the order of the letters and the later line
  // check both go by `isHorizontal`.
  placed.step.isHorizontal = step.placedMode == HorizontalDrop || step.placedMode == HorizontalInsert;

  // Letters go in from the left or from the bottom. CAT lying forwards goes in as C, A, T;
  // standing forwards it goes in as T, A, C, and so reads downwards. A reversed word takes the
  // opposite order. Each letter already carries the index that its word gets in `placedWords_`
  // once it fits.
  Letters letters;
  letters.reserve(placed.length);
  for (int i = 0; i < placed.length; ++i) letters.push_back({word[i], i, static_cast<int>(placedWords_.size())});
  // A row is filled in reading order, a column against it.
  if (placed.step.isHorizontal == step.isReverse) std::ranges::reverse(letters);

  bool fits = false;
  switch (step.placedMode) {
    case HorizontalDrop:
      fits = PlaceWordHorizontalDrop(letters, step.placedMinColumn);
      break;
    case HorizontalInsert:
      fits = PlaceWordHorizontalInsert(letters, step.placedMinRow, step.placedMinColumn);
      break;
    case VerticalInsert:
      fits = PlaceWordVerticalInsert(letters, step.placedMinRow, step.placedMinColumn);
      break;
    case VerticalDivide:
      fits = PlaceWordVerticalDivide(letters, step.placedMinColumn, step.placedMinRow == 1);
      break;
  }
  if (!fits) return false;
  placedWords_.push_back(placed);
  // The word must be on the list by now, as its letters refer to it by index.
  UpdateWordsStatus();
  return true;
}

bool Chessboard::Insert(const LevelMapBuilder_Letter& letter, Slot slot) {
  if (!slot.IsWithin(width_, height_)) return false;
  Column& column = columns_[slot.column];
  // A letter in the top slot means that the column is full; the shift below would push that letter
  // out.
  if (column[height_ - 1]) return false;
  std::shift_right(column.begin() + slot.row, column.begin() + height_, 1);
  column[slot.row] = letter;
  ++columnsHeights_[slot.column];
  return true;
}

bool Chessboard::PlaceWordHorizontalDrop(const Letters& letters, int leftColumn) {
  int column = leftColumn;
  for (const auto& letter : letters) {
    // The bounds are tested first because `ColumnHeight` is asked before `Insert` can check the
    // column. On heights 2, 0, 1 a three-letter word lands in rows 2, 0 and 1, and so is not in
    // line.
    if (column < 0 || column >= width_ || !Insert(letter, {column, ColumnHeight(column)})) return false;
    ++column;
  }
  return true;
}

bool Chessboard::PlaceWordHorizontalInsert(const Letters& letters, int row, int leftColumn) {
  Slot slot{leftColumn, row};
  for (const auto& letter : letters) {
    if (!Insert(letter, slot)) return false;
    ++slot.column;
  }
  return true;
}

// Each letter goes in one row above the last, so whatever lay at `bottomRow` ends up on top of the
// whole word.
bool Chessboard::PlaceWordVerticalInsert(const Letters& letters, int bottomRow, int column) {
  Slot slot{column, bottomRow};
  for (const auto& letter : letters) {
    if (!Insert(letter, slot)) return false;
    ++slot.row;
  }
  return true;
}

bool Chessboard::PlaceWordVerticalDivide(const Letters& letters, int column, bool toTheLeft) {
  if (std::ssize(letters) > height_) {
    Log::Error("isBad :单词长度超过行列数!");
    return false;
  }
  const int edge = toTheLeft ? 0 : width_ - 1;
  if (column < 0 || column >= width_ || ColumnHeight(edge) > 0) return false;

  // The empty column at the edge travels to where the word goes.
  const int inwards = toTheLeft ? 1 : -1;
  // With a width of 5 and the word going to column 2, the empty column 4 is swapped with 3 and
  // then with 2. The old columns 2 and 3 thus move one to the right in unchanged order. The
  // heights have to travel with their columns.
  for (int empty = edge; empty != column; empty += inwards) {
    std::swap(columns_[empty], columns_[empty + inwards]);
    std::swap(columnsHeights_[empty], columnsHeights_[empty + inwards]);
  }
  return PlaceWordVerticalInsert(letters, 0, column);
}

void Chessboard::UpdateWordsStatus() {
  for (int column = 0; column < width_; ++column) {
    for (int row = 0; row < ColumnHeight(column); ++row) {
      const auto& letter = columns_[column][row];
      // Only the letter with index 0 starts a check, so a word is not checked again for its other
      // letters.
      if (letter && letter->letterIndex == 0) UpdateWordStatus(placedWords_[letter->belongWord], {column, row});
    }
  }
}

void Chessboard::UpdateWordStatus(LevelMapBuilder_Word& word, Slot firstLetter) {
  using enum LevelMapBuilder_WordStatus;
  const Slot lastLetter = StepFrom(firstLetter, OrientationOf(word.step), word.length - 1);
  const int belongWord = columns_[firstLetter.column][firstLetter.row]->belongWord;
  // Once the last slot is on the board, those between it and the first are too, so the loop can
  // index them unchecked.
  bool inLine = lastLetter.IsWithin(width_, height_);
  for (int i = 1; inLine && i < word.length; ++i) {
    const Slot slot = StepFrom(firstLetter, OrientationOf(word.step), i);
    const auto& letter = columns_[slot.column][slot.row];
    inLine = letter && letter->belongWord == belongWord;
  }
  if (!inLine) {
    word.status = Interrupted;
    return;
  }
  // A status other than `Interrupted` is kept while the word stays whole. A word that was
  // interrupted comes back as `Continuous`, whatever it was before.
  if (word.status == Interrupted) word.status = Continuous;
  // A word read leftwards or downwards ends at the smaller index, so the two ends are sorted.
  std::tie(word.continuousWordLeftColumn, word.continuousWordRightColumn) =
      std::minmax(firstLetter.column, lastLetter.column);
  std::tie(word.continuousWordBottomRow, word.continuousWordTopRow) = std::minmax(firstLetter.row, lastLetter.row);
}

// A slot off the board gives false. A taken target or an empty origin is only logged: the
// remaining moves are dropped, the earlier ones stay, and the result is true.
bool Chessboard::ManualMove(const std::vector<LevelMapBuildManualMove>& moves) {
  for (const auto& move : moves) {
    if (!Slot{move.originColumn, move.originRow}.IsWithin(width_, height_) ||
        !Slot{move.targetColumn, move.targetRow}.IsWithin(width_, height_)) {
      return false;
    }
    auto& origin = columns_[move.originColumn][move.originRow];
    auto& target = columns_[move.targetColumn][move.targetRow];
    if (target || !origin) {
      Log::Error(target ? "ManualMove: target position already has cell!" : "ManualMove: oringin position is empty!");
      break;
    }
    std::swap(origin, target);
  }
  // The swaps bypass `Insert`, so the heights have to be counted anew.
  UpdateColumnHeights();
  return true;
}

// The height is the unbroken run of letters from row 0: with letters in rows 0, 1 and 3 it is 2.
void Chessboard::UpdateColumnHeights() {
  for (int column = 0; column < width_; ++column) {
    int& height = columnsHeights_[column];
    for (height = 0; height < height_ && columns_[column][height];) ++height;
  }
}

std::vector<MapCellData> Chessboard::CentredCells() const {
  const int first = MinColumnIndex();
  const int last = MaxColumnIndex();
  // With a width of 8 and letters in columns 3 to 7, the shift is (8 - 5) / 2 - 3 = -2, which puts
  // them in columns 1 to 5. An odd spare column falls on the right.
  const int shift = (width_ - (last - first + 1)) / 2 - first;
  std::vector<MapCellData> cells;
  for (int column = first; column <= last; ++column) {
    // All rows are visited, not just those below the height, so a letter above a gap is included.
    for (int row = 0; row < height_; ++row) {
      if (const auto& letter = columns_[column][row]) {
        // `belongWord` counts in the order of placing; the cell gets the step's `wordIndex`
        // instead, which refers to the level's word list.
        cells.push_back({column + shift, row, letter->letter, placedWords_[letter->belongWord].step.wordIndex});
      }
    }
  }
  return cells;
}

}  // namespace zg
