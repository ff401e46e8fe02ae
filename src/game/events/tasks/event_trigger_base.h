#pragma once

#include <QString>
#include <vector>

#include "engine/base/lifetime.h"
#include "game/events/tasks/event_params.h"
#include "game/events/tasks/trigger_callback.h"

namespace zg {
enum class WordType;
}  // namespace zg

namespace zg::events {

/// Counts one kind of play for every listener of one configuration row and parameter text.
class EventTriggerBase : public Mortal {
 public:
  explicit EventTriggerBase(EventParams params);
  virtual ~EventTriggerBase() = default;
  EventTriggerBase(const EventTriggerBase&) = delete;
  EventTriggerBase& operator=(const EventTriggerBase&) = delete;

  /// Must run once after construction, when the most derived class is whole.
  void InitDescription() { specificParamsDescription = GetSpecificParamsDescription(); }

  virtual QString GetSpecificParamsDescription();
  virtual void OnStart() {}
  virtual void OnStop() {}

  void AddListener(const TriggerCallback& callback);
  void RemoveListener(const TriggerCallback& callback);
  /// Calls every listener in the order they were added; changes made meanwhile hold from the next event on.
  void Trigger();
  [[nodiscard]] bool IsLevelModeValid() const;
  [[nodiscard]] bool IsWordTypeValid(WordType type) const;

  [[nodiscard]] bool Started() const { return mStarted; }
  [[nodiscard]] int ListenerCount() const { return static_cast<int>(mOnEventTriggered.size()); }
  [[nodiscard]] const EventParams& Params() const { return mParams; }

  QString specificParamsDescription;

 protected:
  EventParams mParams;
  std::vector<TriggerCallback> mOnEventTriggered;
  bool mStarted = false;
  ScopeGuard subscription_;
};

}  // namespace zg::events
