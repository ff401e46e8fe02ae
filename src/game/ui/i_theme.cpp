/*
 * Unregisters the object on destruction, unless there is no registry.
 */
#include "game/ui/i_theme.h"

#include "game/ui/theme_registry.h"

namespace zg {

ITheme::~ITheme() {
  if (ThemeRegistry* themes = ThemeRegistry::Existing()) themes->UnRegister(this);
}

}  // namespace zg
