#pragma once

#include <functional>

namespace zg {

/// Whether the frame loop must come back at the full frame rate, or may rest until the next beat (anim/beat.h).
///
/// The loop runs at the full rate while tweens, clips or QML's animations run, and while the frames change what is
/// drawn; it finds those itself. Anything else that starts to move, or that happens between frames, asks here.
class FrameDemand {
 public:
  /// The next frame is wanted at the full rate: something has started, or moves a frame at a time. Between frames
  /// it also wakes a resting loop at once, as a press or a reply that came in must be answered.
  static void Ask();
  /// For the frame loop: whether anything asked since the last call.
  static bool Take();
  /// For the frame loop: what wakes it between frames.
  static void SetWaker(std::function<void()> wake);
};

}  // namespace zg
