/*
 * Keeps one gift in memory and in the preferences. `Init` restores the stored gift and then asks
 * the server; a usable reply goes through `SaveCompensateArchiveCache`, which updates both copies
 * together.
 */
#include "game/online/gifts/compensate_manager.h"

#include "game/data/config_data.h"
#include "game/data/u_player_prefs.h"
#include "game/online/net/net_api.h"

namespace zg {
namespace {

constexpr auto kArchiveKey = "CompensateArchiveCache";

}  // namespace

void CompensateManager::Init() {
  // Loaded before the request, so an unclaimed gift is still offered when the server sends none or
  // can't be reached.
  archive_ = GetCompensateArchiveCache();
  const auto onReply = [this](const QString& text) {
    const auto gift = ServerCompensateData::FromJson(ParseJson(text).value_or(Json()));
    // A new gift replaces the stored one and starts out unclaimed.
    if (gift) SaveCompensateArchiveCache(*gift, false);
  };
  NetAPI::PostForm(this, ConfigData::FunctionURL("common-compensation"),
                   {{NetAPI::PARAM_NAME_DEVICEID, NetAPI::PARAM_VALUE_USER_ID()}}, onReply);
}

void CompensateManager::SaveCompensateArchiveCache(const ServerCompensateData& data, bool claimed) {
  archive_ = CompensateArchiveCache{data, claimed};
  // `GetCompensateArchiveCache` reads these two member names back, so they must change together.
  UPlayerPrefs::SetObject(kArchiveKey, {{"compensateData", data.ToJson()}, {"isRewardSuccess", claimed}});
}

std::optional<CompensateArchiveCache> CompensateManager::GetCompensateArchiveCache() {
  const Json stored = UPlayerPrefs::GetObject(kArchiveKey);
  const auto data = ServerCompensateData::FromJson(JsonMember(stored, "compensateData"));
  if (!data) return std::nullopt;
  return CompensateArchiveCache{*data, JsonBool(stored, "isRewardSuccess")};
}

}  // namespace zg
