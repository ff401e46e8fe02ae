#pragma once

#include <QDateTime>
#include <functional>

#include "engine/scene/component.h"
#include "engine/widgets/widgets.h"

namespace zg {

/// A label that counts down in real time, as "1:02:05" or "00:59". `CountdownLabel` of the module `common` carries one.
class UICountDown : public Component {
  Q_OBJECT
  ZG_PART(Label, timeText)
  ZG_SETTING(int, finishTextID, 0)  ///< Shown at the end. Without an end text the label hides.

 public:
  /// The action of an earlier call stays.
  void Show(int seconds, const QString& endText = {});
  /// Counts to a moment of server time.
  void Show(const QDateTime& finishTime, std::function<void()> onCountDownOver = {});
  void Hide();
  void CountDownOver();

 private:
  void Update() override;
  void Draw();

  double endsAt_ = 0;  ///< In real time, so that it also runs while the label is hidden.
  int shownSeconds_ = -1;
  bool finished_ = true;
  QString endDesc_;
  std::function<void()> onCountDownOver_;
};

}  // namespace zg
