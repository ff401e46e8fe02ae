#pragma once

#include "engine/scene/component.h"
#include "engine/widgets/widgets.h"

namespace zg {

/// The icon and name of the prop that a prop task asks for.
class UIConsumeProp : public Component {
  Q_OBJECT
  ZG_PART(Node, propIcon)
  ZG_OPTIONAL_PART(Label, txt)

 public:
  void ShowTargetProp(int propId);
};

}  // namespace zg
