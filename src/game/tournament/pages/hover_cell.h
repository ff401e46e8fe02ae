#pragma once

#include <functional>

#include "engine/base/task.h"
#include "engine/scene/component.h"
#include "engine/widgets/widgets.h"

namespace zg {

/// Keeps one row of a scroll view's content in sight: while that row is scrolled past the top or the bottom edge, a
/// copy of it stands at that edge of the view. Qt copies no item, so the copy is a new instance of the row's
/// prototype, which `OnShow` fills like the row.
///
///     Item { id: holder                                   // the viewport: the copy stands in it
///         ScrollView { id: view; anchors.fill: parent; Column { Prototype { id: row; RankRow {} } } }
///     }
///     HoverCell { scrollView: view; viewport: holder; cellTemplate: row }
class HoverCell : public Component {
  Q_OBJECT
  ZG_PART(ScrollView, scrollView)
  ZG_PART(Node, viewport)      ///< Lies over the scroll view, with its size.
  ZG_PART(Node, cellTemplate)  ///< The prototype of the rows.

 public:
  /// The 1-based row to keep in sight; the set-up runs again.
  void SetChooseIndex(int index);
  /// Runs for the copy each time that it is placed.
  void AddShowCallback(std::function<void(const Node& cell)> callback) { OnShow = std::move(callback); }

  [[nodiscard]] int ChosenCellIndex() const { return chosenCellIndex; }
  /// The copy at the edge, or none.
  [[nodiscard]] const Node& CopyChosen() const { return copyChosen; }

 private:
  void OnStart() override;
  Task SetUp();
  void OnScroll();
  [[nodiscard]] Node RowAt(int index) const;
  void Pin(float x, float y);
  void Unpin();

  int chosenCellIndex = 1;
  Node cellParent;
  Node chosenCell;
  Node copyChosen;
  // The row's top in the viewport, from the top: above upPosY it sticks out at the top, below downPosY at the bottom.
  float upPosY = 0;
  float downPosY = 0;
  std::function<void(const Node& cell)> OnShow;
  bool listening_ = false;
  TaskHandle setUp_;
};

}  // namespace zg
