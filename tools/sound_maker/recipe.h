#pragma once

#include <string>
#include <vector>

namespace zg::sound {

struct Partial {
  double ratio = 1;  ///< To the note's frequency.
  double level = 1;
};

/// How a note sounds. Times are seconds.
struct Instrument {
  std::vector<Partial> partials;
  double noiseQ = 0;  ///< Above 0: noise, filtered around the note's frequency with this sharpness.
  double attack = 0;
  double decay = 0;    ///< Time to fall to 1/e; 0 sustains.
  double damping = 0;  ///< How much faster the higher partials fall.
  double release = 0;
};

struct Note {
  Instrument instrument;
  double start = 0;
  double hold = 0;  ///< Until the release begins.
  double hertz = 0;
  double glide = 0;  ///< Semitones, spread over `hold`.
  double gain = 1;
};

/// Everything needed to render one clip.
struct Recipe {
  std::string name;
  double peakDecibels = 0;
  double room = 0;         ///< The share of reverberation.
  double loopSeconds = 0;  ///< 0 for a clip that ends.
  std::vector<Note> notes;
};

/// Reads recipe files, whose format content/sounds/README.md describes. Throws std::runtime_error with file and line.
std::vector<Recipe> ReadRecipes(const std::vector<std::string>& paths);

}  // namespace zg::sound
