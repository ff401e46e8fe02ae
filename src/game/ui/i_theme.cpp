#include "game/ui/i_theme.h"

#include "game/home/themes/theme_manager.h"

namespace zg {

ITheme::~ITheme() {
  if (ThemeManager* themes = ThemeManager::Existing()) themes->UnRegisterTheme(this);
}

}  // namespace zg
