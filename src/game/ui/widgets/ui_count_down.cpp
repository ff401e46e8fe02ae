/*
 * Counts down to a fixed end time on the real-time clock instead of subtracting per update, so
 * slow or skipped updates cause no drift. Both Show overloads end in the same state, and Update
 * draws until that time, then calls CountDownOver once.
 */
#include "game/ui/widgets/ui_count_down.h"

#include "engine/base/clock.h"
#include "engine/scene/register.h"
#include "game/core/game_manager.h"
#include "game/core/local_language.h"

namespace zg {
namespace {

QString ClockText(int seconds) {
  const QString minutesAndSeconds = QString::asprintf("%02d:%02d", seconds / 60 % 60, seconds % 60);
  return seconds >= 3600 ? Format("{0}:{1}", seconds / 3600, minutesAndSeconds) : minutesAndSeconds;
}

}  // namespace

ZG_REGISTER(UICountDown)

void UICountDown::Show(int seconds, const QString& endText) {
  endsAt_ = Time::Real() + seconds;
  endDesc_ = endText;
  finished_ = false;
  // Draw never yields a negative number, so -1 makes the first Draw write the text.
  shownSeconds_ = -1;
  node().SetActive(true);
  timeText.SetActive(true);
  Draw();
}

void UICountDown::Show(const QDateTime& finishTime, std::function<void()> onCountDownOver) {
  onCountDownOver_ = std::move(onCountDownOver);
  const qint64 milliseconds = GameManager::Instance().ServerTime().msecsTo(finishTime);
  if (milliseconds > 0) {
    // Division cuts off the fraction, so one second is added to avoid ending early: 1500 ms gives
    // 1 + 1 = 2 s.
    Show(static_cast<int>(milliseconds / 1000) + 1);
  } else {
    CountDownOver();
  }
}

void UICountDown::Hide() {
  finished_ = true;
  node().SetActive(false);
}

void UICountDown::Update() {
  if (finished_) return;
  if (Time::Real() >= endsAt_) {
    CountDownOver();
  } else {
    Draw();
  }
}

void UICountDown::Draw() {
  const int seconds = std::max(static_cast<int>(endsAt_ - Time::Real()), 0);
  if (std::exchange(shownSeconds_, seconds) != seconds) timeText.SetText(ClockText(seconds));
}

void UICountDown::CountDownOver() {
  // Set before the action runs, since an action that calls Show sets it back to false.
  finished_ = true;
  const QString endText = endDesc_.isEmpty() ? LocalLanguage::Item(finishTextID) : endDesc_;
  timeText.SetText(endText);
  timeText.SetActive(!endText.isEmpty());
  if (const auto action = onCountDownOver_) action();  // A copy: it may start the next countdown.
}

}  // namespace zg
