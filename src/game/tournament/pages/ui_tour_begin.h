#pragma once

#include "engine/widgets/widgets.h"
#include "game/ui/page_base.h"

namespace zg {

class UICountDown;
class UILevelButton;

/// The page "UITourBegin": invites the player to play the next level and so enter the running tournament.
class UITourBegin : public PageBase {
  Q_OBJECT
  ZG_PART(Button, playButton)
  ZG_PART(Ref<zg::UILevelButton>, levelButton)
  ZG_PART(Ref<zg::UICountDown>, timeText)

 protected:
  void OnAwake() override;
  void OnBeginOpen(bool isBack) override;

 private:
  void OnclickPlayButton();
};

}  // namespace zg
