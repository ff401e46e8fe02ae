#pragma once

#include "engine/scene/component.h"
#include "game/achievements/progress_event.h"

namespace zg {

/// The button that shows the current mission. The top bar has one on "Top/Medal/Medal_Root".
class UIAchivimentEntry : public Component {
  Q_OBJECT

 public:
  void RefreshAchiviment();
  void EnableCompleteFlag(bool enable);
  /// Shows a step of the mission that it shows.
  void TrigerProgress(const ProgressEvent& progressEvent);
};

}  // namespace zg
