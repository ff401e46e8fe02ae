#pragma once

#include <QStringList>
#include <optional>

#include "engine/scene/component.h"
#include "game/data/config/theme_tables.h"
#include "game/ui/i_theme.h"

namespace zg {

/// Gives the label that it sits on the text of a ThemeTextColorConfig row, in that row's colour for the theme in use.
class ThemeText : public Component, public ITheme {
  Q_OBJECT
  ZG_SETTING(int, describeId, 0)
  ZG_SETTING(bool, needFillText, true)

 public:
  void UpdateText(int rowId, const QStringList& params = {});
  void UpdateTheme(const ThemeConfig& theme) override;

 private:
  void OnCreate() override;

  std::optional<ThemeTextColorConfig> describe_;
  QStringList params_;
};

}  // namespace zg
