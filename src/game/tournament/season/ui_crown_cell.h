#pragma once

#include "engine/scene/component.h"
#include "engine/widgets/widgets.h"
#include "game/data/config/tournament_tables.h"

namespace zg {

class UICrownScrollView;

/// One cell of the crown list: the crown of one level, its look following its place across the view. When it
/// crosses the middle it announces its level.
///
///     Item { UICrownCell { animator: look; crownIcon: holder }
///            Item { id: holder }
///            Animator { id: look; Clip { name: "scroll"; length: 1; Track { property: "scale"; values: [...] } } } }
class UICrownCell : public Component {
  Q_OBJECT
  ZG_OPTIONAL_PART(Node, animator)  ///< Its state "scroll" runs from the left edge (0) to the right edge (1).
  ZG_PART(Node, crownIcon)          ///< Holds the crown.

 public:
  static constexpr auto kScrollState = "scroll";
  static constexpr auto kCrownName = "Crown";
  /// The template of the crown that every cell keeps one of.
  static constexpr auto kCommonCrownRoot = "UI/Seasons/CommonCrown/Crown/";

  /// The index of the cell announced last as centred; shared by every cell.
  static inline int lastTriger = -1;

  /// Shows the crown of a row, in the art of the list's season.
  void OnUpdateContent(const CrownConfig& row);
  /// `position` runs from 0 at the view's left edge to 1 at its right edge, 0.5 in the middle.
  void UpdatePosition(float position);

  /// Set by the list before it fills the cell.
  int Index = -1;
  const UICrownScrollView* Context = nullptr;

 private:
  void OnEnable() override { ShowPosition(); }
  void ShowPosition() const;

  float lastPosition = 0;
  float currentPosition = 0;
};

}  // namespace zg
