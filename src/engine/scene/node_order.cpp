/*
 * Restacks one node's seat before another's, doing nothing if either is none or both are the same.
 */
#include "engine/scene/node_order.h"

#include "engine/base/engine_log.h"
#include "engine/quick/node_data.h"

namespace zg {

void PlaceBefore(const Node& node, const Node& sibling) {
  NodeData* data = NodeData::Of(node);
  NodeData* other = NodeData::Of(sibling);
  if (!data || !other || !data->item || !other->item || node == sibling) return;
  QQuickItem* seat = data->Seat();
  QQuickItem* otherSeat = other->Seat();
  // Qt restacks only items that share a parent, so anything else is logged and left alone.
  if (seat->parentItem() != otherSeat->parentItem()) {
    return EngineLog::Defect(node.Path() + " is no sibling of " + sibling.Path());
  }
  seat->stackBefore(otherSeat);
}

}  // namespace zg
