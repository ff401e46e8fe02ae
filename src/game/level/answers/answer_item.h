#pragma once

#include "engine/scene/component.h"
#include "engine/widgets/widgets.h"

namespace zg {

/// The tap on a found word of the answer board, which opens its meanings.
class AnswerItem : public Component {
  Q_OBJECT
  ZG_PART(Button, textBtn)

 public:
  void Click() const;
  void EnableClick(bool enable) const { textBtn.SetInteractable(enable); }

 protected:
  void OnCreate() override;
};

}  // namespace zg
