#pragma once

#include <vector>

#include "recipe.h"

namespace zg::sound {

inline constexpr int kSampleRate = 44100;

/// Mono, from -1 to 1.
using Samples = std::vector<float>;

/// The same recipe always gives the same samples. A clip that ends begins and ends in silence; a loop has no seam.
Samples Render(const Recipe& recipe);

}  // namespace zg::sound
