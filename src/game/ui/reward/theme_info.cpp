#include "game/ui/reward/theme_info.h"

#include "game/core/local_language.h"
#include "game/home/themes/theme_manager.h"

namespace zg {

ThemeInfo::ThemeInfo(const ThemeConfig& config)
    : themeID(config.Id),
      themeName(LocalLanguage::Item(config.ThemeName)),
      themeIcon(ThemeManager::Instance().GetThemeIcon(config.MapIcon)) {}

}  // namespace zg
