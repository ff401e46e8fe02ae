#pragma once

#include "engine/scene/component.h"
#include "engine/widgets/widgets.h"
#include "game/ui/page_base.h"
#include "game/ui/widgets/ui_count_down.h"

namespace zg {

/// The page "UIBattlePassBegin": announces the season just joined.
class UIBattlePassBegin : public PageBase {
  Q_OBJECT
  ZG_PART(Ref<UICountDown>, countDown)
  ZG_PART(Button, playButton)
  ZG_OPTIONAL_PART(Image, banner)

 protected:
  void OnAwake() override;
  void OnBeginOpen(bool isBack) override;
};

}  // namespace zg
