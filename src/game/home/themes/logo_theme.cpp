#include "game/home/themes/logo_theme.h"

#include "engine/anim/tween.h"
#include "engine/scene/register.h"
#include "game/core/event_dispatcher.h"
#include "game/home/themes/theme_manager.h"

namespace zg {
namespace {

Color ColorOf(const QString& text) { return Color::Parse(text).value_or(Color{1, 1, 1, 1}); }

}  // namespace

ZG_REGISTER(LogoTheme)

void LogoTheme::OnCreate() {
  EventDispatcher::AddEventListener(EventKey::E_ChangeTheme, this, [this](int themeId) { UseTheme(themeId); });
  Paint(kLetterTime);
}

// The id is that of the event; the colours are those of the theme on the screen, which a preview may have changed.
void LogoTheme::UseTheme(int /*themeId*/) { Paint(kLetterTime); }

void LogoTheme::Paint(float letterSeconds) {
  const ThemeConfig& theme = ThemeManager::Instance().CurrentUseTheme();
  for (const Node& tile : logoImage_high) tile.SetColor(ColorOf(theme.CellSelected));
  for (const Node& tile : logoImage_low) tile.SetColor(ColorOf(theme.Cell));
  for (const Label& letter : logoChar) Tween::Tint(letter, ColorOf(theme.CharColor), letterSeconds);
  for (const Label& letter : logoCharSelect) Tween::Tint(letter, ColorOf(theme.SelectCellBg), letterSeconds);
}

}  // namespace zg
