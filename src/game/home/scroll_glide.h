#pragma once

#include "engine/widgets/widgets.h"

namespace zg {

/// Moves a scroll view to a normalised position in a fixed number of frames, so that every move takes as long.
class ScrollGlide {
 public:
  static constexpr int kFrames = 15;

  void Start(const ScrollView& view, float target);
  void Stop();
  /// One frame's step; ends the move on arrival.
  void Step(const ScrollView& view);
  [[nodiscard]] bool IsMoving() const { return moving_; }

 private:
  float target_ = 0;
  float speed_ = 0;
  bool moving_ = false;
};

}  // namespace zg
