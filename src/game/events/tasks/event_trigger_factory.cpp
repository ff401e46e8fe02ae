/*
 * Builds the trigger that fits an event type and holds the concrete trigger classes privately, so
 * callers see only EventTriggerBase. The classes form three families, for finished levels, found
 * words and used props, beside one for the unlocking of endless levels. In the level and word
 * families the base class owns the subscription and the subclasses only narrow CanTrigger. A
 * constructor reads the parameter text where one is needed, and the factory then fills in the
 * description before it hands the trigger over.
 */
#include "game/events/tasks/event_trigger_factory.h"

#include <QString>
#include <QStringList>
#include <algorithm>
#include <vector>

#include "engine/base/text.h"
#include "game/board/play_events.h"
#include "game/core/common_method.h"
#include "game/core/event_dispatcher.h"
#include "game/core/local_language.h"
#include "game/core/log.h"
#include "game/data/data_manager.h"
#include "game/events/tasks/task_description_tool.h"

namespace zg::events {
namespace {

// The kinds of trigger, one for each event type of the table. Only the factory makes them.

class EventTrigger_MasterTimes : public EventTriggerBase {
 public:
  using EventTriggerBase::EventTriggerBase;
  void OnStart() override;
  // Resetting the guard ends the subscription, whose lambda refers to this object.
  void OnStop() override { subscription_.Reset(); }
};

class EventTrigger_PassLevel : public EventTriggerBase {
 public:
  using EventTriggerBase::EventTriggerBase;
  void OnStart() override;
  void OnStop() override { subscription_.Reset(); }
  // The hook for subclasses: OnStart subscribes once in this class and asks the most derived
  // version of this test.
  virtual bool CanTrigger(const FinishLevelParam& param);
};

class EventTrigger_PassLevelWithBonus : public EventTrigger_PassLevel {
 public:
  explicit EventTrigger_PassLevelWithBonus(EventParams params);
  bool CanTrigger(const FinishLevelParam& param) override;
  // The least number of bonus finds that a finished level needs.
  int mBonusCount = 0;
};

// Takes no parameter text; it adds only the condition that the level had no wrong swipe.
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
  // Subclasses call this version first and add their own condition, so the mode and word type
  // masks hold for them as well.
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
  // The exact length wanted, not a minimum; it stays 0 when the parameter text is empty.
  int mLength = 0;
};

class EventTrigger_FindWordWithLetter : public EventTrigger_FindWord {
 public:
  explicit EventTrigger_FindWordWithLetter(EventParams params);
  bool CanTrigger(const FindWordParam& param) override;
  // Alternatives, of which one has to match. An entry may be longer than one letter, since the
  // text is cut only at commas.
  QStringList mLetters;

 protected:
  /// The test of this class, which the start and end variants replace.
  virtual bool Matches(const QString& word, const QString& letters) const { return word.contains(letters); }
};

class EventTrigger_FindWordStartWith : public EventTrigger_FindWordWithLetter {
 public:
  using EventTrigger_FindWordWithLetter::EventTrigger_FindWordWithLetter;

 protected:
  // With "RE,UN", both "REDO" and "UNDO" pass. The comparison is case-sensitive, the default in
  // Qt.
  bool Matches(const QString& word, const QString& letters) const override { return word.startsWith(letters); }
};

class EventTrigger_FindWordEndWith : public EventTrigger_FindWordWithLetter {
 public:
  using EventTrigger_FindWordWithLetter::EventTrigger_FindWordWithLetter;

 protected:
  // With "ING", the word "RING" passes and "INGOT" does not.
  bool Matches(const QString& word, const QString& letters) const override { return word.endsWith(letters); }
};

class EventTrigger_UseProp : public EventTriggerBase {
 public:
  explicit EventTrigger_UseProp(EventParams params);
  QString GetSpecificParamsDescription() override;
  void OnStart() override;
  void OnStop() override { subscription_.Reset(); }
  // The ids that count, parsed once in the constructor so that an event needs only a search.
  std::vector<int> mPropIDs;
};

// Every unlock event is passed on, whatever level mode the row names.
void EventTrigger_MasterTimes::OnStart() {
  subscription_ = EventDispatcher::Subscribe(EventKey::UnlockEndlessLevel, [this] { Trigger(); });
}

void EventTrigger_PassLevel::OnStart() {
  // Assigning to the guard member keeps the subscription alive until OnStop resets it.
  subscription_ = EventDispatcher::Subscribe(EventKey::FinishLevel, [this](const FinishLevelParam& param) {
    if (CanTrigger(param)) Trigger();
  });
}

bool EventTrigger_PassLevel::CanTrigger(const FinishLevelParam& /*param*/) { return IsLevelModeValid(); }

EventTrigger_PassLevelWithBonus::EventTrigger_PassLevelWithBonus(EventParams params)
    : EventTrigger_PassLevel(std::move(params)) {
  if (mParams.specificParams.isEmpty()) {
    Log::Error("EventTrigger_PassLevelWithBonus: param invalid!");
    // An empty parameter must not count as "0 or more", which every level would meet; the largest
    // 32-bit int keeps the trigger silent instead.
    mBonusCount = 2147483647;
  } else {
    mBonusCount = CommonMethod::TryParseInt(mParams.specificParams);
  }
}

bool EventTrigger_PassLevelWithBonus::CanTrigger(const FinishLevelParam& param) {
  // The mode check comes first, then the minimum: a parameter of 2 accepts levels with 2 or more
  // bonus finds.
  return EventTrigger_PassLevel::CanTrigger(param) && param.findBounsCount >= mBonusCount;
}

bool EventTrigger_PassLevelZeroFault::CanTrigger(const FinishLevelParam& param) {
  return EventTrigger_PassLevel::CanTrigger(param) && param.swipWrongTimes == 0;
}

void EventTrigger_FindWord::OnStart() {
  // The one subscription for the whole word family; which words count is decided by the override
  // of CanTrigger.
  subscription_ = EventDispatcher::Subscribe(EventKey::FindWord, [this](const FindWordParam& param) {
    if (CanTrigger(param)) Trigger();
  });
}

bool EventTrigger_FindWord::CanTrigger(const FindWordParam& param) {
  // For example, a levelMode mask of 1 with a wordType mask of 2 needs a mode that has bit 1 and a
  // word type that has bit 2. A mask of 0 on either side blocks everything.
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
    // Only the error is logged; the trigger still exists and takes listeners, but a length of 0
    // fits no real word.
    Log::Error("EventTrigger_FindWordWithLength: param invalid!");
  } else {
    mLength = CommonMethod::TryParseInt(mParams.specificParams);
  }
}

bool EventTrigger_FindWordWithLength::CanTrigger(const FindWordParam& param) {
  // The size of a QString counts UTF-16 units, which equals the number of letters for plain Latin
  // words.
  return EventTrigger_FindWord::CanTrigger(param) && param.word.size() == mLength;
}

EventTrigger_FindWordWithLetter::EventTrigger_FindWordWithLetter(EventParams params)
    : EventTrigger_FindWord(std::move(params)) {
  if (mParams.specificParams.isEmpty()) {
    Log::Error("EventTrigger_FindWordWithLetter: param invalid!");
  } else {
    // A text of "A,B" becomes two entries. Spaces are not trimmed, so "A, B" would look for a
    // space followed by B.
    mLetters = mParams.specificParams.split(EventParams::SPECIFIC_PARAM_SEPARATOR);
  }
}

bool EventTrigger_FindWordWithLetter::CanTrigger(const FindWordParam& param) {
  // The cheap mask checks run before the search through the entries.
  if (!EventTrigger_FindWord::CanTrigger(param)) return false;
  // Stops at the first entry that matches, so a word fires the trigger once however many entries
  // it contains.
  return std::ranges::any_of(mLetters, [&](const QString& letters) { return Matches(param.word, letters); });
}

EventTrigger_UseProp::EventTrigger_UseProp(EventParams params) : EventTriggerBase(std::move(params)) {
  if (mParams.specificParams.isEmpty()) {
    Log::Error("EventTrigger_UseProp: param invalid!");
  } else {
    // For "10002,10011" the trigger reacts to these two props and ignores others.
    mPropIDs = CommonMethod::TryParseListInt(mParams.specificParams, EventParams::SPECIFIC_PARAM_SEPARATOR);
  }
}

QString EventTrigger_UseProp::GetSpecificParamsDescription() {
  QStringList names;
  // Shows item names instead of raw ids; ids without an item row are dropped from the text rather
  // than shown as numbers.
  for (const int id : CommonMethod::TryParseListInt(mParams.specificParams, EventParams::SPECIFIC_PARAM_SEPARATOR)) {
    if (const ItemConfig* item = DataManager::Instance().GetItemConfig(id)) names << LocalLanguage::Item(item->NameId);
  }
  return TaskDescriptionTool::ConnectStrings(names);
}

void EventTrigger_UseProp::OnStart() {
  subscription_ = EventDispatcher::Subscribe(EventKey::E_UseProp, [this](int propId, int /*coinsPaid*/) {
    // Both conditions are needed: the current mode must be in the mask and the used prop in the
    // list. The second event value plays no part.
    if (IsLevelModeValid() && std::ranges::find(mPropIDs, propId) != mPropIDs.end()) Trigger();
  });
}

}  // namespace

// Each case copies the parameters into its trigger. A new event type needs a case here, or it
// falls through to the default and its listeners are never called.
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
      // A plain base trigger keeps the result non-null, so callers can add listeners without a
      // check, but its empty OnStart subscribes to nothing.
      trigger = std::make_unique<EventTriggerBase>(params);
  }
  // Runs after construction because a virtual call in the base constructor would miss the
  // overridden description of EventTrigger_UseProp.
  trigger->InitDescription();
  return trigger;
}

}  // namespace zg::events
