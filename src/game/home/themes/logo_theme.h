#pragma once

#include "engine/scene/component.h"
#include "engine/widgets/widgets.h"

namespace zg {

/// Colours the game's logo of letter tiles after the theme in use: the tiles at once, the letters in a short tween.
class LogoTheme : public Component {
  Q_OBJECT
  ZG_OPTIONAL_PART(Node, animator)
  ZG_PARTS(Node, logoImage_high)   ///< Tiles drawn as selected.
  ZG_PARTS(Node, logoImage_low)    ///< Plain letter tiles.
  ZG_PARTS(Label, logoChar)        ///< The letters on plain tiles.
  ZG_PARTS(Label, logoCharSelect)  ///< The letters on selected tiles.

 public:
  static constexpr auto LOGO_PATH = "UI/Common/Logo";
  static constexpr auto LOGO_PATH_DE = "UI/Common/Logo_DE";
  static constexpr float kLetterTime = 0.3F;

  void UseTheme(int themeId);

 private:
  void OnCreate() override;
  void Paint(float letterSeconds);
};

}  // namespace zg
