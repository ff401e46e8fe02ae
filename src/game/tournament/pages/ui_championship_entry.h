#pragma once

namespace zg {

/// What the tournament's entry button on the home page and the level-complete panel shows and does.
class UIChampionshipEntry {
 public:
  /// While the tournament runs and may show; after its end until its delay is over, while its award waits or was
  /// claimed.
  static bool IsShown();
  /// A player in a room sees the rank page; one not yet in is invited to play.
  static void OnClickEntry();
};

}  // namespace zg
