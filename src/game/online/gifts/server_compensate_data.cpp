#include "game/online/gifts/server_compensate_data.h"

#include <utility>

namespace zg {
namespace {

using Data = ServerCompensateData;

constexpr std::pair<const char*, QString Data::*> kMembers[] = {
    {"userID", &Data::userID},       {"porpID", &Data::porpID},     {"count", &Data::count},
    {"badgeID", &Data::badgeID},     {"badgeNum", &Data::badgeNum}, {"badgeExtral", &Data::badgeExtral},
    {"themeID", &Data::themeID},     {"themeNum", &Data::themeNum}, {"LeveNum", &Data::LeveNum},
    {"tagId", &Data::tagId},         {"frameID", &Data::frameID},   {"frameNum", &Data::frameNum},
    {"chapterID", &Data::chapterID},
};

}  // namespace

std::optional<ServerCompensateData> ServerCompensateData::FromJson(const Json& json) {
  if (AsInt(JsonMember(json, "code")) != 0) return std::nullopt;
  ServerCompensateData data;
  for (const auto& [name, member] : kMembers) data.*member = JsonText(json, name);
  return data;
}

Json ServerCompensateData::ToJson() const {
  Json json = {{"code", 0}};
  for (const auto& [name, member] : kMembers) json[name] = this->*member;
  return json;
}

}  // namespace zg
