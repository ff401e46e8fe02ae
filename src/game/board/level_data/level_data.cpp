/*
 * Builds a level's map from its row and reshuffles it on demand, falling back on a newly loaded
 * map when a shuffle fails.
 */
#include "game/board/level_data/level_data.h"

#include "game/analytics/bq_analy_report.h"
#include "game/board/level_data/level_map_load_utility.h"
#include "game/core/common_method.h"

namespace zg {

LevelData::LevelData(const zg::LevelConfig& row) : mapData_(LevelMapLoadUtility::LoadLevelMapData(row)) {
  if (mapData_.IsBad()) return;
  const bool isReplay = !CommonMethod::IsNewMainLevel(row.Id) && !CommonMethod::IsDailyLevel(row.Id) &&
                        !CommonMethod::IsEndlessLevel(row.Id);
  if (isReplay) ShuffleMap(0);
}

void LevelData::ShuffleMap(int shuffleCount) {
  if (mapData_.Shuffle(shuffleCount)) return;
  BQAnalyReport::PutLevelError();
  // `LevelConfig()` is the accessor, giving the current map's row, not a default-built row. The
  // old map stays if the new one is bad.
  auto fresh = LevelMapLoadUtility::LoadLevelMapData(LevelConfig());
  if (!fresh.IsBad()) mapData_ = std::move(fresh);
}

}  // namespace zg
