#include "game/analytics/af_conversion_entity.h"

#include "engine/base/json.h"

namespace zg {

std::optional<AFConversionEntity> AFConversionEntity::Parse(const QString& text) {
  const std::optional<Json> json = ParseJson(text);
  if (!json || !json->is_object()) return std::nullopt;
  return AFConversionEntity{.media_source = JsonText(*json, "media_source"),
                            .af_status = JsonText(*json, "af_status"),
                            .campaign = JsonText(*json, "campaign"),
                            .campaign_id = JsonText(*json, "campaign_id"),
                            .af_c_id = JsonText(*json, "af_c_id"),
                            .af_channel = JsonText(*json, "af_channel"),
                            .ad_id = JsonText(*json, "ad_id"),
                            .af_ad_id = JsonText(*json, "af_ad_id")};
}

}  // namespace zg
