#pragma once

#include "game/board/view/tile_grid.h"

namespace zg {

/// A finished swipe.
struct Swipe {
  CellList cells;
  bool isHorizontal = false;
  bool isReverse = false;  ///< it ran leftward or upward
};

/// Turns the pointer into one straight run of adjacent tiles, from the pressed one towards the finger.
class SwipeSelection : public Component {
  Q_OBJECT
  ZG_PART(PointerArea, area)
  ZG_PART(Ref<TileGrid>, tiles)

 public:
  /// With the selected letters, whenever they change under the finger.
  Signal<QString> changed;
  Signal<Swipe> released;
  Signal<> dropped;

  [[nodiscard]] bool IsMouseDown() const { return !selectedList_.empty(); }
  /// In strict mode a drag counts only over the board, not over a tutorial that covers part of it.
  void EnableStrictArea(bool strict) { isStrict_ = strict; }
  void SetInputEnabled(bool enabled) const { area.SetTakesTouches(enabled); }
  /// Forgets the selection without judging it.
  void Drop();

 protected:
  void OnCreate() override;

 private:
  void OnPointerDown(const PointerEvent& event);
  void OnPointerDrag(const PointerEvent& event);
  void OnMouseDown(const Node& hit);
  void OnMouseHover(CellList line);
  void OnMouseUp();

  [[nodiscard]] CellList LineTowards(Vec2 point) const;

  CellList selectedList_;
  int curPointerId_ = 0;
  bool isStrict_ = true;
};

}  // namespace zg
