#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "engine/base/lifetime.h"
#include "game/core/singleton.h"
#include "game/events/tasks/event_params.h"

namespace zg {
struct FindWordParam;
struct FinishLevelParam;
enum class WordType;
}  // namespace zg

namespace zg::events {

/// A listener of a trigger. Two are equal when they name the same operation of the same object, so a listener
/// removes itself with a newly made callback of its own operation.
struct TriggerCallback {
  const void* target = nullptr;
  QByteArray operation;
  std::function<void()> call;

  template <class T>
  static TriggerCallback Of(T* object, void (T::*method)()) {
    TriggerCallback callback;
    callback.target = object;
    callback.operation = QByteArray(reinterpret_cast<const char*>(&method), sizeof(method));
    callback.call = [object, method] { (object->*method)(); };
    return callback;
  }
  /// A callback that only equals the callbacks of the same target and name.
  static TriggerCallback Named(const void* target, const char* name, std::function<void()> call) {
    return {target, QByteArray(name), std::move(call)};
  }

  explicit operator bool() const { return static_cast<bool>(call); }
  bool operator==(const TriggerCallback& other) const { return target == other.target && operation == other.operation; }
};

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

class EventTrigger_MasterTimes : public EventTriggerBase {
 public:
  using EventTriggerBase::EventTriggerBase;
  void OnStart() override;
  void OnStop() override { subscription_.Reset(); }
};

class EventTrigger_PassLevel : public EventTriggerBase {
 public:
  using EventTriggerBase::EventTriggerBase;
  void OnStart() override;
  void OnStop() override { subscription_.Reset(); }
  virtual bool CanTrigger(const FinishLevelParam& param);
};

class EventTrigger_PassLevelWithBonus : public EventTrigger_PassLevel {
 public:
  explicit EventTrigger_PassLevelWithBonus(EventParams params);
  bool CanTrigger(const FinishLevelParam& param) override;
  int mBonusCount = 0;
};

class EventTrigger_PassLevelZeroFault : public EventTrigger_PassLevel {
 public:
  using EventTrigger_PassLevel::EventTrigger_PassLevel;
  bool CanTrigger(const FinishLevelParam& param) override;
};

class EventTrigger_FindWord : public EventTriggerBase {
 public:
  using EventTriggerBase::EventTriggerBase;
  void OnStart() override;
  void OnStop() override { subscription_.Reset(); }
  virtual bool CanTrigger(const FindWordParam& param);
};

class EventTrigger_FindHorizonWord : public EventTrigger_FindWord {
 public:
  using EventTrigger_FindWord::EventTrigger_FindWord;
  bool CanTrigger(const FindWordParam& param) override;
};

class EventTrigger_FindReverseWord : public EventTrigger_FindWord {
 public:
  using EventTrigger_FindWord::EventTrigger_FindWord;
  bool CanTrigger(const FindWordParam& param) override;
};

class EventTrigger_FindWordWithLength : public EventTrigger_FindWord {
 public:
  explicit EventTrigger_FindWordWithLength(EventParams params);
  bool CanTrigger(const FindWordParam& param) override;
  int mLength = 0;
};

class EventTrigger_FindWordWithLetter : public EventTrigger_FindWord {
 public:
  explicit EventTrigger_FindWordWithLetter(EventParams params);
  bool CanTrigger(const FindWordParam& param) override;
  QStringList mLetters;

 protected:
  /// The test of this class, which the start and end variants replace.
  virtual bool Matches(const QString& word, const QString& letters) const { return word.contains(letters); }
};

class EventTrigger_FindWordStartWith : public EventTrigger_FindWordWithLetter {
 public:
  using EventTrigger_FindWordWithLetter::EventTrigger_FindWordWithLetter;

 protected:
  bool Matches(const QString& word, const QString& letters) const override { return word.startsWith(letters); }
};

class EventTrigger_FindWordEndWith : public EventTrigger_FindWordWithLetter {
 public:
  using EventTrigger_FindWordWithLetter::EventTrigger_FindWordWithLetter;

 protected:
  bool Matches(const QString& word, const QString& letters) const override { return word.endsWith(letters); }
};

class EventTrigger_UseProp : public EventTriggerBase {
 public:
  explicit EventTrigger_UseProp(EventParams params);
  QString GetSpecificParamsDescription() override;
  void OnStart() override;
  void OnStop() override { subscription_.Reset(); }
  std::vector<int> mPropIDs;
};

class EventTriggerFactory {
 public:
  /// An event type outside the table gives an inert trigger.
  static std::unique_ptr<EventTriggerBase> CreateEventTrigger(const EventParams& params);
};

/// The shared triggers, one for each key; made on the first listener and kept for the rest of the run.
class EventTriggerManager : public Singleton<EventTriggerManager> {
 public:
  void AddListener(int eventConfigId, const QString& parameterText, const TriggerCallback& callback);
  void AddListener(const EventParams* params, const TriggerCallback& callback);
  void RemoveListener(int eventConfigId, const QString& parameterText, const TriggerCallback& callback);
  void RemoveListener(const EventParams* params, const TriggerCallback& callback);
  QString GetEventSpecificParamsDescription(const EventParams* params);

  /// Null when no listener has asked for that key.
  [[nodiscard]] EventTriggerBase* FindTrigger(const QString& key) const;

 private:
  std::map<QString, std::unique_ptr<EventTriggerBase>> mEventTriggers;
};

}  // namespace zg::events

namespace zg {
using events::EventTriggerManager;
using events::TriggerCallback;
}  // namespace zg
