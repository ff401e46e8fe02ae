/*
 * Decides how and where the next word goes into the board, without changing the board itself. The
 * constructor sums up the words placed so far: the balance of upright and flat ones, and whether
 * the next has to cross one that is still unbroken. Choose first settles the mode from the stage,
 * the balance and the room left, then looks for a slot that suits this mode and the graphic.
 * Chance enters at nearly every step, so the same board can give different results.
 */
#include "game/board/map/placement_chooser.h"

#include <algorithm>
#include <cstdlib>

#include "engine/base/random.h"

namespace zg {
namespace {

using enum LayoutMode;
using enum LevelMapBuilder_WordStatus;

constexpr int FreeStageHorizontalInsertMaxLength = 4;
constexpr int kShortWordLength = 4;

/// Both ends included; `first` when `last` lies before it.
int Between(int first, int last) { return Random::Range(first, last + 1); }

// Range leaves out its upper bound, so Chance(4, 5) draws 0 to 4 and holds for 0 to 3.
bool Chance(int times, int outOf) { return Random::Range(0, outOf) < times; }

}  // namespace

PlacementChooser::PlacementChooser(const Chessboard& board, BuildStage stage, GraphicType graphic, int answerNum,
                                   int wordLength)
    : board_(board),
      stage_(stage),
      graphic_(graphic),
      length_(wordLength),
      minColumn_(board.MinColumnIndex()),
      maxColumn_(board.MaxColumnIndex()) {
  int unbroken = 0;
  for (const auto& word : board.PlacedWords()) {
    if (word.status != Continuous) continue;
    ++unbroken;
    // Above zero when more unbroken words stand than lie: two upright and one flat give 1.
    balance_ += word.step.isHorizontal ? -1 : 1;
    // Points into the board's own list, so a chooser must not be used once another word has been
    // placed.
    if (word.step.isHorizontal && !rowToCross_) rowToCross_ = &word;
  }
  // With an answerNum of 3, three unbroken words force the next one across. Below that rowToCross_
  // is cleared, and a set pointer therefore implies mustCross_.
  mustCross_ = unbroken >= answerNum;
  if (!mustCross_) rowToCross_ = nullptr;
}

std::optional<LevelMapBuildStep> PlacementChooser::Choose() const {
  const LayoutMode mode = GetWordPlaceMode();
  std::optional<Slot> slot;
  switch (mode) {
    case HorizontalDrop:  // only ever the first word
      // Centred: 5 letters on 8 columns start at column 1. The mode is chosen only for a word no
      // longer than the width, so the column is not negative.
      slot = Slot{(board_.Width() - length_) / 2, 0};
      break;
    case HorizontalInsert:
      slot = GetHorizontalInsertPosition();
      break;
    case VerticalInsert:
      slot = GetVerticalInsertPosition();
      break;
    case VerticalDivide: {
      const int column = GetDivideColumn();
      // The left side needs a free column there. It is taken for a column in the left half, or
      // when the right edge is occupied: on 8 columns filled from 1 to 7, column 6 also divides to
      // the left.
      const bool toTheLeft = minColumn_ != 0 && (column <= board_.Width() / 2 || maxColumn_ >= board_.Width() - 1);
      // For a divide the row carries the direction, 1 for left and 0 for right, and not a height.
      slot = Slot{column, toTheLeft ? 1 : 0};
      break;
    }
  }
  if (!slot) return std::nullopt;
  return LevelMapBuildStep{.placedMode = mode, .placedMinRow = slot->row, .placedMinColumn = slot->column};
}

LayoutMode PlacementChooser::GetWordPlaceMode() const {
  if (stage_ == BuildStage::Line) return LineStageMode();
  const bool tooWide = length_ > board_.Width();
  if (board_.PlacedWords().empty()) return tooWide ? VerticalInsert : HorizontalDrop;
  if (stage_ == BuildStage::Free) {
    // Short words lie flat in one case out of three, provided that a row has room; longer ones
    // stand.
    return length_ <= FreeStageHorizontalInsertMaxLength && Chance(1, 3) ? RowOr(VerticalInsert) : VerticalInsert;
  }
  if (HasFreeColumn()) return Chance(4, 5) ? VerticalDivide : VerticalInsert;
  return tooWide ? VerticalInsert : HorizontalInsert;
}

LayoutMode PlacementChooser::LineStageMode() const {
  const LayoutMode upright = HasFreeColumn() ? VerticalDivide : VerticalInsert;
  // Works against the imbalance: a surplus of upright words asks for a flat one and the reverse. A
  // toss decides when they are even, or when a surplus of flat words finds no column with room.
  if (balance_ > 0) return RowOr(upright);
  if (balance_ < 0 && CanVerticalInsert()) return upright;
  return Chance(1, 2) ? VerticalInsert : RowOr(VerticalInsert);
}

LayoutMode PlacementChooser::RowOr(LayoutMode otherwise) const {
  return CanHorizontalInsert() ? HorizontalInsert : otherwise;
}

bool PlacementChooser::CanHorizontalInsert() const {
  int run = 0;
  for (int column = 0; column < board_.Width() && run < length_; ++column) {
    // A full column breaks the run: with length 3 and only the middle one of 5 columns full, the
    // run never gets past 2.
    run = board_.HasRoom(column, 1) ? run + 1 : 0;
  }
  return run >= length_;
}

bool PlacementChooser::CanVerticalInsert() const {
  // Searching from column 0 to the right covers the whole board, so this asks whether any column
  // has room.
  return ColumnWithRoom(GraphicType::Left, 0, 0, board_.Width() - 1).has_value();
}

GraphicType PlacementChooser::GetGraphic() const {
  // Drawn anew at each call, so callers keep the result in a local to stay with one side.
  if (graphic_ == GraphicType::Concave) return Chance(1, 2) ? GraphicType::Left : GraphicType::Right;
  return graphic_ == GraphicType::Rect ? GraphicType::Middle : graphic_;
}

std::vector<PlacementChooser::InsertRange> PlacementChooser::GetCanHorizontalInsertPositions() const {
  std::vector<InsertRange> ranges;
  // Collects runs of columns that reach up to the row and have room for one more letter. For
  // heights 2, 3 and 1 in columns 2 to 4 and a length of 2, row 1 gives columns 2 to 4 and row 2
  // gives 2 to 3.
  for (int row = 1; row < board_.Height(); ++row) {
    const size_t known = ranges.size();
    int first = minColumn_;
    // The extra column after maxColumn_ closes a run that reaches the last filled one.
    for (int column = minColumn_; column <= maxColumn_ + 1; ++column) {
      if (column <= maxColumn_ && board_.ColumnHeight(column) >= row && board_.HasRoom(column, 1)) continue;
      if (column - first >= length_) ranges.push_back({first, row, column - 1});
      first = column + 1;
    }
    // A higher row asks for higher columns, so once a row gives nothing, those above it cannot
    // either.
    if (ranges.size() == known) break;
  }
  // On the ground, the word may start far enough left that only its last letter lies under the
  // first filled column.
  if (ranges.empty()) ranges.push_back({std::max(0, minColumn_ - length_ + 1), 0, maxColumn_});
  return ranges;
}

std::vector<Slot> PlacementChooser::StartsSparingFreeWords(const std::vector<InsertRange>& ranges) const {
  std::vector<Slot> starts;
  for (InsertRange range : ranges) {
    bool usable = true;
    for (const auto& word : board_.PlacedWords()) {
      if (word.status != InFreeStage || !word.IsCutByRow(range.row)) continue;
      const int column = word.continuousWordLeftColumn;
      // Keeps the part to the left of the free word if the new word fits there, else the part to
      // its right. With columns 0 to 7 and length 3, a free word in column 4 leaves 0 to 3, and
      // one in column 2 leaves 3 to 7.
      if (column >= range.first + length_) {
        range.last = std::min(range.last, column - 1);
      } else if (range.last - length_ < column) {
        usable = false;
      } else {
        range.first = std::max(range.first, column + 1);
      }
    }
    // The range on the ground can be narrower than the word, which then starts at its left end.
    if (usable) starts.push_back({Between(range.first, range.last - length_ + 1), range.row});
  }
  return starts;
}

std::vector<Slot> PlacementChooser::StartsCrossingWords(const std::vector<InsertRange>& ranges) const {
  std::vector<Slot> starts;
  for (const auto& word : board_.PlacedWords()) {
    if (!mustCross_ || word.status != Continuous) continue;
    const int column = word.continuousWordLeftColumn;
    for (const auto& [first, row, last] : ranges) {
      if (!word.IsCutByRow(row) || column < first || column > last) continue;
      // Each start in these bounds covers the column and stays in the range: for columns 1 to 7,
      // length 4 and a word in column 3, starts 1 to 3.
      starts.push_back({Between(std::max(first, column - length_ + 1), std::min(column, last - length_ + 1)), row});
    }
  }
  return starts;
}

Slot PlacementChooser::GetHorizontalInsertPosition() const {
  const auto ranges = GetCanHorizontalInsertPositions();
  auto starts = stage_ == BuildStage::Free ? StartsSparingFreeWords(ranges) : StartsCrossingWords(ranges);
  if (starts.empty()) {
    // There is at least one range, so starts is not empty when an element is picked below.
    for (const InsertRange& range : ranges) starts.push_back({range.first, range.row});
  }
  const GraphicType graphic = GetGraphic();
  if (graphic == GraphicType::Left) return *std::ranges::min_element(starts, {}, &Slot::column);
  if (graphic == GraphicType::Right) return *std::ranges::max_element(starts, {}, &Slot::column);
  return Random::Pick(starts);
}

/// Searches `first` to `last` from `start`: away from the graphic's side, or to both sides in turn.
std::optional<int> PlacementChooser::ColumnWithRoom(GraphicType graphic, int start, int first, int last) const {
  // Tests the bounds before reading the height, so the search may step off either end.
  const auto fits = [&](int column) { return column >= first && column <= last && board_.HasRoom(column, length_); };
  for (int distance = 0; distance < board_.Width(); ++distance) {
    if (graphic != GraphicType::Right && fits(start + distance)) return start + distance;
    if (graphic != GraphicType::Left && fits(start - distance)) return start - distance;
  }
  return std::nullopt;
}

std::optional<Slot> PlacementChooser::GetVerticalInsertPosition() const {
  const GraphicType graphic = GetGraphic();
  if (stage_ != BuildStage::Free && rowToCross_) {
    const int row = rowToCross_->continuousWordBottomRow;
    const int left = rowToCross_->continuousWordLeftColumn;
    const int right = rowToCross_->continuousWordRightColumn;
    int start = (left + right) / 2;
    if (graphic == GraphicType::Left) start = Between(left, left + 2);
    if (graphic == GraphicType::Right) start = Between(right - 2, right);
    if (const auto column = ColumnWithRoom(graphic, start, left, right)) {
      // The new word starts at or below the flat one and reaches its row, which pushes the crossed
      // letter up. For row 2, length 4 and height 10 the start is 0 to 2.
      return Slot{*column, Between(std::max(0, row - length_ + 1), std::min(board_.Height() - length_ + 1, row))};
    }
  }

  const int lastColumn = board_.Width() - 1;
  int start = (minColumn_ + maxColumn_) / 2;
  if (graphic == GraphicType::Left) start = std::max(0, minColumn_ - 1);
  if (graphic == GraphicType::Right) start = std::min(lastColumn, maxColumn_ + 1);
  const auto column = ColumnWithRoom(graphic, start, 0, lastColumn);
  if (!column) return std::nullopt;
  // Starts no higher than the top letter, so something is lifted: a height of 3 gives rows 0 to 2.
  // An empty column gives row 0.
  return Slot{*column, Between(0, board_.ColumnHeight(*column) - 1)};
}

int PlacementChooser::GetDivideColumn() const {
  const GraphicType graphic = GetGraphic();
  const int left = rowToCross_ ? rowToCross_->continuousWordLeftColumn : minColumn_;
  const int right = rowToCross_ ? rowToCross_->continuousWordRightColumn : maxColumn_;
  if (graphic == GraphicType::Middle) return ColumnClosestInHeight(left + 1, right - 2);
  if (rowToCross_) return graphic == GraphicType::Left ? left : right;
  if (length_ <= kShortWordLength) return Between(left, right);
  const int middle = (left + right) / 2;
  // Longer words keep to the graphic's side of the middle: for columns 1 to 6, 1 to 2 on the left
  // or 4 to 6 on the right.
  return graphic == GraphicType::Left ? Between(left, middle - 1) : Between(middle + 1, right);
}

int PlacementChooser::ColumnClosestInHeight(int first, int last) const {
  if (first > last) return 0;
  const auto difference = [&](int column) { return std::abs(board_.ColumnHeight(column) - length_); };
  int closest = first;
  for (int column = first + 1; column <= last; ++column) {
    // The strict comparison keeps the leftmost of equals: for length 4 and heights 2, 5 and 3, the
    // column of height 5.
    if (difference(column) < difference(closest)) closest = column;
  }
  return closest;
}

}  // namespace zg
