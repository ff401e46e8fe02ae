#pragma once

#include "engine/scene/component.h"
#include "game/data/config/theme_tables.h"
#include "game/ui/i_theme.h"

namespace zg {

/// Which look a ThemeImg gives its picture.
enum class ThemeImgType {
  Gradient,
  Button,
  CloseBtnColor,
  ExtraArrowColor,
  TopSelectWordsBG,
  TopAnswer,
  ConstColorButton,  ///< Theme 1's button colours, whatever the theme.
  ConstTopAnswer,
};

/// A picture or slab in the colours of the theme in use: a gradient of the sky, the button pair, or a single colour.
class ThemeImg : public Component, public ITheme {
  Q_OBJECT
  ZG_SETTING(int, typeId, 0)

 public:
  void UpdateTheme(const ThemeConfig& theme) override;

 private:
  void OnStart() override;
  void OnDestroy() override;
  void Draw() const;

  std::optional<ThemeConfig> theme_;
};

/// Gives a graphic the colour of one column of the theme in use.
class ThemeConfigColor : public Component, public ITheme {
  Q_OBJECT
  ZG_SETTING(int, colorType, 0)  ///< A `ThemeConfigEnum` value: the column, counted from `Id` 0.

 public:
  void UpdateTheme(const ThemeConfig& theme) override;
  /// The colour text of that column; empty for a column that holds no colour.
  static QString ColumnColor(const ThemeConfig& theme, int column);

 private:
  void OnCreate() override;
  void OnDestroy() override;
};

}  // namespace zg
