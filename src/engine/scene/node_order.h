#pragma once

#include "engine/scene/node.h"

namespace zg {

/// Puts `node` just before `sibling`, a child of the same parent, in the order in which the parent lays out and
/// draws its items. Unlike `Node::SetSiblingIndex`, it also places before a prototype, which is no child: a clone put
/// before its prototype stands where the prototype stands in the template, after the clones put there before it.
void PlaceBefore(const Node& node, const Node& sibling);

}  // namespace zg
