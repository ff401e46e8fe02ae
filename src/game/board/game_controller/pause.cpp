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
#include "game/data/player_database.h"

namespace zg {
namespace {

constexpr int kAnswerNotificationId = 1;
constexpr int kExitByPause = 1;

/// Each followed by "_", the last first.
QString ListBackwards(const QStringList& words) {
  // The list AB, CD becomes "CD_AB_", because each word is put in front of the text so far; an
  // empty list gives an empty string.
  QString text;
  for (const QString& word : words) text.prepend(word + '_');
  return text;
}

constexpr int kRecallNotificationId = 10000;
constexpr int kMorning = 6;
constexpr int kEvening = 18;

// Hour 6 counts as day and hour 18 does not, so the day runs from 6:00 up to 17:59.
bool InTheDay(int hour) { return hour >= kMorning && hour < kEvening; }

QString SecondsSinceInstallation(const QDateTime& now) {
  const QDateTime installed = CommonMethod::TryParseDateTime(
      DataManager::Instance().GetString(PlayerDatabase::kInstallTimeKey), ConfigData::TIME_TYPE_S);
  // The division is done in floating point so that llrint rounds to the nearest second: 1600 ms
  // gives "2".
  return QString::number(std::llrint(static_cast<double>(installed.msecsTo(now)) / 1000));
}

}  // namespace

qint64 GameController::AnswerNotificationDelay(const QDateTime& now) {
  constexpr qint64 kTwoHours = 7200;
  // The delay is in seconds. At 10:00, two hours on is still day, so the message waits until 18:00
  // (28800); at 17:00 it would be 19:00, so it comes after 7200. Day is only chosen when the hour
  // now is 4 to 15, so 18:00 lies ahead on the same date.
  return InTheDay(now.addSecs(kTwoHours).time().hour()) ? now.time().secsTo(QTime(kEvening, 0)) : kTwoHours;
}

qint64 GameController::RecallNotificationDelay(const QDateTime& now) {
  constexpr qint64 kThreeDays = 259200;
  if (!InTheDay(now.time().hour())) return kThreeDays;
  QDateTime evening = now.addDays(3);
  evening.setTime(QTime(kEvening, 0));
  return now.secsTo(evening);
}

void GameController::OnPause(bool paused) {
  Log::Error(Format("GameController.OnApplicationPause: {0}", paused));
  const QDateTime now = GameManager::Instance().ServerTime();
  if (paused) {
    ReportWordSwipe();
    // Set before the two calls below, since NotifyAnswer and ReportFirstPause both read
    // pauseTime_.
    pauseTime_ = now;
    NotifyAnswer();
    ReportFirstPause();
    return;
  }
  const qint64 away = pauseTime_.msecsTo(now);
  // Moving the start forward by the time away keeps the pause out of SecondsOnThisAnswer: 10 s
  // played before a 60 s pause are still 10 s after it. A stopped clock, which is an invalid time,
  // stays invalid when shifted.
  findAnswerBeginTime_ = findAnswerBeginTime_.addMSecs(away);
  spyglassReminder_.Postpone(away);
  giftReminder_.Postpone(away);
  // The player is back, so an answer hint that has not come up yet is withdrawn.
  NativeBridge::CancelNotification(kAnswerNotificationId);
}

void GameController::ReportWordSwipe() const {
  if (!level_ || CommonMethod::GetCurrentPlayLevelMode() == LevelMode::MainOld) return;
  QStringList readable;
  for (const WordAnswer& answer : FindAllAnswer()) readable << answer.Answer;
  BQAnalyReport::PutWordSwipe(ListBackwards(foundAnswerList_), QStringLiteral(""), ListBackwards(readable));
}

void GameController::ReportFirstPause() {
  DataManager& data = DataManager::Instance();
  // The flag lets the report go out once; later pauses end here.
  if (data.GetBool(kFirstPauseReportedKey)) return;
  BQAnalyReport::PutTestData(determineNum_, correctNum_, clickShopNum, kExitByPause,
                             SecondsSinceInstallation(pauseTime_), continuousLevelNum);
  data.SetBool(kFirstPauseReportedKey, true);
}

void GameController::NotifyAnswer() const {
  if (!nextAnswer_ || CommonMethod::IsPlayDailyLevel()) return;
  NativeBridge::SendNotification(
      static_cast<double>(AnswerNotificationDelay(pauseTime_)), kAnswerNotificationId, ConfigData::GAME_NAME,
      "Die Sache bleibt unter uns: Versuche das Wort " + nextAnswer_->Answer, NotifyID::Answer);
}

void GameController::NotifyReCall() const {
  if (!nextAnswer_) return;
  NativeBridge::SendNotificationReCall(
      static_cast<double>(RecallNotificationDelay(GameManager::Instance().ServerTime())), kRecallNotificationId,
      "Test Notify Answer", nextAnswer_->Answer);
}

}  // namespace zg
