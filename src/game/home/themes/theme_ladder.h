#pragma once

#include <vector>

#include "game/data/config/theme_tables.h"

namespace zg {

/// The way from one normal theme to the next, in levels.
struct ThemeProgress {
  int current = 0;
  int max = 0;
  bool collected = false;

  bool operator==(const ThemeProgress&) const = default;
};

/// The normal themes, in the order in which main levels unlock them.
class ThemeLadder {
 public:
  /// A theme with its neighbours. Each may be null.
  struct Step {
    const ThemeConfig* theme = nullptr;
    const ThemeConfig* previous = nullptr;
    const ThemeConfig* next = nullptr;
  };

  ThemeLadder() = default;
  explicit ThemeLadder(std::vector<ThemeConfig> themes);

  [[nodiscard]] const std::vector<ThemeConfig>& Themes() const { return themes_; }
  /// The theme in force at that level: the last one unlocked below it, or else the very first.
  [[nodiscard]] Step At(int levelId) const;

 private:
  std::vector<ThemeConfig> themes_;
};

}  // namespace zg
