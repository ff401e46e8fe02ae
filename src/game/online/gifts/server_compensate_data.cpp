/*
 * Converts a gift from and to JSON; `ToJson` adds the "code" of 0 without which `FromJson` would
 * reject the stored copy.
 */
#include "game/online/gifts/server_compensate_data.h"

namespace zg {

std::optional<ServerCompensateData> ServerCompensateData::FromJson(const Json& json) {
  if (AsInt(JsonMember(json, "code")) != 0) return std::nullopt;
  return RowFromJson<ServerCompensateData>(json);
}

Json ServerCompensateData::ToJson() const {
  Json json = {{"code", 0}};
  json.update(RowToJson(*this));
  return json;
}

}  // namespace zg
