#pragma once

#include <optional>

#include "game/board/level_data/normal_archive_cache.h"

namespace zg {

/// Keeps two mid-level saves: one for daily puzzles and one for all other levels. The level being played decides.
class ArchiveUtility {
 public:
  static void SaveArchiveMapData(const MapData& map, const LevelProgress& progress);

  /// The valid save of this level. When there is none the level starts afresh: its map is saved in place of whatever
  /// was there, and the player's extra words are cleared.
  static std::optional<NormalArchiveCache> GetArchiveMapData(const MapData& map);

  static void ClearNormalArchive();
  static void ClearDailyArchive();
  static void ClearCurrentArchive();
};

}  // namespace zg
