/*
 * Carries a signal named at run time to a callback by way of a small child object of the sender.
 * Fire checks the owner on each signal, and relays whose owner has died are buried the next time
 * the same sender is connected.
 */
#include "engine/quick/relay.h"

#include <QMetaMethod>

#include "engine/base/engine_log.h"
#include "engine/quick/canvas.h"

namespace zg {

bool Relay::Connect(QObject& sender, const char* signal, Owner owner, std::function<void()> callback) {
  for (Relay* relay : sender.findChildren<Relay*>(Qt::FindDirectChildrenOnly)) {
    if (!relay->owner_.IsAlive()) Canvas::Get().Bury(relay);
  }
  const QMetaObject& type = *sender.metaObject();
  for (int i = type.methodCount() - 1; i >= 0; --i) {
    const QMetaMethod method = type.method(i);
    if (method.methodType() != QMetaMethod::Signal || method.name() != signal) continue;
    auto* relay = new Relay(&sender);
    relay->setObjectName(signal);
    relay->owner_ = std::move(owner);
    relay->callback_ = std::move(callback);
    return connect(&sender, method, relay, staticMetaObject.method(staticMetaObject.indexOfSlot("Fire()")));
  }
  return false;
}

void Relay::DisconnectAll(const QObject& sender, const char* signal) {
  // This only silences the relays. They stay children of the sender until a later Connect sweeps
  // them out.
  for (Relay* relay : sender.findChildren<Relay*>(signal, Qt::FindDirectChildrenOnly)) relay->owner_ = {};
}

void Relay::Fire() {
  if (owner_.IsAlive()) Guarded(callback_);
}

}  // namespace zg
