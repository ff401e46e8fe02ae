// A node's place in the tree, its looks and its properties. Its geometry is in node_geometry.cpp.

#include "engine/scene/node.h"

#include <private/qquickitem_p.h>

#include <deque>

#include "engine/base/engine_log.h"
#include "engine/quick/canvas.h"
#include "engine/quick/convert.h"
#include "engine/quick/lifecycle.h"
#include "engine/quick/lift.h"
#include "engine/quick/node_data.h"
#include "engine/quick/prototype.h"
#include "engine/quick/relay.h"
#include "engine/scene/scene.h"

namespace zg {
namespace {

/// The nearest item of that name below `top`, looking only through the items that `lookThrough` accepts.
QQuickItem* Search(QQuickItem* top, const QString& name, bool (*lookThrough)(const QQuickItem*)) {
  // The queue makes this breadth first: a child named "icon" is found before a grandchild of that
  // name. A null `top` finds nothing.
  for (std::deque<QQuickItem*> open = {top}; top && !open.empty(); open.pop_front()) {
    for (QQuickItem* child : open.front()->childItems()) {
      // A Lift among the children stands in for the item it has lifted, so the search goes on with
      // that item.
      if (const auto* lift = qobject_cast<Lift*>(child)) child = lift->Lifted();
      if (child->objectName() == name) return child;
      if (lookThrough(child)) open.push_back(child);
    }
  }
  return nullptr;
}

/// Parents before their children.
void ForKnownBelow(const QQuickItem* item, const std::function<void(NodeData&)>& visit) {
  const std::vector<QQuickItem*> children = ChildrenOf(item);
  // An item without data is not visited itself, but the walk still goes on below it.
  if (NodeData* data = NodeData::Known(item)) visit(*data);
  for (const QQuickItem* child : children) ForKnownBelow(child, visit);
}

bool HasProperty(const Node& node, const char* property) {
  if (!node) return false;
  if (node.Object()->metaObject()->indexOfProperty(property) >= 0) return true;
  EngineLog::Defect(node.Path() + " has no property \"" + property + "\"");
  return false;
}

}  // namespace

Node::Node(QObject* object) {
  auto* item = qobject_cast<QQuickItem*>(object);
  // A component stands for the item that carries it, which Attach has made its QObject parent.
  if (!item && qobject_cast<Component*>(object)) item = qobject_cast<QQuickItem*>(object->parent());
  data_ = NodeData::For(item);
}

Node Node::Create(const QString& name, const Node& parent) {
  const Node node(new QQuickItem(parent ? ItemOf(parent) : Canvas::Get().Root()));
  node.SetName(name);
  node.SetLocalPosition({});
  return node;
}

// A handle can outlast its item: the data is then still there, but its item is null.
Node::operator bool() const { return data_ && data_->item; }

Node::operator Owner() const { return data_.get(); }

QObject* Node::Object() const { return data_ ? data_->item : nullptr; }

QString Node::Name() const { return *this ? data_->item->objectName() : QString(); }

void Node::SetName(const QString& name) const {
  if (*this) data_->item->setObjectName(name);
}

QString Node::Path() const {
  QStringList names;
  // Items without a name are left out: "board", an unnamed item and "cell" give "board/cell",
  // which suits Find, as that looks through unnamed items.
  for (Node node = *this; node; node = node.Parent()) {
    if (!node.Name().isEmpty()) names.prepend(node.Name());
  }
  return *this ? names.join('/') : "(none)";
}

Node Node::Find(const QString& path) const {
  QQuickItem* item = ItemOf(*this);
  // Each name is searched from the item found before it, and only unnamed items are looked
  // through, so a named item in between has to be in the path. An empty path gives the node
  // itself; once a name is missing, the result stays none.
  for (const QString& name : path.split('/', Qt::SkipEmptyParts)) {
    item = Search(item, name, [](const QQuickItem* child) { return child->objectName().isEmpty(); });
  }
  return Node(item);
}

Node Node::Require(const QString& path) const {
  Node found = Find(path);
  if (!found) EngineLog::Defect("The template of " + Path() + " lacks \"" + path + "\"");
  return found;
}

Node Node::FindDescendant(const QString& name) const {
  return Node(Search(ItemOf(*this), name, [](const QQuickItem*) { return true; }));
}

Node Node::Parent() const {
  // The canvas root counts as having no parent, which ends the climbs in Path and Contains. A
  // lifted node still answers with the parent of its seat.
  return Node(*this && data_->item != Canvas::Get().Root() ? data_->Seat()->parentItem() : nullptr);
}

std::vector<Node> Node::Children() const {
  const std::vector<QQuickItem*> children = ChildrenOf(ItemOf(*this));
  return {children.begin(), children.end()};
}

Node Node::Child(int index) const {
  const std::vector<QQuickItem*> children = ChildrenOf(ItemOf(*this));
  return Node(index >= 0 && index < std::ssize(children) ? children[index] : nullptr);
}

// A node contains itself, and none is contained in nothing. The climb starts from `other` and ends
// above the root.
bool Node::Contains(const Node& other) const { return other && (other == *this || Contains(other.Parent())); }

void Node::SetParent(const Node& parent, Keep keep) const {
  if (!*this) return;
  // Contains also covers the node itself as the new parent. The check comes before any change, so
  // a refused call leaves the tree as it was.
  if (Contains(parent)) return EngineLog::Defect(Path() + " cannot be put below itself");
  // All three are read before the move, because afterwards they would be measured against the new
  // parent.
  const Vec2 local = LocalPosition();
  const Vec2 world = Position();
  const Vec2 worldScale = WorldScale();

  ClearSortingOverride();
  data_->Unpin();
  QQuickItem* item = data_->item;
  item->setParentItem(parent ? ItemOf(parent) : Canvas::Get().Root());
  // The QObject parent owns the item, so it has to follow the visual one. Otherwise the item would
  // be deleted along with its old parent.
  item->setParent(item->parentItem());
  SetAsLastSibling();

  if (keep == Keep::Screen) {
    const Vec2 above = Parent().WorldScale();
    // A world scale of 2 below a parent scaled by 4 needs a local scale of 0.5. Below a parent
    // scaled to zero no such value exists, and the scale is left alone.
    if (above.x != 0 && above.y != 0) SetScale(Vec2{worldScale.x / above.x, worldScale.y / above.y});
    SetPosition(world);
  } else if (!data_->IsAnchored()) {
    SetLocalPosition(local);
  }
  if (data_->IsLaidOut() && !data_->IsAnchored()) item->setPosition({});  // A Row sets x only, a Column y only.
  Lifecycle::Settle();
}

int Node::SiblingIndex() const {
  const std::vector<QQuickItem*> siblings = ChildrenOf(ItemOf(Parent()));
  return static_cast<int>(std::ranges::find(siblings, ItemOf(*this)) - siblings.begin());
}

void Node::SetSiblingIndex(int index) const {
  std::vector<QQuickItem*> others = ChildrenOf(ItemOf(Parent()));
  // With the node itself taken out, `index` is its final place: moving A to 1 in A, B, C leaves B,
  // C, and stacking before C gives B, A, C. A negative index means first, one past the end means
  // last.
  std::erase(others, ItemOf(*this));
  if (others.empty()) return;
  if (index < std::ssize(others)) {
    data_->Seat()->stackBefore(NodeData::For(others[std::max(index, 0)])->Seat());
  } else {
    data_->Seat()->stackAfter(NodeData::For(others.back())->Seat());
  }
}

void Node::SetAsLastSibling() const { SetSiblingIndex(std::numeric_limits<int>::max()); }

void Node::SetSortingOverride(int order) const {
  // The root has no parent and so cannot be given an order; neither can a node that is gone.
  if (!Parent()) return;
  if (!data_->lift) data_->lift = new Lift(data_->item);
  data_->lift->SetOrder(order);
}

void Node::ClearSortingOverride() const {
  if (*this && data_->lift) data_->lift->Lower();
}

Node Node::Clone(const Node& parent) const {
  const auto* prototype = qobject_cast<Prototype*>(Object());
  // With a source the copy is made from it and takes this node's name; without one it is made from
  // the prototype's path. Unless a parent is given, the copy lands beside the prototype.
  if (prototype && prototype->Source()) {
    return Canvas::Get().Instantiate(*prototype->Source(), parent ? parent : Parent(), Name());
  }
  if (prototype) return Scene::Instantiate(prototype->Path(), parent ? parent : Parent());
  if (*this) EngineLog::Defect(Path() + " is no Prototype and cannot be cloned");
  return {};
}

void Node::Destroy() const {
  // The copied handle does not keep the item alive. If the node goes before the frame ends,
  // DestroyImmediate finds it gone and returns.
  if (*this) Canvas::Get().AtFrameEnd([node = *this] { node.DestroyImmediate(); });
}

void Node::DestroyImmediate() const {
  const Node self = *this;  // A hook may overwrite the handle that this was called on.
  // The flag is set before any hook runs, so a hook that destroys this same node again returns
  // here.
  if (!self || std::exchange(data_->destroying, true)) return;
  QQuickItem* item = data_->item;

  // A hook may move its children to safety, such as a pool, or add new ones.
  for (bool ranHooks = true; std::exchange(ranHooks, false);) {
    // Each pass gathers the components anew, and the loop ends with a pass that runs no hook. If a
    // hook adds a component, the next pass destroys that one and the pass after it finds nothing
    // to do.
    const std::vector<Component*> components = self.ComponentsInChildren();
    for (Component* component : components) {
      // The list is older than the hooks that have run in this pass: they may have destroyed a
      // component or moved its node out of this tree.
      if (Lifecycle::IsDying(*component) || !self.Contains(component->node())) continue;
      Lifecycle::Destroy(*component);
      ranHooks = true;
    }
  }
  if (!self) return;  // It went with an ancestor.

  std::vector<std::shared_ptr<NodeData>> below;
  // The shared pointers hold the data through both loops below, and null ones are dropped because
  // the loops dereference each entry. All lifts come down before the first node dies.
  ForKnownBelow(item, [&](NodeData& data) { below.push_back(NodeData::For(data.item)); });
  std::erase(below, nullptr);
  for (const auto& data : below) {
    if (data->lift) data->lift->Lower();
  }
  for (const auto& data : below) data->Die();
  Canvas::Get().Bury(item);
}

void Node::DestroyChildren() const {
  // Children returns a list of its own, so destroying a child does not disturb the loop.
  for (const Node& child : Children()) child.DestroyImmediate();
}

// This is the node's own flag, whatever its ancestors say. An active node below an inactive one
// gives true here and false from IsActiveInHierarchy.
bool Node::IsActive() const { return *this && QQuickItemPrivate::get(data_->item)->explicitVisible; }

bool Node::IsActiveInHierarchy() const { return *this && data_->item->isVisible(); }

void Node::SetActive(bool active) const {
  if (!*this) return;
  data_->item->setVisible(active);
  Lifecycle::Settle();
}

float Node::Alpha() const { return *this ? static_cast<float>(data_->item->opacity()) : 0; }

void Node::SetAlpha(float alpha) const {
  if (*this) data_->item->setOpacity(alpha);
}

void Node::SetTakesTouches(bool takes) const {
  if (*this) data_->item->setEnabled(takes);
}

// As in IsActive, this is the node's own flag and not the one that a disabled ancestor forces on
// it.
bool Node::TakesTouches() const { return *this && QQuickItemPrivate::get(data_->item)->explicitEnable; }

Color Node::GetColor() const { return *this ? FromQt(Value("color").value<QColor>()) : Color(); }

void Node::SetColor(Color color) const { SetColor("color", color); }

void Node::SetColor(const char* property, Color color) const { Set(property, ToQt(color)); }

QVariant Node::Value(const char* property) const {
  return HasProperty(*this, property) ? data_->item->property(property) : QVariant();
}

void Node::Set(const char* property, const QVariant& value) const {
  // Without this check setProperty would add a dynamic property under a mistyped name, and nothing
  // would change on the screen.
  if (!HasProperty(*this, property)) return;
  if (!data_->item->setProperty(property, value)) EngineLog::Defect(Path() + " refuses a value for " + property);
  Lifecycle::Settle();
}

void Node::On(const char* signal, Owner owner, std::function<void()> callback) const {
  if (*this && !Relay::Connect(*data_->item, signal, std::move(owner), std::move(callback))) {
    EngineLog::Defect(Path() + " has no signal \"" + signal + "\"");
  }
}

// The caller gets a copy, because the node's own list shrinks whenever a component is deleted.
std::vector<Component*> Node::Components() const { return *this ? data_->components : std::vector<Component*>(); }

std::vector<Component*> Node::ComponentsInChildren() const {
  std::vector<Component*> found;
  // Components of a parent come before those of its children, and DestroyImmediate destroys them
  // in this order.
  ForKnownBelow(ItemOf(*this),
                [&](NodeData& data) { found.insert(found.end(), data.components.begin(), data.components.end()); });
  return found;
}

Component* Node::Attach(std::unique_ptr<Component> component) const {
  // The throw comes before the release, so the component is still deleted by its unique_ptr. After
  // the release the item owns it.
  if (!*this) throw std::logic_error("A component cannot be added to a node that is gone.");
  Component* attached = component.release();
  attached->setParent(data_->item);
  // The constructor gave its notice before the component had a parent, so it is repeated now that
  // there is an item to belong to.
  Lifecycle::Notice(attached);
  Lifecycle::Settle();
  return attached;
}

}  // namespace zg
