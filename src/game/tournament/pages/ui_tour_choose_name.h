#pragma once

#include "engine/widgets/widgets.h"
#include "game/ui/page_base.h"

namespace zg {

/// The page "UITourChooseName": the name that the rank lists show.
class UITourChooseName : public PageBase {
  Q_OBJECT
  ZG_PART(Button, pageClose)
  ZG_PART(InputField, inputName)
  ZG_PART(Button, inputClose)
  ZG_PART(Button, okButton)

 public:
  static constexpr int kMaxLetters = 15;

 protected:
  void OnAwake() override;
  void OnBeginOpen(bool isBack) override;

 private:
  void OnOKBtnClicked();
  void OnInputClsoeBtnClicked();
  void OnPageCloseBtnClicked();
};

}  // namespace zg
