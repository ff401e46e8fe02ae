#pragma once

#include <QStringList>
#include <map>
#include <optional>
#include <vector>

#include "game/board/level_data/find_times.h"
#include "game/board/level_data/hint_records.h"
#include "game/data/map/map_cell_data.h"

namespace zg {

class MapData;

/// What the player has achieved in a level, apart from the tiles.
struct LevelProgress {
  QStringList foundAnswer;  ///< in the order of finding
  FindTimes FindAnswerTimes;
  std::vector<Hint2FindWord> hint2FindWordsList;
  std::map<QString, TopWordHintInfo> topWordHintInfoList;
  int IsHint3UsedInLevel = 0;
  QStringList beeAnswers;

  bool operator==(const LevelProgress&) const = default;
};

/// The save of a level that was left in the middle.
struct NormalArchiveCache {
  static NormalArchiveCache Of(const MapData& map, LevelProgress progress);

  /// None for text that is not a save's JSON.
  static std::optional<NormalArchiveCache> Parse(const QString& text);
  [[nodiscard]] QString ToString() const;

  /// Whether it was written for this level, and the level can be finished from it.
  [[nodiscard]] bool IsValidFor(const MapData& map) const;
  /// Nothing has been found or hinted yet.
  [[nodiscard]] bool IsFreshLevel() const;
  bool operator==(const NormalArchiveCache&) const = default;

  int levelNumber = 0;
  MapTiles tiles;
  QStringList allAnswers;
  QStringList remainAnswers;
  LevelProgress progress;
};

}  // namespace zg
