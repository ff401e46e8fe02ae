#pragma once

#include <QDateTime>

#include "engine/scene/component.h"

namespace zg {

/// A seasonal look of the launch screen.
class LaunchScreenStyle : public Component {
  Q_OBJECT

 public:
  /// Such as "12/20 00:00:00". Both ends count, and the window may run over the turn of the year.
  ZG_SETTING(QString, startTime, {})
  ZG_SETTING(QString, endTime, {})
  ZG_SETTING(QString, background, {})
  ZG_SETTING(QString, logo, {})

  [[nodiscard]] bool AppliesAt(const QDateTime& now) const;
};

}  // namespace zg
