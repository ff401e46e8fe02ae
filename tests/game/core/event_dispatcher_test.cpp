#include "game/core/event_dispatcher.h"

#include <gmock/gmock.h>

namespace zg {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class EventBus : public testing::Test, public Mortal {
 protected:
  ~EventBus() override { EventDispatcher::Cleanup(); }

  void Listen(const Owner& owner, const QString& mark) {
    EventDispatcher::AddEventListener(EventKey::E_RemoveAD, owner, [this, mark] { heard << mark; });
  }
  QStringList Raise() {
    EventDispatcher::TriggerEvent(EventKey::E_RemoveAD);
    return std::exchange(heard, {});
  }

  QStringList heard;
};

TEST_F(EventBus, HandsThePayloadToEveryKindOfHandlerInOrder) {
  struct Listener : Mortal {
    void OnUse(int id, int coins) { uses.push_back(id + coins); }
    void OnAnyUse() { uses.push_back(0); }
    std::vector<int> uses;
  } listener;
  EventDispatcher::AddEventListener(EventKey::E_UseProp, &listener, &Listener::OnUse);
  EventDispatcher::AddEventListener(EventKey::E_UseProp, &listener, &Listener::OnAnyUse);
  EventDispatcher::AddEventListener(EventKey::E_UseProp, &listener, [&](int id, int) { listener.uses.push_back(id); });

  EventDispatcher::TriggerEvent(EventKey::E_UseProp, 10002, 60);
  EventDispatcher::TriggerEvent(EventKey::E_TourFinish, 1, 2);
  EXPECT_THAT(listener.uses, ElementsAre(10062, 0, 10002));
}

TEST_F(EventBus, ChangesDuringARaiseCountFromTheNextOne) {
  const Mortal other;
  EventDispatcher::AddEventListener(EventKey::E_RemoveAD, this, [&] {
    EventDispatcher::RemoveEventListener(EventKey::E_RemoveAD, this);
    Listen(&other, "added");
  });
  Listen(this, "removed");
  EXPECT_THAT(Raise(), ElementsAre("removed"));
  EXPECT_THAT(Raise(), ElementsAre("added"));
}

TEST_F(EventBus, NeverCallsAHandlerWhoseOwnerHasGone) {
  auto owner = std::make_unique<Mortal>();
  ScopeGuard subscription;
  EventDispatcher::AddEventListener(EventKey::E_RemoveAD, this, [&] {
    owner.reset();
    subscription.Reset();
  });
  Listen(owner.get(), "owned");
  subscription = EventDispatcher::Subscribe(EventKey::E_RemoveAD, [this] { heard << "subscribed"; });
  EXPECT_THAT(Raise(), IsEmpty());

  EventDispatcher::RemoveEventListeners(this);
  EXPECT_FALSE(EventDispatcher::ContainsEvent(EventKey::E_RemoveAD));
}

TEST_F(EventBus, AnExceptionReachesTheRaiserAndSkipsTheRest) {
  Listen(this, "before");
  EventDispatcher::AddEventListener(EventKey::E_RemoveAD, this, [] { throw std::runtime_error("broken"); });
  Listen(this, "after");
  EXPECT_THROW(Raise(), std::runtime_error);
  EXPECT_THAT(heard, ElementsAre("before"));
}

}  // namespace
}  // namespace zg
