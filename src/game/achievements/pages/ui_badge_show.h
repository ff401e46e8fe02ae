#pragma once

#include "engine/widgets/widgets.h"
#include "game/achievements/page_params.h"
#include "game/ui/page_base.h"

namespace zg {

/// The page "UIBadgeShow": one medal at its level, the date it was last won, its description and count, and the
/// button that makes it the player's favourite.
class UIBadgeShow : public PageBase {
  Q_OBJECT
  ZG_PART(Label, detailName)
  ZG_PART(Node, detailIcon)
  ZG_PART(Label, detailTime)
  ZG_PART(Label, detailDes)
  ZG_PART(Button, detailOKBtn)
  ZG_PART(Label, extralCount)
  ZG_PART(Button, favoriteBtn)
  ZG_PART(Node, gemstone)
  ZG_PART(Label, gemstoneText)
  ZG_PART(Label, favourText)
  ZG_PART(Node, favourFlagGO)
  ZG_PART(Particles, particleSystema)
  ZG_PART(Node, effectPoints)

 public:
  /// The key of the favourite medal's id in the key-value store; 0 for none.
  static constexpr auto kFavourAchiveId = "FavourAchiveId";
  static constexpr int kSelectedTextId = 70198;
  static constexpr int kNoSelectedTextId = 70197;

 protected:
  void OnAwake() override;
  void OnBeginOpen(bool isBack) override;
  void OnOpened(bool isBack) override;

 private:
  void OnFavoriteBtnClicked();
  void ShowFavourite(bool favourite) const;

  int machiveId_ = 0;
  UIBadeDetailData tData_;
};

}  // namespace zg
