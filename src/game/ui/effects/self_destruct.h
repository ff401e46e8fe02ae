#pragma once

#include "engine/scene/component.h"

namespace zg {

/// Destroys its node some time after it was made, so that a one-shot effect cleans up after itself.
class SelfDestruct : public Component {
  Q_OBJECT
  ZG_SETTING(float, seconds, 2)

 private:
  void OnCreate() override;
};

}  // namespace zg
