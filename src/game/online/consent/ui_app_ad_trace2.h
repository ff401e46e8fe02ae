#pragma once

#include "engine/scene/component.h"
#include "engine/widgets/widgets.h"

namespace zg {

/// The launch screen's tips on the tracking consent. It is shown by activating its node, and the launch waits while
/// it is open.
class UIAppAdTrace2 : public Component {
  Q_OBJECT
  ZG_PART(Button, button)
  ZG_PART(Label, content)

 public:
  [[nodiscard]] bool IsOpen() const { return isOpen_ && node().IsActive(); }

 private:
  void OnCreate() override;

  bool isOpen_ = false;
};

}  // namespace zg
