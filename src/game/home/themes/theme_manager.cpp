#include "game/home/themes/theme_manager.h"

namespace zg {

// PENDING(home)
void ThemeManager::Init() {}
const ThemeConfig* ThemeManager::GetThemeConfigByID(int /*themeId*/) { return nullptr; }
Sprite ThemeManager::GetThemeIcon(const QString& /*name*/) { return {}; }

// PENDING(home)
void ThemeManager::TryUnlockTheme(bool /*isJump*/) {}

// PENDING(home)
bool ThemeManager::IsDailyThemeID(int /*themeId*/) const { return false; }
std::vector<int> ThemeManager::GetOwnedDailyThemeIDs() const { return {}; }

}  // namespace zg
