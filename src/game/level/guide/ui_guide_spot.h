#pragma once

#include "game/ui/page_base.h"

namespace zg {

/// Points a cut-out at the home page's entry that this tutorial is about, and closes when its button is tapped. The
/// achievement tutorial is one.
class UIGuideSpot : public PageBase {
  Q_OBJECT
  ZG_PART(Button, button)
  ZG_PART(Node, offsetRoot)  ///< "Panel/Shadow", whose cut-out must lie over the entry.
  ZG_PART(Node, tip)         ///< The words below the cut-out, kept on the screen wherever the cut-out goes.

 private:
  void OnAwake() override;
  void OnOpened(bool isBack) override;
};

}  // namespace zg
