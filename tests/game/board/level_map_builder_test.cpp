/*
 * Checks that the builder turns a MapPlan into a playable map and records a recipe from which the
 * same map can be built again. Random plans cover the round trip and a whole game with shuffles;
 * fixed plans pin down the share of reversed words, centring and refusals. Hand-written recipes
 * then go through Replay, the same path from text to tiles.
 */
#include "game/board/map/level_map_builder.h"

#include <gmock/gmock.h>

#include "engine/base/random.h"
#include "map_fixtures.h"

namespace zg::test {
namespace {

const QString kGarden =
    "SPATEN ROSE BEET HARKE RASEN TULPE ZAUN KÜBEL AST HECKE SCHLAUCH LAUB TEICH ERDE GIESSKANNE MOOS TOR BLÜTE";

// The number of words is bounded by the width, with an upper limit of 7 for five columns, because
// the main test demands a map for each plan.
MapPlan RandomPlan() {
  MapPlan plan = PlanOf(kGarden, Random::Range(5, 11));
  Random::Shuffle(plan.allWords);
  plan.allWords.resize(Random::Range(1, 2 * plan.maxCols - 3));
  plan.answerNum = Random::Range(0, 5);
  plan.freeNum = Random::Range(0, 7);
  plan.reverseRate = Random::Range(0, 101);
  plan.freeReverseRate = Random::Range(0, 101);
  return plan;
}

// Gives nothing both when the text cannot be parsed and when its steps build no map, so callers
// see one kind of refusal.
std::optional<MapTiles> Replay(const MapPlan& plan, const QString& text) {
  const auto recipe = BuildRecipe::Parse(text);
  return recipe ? LevelMapBuilder(plan).GenerateByBuildSteps(*recipe) : std::nullopt;
}

TEST(LevelMapBuilder, EveryMapHoldsItsLettersReplaysFromItsRecipeAndCanBeFinished) {
  for (int seed = 0; seed < 400; ++seed) {
    SCOPED_TRACE(seed);
    // The seed fixes the plan, the map and the player's choices, so the seed named in a failure
    // repeats it.
    Random::Seed(seed);
    const MapPlan plan = RandomPlan();
    const LevelMapBuilder builder(plan);
    const auto built = builder.GenerateRandomMap();
    ASSERT_TRUE(built);
    EXPECT_EQ(Replay(plan, built->recipe.ToString()), built->tiles);

    // A player who takes any answer, and shuffles whenever nothing can be read.
    MapTiles map = built->tiles;
    // A round plays until nothing can be read, and must find at least one answer; the shrinking
    // list is what ends the loop. The shuffle then builds from the remaining words in the map's
    // own size.
    for (QStringList remaining = plan.allWords;;) {
      ASSERT_TRUE(IsPlayable(map, remaining));
      const QStringList left = PlayOut(LetterGrid(map), remaining, [](const auto& all) { return Random::Pick(all); });
      ASSERT_LT(left.size(), remaining.size());
      if (left.isEmpty()) break;
      remaining = left;
      const auto shuffled = builder.GenerateRandomMap(remaining, map.mapColumnCount, map.mapRowCount);
      ASSERT_TRUE(shuffled);
      map = shuffled->tiles;
    }
  }
}

// In the first row, 8 - 3 = 5 words are line words; half of them gives a share of 3, and the first
// word makes 4. In the last row the relief raises the free words from 1 to 3 and its multiplier of
// 0 removes both shares, which leaves just the first word reversed.
TEST(LevelMapBuilder, ReversesItsShareOfWordsCountedInSinglePrecision) {
  const struct {
    int words, freeNum, reverseRate, freeReverseRate;
    ShuffleRelief relief;
    int lineReversed, freeReversed;
  } cases[] = {
      {8, 3, 50, 34, {}, 4, 1},  // the first word is reversed on top of the share
      {8, 5, 0, 20, {}, 1, 0},
      {10, 0, 30, 0, {}, 4, 0},
      {8, 1, 100, 100, {.reverseMulti = 0, .addAnswerCount = 2}, 1, 0},
  };
  for (const auto& sample : cases) {
    MapPlan plan = PlanOf(kGarden, 9);
    plan.allWords.resize(sample.words);
    plan.freeNum = sample.freeNum;
    plan.reverseRate = sample.reverseRate;
    plan.freeReverseRate = sample.freeReverseRate;
    const auto steps = LevelMapBuilder(plan, sample.relief).GenerateRandomMap().value().recipe.steps;
    // Free words stand at the end of the recipe, and the plan's first word is the last step before
    // them.
    const auto firstFree = steps.end() - sample.freeNum - sample.relief.addAnswerCount;
    EXPECT_EQ(std::prev(firstFree)->wordIndex, 0);
    EXPECT_EQ(std::ranges::count_if(steps.begin(), firstFree, &LevelMapBuildStep::isReverse), sample.lineReversed);
    EXPECT_EQ(std::ranges::count_if(firstFree, steps.end(), &LevelMapBuildStep::isReverse), sample.freeReversed);
  }
}

TEST(LevelMapBuilder, AFlaggedWordIsNeverReversedAndTheFirstIsDroppedCentred) {
  MapPlan plan = PlanOf("ROSE", 8);
  plan.reverseRate = 100;
  EXPECT_EQ(RowsOf(LevelMapBuilder(plan).GenerateRandomMap().value().tiles), QStringList{"..ESOR.."});
  plan.wordsReverseInfo = {1};
  EXPECT_EQ(RowsOf(LevelMapBuilder(plan).GenerateRandomMap().value().tiles), QStringList{"..ROSE.."});
}

TEST(LevelMapBuilder, WordsThatDoNotFitGiveNoMap) {
  EXPECT_FALSE(LevelMapBuilder(PlanOf(kGarden, 3)).GenerateRandomMap());
  EXPECT_FALSE(LevelMapBuilder(PlanOf("ROSE GARTENSCHLAUCH", 10)).GenerateRandomMap());
}

TEST(BuildRecipe, ReplaysEveryModeAndCentresTheGrid) {
  const MapPlan plan = PlanOf("ROSE AST TOR EIS", 8);
  const auto map = Replay(plan, "0,0,1,0,0,0-1,1,1,1,0,1-2,0,0,2,1,0-3,1,0,3,0,2&4,1,5,0").value();
  EXPECT_EQ(RowsOf(map), QStringList({".T......", ".O.S....", ".ROIS...", ".RTESAE."}));
  EXPECT_EQ(map.mapRowCount, 11);
}

// The first move takes A from column 0 to 3 and leaves .STA. The second wants column 2, where T
// stands, so the moves end there; the third would have brought A back. Centring then gives STA.
TEST(BuildRecipe, ABlockedMoveEndsTheMovesButKeepsThoseBeforeIt) {
  EXPECT_EQ(RowsOf(Replay(PlanOf("AST", 4), "0,0,1,0,0,0&0,0,3,0-1,0,2,0-3,0,0,0").value()), QStringList{"STA."});
  EXPECT_EQ(RowsOf(Replay(PlanOf("AST", 4), "&").value()), QStringList{"AST."});
}

// A move to column 4 of a four-column map is refused outright, unlike a move onto a taken slot.
// The last text uses the largest 32-bit int, to which no word length can be added without
// overflow.
TEST(BuildRecipe, ARecipeThatGivesNoPlayableMapIsRefused) {
  for (const char* text : {"0,0,1,0,0,0", "0,0,1,0,0,0&&", "1,0,1,0,0,0&", "0,0,1,4,0,0&", "0,0,1,0,0,2&",
                           "0,0,0,2,12,0&", "0,0,1,1,3,0&", "0,0,0,3,0,9&", "0,0,1,0,0,0-&", "0,0,1,0,0,0&0,0,4,0",
                           "0,0,1,0,0,0&0,0,3,2", "0,0,0,2,2147483647,2147483647&"}) {
    EXPECT_FALSE(Replay(PlanOf("AST", 4), text)) << text;
  }
}

}  // namespace
}  // namespace zg::test
