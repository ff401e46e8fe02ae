/*
 * Builds a map by pushing the words of a level one after another into a Chessboard, at random or
 * by replaying a recipe. The random way draws an order with reversals, asks a PlacementChooser for
 * each step and starts over when a word does not fit. The steps of a board that worked become its
 * recipe, which GenerateByBuildSteps can replay and check with IsPlayable.
 */
#include "game/board/map/level_map_builder.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "engine/base/random.h"
#include "game/board/map/letter_grid.h"
#include "game/board/map/placement_chooser.h"
#include "game/core/log.h"

namespace zg {
namespace {

constexpr int ReleaseStageWordsCount = 2;
constexpr int kAttempts = 301;

/// A new map is as low as its tiles allow.
void FitHeight(MapTiles& tiles) {
  // With 6 columns the map starts at 9 rows, and a tile in row 10 raises it to 11.
  tiles.mapRowCount = tiles.mapColumnCount + LevelMapBuilder::RowColumnMaxDifference;
  for (const MapCellData& cell : tiles.cellsData) tiles.mapRowCount = std::max(tiles.mapRowCount, cell.row + 1);
}

MapTiles TilesOf(const Chessboard& board) { return {board.Width(), board.Height(), board.CentredCells()}; }

}  // namespace

LevelMapBuilder::LevelMapBuilder(MapPlan plan, ShuffleRelief relief) : plan_(std::move(plan)) {
  // Missing entries become 0, which allows a reversal, and each word index can then be looked up.
  plan_.wordsReverseInfo.resize(WordsCount());
  // The levels are tuned to single precision, in which 20 % of 5 words is just under one.
  const auto share = [&](int words, int percent) {
    const float rate = static_cast<float>(percent) * 0.01F * static_cast<float>(relief.reverseMulti);
    return static_cast<float>(words) * rate;
  };
  const int freeNum = plan_.freeNum + relief.addAnswerCount;
  // Rounded up here but down for the free words. Without relief, 10 words with freeNum 3 and a
  // reverseRate of 30 turn 2.1 into 3 reversals, while a freeReverseRate of 50 turns 1.5 into 1.
  lineStageReverseWordCount_ = static_cast<int>(std::ceil(share(WordsCount() - freeNum, plan_.reverseRate)));
  freeStageReverseWordCount_ = static_cast<int>(std::floor(share(freeNum, plan_.freeReverseRate)));
  freeStageBeginWordCount_ = std::clamp(WordsCount() - freeNum, 0, WordsCount());
}

std::optional<BuiltMap> LevelMapBuilder::GenerateRandomMap() const {
  auto built = GenerateRandomMap(plan_.allWords, plan_.maxCols, kGridRows);
  if (built) FitHeight(built->tiles);
  return built;
}

std::optional<BuiltMap> LevelMapBuilder::GenerateRandomMap(const QStringList& remainWords, int width,
                                                           int height) const {
  for (int attempt = 0; attempt < kAttempts && !remainWords.isEmpty(); ++attempt) {
    // A failed placement leaves a board of no further use, so each attempt begins with an empty
    // one.
    Chessboard board(width, height);
    if (!PlaceWords(board, remainWords)) continue;
    BuiltMap built{TilesOf(board)};
    for (const auto& word : board.PlacedWords()) built.recipe.steps.push_back(word.step);
    return built;
  }
  Log::Error(Format("列数限制太小，无法生成Map: {0}", plan_.levelNumber));
  return std::nullopt;
}

/// From longer to shorter words with some neighbours swapped, and the level's first word last in the line stage.
std::vector<LevelMapBuilder::Turn> LevelMapBuilder::DrawSequence() const {
  if (plan_.allWords.isEmpty()) return {};
  std::vector<int> byLength(WordsCount() - 1);
  std::iota(byLength.begin(), byLength.end(), 1);
  std::ranges::sort(byLength, {}, [&](int index) { return std::pair(plan_.allWords[index].size(), index); });

  std::vector<Turn> sequence;
  while (!byLength.empty()) {
    // Picks the longest or second longest word left: of lengths 3, 4, 5 and 6, first 6 or 5. With
    // one word left, an offset of 2 would lie before the beginning.
    const auto picked = byLength.end() - (byLength.size() > 1 ? Random::Range(1, 3) : 1);
    sequence.push_back({*picked});
    byLength.erase(picked);
  }
  // With 10 words and a free stage from position 7, word 0 goes to position 6. It is reversed
  // unless its entry is 1, on top of the counts drawn below, because DrawReversals passes over it.
  sequence.insert(sequence.begin() + std::max(0, freeStageBeginWordCount_ - 1), {0, plan_.wordsReverseInfo[0] != 1});

  DrawReversals(sequence, 0, freeStageBeginWordCount_, lineStageReverseWordCount_);
  DrawReversals(sequence, freeStageBeginWordCount_, WordsCount(), freeStageReverseWordCount_);
  return sequence;
}

void LevelMapBuilder::DrawReversals(std::vector<Turn>& sequence, int begin, int end, int count) const {
  std::vector<int> candidates;
  for (int position = begin; position < end; ++position) {
    const int wordIndex = sequence[position].wordIndex;
    if (wordIndex != 0 && plan_.wordsReverseInfo[wordIndex] != 1) candidates.push_back(position);
  }
  Random::Shuffle(candidates);
  // A count above the number of candidates reverses them all, and one of 0 or less reverses none.
  for (int i = 0; i < count && i < std::ssize(candidates); ++i) sequence[candidates[i]].isReverse = true;
}

bool LevelMapBuilder::PlaceWords(Chessboard& board, QStringList remainWords) const {
  const auto graphic = static_cast<GraphicType>(Random::Range(0, static_cast<int>(GraphicType::Max)));
  const auto sequence = DrawSequence();
  for (int position = 0; position < WordsCount(); ++position) {
    const auto [wordIndex, isReverse] = sequence[position];
    const QString& word = plan_.allWords[wordIndex];
    // Words found before a shuffle count as placed.
    const auto wordsDone = WordsCount() - remainWords.size();
    if (!remainWords.removeOne(word)) continue;

    // The current word is not yet counted in wordsDone. A shuffle with 4 of 10 words left starts
    // at 6 and so skips the release stage.
    BuildStage stage = wordsDone >= ReleaseStageWordsCount ? BuildStage::Line : BuildStage::Release;
    if (wordsDone >= freeStageBeginWordCount_) stage = BuildStage::Free;
    auto step = PlacementChooser(board, stage, graphic, plan_.answerNum, static_cast<int>(word.size())).Choose();
    if (!step) return false;
    step->wordIndex = wordIndex;
    step->isReverse = isReverse;

    using enum LevelMapBuilder_WordStatus;
    // The status goes by the place in the sequence, the stage by the number of words done; in a
    // new map the two are equal.
    if (!board.PlaceWord(*step, word, position < freeStageBeginWordCount_ ? Continuous : InFreeStage)) return false;
  }
  // Words left over here are not among the level's own.
  return remainWords.isEmpty();
}

bool LevelMapBuilder::ParseSteps(Chessboard& board, const std::vector<LevelMapBuildStep>& steps) const {
  return std::ranges::all_of(steps, [&](const LevelMapBuildStep& step) {
    return step.wordIndex >= 0 && step.wordIndex < WordsCount() &&
           board.PlaceWord(step, plan_.allWords[step.wordIndex], LevelMapBuilder_WordStatus::InFreeStage);
  });
}

std::optional<MapTiles> LevelMapBuilder::GenerateByBuildSteps(const BuildRecipe& recipe) const {
  Chessboard board(plan_.maxCols, kGridRows);
  if (ParseSteps(board, recipe.steps) && board.ManualMove(recipe.moves)) {
    MapTiles tiles = TilesOf(board);
    FitHeight(tiles);
    // Steps that leave out or repeat a word may still fit the board; the comparison of letters
    // then turns them down.
    if (IsPlayable(tiles, plan_.allWords)) return tiles;
  }
  Log::Error(Format("The recipe does not fit level {0}: {1}", plan_.levelNumber, recipe.ToString()));
  return std::nullopt;
}

}  // namespace zg
