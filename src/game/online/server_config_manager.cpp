/*
 * Fetches the launch configuration with one form post and keeps it in the singleton, where the
 * version checks read it. A usable reply goes through OnReply into FromJson, and a body that is
 * not an object joins the path of a failed request.
 */
#include "game/online/server_config_manager.h"

#include "game/core/log.h"
#include "game/data/config_data.h"
#include "game/online/app_version.h"
#include "game/online/net/net_api.h"

namespace zg {
namespace {

constexpr int kTimeoutSeconds = 3;

}  // namespace

SCServerConfig SCServerConfig::FromJson(const Json& json) {
  SCServerConfig config = RowFromJson<SCServerConfig>(json);
  // The list is not one of the declared columns, so the row reader leaves it out and it is read
  // apart.
  config.championship = JsonObjects<ChampionshipConfig>(json, "championship");
  return config;
}

void ServerConfigManager::GetServerConfig() {
  ServerConfigManager* self = &Instance();
  // Cleared before the request, so old limits never answer while a new fetch is running.
  self->config_ = {};
  self->done_ = self->success_ = false;
  NetAPI::PostForm(self, ConfigData::FunctionURL("server-getcommonServerConfig"),
                   NetAPI::DeviceForm(NetAPI::PARAM_NAME_APP_VERSION, NetAPI::PARAM_VALUE_APP_VERSION()),
                   std::bind_front(&ServerConfigManager::OnReply, self),
                   std::bind_front(&ServerConfigManager::OnError, self), kTimeoutSeconds);
}

bool ServerConfigManager::NeedUpdateAPP() {
  return std::is_lt(CompareVersions(NetAPI::PARAM_VALUE_APP_VERSION(), minVersion()));
}

bool ServerConfigManager::CanOpenRankList() {
  return std::is_gteq(CompareVersions(NetAPI::PARAM_VALUE_APP_VERSION(), rankMinVersion()));
}

void ServerConfigManager::OnReply(const QString& text) {
  const std::optional<Json> reply = ParseJson(text);
  if (!reply || !reply->is_object()) return OnError("The reply is not a JSON object");
  config_ = SCServerConfig::FromJson(*reply);
  done_ = success_ = true;
}

void ServerConfigManager::OnError(const QString& error) {
  Log::Error("GetNotice Error: " + error);
  // success_ keeps the false of GetServerConfig, which tells a failed fetch from a finished one.
  done_ = true;
}

}  // namespace zg
