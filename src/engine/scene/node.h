#pragma once

#include <QString>
#include <QVariant>
#include <functional>
#include <memory>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/base/lifetime.h"

class QObject;

namespace zg {

class Component;
struct NodeData;

/// A weak handle to an item of the scene; copy it freely. A destroyed node reads as none. On none every change does
/// nothing and every question has a neutral answer, so optional parts need no test.
///
/// Positions are those of the pivot, with y up. The pivot is the item's `transformOrigin`: its centre unless stated.
class Node {
 public:
  static constexpr float kPixelsPerUnit = 192;

  Node() = default;
  /// The node of an item, or of a component.
  explicit Node(QObject* object);

  /// An empty node without a size. No parent means the scene's root, here and below.
  static Node Create(const QString& name, const Node& parent = {});

  explicit operator bool() const;
  operator Owner() const;  // NOLINT(*-explicit-*)
  bool operator==(const Node& other) const { return Object() == other.Object(); }
  [[nodiscard]] QObject* Object() const;

  // The tree

  [[nodiscard]] QString Name() const;
  void SetName(const QString& name) const;
  /// The names from the root down, for messages.
  [[nodiscard]] QString Path() const;

  /// A descendant by `objectName`s, such as "Panel/Bottom/Root". Items without a name are looked through.
  [[nodiscard]] Node Find(const QString& path) const;
  /// The same, but a missing path is logged as a defect of the template.
  [[nodiscard]] Node Require(const QString& path) const;
  /// The nearest descendant of that name, at any depth.
  [[nodiscard]] Node FindDescendant(const QString& name) const;

  [[nodiscard]] Node Parent() const;
  /// Back to front. Prototypes and repeaters are not among them.
  [[nodiscard]] std::vector<Node> Children() const;
  [[nodiscard]] int ChildCount() const { return static_cast<int>(Children().size()); }
  [[nodiscard]] Node Child(int index) const;
  /// Whether `other` is this node or lies below it.
  [[nodiscard]] bool Contains(const Node& other) const;

  enum class Keep { Local, Screen };
  /// Makes this the last child of `parent`, keeping its local position and scale or those on the screen.
  void SetParent(const Node& parent, Keep keep = Keep::Local) const;
  [[nodiscard]] int SiblingIndex() const;
  void SetSiblingIndex(int index) const;
  void SetAsFirstSibling() const { SetSiblingIndex(0); }
  void SetAsLastSibling() const;

  /// Draws the node, and gives it touches, above everything of a lower order while it keeps its place in the tree.
  /// The scene itself has order 0.
  void SetSortingOverride(int order) const;
  void ClearSortingOverride() const;

  /// A new instance of this `Prototype`, as the last child of `parent` (by default beside the prototype).
  Node Clone(const Node& parent = {}) const;  // NOLINT(*-nodiscard)

  /// At the frame's end.
  void Destroy() const;
  void DestroyImmediate() const;
  /// At once.
  void DestroyChildren() const;

  // Showing

  /// The node's own flag (`visible`), whatever its ancestors say.
  [[nodiscard]] bool IsActive() const;
  [[nodiscard]] bool IsActiveInHierarchy() const;
  void SetActive(bool active) const;

  /// The opacity of the node with all below it. A transparent node still takes touches.
  [[nodiscard]] float Alpha() const;
  void SetAlpha(float alpha) const;
  /// With false, touches pass through the node and all below it.
  void SetTakesTouches(bool takes) const;
  [[nodiscard]] bool TakesTouches() const;

  /// The `color` of a label, a slab or a picture.
  [[nodiscard]] Color GetColor() const;
  void SetColor(Color color) const;

  // Geometry

  /// In design pixels from the parent's pivot. The child of a Row, Column, Grid or Flow cannot be moved. An anchored
  /// node stays anchored, and is shifted.
  [[nodiscard]] Vec2 LocalPosition() const;
  void SetLocalPosition(Vec2 position) const;
  /// In world units from the screen's centre.
  [[nodiscard]] Vec2 Position() const { return ToWorld({}); }
  void SetPosition(Vec2 world) const;

  /// Between world space and this node's own space, in which its children have their local positions.
  [[nodiscard]] Vec2 ToWorld(Vec2 local) const;
  [[nodiscard]] Vec2 ToLocal(Vec2 world) const;

  [[nodiscard]] Vec2 Size() const;
  void SetSize(Vec2 size) const;
  void SetWidth(float width) const;
  void SetHeight(float height) const;

  [[nodiscard]] Vec2 Scale() const;
  [[nodiscard]] Vec2 WorldScale() const;
  void SetScale(Vec2 scale) const;
  void SetScale(float scale) const { SetScale(Vec2{scale, scale}); }

  /// Degrees, counter-clockwise.
  [[nodiscard]] float Rotation() const;
  void SetRotation(float degrees) const;

  /// (0, 0) is the bottom left, (1, 1) the top right. Each coordinate is 0, 0.5 or 1.
  [[nodiscard]] Vec2 Pivot() const;
  void SetPivot(Vec2 pivot) const;

  /// Lays out the node and all below it now, not before the next picture.
  void RebuildLayout() const;

  // What the template declares

  /// Any property, such as a Row's "spacing" or a look that the template switches. An unknown one is a defect.
  [[nodiscard]] QVariant Value(const char* property) const;
  void Set(const char* property, const QVariant& value) const;
  void SetColor(const char* property, Color color) const;
  /// Runs `callback` on the item's signal of that name, while `owner` lives.
  void On(const char* signal, Owner owner, std::function<void()> callback) const;

  // Components. The look-ups answer null when there is none; those in children and parents include this node.

  [[nodiscard]] std::vector<Component*> Components() const;
  [[nodiscard]] std::vector<Component*> ComponentsInChildren() const;

  template <class T>
  [[nodiscard]] T* Get() const {
    return First<T>(Components());
  }
  template <class T>
  [[nodiscard]] T* GetInChildren() const {
    return First<T>(ComponentsInChildren());
  }
  template <class T>
  [[nodiscard]] std::vector<T*> GetAllInChildren() const {
    std::vector<T*> found;
    for (Component* component : ComponentsInChildren()) {
      if (auto* match = dynamic_cast<T*>(component)) found.push_back(match);
    }
    return found;
  }
  template <class T>
  [[nodiscard]] T* GetInParents() const {
    T* own = Get<T>();
    return own || !*this ? own : Parent().GetInParents<T>();
  }

  /// Adds a component and runs its first hooks.
  template <class T, class... Arguments>
  T* Add(Arguments&&... arguments) const {
    return static_cast<T*>(Attach(std::make_unique<T>(std::forward<Arguments>(arguments)...)));
  }

 private:
  friend struct NodeData;

  template <class T>
  static T* First(const std::vector<Component*>& components) {
    for (Component* component : components) {
      if (auto* match = dynamic_cast<T*>(component)) return match;
    }
    return nullptr;
  }
  [[nodiscard]] Component* Attach(std::unique_ptr<Component> component) const;

  std::shared_ptr<NodeData> data_;
};

}  // namespace zg
