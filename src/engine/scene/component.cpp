/*
 * Keeps Lifecycle informed as a component is made, switched or destroyed, and takes it off its
 * node's list at the end.
 */
#include "engine/scene/component.h"

#include "engine/quick/canvas.h"
#include "engine/quick/lifecycle.h"
#include "engine/quick/node_data.h"

namespace zg {

Component::Component() { Lifecycle::Notice(this); }

Component::~Component() {
  if (NodeData* data = NodeData::Of(node_)) std::erase(data->components, this);
}

void Component::SetEnabled(bool enabled) {
  enabled_ = enabled;
  // Before creation only the flag is stored.
  if (!created_) return;
  Lifecycle::Notice(this);
  Lifecycle::Settle();
}

void Component::DestroyComponent() {
  if (dying_) return;
  Lifecycle::Destroy(*this);
  Canvas::Get().Bury(this);
}

}  // namespace zg
