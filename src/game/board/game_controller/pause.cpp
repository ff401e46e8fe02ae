// What the board does when the application is paused and resumed.

#include <cmath>

#include "game/analytics/bq_analy_report.h"
#include "game/board/game_controller.h"
#include "game/core/common_method.h"
#include "game/core/game_manager.h"
#include "game/core/host/native_bridge.h"
#include "game/core/log.h"
#include "game/data/config_data.h"
#include "game/data/data_manager.h"

namespace zg {
namespace {

constexpr int kAnswerNotificationId = 1;
constexpr auto kFirstPauseReportedKey = "BQOnlyOne";
constexpr int kExitByPause = 1;

/// Each followed by "_", the last first.
QString ListBackwards(const QStringList& words) {
  QString text;
  for (const QString& word : words) text.prepend(word + '_');
  return text;
}

/// Two hours, unless that would be in the working day: then until the evening.
qint64 NotificationDelay(const QDateTime& now) {
  constexpr qint64 kTwoHours = 7200;
  constexpr int kMorning = 6;
  constexpr int kEvening = 18;
  const int hour = now.addSecs(kTwoHours).time().hour();
  return hour >= kMorning && hour < kEvening ? now.time().secsTo(QTime(kEvening, 0)) : kTwoHours;
}

QString SecondsSinceInstallation(const QDateTime& now) {
  const QDateTime installed =
      CommonMethod::TryParseDateTime(DataManager::Instance().GetString("InstallApkTime"), ConfigData::TIME_TYPE_S);
  return QString::number(std::llrint(static_cast<double>(installed.msecsTo(now)) / 1000));
}

}  // namespace

void GameController::OnPause(bool paused) {
  Log::Error(Format("GameController.OnApplicationPause: {0}", paused));
  const QDateTime now = GameManager::Instance().ServerTime();
  if (paused) {
    pauseTime_ = now;
    ReportPause();
    NotifyAnswer();
    return;
  }
  const qint64 away = pauseTime_.msecsTo(now);
  findAnswerBeginTime_ = findAnswerBeginTime_.addMSecs(away);
  spyglassReminder_.Postpone(away);
  giftReminder_.Postpone(away);
  NativeBridge::CancelNotification(kAnswerNotificationId);
}

void GameController::ReportPause() {
  if (level_ && CommonMethod::GetCurrentPlayLevelMode() != LevelMode::MainOld) {
    QStringList readable;
    for (const WordAnswer& answer : FindAllAnswer()) readable << answer.Answer;
    BQAnalyReport::PutWordSwipe(ListBackwards(foundAnswerList_), {}, ListBackwards(readable));
  }
  DataManager& data = DataManager::Instance();
  if (data.GetBool(kFirstPauseReportedKey)) return;
  BQAnalyReport::PutTestData(determineNum_, correctNum_, clickShopNum, kExitByPause,
                             SecondsSinceInstallation(pauseTime_), continuousLevelNum);
  data.SetBool(kFirstPauseReportedKey, true);
}

void GameController::NotifyAnswer() const {
  if (!nextAnswer_ || CommonMethod::IsPlayDailyLevel()) return;
  NativeBridge::SendNotification(
      static_cast<double>(NotificationDelay(pauseTime_)), kAnswerNotificationId, ConfigData::GAME_NAME,
      "Die Sache bleibt unter uns: Versuche das Wort " + nextAnswer_->Answer, NotifyID::Answer);
}

}  // namespace zg
