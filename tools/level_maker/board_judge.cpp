#include "board_judge.h"

#include <algorithm>
#include <cstdlib>
#include <map>

#include "engine/base/random.h"
#include "topic.h"

namespace zg {
namespace {

constexpr int kCandidates = 80;
constexpr int kPlayOuts = 24;
constexpr int kShuffleTrials = 3;
constexpr int kHiddenWordCost = 4;

/// Low for a compact heap. Towers, pits and tiles that shrink to fit a tall board count against it.
int Raggedness(const MapTiles& tiles) {
  std::vector<int> heights(tiles.mapColumnCount);
  for (const MapCellData& cell : tiles.cellsData) ++heights[cell.column];
  std::erase(heights, 0);
  int raggedness = 3 * tiles.mapRowCount + std::ranges::max(heights);
  for (std::size_t i = 1; i < heights.size(); ++i) raggedness += std::abs(heights[i] - heights[i - 1]);
  return raggedness;
}

/// In a level without reversals, which is meant for beginners, every word that cannot be read at once counts too.
int Cost(const MapPlan& plan, const MapTiles& tiles) {
  if (plan.reverseRate > 0) return Raggedness(tiles);
  const auto hidden = plan.allWords.size() - std::ssize(LetterGrid(tiles).Readable(plan.allWords));
  return Raggedness(tiles) + kHiddenWordCost * static_cast<int>(hidden);
}

/// A shuffle that finds no room restarts the level, and a level that is played again starts with one.
bool CanBeShuffled(const MapPlan& plan, const MapTiles& tiles) {
  const LevelMapBuilder builder(plan);
  for (int trial = 0; trial < kShuffleTrials; ++trial) {
    if (!builder.GenerateRandomMap(plan.allWords, tiles.mapColumnCount, tiles.mapRowCount)) return false;
  }
  return true;
}

}  // namespace

BoardJudge::BoardJudge(QSet<QString> familiarWords, QStringList unwantedWords)
    : familiarWords_(std::move(familiarWords)), unwantedWords_(std::move(unwantedWords)) {}

MapPlan BoardJudge::Guarded(MapPlan plan) const {
  // It becomes the first word, the only one whose flag the level files hold.
  for (qsizetype i = 0; i < plan.allWords.size(); ++i) {
    const QString backwards = Backwards(plan.allWords[i]);
    if (std::ranges::any_of(unwantedWords_, [&](const QString& word) { return backwards.contains(word); })) {
      plan.allWords.move(i, 0);
      plan.wordsReverseInfo = {1};
    }
  }
  return plan;
}

std::optional<BuildRecipe> BoardJudge::BestBoard(const MapPlan& plan, int extraWords) const {
  const LevelMapBuilder builder(plan);
  std::multimap<int, BuiltMap> candidates;
  for (int i = 0; i < kCandidates; ++i) {
    auto built = builder.GenerateRandomMap();
    if (!built) return std::nullopt;
    const int cost = Cost(plan, built->tiles);
    candidates.emplace(cost, std::move(*built));
  }
  candidates.erase(std::next(candidates.begin(), kCandidates / 2), candidates.end());

  for (const auto& [cost, built] : candidates) {
    const LetterGrid grid(built.tiles);
    if (extraWords > 0 && CountExtraWords(grid, plan.allWords) < extraWords) continue;
    if (PlaysCleanly(grid, plan.allWords) && CanBeShuffled(plan, built.tiles)) return built.recipe;
  }
  return std::nullopt;
}

int BoardJudge::CountExtraWords(const LetterGrid& grid, const QStringList& answers) const {
  const auto isFamiliar = [this](const QString& word) { return familiarWords_.contains(word); };
  return static_cast<int>(grid.WordsAcrossAnswers(answers, isFamiliar).size());
}

/// Plays the board in the plainest order and in many random ones. None may get stuck or show an unwanted word.
bool BoardJudge::PlaysCleanly(const LetterGrid& grid, const QStringList& answers) const {
  for (int playOut = 0; playOut < kPlayOuts; ++playOut) {
    LetterGrid board = grid;
    for (QStringList remaining = answers; !remaining.isEmpty();) {
      const auto readable = board.Readable(remaining);
      if (readable.empty() || !std::ranges::all_of(board.Readable(unwantedWords_), &WordAnswer::IsReverse))
        return false;
      const WordAnswer& answer = playOut == 0 ? readable.front() : Random::Pick(readable);
      board.Erase(answer.Slots());
      board.RemoveEmptyColumn();
      remaining.removeOne(answer.Answer);
    }
  }
  return true;
}

}  // namespace zg
