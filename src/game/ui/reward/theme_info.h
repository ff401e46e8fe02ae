#pragma once

#include <QString>

#include "engine/scene/sprite.h"

namespace zg {

struct ThemeConfig;

/// A theme as reward lists show it.
struct ThemeInfo {
  explicit ThemeInfo(const ThemeConfig& config);

  int themeID;
  QString themeName;
  Sprite themeIcon;
};

}  // namespace zg
