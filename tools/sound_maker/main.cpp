// Synthesises the game's sounds and music from their recipes.

#include <iostream>

#include "recipe.h"
#include "synth.h"
#include "wav_file.h"

// Turns recipe files into WAV files, one per sound and named after it. All recipes are read before
// the first is rendered, so a malformed line ends the run before any WAV is written.
int main(int argc, char** argv) {
  if (argc < 3) {
    std::cerr << "usage: sound_maker OUTPUT_FOLDER RECIPE_FILE...\n";
    return 2;
  }
  try {
    const std::filesystem::path folder = argv[1];
    std::filesystem::create_directories(folder);
    for (const zg::sound::Recipe& recipe : zg::sound::ReadRecipes({argv + 2, argv + argc})) {
      zg::sound::WriteWav(folder / (recipe.name + ".wav"), zg::sound::Render(recipe));
    }
  } catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
  }
  return 0;
}
