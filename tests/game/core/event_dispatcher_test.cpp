/*
 * Registers handlers with the static EventDispatcher, raises events and checks which handlers ran
 * and in what order. Handlers append marks to the fixture's list, and Raise hands that list over
 * and empties it, so consecutive raises can be compared on their own. A registration is tied to an
 * owner derived from Mortal or to a ScopeGuard, and ends with it.
 */
#include "game/core/event_dispatcher.h"

#include <gmock/gmock.h>

namespace zg {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// A listener with member functions, each of which marks its name.
struct Marks : Mortal {
  explicit Marks(QStringList* heard) : heard(heard) {}
  void A() { *heard << "A"; }
  void B() { *heard << "B"; }
  void C() { *heard << "C"; }
  QStringList* heard;
};

class EventBus : public testing::Test, public Mortal {
 public:
  // The dispatcher's registrations are static and would reach the next test. They are cleared here
  // while the members that the handlers point to still exist.
  ~EventBus() override { EventDispatcher::Cleanup(); }

  void Listen(const Owner& owner, const QString& mark) {
    EventDispatcher::AddEventListener(EventKey::E_RemoveAD, owner, [this, mark] { heard << mark; });
  }
  QStringList Raise() {
    EventDispatcher::TriggerEvent(EventKey::E_RemoveAD);
    // Not reached when a handler throws; the marks made up to then stay in heard.
    return std::exchange(heard, {});
  }

  QStringList heard;
  Marks listener{&heard};
};

TEST_F(EventBus, HandsThePayloadToEveryKindOfHandlerInOrder) {
  struct Listener : Mortal {
    void OnUse(int id, int coins) { uses.push_back(id + coins); }
    void OnAnyUse() { uses.push_back(0); }
    std::vector<int> uses;
  } listener;
  // A handler may take the whole payload or none of it: 10002 and 60 give 10062 from the first, 0
  // from the second and 10002 from the lambda. The event raised without handlers has no effect.
  EventDispatcher::AddEventListener(EventKey::E_UseProp, &listener, &Listener::OnUse);
  EventDispatcher::AddEventListener(EventKey::E_UseProp, &listener, &Listener::OnAnyUse);
  EventDispatcher::AddEventListener(EventKey::E_UseProp, &listener, [&](int id, int) { listener.uses.push_back(id); });

  EventDispatcher::TriggerEvent(EventKey::E_UseProp, 10002, 60);
  EventDispatcher::TriggerEvent(EventKey::E_TourFinish, 1, 2);
  EXPECT_THAT(listener.uses, ElementsAre(10062, 0, 10002));
}

TEST_F(EventBus, ChangesDuringARaiseCountFromTheNextOne) {
  struct Changer : Mortal {
    void Change() {
      bus->heard << "change";
      EventDispatcher::RemoveEventListener(EventKey::E_RemoveAD, this, &Changer::Change);
      EventDispatcher::RemoveEventListener(EventKey::E_RemoveAD, &bus->listener, &Marks::A);
      // The first raise does not call this new handler, although it is added while that raise is
      // running.
      bus->Listen(this, "added");
    }
    EventBus* bus = nullptr;
  } changer;
  changer.bus = this;
  EventDispatcher::AddEventListener(EventKey::E_RemoveAD, &changer, &Changer::Change);
  EventDispatcher::AddEventListener(EventKey::E_RemoveAD, &listener, &Marks::A);
  EXPECT_THAT(Raise(), ElementsAre("change", "A"));  // A was removed by the handler before it, and still called
  EXPECT_THAT(Raise(), ElementsAre("added"));
}

TEST_F(EventBus, RemovesTheLastRegistrationOfThatOneHandler) {
  const auto add = [&](void (Marks::*mark)()) {
    EventDispatcher::AddEventListener(EventKey::E_RemoveAD, &listener, mark);
  };
  const auto remove = [&](void (Marks::*mark)()) {
    EventDispatcher::RemoveEventListener(EventKey::E_RemoveAD, &listener, mark);
  };
  add(&Marks::A);
  add(&Marks::B);
  add(&Marks::A);
  // Of A, B, A the last A goes, which leaves A, B; taking the first would leave B, A.
  remove(&Marks::A);
  EXPECT_THAT(Raise(), ElementsAre("A", "B"));

  Marks stranger(&heard);
  EventDispatcher::RemoveEventListener(EventKey::E_RemoveAD, &stranger, &Marks::B);  // the same method of another
  remove(&Marks::C);                                                                 // never added
  EventDispatcher::RemoveEventListener(EventKey::E_UseProp, &listener, &Marks::A);   // a key without handlers
  EXPECT_THAT(Raise(), ElementsAre("A", "B"));

  remove(&Marks::B);
  remove(&Marks::A);
  // The key itself goes with its last handler.
  EXPECT_FALSE(EventDispatcher::ContainsEvent(EventKey::E_RemoveAD));
}

TEST_F(EventBus, TellsACallableByItsTypeAndOwner) {
  // Copies of one lambda share its type, so passing mark again identifies it, while the lambda
  // made in Listen has another type. One removal takes away one of the two equal registrations.
  const auto mark = [this] { heard << "mark"; };
  EventDispatcher::AddEventListener(EventKey::E_RemoveAD, this, mark);
  EventDispatcher::AddEventListener(EventKey::E_RemoveAD, this, mark);
  Listen(this, "other");
  EventDispatcher::RemoveEventListener(EventKey::E_RemoveAD, &listener, mark);  // not that owner's
  EventDispatcher::RemoveEventListener(EventKey::E_RemoveAD, this, mark);
  EXPECT_THAT(Raise(), ElementsAre("mark", "other"));
}

TEST_F(EventBus, NeverCallsAHandlerWhoseOwnerHasGone) {
  auto owner = std::make_unique<Mortal>();
  // Declared before the first handler, which captures it by reference and has to be registered
  // ahead of the two handlers it silences.
  ScopeGuard subscription;
  EventDispatcher::AddEventListener(EventKey::E_RemoveAD, this, [&] {
    // Unlike an explicit removal, the end of an owner or of a subscription counts at once, even
    // for handlers still to come in the running raise.
    owner.reset();
    subscription.Reset();
  });
  Listen(owner.get(), "owned");
  subscription = EventDispatcher::Subscribe(EventKey::E_RemoveAD, [this] { heard << "subscribed"; });
  EXPECT_THAT(Raise(), IsEmpty());

  // Ends the fixture's own life as an owner. The other two registrations went during the raise, so
  // none is left under the key.
  EndLife();
  EXPECT_FALSE(EventDispatcher::ContainsEvent(EventKey::E_RemoveAD));
}

TEST_F(EventBus, AnExceptionReachesTheRaiserAndSkipsTheRest) {
  Listen(this, "before");
  EventDispatcher::AddEventListener(EventKey::E_RemoveAD, this, [] { throw std::runtime_error("broken"); });
  Listen(this, "after");
  // The exception leaves Raise before it can empty the list, so heard can still be read below.
  EXPECT_THROW(Raise(), std::runtime_error);
  EXPECT_THAT(heard, ElementsAre("before"));
}

}  // namespace
}  // namespace zg
