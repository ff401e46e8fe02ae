#pragma once

#include <vector>

#include "game/ui/page_base.h"

namespace zg {

/// The pages "ExtraWord" and "ExtraWord1": the level's extra words, and the way to the next reward.
class UiExtraWord : public PageBase {
  Q_OBJECT
  ZG_PART(Slider, slider)
  ZG_PART(Label, goldCount)
  ZG_PART(ScrollView, scrollRect)
  ZG_PART(Node, itemRoot)
  ZG_PART(Node, itemAsset)  ///< a prototype of one word's label
  ZG_OPTIONAL_PART(Node, beeInfoGo)
  ZG_PART(Node, sliderRoot)
  ZG_OPTIONAL_PART(Node, arrowTransform)  ///< the card's point, put under the extra-word button

 protected:
  void OnBeginOpen(bool isBack) override;
  void OnBeginClose() override;

 private:
  void SetExtraWorlds();
  void PointAtButton() const;

  std::vector<Label> mExtraWordItems;
};

}  // namespace zg
