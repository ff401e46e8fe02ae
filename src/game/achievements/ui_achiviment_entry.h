#pragma once

#include "engine/scene/component.h"

namespace zg {

/// The button that shows the current mission. The top bar has one on "Top/Medal/Medal_Root".
class UIAchivimentEntry : public Component {
  Q_OBJECT

 public:
  void RefreshAchiviment();
  void EnableCompleteFlag(bool enable);
};

}  // namespace zg
