/*
 * Holds a grid together with the answers still to be found in it. The constructor replays or
 * generates the grid, `Shuffle` rebuilds it from `remainAnswers`, and `ApplyArchieve` takes over
 * both from a save without checking them, so `IsValidFor` has to come first.
 */
#include "game/board/level_data/map_data.h"

#include "game/board/level_data/normal_archive_cache.h"
#include "game/board/map/level_map_builder.h"

namespace zg {

MapData::MapData(const LevelConfig& row, const QString& recipeText) : levelConfigInfo_(row) {
  remainAnswers = AllAnswers();
  const LevelMapBuilder builder(levelConfigInfo_.plan);
  const auto recipe = recipeText.isEmpty() ? std::nullopt : BuildRecipe::Parse(recipeText);
  // A recipe that parses but cannot be replayed also leads to the random grid. Only a replay marks
  // the size as fixed.
  if (const auto replayed = recipe ? builder.GenerateByBuildSteps(*recipe) : std::nullopt) {
    SetTiles(*replayed);
    fromRecipe_ = true;
  } else if (const auto generated = builder.GenerateRandomMap()) {
    SetTiles(generated->tiles);
  }
}

bool MapData::Shuffle(int shuffleCount) {
  const LevelMapBuilder builder(levelConfigInfo_.plan, levelConfigInfo_.ReliefOfShuffle(shuffleCount));
  const auto shuffled = builder.GenerateRandomMap(remainAnswers, mapColumnCount, mapRowCount);
  if (shuffled) SetTiles(shuffled->tiles);
  return shuffled.has_value();
}

void MapData::ApplyArchieve(const NormalArchiveCache& save) {
  SetTiles(save.tiles);
  remainAnswers = save.remainAnswers;
}

QString MapData::GameStep() const {
  return AllAnswers().size() - remainAnswers.size() < Config().FreeNum ? "Free" : "Line";
}

}  // namespace zg
