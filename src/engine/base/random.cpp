/*
 * Draws from one Mersenne Twister and scales the results itself, as the standard distributions
 * differ between libraries.
 */
#include "engine/base/random.h"

#include <random>

namespace zg {
namespace {

std::mt19937_64& Source() {
  static std::mt19937_64 source(std::random_device{}());
  return source;
}

}  // namespace

void Random::Seed(std::uint64_t seed) { Source().seed(seed); }

int Random::Range(int min, int max) {
  if (max <= min) return min;
  // Widened first, as the span may exceed an int: -2000000000 to 2000000000 is 4000000000.
  const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
  return static_cast<int>(min + static_cast<std::int64_t>(Source()() % span));
}

float Random::Range(float min, float max) { return min + (max - min) * Value(); }

// Keeps 24 bits, which a float holds exactly, so the largest result is 16777215/16777216.
float Random::Value() { return static_cast<float>(Source()() >> 40) / (1 << 24); }

}  // namespace zg
