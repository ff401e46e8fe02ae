/*
 * Turns a theme's config row into display data by resolving its name through LocalLanguage and
 * loading its picture from the map icon folder.
 */
#include "game/ui/reward/theme_info.h"

#include "game/core/local_language.h"
#include "game/data/config/theme_tables.h"

namespace zg {
namespace {

constexpr auto kMapIconPath = "UI/Theme/MapBg/";

}  // namespace

ThemeInfo::ThemeInfo(const ThemeConfig& config)
    : themeID(config.Id), themeName(LocalLanguage::Item(config.ThemeName)), themeIcon(MapIcon(config.MapIcon)) {}

Sprite ThemeInfo::MapIcon(const QString& name) { return Sprite::Load(kMapIconPath + name); }

}  // namespace zg
