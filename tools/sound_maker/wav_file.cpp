/*
 * Builds a whole WAV file in memory, a 44-byte header and then the samples, and writes it in one
 * go.
 */
#include "wav_file.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <stdexcept>
#include <string>

namespace zg::sound {

void WriteWav(const std::filesystem::path& path, const Samples& samples) {
  constexpr int kSampleBytes = 2;
  const auto dataBytes = std::ssize(samples) * kSampleBytes;

  std::string bytes;
  const auto put = [&bytes](std::int64_t number, int size) {
    // Lowest byte first, as RIFF requires: 44100 is 0xAC44 and becomes 44 AC.
    for (int i = 0; i < size; ++i) bytes += static_cast<char>(number >> (8 * i));
  };
  bytes += "RIFF";
  // Counts what follows this field: 36 header bytes and the data.
  put(36 + dataBytes, 4);
  bytes += "WAVEfmt ";
  put(16, 4);  // The size of this chunk.
  put(1, 2);   // PCM.
  put(1, 2);   // Channels.
  put(kSampleRate, 4);
  put(std::int64_t{kSampleRate} * kSampleBytes, 4);
  put(kSampleBytes, 2);
  put(std::int64_t{kSampleBytes} * 8, 2);
  bytes += "data";
  put(dataBytes, 4);
  for (const float sample : samples) put(std::lrint(std::clamp(sample, -1.0F, 1.0F) * INT16_MAX), kSampleBytes);

  std::ofstream file(path, std::ios::binary);
  // Without the flush, a failure to write out buffered bytes could come after the check.
  if (!(file << bytes << std::flush)) throw std::runtime_error(path.string() + ": cannot be written");
}

}  // namespace zg::sound
