#pragma once

#include <QString>

#include "engine/scene/sprite.h"

namespace zg {

struct ThemeConfig;

/// A theme as reward lists show it.
struct ThemeInfo {
  explicit ThemeInfo(const ThemeConfig& config);

  /// The small picture of a theme, by its `ThemeConfig::MapIcon`.
  [[nodiscard]] static Sprite MapIcon(const QString& name);

  int themeID;
  QString themeName;
  Sprite themeIcon;
};

}  // namespace zg
