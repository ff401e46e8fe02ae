#pragma once

#include <QString>
#include <vector>

#include "game/core/singleton.h"
#include "game/data/championship_records.h"

namespace zg {

/// What the server tells the game at launch.
struct SCServerConfig {
  ZG_TABLE(SCServerConfig);
  ZG_COLUMN(QString, rankMinVersion);  ///< Empty keeps the rank lists closed.
  ZG_COLUMN(int, maxLevel);
  ZG_COLUMN(QString, announcement);
  ZG_COLUMN(QString, minVersion);
  ZG_COLUMN(QString, adTraceTipMode);
  std::vector<ChampionshipConfig> championship;

  static SCServerConfig FromJson(const Json& json);
};

/// Fetches the server's configuration at every launch. Until it has arrived, and when it does not, it is empty.
class ServerConfigManager : public Singleton<ServerConfigManager> {
 public:
  static void GetServerConfig();
  static bool GetConfigDone() { return Instance().done_; }
  static bool GetConfigSuccess() { return Instance().success_; }

  static const SCServerConfig& ServerConfig() { return Instance().config_; }
  static QString minVersion() { return ServerConfig().minVersion; }
  static QString announcement() { return ServerConfig().announcement; }
  static QString adTraceTipMode() { return ServerConfig().adTraceTipMode; }
  static QString rankMinVersion() { return ServerConfig().rankMinVersion; }
  static int mainLevelMax() { return ServerConfig().maxLevel; }

  /// Both are false when the server's version text is empty or malformed.
  static bool NeedUpdateAPP();
  static bool CanOpenRankList();

 private:
  void OnReply(const QString& text);
  void OnError(const QString& error);

  SCServerConfig config_;
  bool done_ = false;
  bool success_ = false;
};

}  // namespace zg
