/*
 * Supplies the values that analytics rows share and sends finished rows. `LoadData` copies the
 * device's facts once into `DeviceFacts`, while the level, version and scene values are worked out
 * anew at each call. Rows leave by two ways: `Put` posts to the row endpoint, and
 * `ReportException` writes to the error table that the settings name.
 */
#include "game/analytics/bq_analy_report.h"

#include <utility>

#include "engine/base/engine_log.h"
#include "engine/base/environment.h"
#include "engine/base/text.h"
#include "game/analytics/rows/row.h"
#include "game/analytics/rows/shared_columns.h"
#include "game/core/common_method.h"
#include "game/core/host/native_bridge.h"
#include "game/core/singleton.h"
#include "game/data/config_data.h"
#include "game/data/data_manager.h"
#include "game/data/player/player_data.h"
#include "game/online/net/net_api.h"
#include "game/shop/shop_manager.h"
#include "platform/settings.h"

// The rows themselves are declared in rows/, by topic.

namespace zg {
namespace {

/// Whether this game reports its logged exceptions already. It goes with the reload, as the listener does.
struct ExceptionReporting : Singleton<ExceptionReporting> {
  bool listening = false;
};

}  // namespace

void BQAnalyReport::ReportLoggedExceptions() {
  ExceptionReporting& state = ExceptionReporting::Instance();
  // Sets the flag and tests its old value in one step. Without this a second call would add
  // another listener and each exception would be reported twice.
  if (std::exchange(state.listening, true)) return;
  EngineLog::Listen(&state, [](LogLevel level, const QString& message) {
    // The reporter takes only what calls itself an exception, and a C++ type name need not. There is no stack trace.
    if (level == LogLevel::Exception) ReportException("Exception: " + message, {});
  });
}

void BQAnalyReport::LoadData() {
  DataManager& data = DataManager::Instance();
  bq::DeviceFacts& device = bq::DeviceFacts::Instance();
  // The texts are read from stored data, so they are only as fresh as what was last saved under
  // these keys; the ids further down are asked of the bridge itself.
  device.country = data.GetString(NativeBridge::kCountryKey);
  device.screenSize = data.GetString(bq::DeviceFacts::kScreenSizeKey);
  device.brand = data.GetString(NativeBridge::kBrandKey);
  device.model = data.GetString(NativeBridge::kModelKey);
  device.language = data.GetString(NativeBridge::kLanguageKey);
  device.userid = NativeBridge::GetUserId();
  device.madid = NativeBridge::GetAdId();
  device.userIDGroup = UserIDGroupName(NativeBridge::GetUserIDGroup());
}

QString BQAnalyReport::Version() { return "version_" + QString("android_") + Environment::Version(); }

int BQAnalyReport::MasterLevelIndex() { return DataManager::Player().EndlessLevelIndex; }

int BQAnalyReport::LevelNumber() {
  // In endless mode `PlayLevel` holds the endless level's id, so the count goes out here and the
  // id through `MasterLevelID`. With `PlayLevel` 12 and `EndlessLevelIndex` 40, endless mode gives
  // 40 here and 12 there; otherwise they are 12 and 0.
  return CommonMethod::IsPlayEndlessLevel() ? MasterLevelIndex() : DataManager::Player().PlayLevel;
}

int BQAnalyReport::MasterLevelID() { return CommonMethod::IsPlayEndlessLevel() ? DataManager::Player().PlayLevel : 0; }

int BQAnalyReport::MasterStatus() { return DataManager::Player().AllCommonLevelFinish ? 1 : 0; }

QString BQAnalyReport::SceneName() {
  switch (ShopManager::Instance().CurrentScene) {
    case PlayScene::Home:
      return "login";
    case PlayScene::MainLevel:
      return "normal";
    case PlayScene::DailyLevel:
      return "daily";
    case PlayScene::EndlessLevel:
      return "master";
  }
  // Reached only by a value outside the cases above. The switch has no default, so a compiler can
  // warn when `PlayScene` gains a scene.
  return "";
}

QString BQAnalyReport::IDFA() {
  constexpr int kNotTracked = 3;
  const int state = NativeBridge::GetAuthAdTraceState();
  // Other states are sent as their number, so 2 becomes "2".
  return state == kNotTracked ? QString("") : ToText(state);
}

void BQAnalyReport::Put(const Json& row) {
  // The whole row travels as JSON text in the one form field `row`, not as a field for each
  // column.
  NetAPI::PostForm(Owner::Scene(), ConfigData::FunctionURL("vuzidi-zevivuroVuduru"), {{"row", DumpJson(row)}});
}

void BQAnalyReport::ReportException(const QString& errorType, const QString& errorLog) {
  // The match is by case: "Exception: timeout" passes, while "exception" or "bad_alloc" is
  // dropped. This is why the listener above adds its prefix.
  if (!errorType.contains("Exception")) return;
  const Settings& settings = Settings::Current();
  bq::PostRow(settings.errorLogUrl, settings.errorLogTable,
              {{"userid", NativeBridge::GetUserId()},
               {"appName", settings.applicationId},
               {"version", "Phora" + Environment::Version()},
               {"errorType", errorType},
               {"errorLog", errorLog},
               {"appOS", "ANDROID"},
               {"BuildType", "debug"}});
}

}  // namespace zg
