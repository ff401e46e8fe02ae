#pragma once

#include "engine/scene/component.h"

namespace zg {

/// The launch screen's tips on the tracking consent. It is shown by activating its node.
class UIAppAdTrace2 : public Component {
  Q_OBJECT

 public:
  [[nodiscard]] bool IsOpen() const { return node().IsActive(); }
};

}  // namespace zg
