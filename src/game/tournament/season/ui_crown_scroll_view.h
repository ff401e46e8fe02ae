#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/scene/component.h"
#include "engine/widgets/recycling_list.h"
#include "game/data/config/tournament_tables.h"
#include "game/data/records/tournament_season_data.h"

namespace zg {

/// The sideways list of every crown level of a season, one `UICrownCell` a level, its middle cell the chosen one.
/// Left alone for a moment, it glides back to the player's own crown. Sits on a horizontal ScrollView beside its
/// RecyclingList, whose cell prototype carries the UICrownCell:
///
///     ScrollView { horizontal: true
///         RecyclingList { id: list; cell: crownCell; cellSize: 260; carousel: true }
///         UICrownScrollView { list: list; particle: glow }
///     }
class UICrownScrollView : public Component {
  Q_OBJECT
  ZG_PART(Ref<RecyclingList>, list)
  ZG_OPTIONAL_PART(Node, particle)  ///< The highlight behind the middle cell, with the bools "on" and "off".
  ZG_SETTING(float, returnDelay, 1.5F)
  ZG_SETTING(float, returnTime, 1.5F)

 public:
  /// Fills the list, one cell a row.
  void UpdateData(std::vector<CrownConfig> rows);
  void JumpTo(int index);
  Tween ScrollTo(int index, float seconds);
  /// Draws the cells again, for another season.
  void Refresh();
  [[nodiscard]] float Position() const;
  [[nodiscard]] int CurSelected() const { return curSelected; }
  /// The prototype of a cell.
  [[nodiscard]] Node CellTemplate() const { return Node(list->property("cell").value<QObject*>()); }

  /// The pointer on the list. A drag turns the highlight off until the pointer is lifted.
  void OnPointerDown() {}
  void OnPointerUp(int touchCount);
  void OnDrag();

  /// While set, an animation drives the list and the list neither glides back nor lights up.
  bool Lock = false;
  /// The season whose crowns the cells show; the list glides back to its crown level.
  std::optional<TournamentSeasonData> SeasonData;
  /// Every change of position, in cells from the first.
  std::function<void(float position)> Listner;

 private:
  void OnCreate() override;
  void Update() override;
  void FillCell(const Node& cell, int index) const;
  /// Hands a cell its place across the view.
  void MoveCell(const Node& cell, float distance) const;
  void UpdatePosition(float position);
  void OnSelectedChanged(int index);
  void ShowHighlight() const;

  std::vector<CrownConfig> rows_;
  int curSelected = -1;
  int frame = 0;      ///< Changes of position in this frame.
  int lastFrame = 0;  ///< Those of the frame before, for the comparison.
  bool isStopMoving = true;
  float delay = 1.5F;
  bool isDrag = false;
};

}  // namespace zg
