#pragma once

#include "engine/scene/component.h"
#include "engine/widgets/widgets.h"
#include "game/core/launch/launch_screen_style.h"

namespace zg {

/// The splash with its progress bar. When the bar is full it removes itself, with the panels under it.
class LaunchScreen : public Component {
  Q_OBJECT
  ZG_PARTS(Ref<LaunchScreenStyle>, styles)  ///< The first that applies wins.
  ZG_PART(Image, background)
  ZG_PART(Image, logo)  ///< The ornament on the game's name.
  ZG_PART(Slider, slider)
  ZG_SETTING(float, sliderIncreaseSpeed, 1)

 public:
  /// The bar glides towards its target, and never backwards.
  void SetTargetProgress(float progress) { targetProgress_ = progress; }
  void AddTargetProgress(float delta) { targetProgress_ += delta; }

 private:
  void OnCreate() override;
  void Update() override;

  float currentProgress_ = 0;
  float targetProgress_ = 0;
};

}  // namespace zg
