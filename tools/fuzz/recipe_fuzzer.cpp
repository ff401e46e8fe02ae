// Level recipes and the records that endless mode keeps, as they come from downloaded tables and saved strings.
#include "fuzz/fuzz_input.h"
#include "game/board/endless/levels_pool.h"
#include "game/board/map/build_recipe.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const zg::fuzz::Input input(data, size);
  const QStringList parts = input.Parts(3);
  if (const auto recipe = zg::BuildRecipe::Parse(parts[0])) {
    // What the game writes down it must read back the same, or a level would be built anew on the next device.
    const auto again = zg::BuildRecipe::Parse(recipe->ToString());
    if (!again || again->steps != recipe->steps || again->moves != recipe->moves) zg::fuzz::Fail("recipe round trip");
  }
  (void)zg::LevelsWithSameThemeDifficulty::Parse(7, parts[0]);
  const auto history = zg::EndlessHistory::Parse(parts[1], parts[2]);
  if (zg::EndlessHistory::Parse(history.ThemesText(), history.LevelsText()) != history) {
    zg::fuzz::Fail("endless history round trip");
  }
  return 0;
}
