/*
 * Turns the profile and login requests into JSON and reads the login reply. Each ToJson starts
 * from its base's object and adds its own keys, so a login carries all that a profile update does.
 */
#include "game/online/net/messages.h"

namespace zg {
namespace {

template <class Record>
std::optional<Record> OptionalRecord(const Json& json, const char* key) {
  const Json& member = JsonMember(json, key);
  // A null, number, text or array under the key gives nullopt, so FromJson runs only on an object.
  return member.is_object() ? std::optional(Record::FromJson(member)) : std::nullopt;
}

}  // namespace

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

}  // namespace zg
