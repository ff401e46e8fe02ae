/*
 * Turns events of the game into calls to the listeners of tasks. The manager reduces a
 * configuration id and parameter text to a key and keeps one shared trigger under it, which the
 * factory builds for the row's event type. A trigger subscribes to the dispatcher when its first
 * listener arrives and unsubscribes when the last one leaves. In between, an event that passes the
 * trigger's filter reaches its listeners through Trigger.
 */
#include "game/events/tasks/event_trigger.h"

#include <algorithm>

#include "engine/base/text.h"
#include "game/board/play_events.h"
#include "game/core/common_method.h"
#include "game/core/event_dispatcher.h"
#include "game/core/local_language.h"
#include "game/core/log.h"
#include "game/data/data_manager.h"
#include "game/events/tasks/task_description_tool.h"

namespace zg::events {

EventTriggerBase::EventTriggerBase(EventParams params) : mParams(std::move(params)) {}

// The default description joins the raw pieces of the parameter text; a trigger whose pieces are
// ids overrides it to show names.
QString EventTriggerBase::GetSpecificParamsDescription() {
  if (mParams.specificParams.isEmpty()) return {};
  return TaskDescriptionTool::ConnectStrings(mParams.specificParams.split(EventParams::SPECIFIC_PARAM_SEPARATOR));
}

void EventTriggerBase::AddListener(const TriggerCallback& callback) {
  if (!callback) return;
  // Duplicates are not filtered: a callback added twice is called twice for an event and needs two
  // removals.
  mOnEventTriggered.push_back(callback);
  if (!mStarted) {
    // The flag is set before OnStart, so a nested AddListener cannot start the trigger a second
    // time.
    mStarted = true;
    OnStart();
  }
}

void EventTriggerBase::RemoveListener(const TriggerCallback& callback) {
  if (!callback) return;
  // The search runs from the back, so of several equal callbacks the one added last goes first,
  // and one call removes at most one.
  const auto found = std::find(mOnEventTriggered.rbegin(), mOnEventTriggered.rend(), callback);
  // The base() of a reverse iterator points one past its element, hence the extra step. In [A, B,
  // A], removing A finds index 2; base() alone would give 3, and after the step it gives 2.
  if (found != mOnEventTriggered.rend()) mOnEventTriggered.erase(std::next(found).base());
  if (mStarted && mOnEventTriggered.empty()) {
    mStarted = false;
    mOnEventTriggered.clear();
    OnStop();
  }
}

void EventTriggerBase::Trigger() {
  // Listeners may add or remove callbacks while they run, which would invalidate iterators into
  // the member vector. The loop therefore walks a copy, and a listener removed by an earlier one
  // is still called for this event.
  const std::vector<TriggerCallback> listeners = mOnEventTriggered;
  for (const TriggerCallback& listener : listeners) listener.call();
}

bool EventTriggerBase::IsLevelModeValid() const {
  // One shared bit is enough: a mask of 5 accepts a current mode of value 4 but not one of value
  // 2. A mask of 0 rejects every mode.
  return (mParams.levelMode & static_cast<int>(CommonMethod::GetCurrentPlayLevelMode())) != 0;
}

// Works like the level mode test: a mask of 3 accepts the types of value 1 and 2, and a mask of 0
// accepts none.
bool EventTriggerBase::IsWordTypeValid(WordType type) const { return (mParams.wordType & static_cast<int>(type)) != 0; }

void EventTrigger_MasterTimes::OnStart() {
  // No filter applies here; the row's level mode is not consulted. The lambda holds a plain
  // `this`, so the subscription has to be dropped in OnStop.
  subscription_ = EventDispatcher::Subscribe(EventKey::UnlockEndlessLevel, [this] { Trigger(); });
}

void EventTrigger_PassLevel::OnStart() {
  subscription_ = EventDispatcher::Subscribe(EventKey::FinishLevel, [this](const FinishLevelParam& param) {
    // CanTrigger is virtual, so the subclasses share this subscription and replace only the test.
    if (CanTrigger(param)) Trigger();
  });
}

bool EventTrigger_PassLevel::CanTrigger(const FinishLevelParam& /*param*/) { return IsLevelModeValid(); }

EventTrigger_PassLevelWithBonus::EventTrigger_PassLevelWithBonus(EventParams params)
    : EventTrigger_PassLevel(std::move(params)) {
  if (mParams.specificParams.isEmpty()) {
    Log::Error("EventTrigger_PassLevelWithBonus: param invalid!");
    // Without a parameter the threshold becomes the largest 32-bit int, out of reach of a real
    // count. Left at 0, it would let every finished level of a valid mode through.
    mBonusCount = 2147483647;
  } else {
    mBonusCount = CommonMethod::TryParseInt(mParams.specificParams);
  }
}

bool EventTrigger_PassLevelWithBonus::CanTrigger(const FinishLevelParam& param) {
  // The parameter is a minimum: with 3, a level with 2 finds fails, while 3 or 5 pass.
  return EventTrigger_PassLevel::CanTrigger(param) && param.findBounsCount >= mBonusCount;
}

bool EventTrigger_PassLevelZeroFault::CanTrigger(const FinishLevelParam& param) {
  return EventTrigger_PassLevel::CanTrigger(param) && param.swipWrongTimes == 0;
}

void EventTrigger_FindWord::OnStart() {
  subscription_ = EventDispatcher::Subscribe(EventKey::FindWord, [this](const FindWordParam& param) {
    if (CanTrigger(param)) Trigger();
  });
}

// Both masks must accept the event. The narrower word triggers call this first and then add their
// own condition.
bool EventTrigger_FindWord::CanTrigger(const FindWordParam& param) {
  return IsLevelModeValid() && IsWordTypeValid(param.wordType);
}

bool EventTrigger_FindHorizonWord::CanTrigger(const FindWordParam& param) {
  return EventTrigger_FindWord::CanTrigger(param) && param.isHorizontal;
}

bool EventTrigger_FindReverseWord::CanTrigger(const FindWordParam& param) {
  return EventTrigger_FindWord::CanTrigger(param) && param.isReverse;
}

EventTrigger_FindWordWithLength::EventTrigger_FindWordWithLength(EventParams params)
    : EventTrigger_FindWord(std::move(params)) {
  if (mParams.specificParams.isEmpty()) {
    // The length stays 0 here, which no word with letters can match.
    Log::Error("EventTrigger_FindWordWithLength: param invalid!");
  } else {
    mLength = CommonMethod::TryParseInt(mParams.specificParams);
  }
}

bool EventTrigger_FindWordWithLength::CanTrigger(const FindWordParam& param) {
  return EventTrigger_FindWord::CanTrigger(param) && param.word.size() == mLength;
}

EventTrigger_FindWordWithLetter::EventTrigger_FindWordWithLetter(EventParams params)
    : EventTrigger_FindWord(std::move(params)) {
  if (mParams.specificParams.isEmpty()) {
    // The list stays empty, and any_of over an empty list is false, so this trigger does not fire.
    Log::Error("EventTrigger_FindWordWithLetter: param invalid!");
  } else {
    mLetters = mParams.specificParams.split(EventParams::SPECIFIC_PARAM_SEPARATOR);
  }
}

bool EventTrigger_FindWordWithLetter::CanTrigger(const FindWordParam& param) {
  if (!EventTrigger_FindWord::CanTrigger(param)) return false;
  // One matching entry is enough, and several still make a single call: for "A,B" the word "CAB"
  // fires once. Matches is virtual, which lets the start and end variants reuse this loop.
  return std::ranges::any_of(mLetters, [&](const QString& letters) { return Matches(param.word, letters); });
}

EventTrigger_UseProp::EventTrigger_UseProp(EventParams params) : EventTriggerBase(std::move(params)) {
  if (mParams.specificParams.isEmpty()) {
    Log::Error("EventTrigger_UseProp: param invalid!");
  } else {
    mPropIDs = CommonMethod::TryParseListInt(mParams.specificParams, EventParams::SPECIFIC_PARAM_SEPARATOR);
  }
}

// Parses the ids of the parameter text and joins the localized item names. An id without an item
// row is left out.
QString EventTrigger_UseProp::GetSpecificParamsDescription() {
  QStringList names;
  for (const int id : CommonMethod::TryParseListInt(mParams.specificParams, EventParams::SPECIFIC_PARAM_SEPARATOR)) {
    if (const ItemConfig* item = DataManager::Instance().GetItemConfig(id)) names << LocalLanguage::Item(item->NameId);
  }
  return TaskDescriptionTool::ConnectStrings(names);
}

void EventTrigger_UseProp::OnStart() {
  subscription_ = EventDispatcher::Subscribe(EventKey::E_UseProp, [this](int propId, int /*coinsPaid*/) {
    // A prop that is not in the list is ignored; with an empty list, none can fire the trigger.
    if (IsLevelModeValid() && std::ranges::find(mPropIDs, propId) != mPropIDs.end()) Trigger();
  });
}

// Picks the class by event type and hands it a copy of the parameters, so the caller's object need
// not outlive the call.
std::unique_ptr<EventTriggerBase> EventTriggerFactory::CreateEventTrigger(const EventParams& params) {
  std::unique_ptr<EventTriggerBase> trigger;
  switch (params.eventType) {
    case EventType::MasterTimes:
      trigger = std::make_unique<EventTrigger_MasterTimes>(params);
      break;
    case EventType::PassLevel:
      trigger = std::make_unique<EventTrigger_PassLevel>(params);
      break;
    case EventType::PassLevelWithBonus:
      trigger = std::make_unique<EventTrigger_PassLevelWithBonus>(params);
      break;
    case EventType::PassLevelZeroFault:
      trigger = std::make_unique<EventTrigger_PassLevelZeroFault>(params);
      break;
    case EventType::FindWord:
      trigger = std::make_unique<EventTrigger_FindWord>(params);
      break;
    case EventType::FindHorizonWord:
      trigger = std::make_unique<EventTrigger_FindHorizonWord>(params);
      break;
    case EventType::FindReverseWord:
      trigger = std::make_unique<EventTrigger_FindReverseWord>(params);
      break;
    case EventType::FindWordWithLetter:
      trigger = std::make_unique<EventTrigger_FindWordWithLetter>(params);
      break;
    case EventType::FindWordStartWith:
      trigger = std::make_unique<EventTrigger_FindWordStartWith>(params);
      break;
    case EventType::FindWordEndWith:
      trigger = std::make_unique<EventTrigger_FindWordEndWith>(params);
      break;
    case EventType::FindWordWithLength:
      trigger = std::make_unique<EventTrigger_FindWordWithLength>(params);
      break;
    case EventType::UseProp:
      trigger = std::make_unique<EventTrigger_UseProp>(params);
      break;
    default:
      Log::Error(Format("EventTriggerFactory.CreateEventTrigger: invalid eventType ——{0}", params.eventType));
      // The base class has an empty OnStart, so this trigger accepts listeners but never
      // subscribes to anything.
      trigger = std::make_unique<EventTriggerBase>(params);
  }
  // This virtual call cannot move into the base constructor: there it would not reach the override
  // of EventTrigger_UseProp, and the raw ids would be shown instead of item names.
  trigger->InitDescription();
  return trigger;
}

void EventTriggerManager::AddListener(int eventConfigId, const QString& parameterText,
                                      const TriggerCallback& callback) {
  // A local object is enough, since the overload below uses it only during the call.
  const EventParams params(eventConfigId, parameterText);
  AddListener(&params, callback);
}

void EventTriggerManager::AddListener(const EventParams* params, const TriggerCallback& callback) {
  if (!params) {
    Log::Error("EventTriggerManager.AddListener param is null!");
    return;
  }
  // For a new key the map inserts a null pointer, which the next line fills. Listeners with the
  // same id and parameter text, such as "12-10002,10011", thus share one trigger and one
  // subscription.
  auto& trigger = mEventTriggers[params->Serialize()];
  if (!trigger) trigger = EventTriggerFactory::CreateEventTrigger(*params);
  trigger->AddListener(callback);
}

void EventTriggerManager::RemoveListener(int eventConfigId, const QString& parameterText,
                                         const TriggerCallback& callback) {
  const EventParams params(eventConfigId, parameterText);
  RemoveListener(&params, callback);
}

void EventTriggerManager::RemoveListener(const EventParams* params, const TriggerCallback& callback) {
  if (!params) {
    Log::Error("EventTriggerManager.RemoveListener param is null!");
    return;
  }
  // The key is rebuilt from the parameters, so removal needs the same id and parameter text that
  // were used for adding.
  const QString key = params->Serialize();
  const auto found = mEventTriggers.find(key);
  if (found == mEventTriggers.end()) {
    Log::Error("EventTriggerManager.RemoveListener: not contains eventType ——" + key);
    return;
  }
  // The trigger stays in the map even when this was its last listener; it is then stopped, and a
  // later AddListener starts it again.
  found->second->RemoveListener(callback);
}

// Returns the text stored when the trigger was made, so a listener must have been added under this
// key before; otherwise the result is empty and an error is logged.
QString EventTriggerManager::GetEventSpecificParamsDescription(const EventParams* params) {
  if (!params) {
    Log::Error("EventTriggerManager.GetEventSpecificParamsDescription param is null!");
    return {};
  }
  const QString key = params->Serialize();
  const auto found = mEventTriggers.find(key);
  if (found == mEventTriggers.end()) {
    Log::Error("EventTriggerManager.GetEventSpecificParamsDescription not contains event:  " + key);
    return {};
  }
  return found->second->specificParamsDescription;
}

// The map keeps ownership of the returned trigger. Unlike the calls above, a missing key is not
// logged.
EventTriggerBase* EventTriggerManager::FindTrigger(const QString& key) const {
  const auto found = mEventTriggers.find(key);
  return found == mEventTriggers.end() ? nullptr : found->second.get();
}

}  // namespace zg::events
