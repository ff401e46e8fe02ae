#pragma once

#include "engine/widgets/widgets.h"
#include "game/ui/page_base.h"

namespace zg {

/// The page "UITourInfo": the rules of the tournaments.
class UITourInfo : public PageBase {
  Q_OBJECT
  ZG_PART(Button, pageClose)

 protected:
  void OnAwake() override;

 private:
  void OnPageCloseBtnClicked();
};

}  // namespace zg
