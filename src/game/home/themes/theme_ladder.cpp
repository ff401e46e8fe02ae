/*
 * Sorts the normal themes by unlock level, ties by id, and finds a level's place among them with
 * both neighbours.
 */
#include "game/home/themes/theme_ladder.h"

#include <algorithm>

namespace zg {

ThemeLadder::ThemeLadder(std::vector<ThemeConfig> themes) : themes_(std::move(themes)) {
  std::ranges::sort(themes_, {}, [](const ThemeConfig& theme) { return std::pair(theme.UnlockLevel, theme.Id); });
}

ThemeLadder::Step ThemeLadder::At(int levelId) const {
  if (themes_.empty()) return {};
  // With unlock levels 0, 20 and 50, level 20 still gives the first theme and 21 the second.
  std::size_t index = 0;
  while (index + 1 < themes_.size() && themes_[index + 1].UnlockLevel < levelId) ++index;
  return {.theme = &themes_[index],
          .previous = index > 0 ? &themes_[index - 1] : nullptr,
          .next = index + 1 < themes_.size() ? &themes_[index + 1] : nullptr};
}

}  // namespace zg
