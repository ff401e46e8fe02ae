#pragma once

#include <cstdint>
#include <iterator>
#include <optional>
#include <utility>

namespace zg {

/// The game's one source of chance. A seed gives the same draws with every standard library.
class Random {
 public:
  static void Seed(std::uint64_t seed);

  /// From `min` up to, but without, `max`; `min` when that is empty.
  static int Range(int min, int max);
  static float Range(float min, float max);

  /// From 0 up to, but without, 1.
  static float Value();

  /// One element of a list that is not empty.
  static const auto& Pick(const auto& list) { return list[Range(0, static_cast<int>(std::size(list)))]; }

  /// The position of the entry that `draw` (from 0 up to the sum of the weights) falls in, each entry taking as many
  /// values as it weighs: one of weight 0 is never the answer. None when the draw lies past them all.
  static std::optional<int> IndexByWeight(const auto& list, auto weightOf, int draw) {
    int sum = 0;
    for (int i = 0; i < static_cast<int>(std::size(list)); ++i) {
      sum += weightOf(list[i]);
      if (draw < sum) return i;
    }
    return std::nullopt;
  }

  static void Shuffle(auto& list) {
    for (int i = static_cast<int>(std::size(list)) - 1; i > 0; --i) std::swap(list[i], list[Range(0, i + 1)]);
  }
};

}  // namespace zg
