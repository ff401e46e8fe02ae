#include "grade.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "game/data/map/map_cell_data.h"

namespace zg {
namespace {

// clang-format off
constexpr std::array<Grade, 14> kGrades{{
    // words, longest, tiles, answerNum, freeNum, reverseRate, freeReverseRate
    { 2,  6, 10, 3, 0,  0,  0},
    { 3,  6, 15, 3, 0,  0,  0},
    { 4,  6, 20, 3, 0,  0,  0},
    { 5,  7, 26, 2, 1, 10,  0},
    { 6,  8, 33, 2, 2, 20,  0},
    { 7,  8, 40, 2, 2, 20,  0},
    { 8,  9, 47, 2, 2, 25,  0},
    { 9, 10, 54, 2, 2, 25, 51},
    {10, 10, 61, 2, 2, 30, 51},
    {11, 11, 68, 2, 3, 35, 34},
    {12, 11, 75, 2, 3, 40, 34},
    {13, 12, 82, 1, 3, 45, 34},
    {14, 13, 88, 1, 3, 50, 67},
    {15, 13, 94, 1, 3, 55, 67},
}};
// clang-format on

constexpr int kMinColumns = 5;

/// From each of these levels on, the usual level has one more word than `kFirstUsualWordCount`.
constexpr std::array kStepLevels{41, 71, 111, 171, 251, 351, 501, 701, 901};
/// From each of these levels on, the answers may be longer and more of them read backwards. The board takes no more
/// than 100 tiles, so the last levels grow harder by this more than by the number of their answers.
constexpr std::array kLateStepLevels{801, 901};
constexpr int kLateTiles = 6;
constexpr int kLateReverseRate = 5;
constexpr int kMostTiles = 100;
constexpr int kFirstUsualWordCount = 5;
constexpr std::array kChapterWave{-1, 0, 0, 1, -2, 0, 1, -1, 0, 1};

}  // namespace

Grade Grade::ForWordCount(int wordCount) { return kGrades.at(wordCount - kGrades.front().wordCount); }

Grade Grade::ForMainLevel(int levelNumber) {
  const auto steps = std::ranges::count_if(kStepLevels, [&](int first) { return levelNumber >= first; });
  const int wordCount =
      kFirstUsualWordCount + static_cast<int>(steps) + kChapterWave.at((levelNumber - 1) % kChapterWave.size());
  Grade grade = ForWordCount(std::max(wordCount, kFirstUsualWordCount - 1));
  const auto lateSteps =
      static_cast<int>(std::ranges::count_if(kLateStepLevels, [&](int first) { return levelNumber >= first; }));
  grade.maxTiles = std::min(grade.maxTiles + lateSteps * kLateTiles, kMostTiles);
  grade.reverseRate += lateSteps * kLateReverseRate;
  grade.freeReverseRate = std::min(grade.freeReverseRate + lateSteps * kLateReverseRate, 100);
  return grade;
}

MapPlan Grade::Plan(const QStringList& words) const {
  // A little wider than square, which also leaves the shuffle room to work.
  const auto tiles = static_cast<double>(words.join(QString()).size());
  const int columns = std::clamp(static_cast<int>(std::ceil(std::sqrt(tiles) + 0.75)), kMinColumns, kGridColumns);

  MapPlan plan{.allWords = words,
               .maxCols = columns,
               .answerNum = answerNum,
               .freeNum = freeNum,
               .reverseRate = reverseRate,
               .freeReverseRate = freeReverseRate};
  // The generator always reverses the first word unless it is barred, which is too much for the gentle grades.
  constexpr int kWordsForReversedFirst = 7;
  if (wordCount < kWordsForReversedFirst) plan.wordsReverseInfo = {1};
  return plan;
}

}  // namespace zg
