#pragma once

#include <functional>
#include <map>
#include <vector>

#include "engine/anim/tween.h"
#include "engine/scene/component.h"
#include "engine/widgets/widgets.h"

namespace zg {

/// Shows a long list of equal cells in a ScrollView with only as many nodes as fit. With `carousel` the cells snap
/// to the middle of the view.
///
///     ScrollView {
///         RecyclingList { id: list; cell: row; cellSize: 140; spacing: 12 }
///         Item { Prototype { id: row; RankRow {} } }
///     }
class RecyclingList : public Component {
  Q_OBJECT
  ZG_PART(Node, cell)
  ZG_SETTING(float, cellSize, 120)  ///< Along the direction of scrolling.
  ZG_SETTING(float, spacing, 0)
  ZG_SETTING(int, columns, 1)
  ZG_SETTING(bool, carousel, false)

 public:
  using Fill = std::function<void(const Node& cell, int index)>;

  /// `fill` runs for each cell that comes into view, on a node that may have shown another.
  void Show(int count, Fill fill);
  /// Fills the cells in view again.
  void Refresh();

  [[nodiscard]] int Count() const { return count_; }
  /// None while that cell is out of view.
  [[nodiscard]] Node CellAt(int index) const;
  [[nodiscard]] ScrollView View() const { return node(); }

  /// The row in the middle of the view, with the fraction between two.
  [[nodiscard]] float Position() const;
  [[nodiscard]] int CurrentIndex() const;
  /// Brings a cell to the middle, as far as the list scrolls.
  void JumpTo(int index);
  Tween ScrollTo(int index, float seconds, Ease ease = Ease::OutCubic);

  Signal<int> currentChanged;
  /// After every move, for each cell in view, with its distance in rows from the middle.
  Signal<const Node&, float> cellMoved;

 private:
  void OnCreate() override;
  void LateUpdate() override;

  void Arrange();
  void Place(const Node& cellNode, int index) const;
  void Park(const Node& cellNode);
  void Snap();
  [[nodiscard]] float Pitch() const { return cellSize + spacing; }
  [[nodiscard]] float ViewLength() const;
  [[nodiscard]] float Margin() const;
  [[nodiscard]] float OffsetFor(int index) const;

  int count_ = 0;
  int current_ = -1;
  int dragStartIndex_ = 0;
  bool snapDue_ = false;
  Vec2 arrangedSize_;
  Fill fill_;
  std::map<int, Node> shown_;
  std::vector<Node> spare_;
  Tween scroll_;
};

}  // namespace zg
