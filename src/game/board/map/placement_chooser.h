#pragma once

#include <optional>
#include <vector>

#include "game/board/map/chessboard.h"

namespace zg {

/// The first two words open the board, the line stage buries words under others, and the free stage tries not to.
enum class BuildStage { Release, Line, Free };

/// The side to which a grid leans.
enum class GraphicType { Left, Middle, Right, Concave, Rect, Max };

/// Chooses how and where one word goes onto the build board.
class PlacementChooser {
 public:
  /// Once `answerNum` words lie unbroken, the word is put across one of them.
  PlacementChooser(const Chessboard& board, BuildStage stage, GraphicType graphic, int answerNum, int wordLength);

  /// A step with its mode and position filled in; none when the word has no room.
  [[nodiscard]] std::optional<LevelMapBuildStep> Choose() const;

 private:
  /// The columns of a row into which the word can be pushed.
  struct InsertRange {
    int first = 0;
    int row = 0;
    int last = 0;
  };

  [[nodiscard]] LayoutMode GetWordPlaceMode() const;
  [[nodiscard]] LayoutMode LineStageMode() const;
  [[nodiscard]] LayoutMode RowOr(LayoutMode otherwise) const;
  [[nodiscard]] bool CanHorizontalInsert() const;
  [[nodiscard]] bool CanVerticalInsert() const;
  [[nodiscard]] bool HasFreeColumn() const { return maxColumn_ - minColumn_ + 1 < board_.Width(); }
  [[nodiscard]] GraphicType GetGraphic() const;

  [[nodiscard]] Slot GetHorizontalInsertPosition() const;
  [[nodiscard]] std::vector<InsertRange> GetCanHorizontalInsertPositions() const;
  [[nodiscard]] std::vector<Slot> StartsSparingFreeWords(const std::vector<InsertRange>& ranges) const;
  [[nodiscard]] std::vector<Slot> StartsCrossingWords(const std::vector<InsertRange>& ranges) const;

  [[nodiscard]] std::optional<Slot> GetVerticalInsertPosition() const;
  [[nodiscard]] std::optional<int> ColumnWithRoom(GraphicType graphic, int start, int first, int last) const;
  [[nodiscard]] int GetDivideColumn() const;
  [[nodiscard]] int ColumnClosestInHeight(int first, int last) const;

  const Chessboard& board_;
  BuildStage stage_;
  GraphicType graphic_;
  int length_;
  int minColumn_;
  int maxColumn_;
  int balance_ = 0;  ///< unbroken vertical words less unbroken horizontal ones
  bool mustCross_ = false;
  const LevelMapBuilder_Word* rowToCross_ = nullptr;
};

}  // namespace zg
