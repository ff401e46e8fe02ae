#pragma once

#include "engine/scene/component.h"

namespace zg {

/// A header of the type carousel, smaller the further it stands from the middle.
class UIRankTypeItem : public Component {
  Q_OBJECT
  ZG_SETTING(float, minScalePosition, 4.7F)
  ZG_SETTING(float, minScale, 0.9F)

 private:
  void Update() override;
};

}  // namespace zg
