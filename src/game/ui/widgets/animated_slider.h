#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "engine/widgets/widgets.h"
#include "game/core/audio/audio_name.h"

namespace zg {

/// A progress bar that shows "3/10" and can run up to a new value. Every run takes the same time.
class AnimatedSlider : public Component {
  Q_OBJECT
  ZG_OPTIONAL_PART(Slider, slider)
  ZG_OPTIONAL_PART(Image, imageSlider)  ///< Its fill amount follows the progress.
  ZG_OPTIONAL_PART(Label, text)
  ZG_OPTIONAL_PART(Node, completedText)   ///< Replaces the text when the bar is full.
  ZG_SETTING(int, progressTextFormat, 0)  ///< A text id; by default "{0}/{1}".
  ZG_SETTING(float, animTime, 0.5F)

 public:
  void SetProgress(int current, int total);
  /// Jumps when the target lies below the bar. Does nothing while the bar is hidden.
  Task SetProgressWithAni(int target, int total, std::optional<AudioName> sound = {});
  /// Only moves upward.
  Task ChangeProgress(int target, std::optional<AudioName> sound = {});

  [[nodiscard]] int CurrentTarget() const { return targetValue_; }
  [[nodiscard]] float AnimTime() const { return animTime; }
  void SetAnimTime(float seconds) { animTime = seconds; }
  void SetFillImage(const Image& image) { imageSlider = image; }

 private:
  void UpdateProgress() const;
  void SetCompletedTextActive(bool active) const;

  int targetValue_ = 0;
  int totalValue_ = 0;
  float currentValue_ = 0;
};

}  // namespace zg
