#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/scene/component.h"
#include "engine/widgets/recycling_list.h"
#include "game/data/config/tournament_tables.h"
#include "game/data/records/tournament_season_data.h"

namespace zg {

/// The sideways list of every crown level of a season, one cell a level, its middle cell the chosen one. Left alone
/// for a moment, it glides back to the player's own crown. Sits on a horizontal ScrollView beside its
/// RecyclingList, whose cell holds a "Crown" item for the crown:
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
  static constexpr auto kCrownHolder = "Crown";

  /// Fills the list, one cell a row.
  void UpdateData(std::vector<CrownConfig> rows);
  void JumpTo(int index);
  Tween ScrollTo(int index, float seconds);
  /// Draws the cells again, for another season.
  void Refresh();
  [[nodiscard]] float Position() const;
  [[nodiscard]] int CurSelected() const { return curSelected_; }

  /// While set, an animation drives the list and the list neither glides back nor lights up.
  bool Lock = false;
  /// The season whose crowns the cells show; the list glides back to its crown level.
  std::optional<TournamentSeasonData> SeasonData;
  /// Every change of position, in cells from the first.
  std::function<void(float position)> Listner;

  /// The index of the cell last announced as centred; shared by every list.
  static inline int lastTriger = -1;

 private:
  void OnCreate() override;
  void Update() override;
  void FillCell(const Node& cell, int index) const;
  static void PlaceCell(const Node& cell, float distance);
  void OnSelectedChanged(int index);

  std::vector<CrownConfig> rows_;
  int curSelected_ = -1;
  float lastOffset_ = -1;
  float delay_ = 1.5F;
  bool isDrag_ = false;
};

}  // namespace zg
