#pragma once

#include <random>

#include "engine/scene/component.h"

namespace zg {

/// Lets a decoration wander inside a box around its place: a short flight in a straight line, a pause, and a new
/// flight, each with steps drawn afresh. At the box's edges it turns back.
class ButterFly : public Component {
  Q_OBJECT

 public:
  static constexpr float maxPos_x = 500;
  static constexpr float maxPos_y = 300;
  static constexpr float minPos_x = -500;
  static constexpr float minPos_y = -300;

  /// Draws the next flight: its length, the pause after it and the step per frame.
  void DrawValues();

  float stopTime = 0;
  float moveTime = 0;
  float vel_x = 0;  ///< Design pixels a frame of 60 a second; the sign flips at the edges.
  float vel_y = 0;
  float vel_z = 0;
  float timeCounter1 = 0;
  float timeCounter2 = 0;

 private:
  void OnStart() override;
  /// A step of its flight, on the beat.
  void Fly(float seconds);

  // Its own stream: a decoration must not shift the game's draws, which make the boards.
  static inline unsigned instances_ = 0;
  std::minstd_rand random_{++instances_};
};

}  // namespace zg
