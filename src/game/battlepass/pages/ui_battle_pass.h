#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/component.h"
#include "engine/widgets/widgets.h"
#include "game/data/player/prop_local_data.h"
#include "game/ui/page_base.h"
#include "game/ui/widgets/ui_count_down.h"

namespace zg {

/// Puts the joined season's banner on `banner`; without one, or without its picture, the template's stays.
void ShowPassBanner(const Image& banner);

/// One tier's row on the pass page: a free and a paid reward, and their claim buttons.
struct UIBattlePassCell {
  /// Tints of the reward pictures of unlocked and of locked tiers.
  static constexpr Color UnLockColor{1, 1, 1, 1};
  static constexpr Color LockColor{128 / 255.0F, 128 / 255.0F, 128 / 255.0F, 1};

  Node row;
  int Index = 0;
  int ShowLvNum = 0;
  bool IsUnlock = false;
  bool FreeHasClaim = false;
  bool PayHasClaim = false;
  bool HasPay = false;
  std::vector<PropLocalData> freeItems;
  std::vector<PropLocalData> payItems;
};

/// The page "UIBattlePass": the ladder of tiers, first at the bottom, the points and the season's countdown.
class UIBattlePass : public PageBase {
  Q_OBJECT
  ZG_PART(Node, cellTemplate)
  ZG_PART(ScrollView, scrollView)
  ZG_PART(Label, pointsText)
  ZG_PART(Ref<UICountDown>, countDown)
  ZG_PART(Button, cardButton)
  ZG_PART(Node, boughtMark)
  ZG_PART(Button, infoButton)
  ZG_PART(Node, tipBubble)
  ZG_PART(Slider, progress)
  ZG_OPTIONAL_PART(Image, banner)

 public:
  [[nodiscard]] const std::vector<std::unique_ptr<UIBattlePassCell>>& Cells() const { return showCellList_; }

 protected:
  void OnAwake() override;
  void OnBeginOpen(bool isBack) override;
  void OnClosed() override;

 private:
  void SetData(bool needToTop);
  void ClearCells();
  void ShowRow(const UIBattlePassCell& cell, bool playAnimation) const;
  void OnFreeClaim(UIBattlePassCell& cell);
  void OnPayClaim(UIBattlePassCell& cell);

  std::vector<std::unique_ptr<UIBattlePassCell>> showCellList_;
};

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

/// The pass's entry on the home page, with the season's countdown and a red dot for unclaimed tiers.
class UIBattlePassEntry : public Component {
  Q_OBJECT
  ZG_PART(Ref<UICountDown>, countDown)
  ZG_PART(Node, redPoint)

 public:
  void Refresh(std::function<void()> onCountDownOver);
  /// What the home page does whenever it shows its entries: the begin page for a season about to be joined, the
  /// join itself, and the entry.
  static void HomeCheck(const Node& entry);

 private:
  /// Sends the "BattlePassBuy" row once, for a pass that was bought when the game first looked.
  static void ReportPurchaseOnce();
};

}  // namespace zg
