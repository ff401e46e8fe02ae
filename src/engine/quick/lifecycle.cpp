/*
 * Keeps the list of components and runs their hooks frame by frame. A component is first only
 * noticed; Settle then creates it and enables or disables it, and each pass over the running
 * components begins with Settle. Update calls OnStart on those that have not started, then Update
 * on the started ones, and last signals the items that move by themselves. A destroyed component
 * is marked as dying at once, but its entry stays in the list until the next Update.
 */
#include "engine/quick/lifecycle.h"

#include "engine/base/clock.h"
#include "engine/base/engine_log.h"
#include "engine/quick/node_data.h"

namespace zg {
namespace {

using Components = std::vector<QPointer<Component>>;

Components noticed;
Components all;  // In the order of their creation.

int Depth(const Component* component) {
  int depth = 0;
  for (const QQuickItem* item = ItemOf(component->node()); item; item = item->parentItem()) ++depth;
  return depth;
}

}  // namespace

void Lifecycle::Notice(Component* component) { noticed.emplace_back(component); }

void Lifecycle::Settle() {
  // Hooks run below may notice further components, so this repeats until none are left. Taking the
  // batch out first keeps such additions out of the list being walked.
  while (!noticed.empty()) {
    const Components batch = std::exchange(noticed, {});
    Create(batch);
    for (const QPointer<Component>& component : batch) {
      // Enabling waits until the whole batch has been through Create, so an OnEnable meets the
      // others of its batch already created.
      if (component) Refresh(*component);
    }
  }
}

void Lifecycle::Create(Components batch) {
  // All of a template's components can be found before the first of them runs.
  std::erase_if(batch, [](Component* component) {
    // A component noticed for a change of visibility has its node already and drops out here;
    // Settle still refreshes it, from its own copy of the batch.
    if (!component || component->node_ || component->dying_) return true;
    component->node_ = Node(qobject_cast<QQuickItem*>(component->parent()));
    NodeData* data = NodeData::Of(component->node_);
    if (!data) return true;
    data->components.push_back(component);
    QObject::connect(data->item, &QQuickItem::visibleChanged, component, [component] { Notice(component); });
    all.emplace_back(component);
    return false;
  });
  // Deepest first, so a child's OnCreate runs before its parent's. Being stable, the sort keeps
  // the order of notice among equal depths.
  std::ranges::stable_sort(batch, std::greater(), &Depth);
  for (const QPointer<Component>& component : batch) {
    // An earlier OnCreate of this batch may have destroyed this one.
    if (!component || component->dying_) continue;
    component->created_ = true;
    Guarded([&] { component->OnCreate(); });
  }
}

void Lifecycle::Refresh(Component& component) {
  const bool runs =
      component.created_ && component.enabled_ && !component.dying_ && component.node_.IsActiveInHierarchy();
  // Hooks run only when the state flips, so noticing a component twice does not enable it twice.
  if (std::exchange(component.running_, runs) == runs) return;
  Guarded([&] { runs ? component.OnEnable() : component.OnDisable(); });
}

void Lifecycle::Destroy(Component& component) {
  // Set before Refresh, which then finds that the component may not run and calls OnDisable ahead
  // of OnDestroy. It also makes a second call, even from those hooks, return at once.
  if (std::exchange(component.dying_, true)) return;
  Refresh(component);
  if (component.created_) Guarded([&] { component.OnDestroy(); });
  if (NodeData* data = NodeData::Of(component.node_)) std::erase(data->components, &component);
  component.EndLife();
}

template <class Hook>
void Lifecycle::ForRunning(Hook hook) {
  Settle();
  // Hooks add components, whose turn comes in the next frame.
  for (std::size_t i = 0, count = all.size(); i < count; ++i) {
    // Tested when its turn comes, since an earlier hook of the same pass may have destroyed or
    // disabled it.
    if (Component* component = all[i]; component && component->running_) Guarded([&] { hook(*component); });
  }
}

void Lifecycle::Update() {
  // Entries leave `all` only here, ahead of the passes, which walk it by index.
  std::erase_if(all, [](const Component* component) { return !component || component->dying_; });
  ForRunning([](Component& component) {
    if (!std::exchange(component.started_, true)) component.OnStart();
  });
  ForRunning([](Component& component) {
    // The Settle before this pass may have enabled components that had no OnStart yet; their first
    // Update waits for the next frame.
    if (component.started_) component.Update();
  });
  Ticked()(Time::Delta());
}

void Lifecycle::LateUpdate() {
  ForRunning([](Component& component) {
    if (component.started_) component.LateUpdate();
  });
}

void Lifecycle::Focus(bool focused) {
  ForRunning([=](Component& component) { component.OnFocus(focused); });
}

void Lifecycle::Pause(bool paused) {
  ForRunning([=](Component& component) { component.OnPause(paused); });
}

void Lifecycle::Quit() {
  ForRunning([](Component& component) { component.OnQuit(); });
}

Signal<float>& Lifecycle::Ticked() {
  static Signal<float> ticked;
  return ticked;
}

}  // namespace zg
