#pragma once

#include <vector>

#include "engine/widgets/widgets.h"
#include "game/ui/page_base.h"

namespace zg {

/// The page "UIExchange": pick props of the offer and trade them for coins.
class UIExchange : public PageBase {
  Q_OBJECT
  ZG_PART(Label, coinText)   ///< "Panel/Button/Text"
  ZG_PART(Node, cell)        ///< "Panel/Icon", a Prototype of one prop.
  ZG_PART(Node, cellParent)  ///< "Panel/Group"
  ZG_PART(Button, btnOk)     ///< "Panel/Button"
  ZG_PART(Button, btnClose)  ///< "Panel/Close"

 public:
  [[nodiscard]] const std::vector<int>& Selected() const { return selectedList; }

 private:
  void OnAwake() override;
  void OnBeginOpen(bool isBack) override;
  void OnSelect(int id);
  void SetSelectedState(int id, bool selected) const;
  void SetOkButtonState() const;
  void DoExchange();

  std::vector<int> selectedList;
};

}  // namespace zg
