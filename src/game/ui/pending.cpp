#include "engine/scene/sprite.h"
#include "game/core/common_method.h"

// PENDING(ui): until the core has these.
namespace zg {
[[gnu::weak]] Sprite CommonMethod::LoadHeadFrame(int) { return {}; }
[[gnu::weak]] Sprite CommonMethod::LoadHeadIcon(int) { return {}; }
}  // namespace zg
