#include "game/home/themes/butter_fly.h"

#include "engine/anim/beat.h"
#include "engine/base/clock.h"
#include "engine/scene/node.h"
#include "engine/scene/register.h"

namespace zg {

ZG_REGISTER(ButterFly)

void ButterFly::OnStart() {
  DrawValues();
  Beat::Struck().Connect(this, [this](float seconds) {
    if (IsActiveAndEnabled()) Fly(seconds);
  });
}

// Every flight starts towards positive x and y; the edges turn it.
void ButterFly::DrawValues() {
  stopTime = static_cast<float>(std::uniform_int_distribution(1, 4)(random_));
  moveTime = static_cast<float>(std::uniform_int_distribution(1, 19)(random_));
  std::uniform_real_distribution step(0.1F, 1.0F);
  vel_x = step(random_);
  vel_y = step(random_);
}

void ButterFly::Fly(float seconds) {
  timeCounter1 += seconds;
  Vec2 position = node().LocalPosition();  // Design pixels, as the box and the steps.
  if (timeCounter1 < moveTime) {
    // The step of each frame that the beat stands for, so that it flies as fast as in a frame at a time.
    position += Vec2{vel_x, vel_y} * (seconds * Time::kFrameRate);
  } else {
    timeCounter2 += seconds;
    if (timeCounter2 > stopTime) {
      DrawValues();
      timeCounter1 = 0;
      timeCounter2 = 0;
    }
  }
  if (position.x > maxPos_x) {
    vel_x = -vel_x;
    position.x = maxPos_x;
  }
  if (position.x < minPos_x) {
    vel_x = -vel_x;
    position.x = minPos_x;
  }
  if (position.y > maxPos_y) {
    vel_y = -vel_y;
    position.y = maxPos_y;
  }
  if (position.y < minPos_y) {
    vel_y = -vel_y;
    position.y = minPos_y;
  }
  node().SetLocalPosition(position);
}

}  // namespace zg
