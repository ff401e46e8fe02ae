/*
 * Turns the attribution library's JSON text into a struct. Optional members go through Present,
 * which keeps "no value" apart from an empty text; the others fall back to empty text.
 */
#include "game/analytics/af_conversion_entity.h"

#include "engine/base/json.h"

namespace zg {
namespace {

// A JSON null gives none: {"af_message": null} leaves af_message without a value.
std::optional<QString> Present(const Json& json, const char* key) {
  const Json& member = JsonMember(json, key);
  return member.is_null() ? std::nullopt : AsText(member);
}

}  // namespace

std::optional<AFConversionEntity> AFConversionEntity::Parse(const QString& text) {
  const std::optional<Json> json = ParseJson(text);
  // Valid JSON is not enough: a text such as [] parses but has no members to read, so it gives
  // none as well.
  if (!json || !json->is_object()) return std::nullopt;
  // Designated initialisers must follow the order in which the struct declares its members.
  return AFConversionEntity{.install_time = Present(*json, "install_time"),
                            .media_source = JsonText(*json, "media_source"),
                            .af_status = JsonText(*json, "af_status"),
                            .af_tranid = Present(*json, "af_tranid"),
                            .campaign = JsonText(*json, "campaign"),
                            .campaign_id = JsonText(*json, "campaign_id"),
                            .af_c_id = JsonText(*json, "af_c_id"),
                            .is_first_launch = Present(*json, "is_first_launch"),
                            .af_message = Present(*json, "af_message"),
                            .af_channel = JsonText(*json, "af_channel"),
                            .ad_id = JsonText(*json, "ad_id"),
                            .af_ad_id = JsonText(*json, "af_ad_id"),
                            .orig_cost = JsonText(*json, "orig_cost")};
}

}  // namespace zg
