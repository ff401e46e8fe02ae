#include "game/online/net/messages.h"

#include "game/online/net/net_api.h"

namespace zg {
namespace {

constexpr qint64 kYear10000 = 253'402'300'800'000;

template <class Record>
std::optional<Record> OptionalRecord(const Json& json, const char* key) {
  const Json& member = JsonMember(json, key);
  return member.is_object() ? std::optional(Record::FromJson(member)) : std::nullopt;
}

}  // namespace

CSRequestBase::CSRequestBase() { NetAPI::SetRequestBaseMembers(*this); }

Json CSRequestBase::ToJson() const {
  return {{"uuid", uuid}, {"version", version}, {"os", os}, {"platform", platform}, {"clientTime", clientTime}};
}

SCBaseMsg SCBaseMsg::FromJson(const Json& json) {
  SCBaseMsg message{.resultCode = JsonInt(json, "resultCode")};
  if (const qint64 time = JsonLong(json, "serverTime"); time > 0 && time < kYear10000) message.serverTime = time;
  return message;
}

Json CSUpdateRoleinfo::ToJson() const {
  Json json = CSRequestBase::ToJson();
  json["name"] = name ? Json(*name) : Json();
  json["picUrl"] = picUrl;
  json["defaultIcon"] = defaultIcon;
  json["crownLevel"] = crownLevel;
  json["frameId"] = frameId;
  return json;
}

Json CSLogin::ToJson() const {
  Json json = CSUpdateRoleinfo::ToJson();
  json["curMedal"] = curMedal;
  json["curTrophy"] = curTrophy;
  json["curLevel"] = curLevel;
  json["masterLevel"] = masterLevel;
  json["region"] = region;
  json["facebookId"] = facebookId;
  return json;
}

SCLoginMsg SCLoginMsg::FromJson(const Json& json) {
  return {SCBaseMsg::FromJson(json), OptionalRecord<ChampionshipUserInfo>(json, "champUserInfo"),
          OptionalRecord<UnClaimedChampReward>(json, "unClaimedReward")};
}

Json CSAppleRevokeinfo::ToJson() const {
  Json json = CSRequestBase::ToJson();
  json["code"] = code;
  return json;
}

}  // namespace zg
