#pragma once

#include <QObject>
#include <QPointer>
#include <QVariantList>
#include <stdexcept>
#include <vector>

#include "engine/base/lifetime.h"
#include "engine/base/task.h"
#include "engine/scene/node.h"

namespace zg {

/// Behaviour attached to a node: declared inside an item of a template, or added with `Node::Add`.
///
///     class Greeting : public Component {        Item {
///       Q_OBJECT                                     Greeting { title: heading }
///       ZG_PART(Label, title)                        Label { id: heading }
///     };                                         }
///
/// Templates can name a class whose .cpp file says `ZG_REGISTER(Greeting)` (register.h). An exception that escapes
/// a hook is logged. Tasks, tweens and listeners end with the component; disabling it does not stop them.
class Component : public QObject, public Mortal {
  Q_OBJECT
  Q_PROPERTY(bool enabled READ IsEnabled WRITE SetEnabled)

 public:
  Component();
  ~Component() override;

  [[nodiscard]] const Node& node() const { return node_; }

  [[nodiscard]] bool IsEnabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  [[nodiscard]] bool IsActiveAndEnabled() const { return running_; }

  TaskHandle StartTask(Task task) { return zg::StartTask(this, std::move(task)); }
  void StopAllTasks() { StopTasks(this); }

  /// Removes the component at once. Its node stays.
  void DestroyComponent();

 protected:
  /// Once, when its whole template stands, whether active or not. Components further down come first.
  virtual void OnCreate() {}
  /// Whenever it becomes both enabled and active in the hierarchy.
  virtual void OnEnable() {}
  /// Once, before its first `Update`.
  virtual void OnStart() {}
  virtual void Update() {}
  /// After the frame's updates, tasks and tweens.
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnFocus(bool /*focused*/) {}
  virtual void OnPause(bool /*paused*/) {}
  virtual void OnQuit() {}

 private:
  friend class Lifecycle;

  Node node_;
  bool enabled_ = true;
  bool created_ = false;
  bool started_ = false;
  bool running_ = false;
  bool dying_ = false;
};

/// A weak handle to a component, made from the component or from the item that carries it. A header may hold one
/// to a class that it only declares.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(QObject* object) : object_(object) {}                   // NOLINT(*-explicit-*)
  Ref(const Node& node) : object_(node.template Get<T>()) {}  // NOLINT(*-explicit-*)

  [[nodiscard]] T* get() const {
    T* component = dynamic_cast<T*>(object_.data());
    if (!component) return Node(object_.data()).template Get<T>();
    return component->IsAlive() ? component : nullptr;
  }
  explicit operator bool() const { return get() != nullptr; }
  /// Throws when there is none.
  T* operator->() const { return get() ? get() : throw std::logic_error("A component is missing or destroyed."); }
  T& operator*() const { return *operator->(); }
  bool operator==(const Ref& other) const { return get() == other.get(); }

  [[nodiscard]] Node node() const { return Node(object_.data()); }
  [[nodiscard]] QObject* Object() const { return object_; }

 private:
  QPointer<QObject> object_;
};

}  // namespace zg

// Members that a template sets. Their names start in lower case, as QML demands.

/// A part that the template must give: a Node, a widget (Label, Button, Animator ...) or a Ref<T>.
#define ZG_PART(Type, name)                                             \
  Q_PROPERTY(QObject* name READ name##Object WRITE Bind##name REQUIRED) \
  ZG_PART_MEMBER(Type, name)

/// A part that is none when the template leaves it out.
#define ZG_OPTIONAL_PART(Type, name)                           \
  Q_PROPERTY(QObject* name READ name##Object WRITE Bind##name) \
  ZG_PART_MEMBER(Type, name)

/// A std::vector of parts: `stars: [first, second]`.
#define ZG_PARTS(Type, name)                                                            \
  Q_PROPERTY(QVariantList name READ name##Objects WRITE Bind##name REQUIRED)            \
  QVariantList name##Objects() const {                                                  \
    QVariantList objects;                                                               \
    for (const Type& part : name) objects.append(QVariant::fromValue(part.Object()));   \
    return objects;                                                                     \
  }                                                                                     \
  void Bind##name(const QVariantList& objects) {                                        \
    name.clear();                                                                       \
    for (const QVariant& object : objects) name.emplace_back(object.value<QObject*>()); \
  }                                                                                     \
  std::vector<Type> name;

/// A number, flag or text that the template may change.
#define ZG_SETTING(Type, name, initial) \
  Q_PROPERTY(Type name MEMBER name)     \
  Type name = initial;

#define ZG_PART_MEMBER(Type, name)                          \
  QObject* name##Object() const { return name.Object(); }   \
  void Bind##name(QObject* object) { name = Type(object); } \
  Type name;
