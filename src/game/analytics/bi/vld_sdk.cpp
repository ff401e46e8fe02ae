/*
 * Keeps the older static entry points working by passing their calls on to `BISdk`. Beside that it
 * holds one component on a named scene object, which is looked up or made on demand and cached in
 * `instance`.
 */
#include "game/analytics/bi/vld_sdk.h"

#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "game/analytics/bi/bi_sdk.h"
#include "game/analytics/bi/event_catalogue.h"

namespace zg::bi {
namespace {

Node SceneObject() {
  // Looking first keeps a second object of the same name from being made.
  if (const Node found = Scene::Root().Find(VLDSdk::kObjectName)) return found;
  return Node::Create(VLDSdk::kObjectName);
}

}  // namespace

void VLDSdk::PrepareSceneObject() { SceneObject(); }

VLDSdk& VLDSdk::getInstance() {
  // The QPointer turns null once the component is deleted; `IsAlive` is asked as well, for one
  // that is still in memory.
  if (!instance || !instance->IsAlive()) {
    const Node object = SceneObject();
    VLDSdk* component = object.Get<VLDSdk>();
    // The object may stand without its component, as `PrepareSceneObject` makes only the object.
    instance = component ? component : object.Add<VLDSdk>();
  }
  return *instance;
}

void VLDSdk::init(const QString& appId, const QString& appKey, const QString& signWay, bool isDebug) {
  // Called for its effect alone: the scene object and the component exist before the library
  // starts.
  getInstance();
  BISdk::Init(appId, appKey, signWay, isDebug);
  isInit = true;
}

void VLDSdk::logEventLogin(const QString& type, const QString& channel, const QString& name, qint64 intime,
                           qint64 outtime, const QString& toplevelid, const QString& userlevel, int coinnum,
                           int diamondnum, int starnum, const EventParams& params) {
  const auto login = LoginEvent::Builder();
  login->SetType(type).SetChannel(channel).SetUserName(name).SetInTime(intime).SetOutTime(outtime);
  login->SetTopLevelID(toplevelid).SetUserLevel(userlevel).SetCoinNum(coinnum).SetDiamondNum(diamondnum);
  login->SetStarNum(starnum).AddCustomParam(params);
  // The event belongs to the builder, so the pointer is valid only until this function returns.
  BISdk::TrackEvent(&login->Event());
}

void VLDSdk::logCustomEvent(const QString& eventName, const QString& eventId, const EventParams& params) {
  // The id comes first there, the name first here.
  BISdk::TrackCustomEvent(eventId, eventName, params);
}

void VLDSdk::sendAttributeData(const QString& /*channel*/, const QString& json) { BISdk::SendAttributeData(json); }

}  // namespace zg::bi
