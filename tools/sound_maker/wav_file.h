#pragma once

#include <filesystem>

#include "synth.h"

namespace zg::sound {

/// Writes 16-bit mono PCM. Throws std::runtime_error when that fails.
void WriteWav(const std::filesystem::path& path, const Samples& samples);

}  // namespace zg::sound
