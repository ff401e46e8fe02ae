#pragma once

#include <vector>

#include "engine/scene/sprite.h"
#include "game/core/singleton.h"
#include "game/data/config/theme_tables.h"

namespace zg {

/// Knows the themes, which of them the player owns, and the one in use.
class ThemeManager : public Singleton<ThemeManager> {
 public:
  void Init();
  void TryUnlockTheme(bool isJump);
  const ThemeConfig* GetThemeConfigByID(int themeId);
  Sprite GetThemeIcon(const QString& name);
  [[nodiscard]] bool IsDailyThemeID(int themeId) const;
  [[nodiscard]] std::vector<int> GetOwnedDailyThemeIDs() const;
};

}  // namespace zg
