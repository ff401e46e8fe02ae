/*
 * Ends lifetimes through a flag that a Mortal shares with its Owners, and keeps one Mortal for the
 * current scene.
 */
#include "engine/base/lifetime.h"

#include "engine/base/scheduler.h"

namespace zg {
namespace {

std::unique_ptr<Mortal>& SceneLife() {
  static auto life = std::make_unique<Mortal>();
  return life;
}

}  // namespace

void Mortal::EndLife() {
  life_->alive = false;
  // Cleared first, so a repeated EndLife, such as the destructor's, skips the search for tasks.
  if (std::exchange(life_->hadTasks, false)) Scheduler::StopAll(this);
}

Owner Owner::Scene() { return SceneLife().get(); }

// The next scene's Mortal is in place before the old one ends, so clean-up that asks for Scene()
// gets a living owner.
void Owner::EndScene() { std::exchange(SceneLife(), std::make_unique<Mortal>())->EndLife(); }

}  // namespace zg
