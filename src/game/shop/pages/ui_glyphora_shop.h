#pragma once

#include <memory>
#include <vector>

#include "engine/anim/animator.h"
#include "game/shop/pages/own_purchases.h"
#include "game/shop/pages/ui_shop_item.h"
#include "game/ui/page_base.h"

namespace zg {

/// The coin shop "GlyphoraShop": first a compact selection, then on request every offer and product.
class UIGlyphoraShop : public PageBase {
  Q_OBJECT
  ZG_PART(Label, title)
  ZG_PART(ScrollView, scrollRect)
  ZG_PART(Node, content)
  ZG_PART(Node, adItemObj)  ///< Prototypes of the cells.
  ZG_PART(Node, giftItemObj)
  ZG_PART(Node, commonItemObj)
  ZG_PART(Node, normalItemObj)
  ZG_PART(Node, normalPanel)  ///< The coin products stand in it, under its title.
  ZG_PART(Node, normalPanelBattleFlag)
  ZG_PART(Button, shrinkMoreBtn)
  ZG_PART(Node, lockPanel)
  ZG_PART(Node, loadingObj)

 public:
  [[nodiscard]] bool IsShrink() const { return isShrink_; }
  void SetIsShrink(bool shrink) { isShrink_ = shrink; }
  [[nodiscard]] bool InPurchasing() const { return purchases_.Running(); }
  [[nodiscard]] const std::vector<std::unique_ptr<UIShopItem>>& Items() const { return items_; }

  void BuyShopItem(const QString& productID);
  /// The end of the page's purchase: the bought product, or none.
  void BuyFinishCallback(const DataShopItem::Product& product);

 private:
  void OnAwake() override;
  void OnBeginOpen(bool isBack) override;
  void OnOpened(bool isBack) override;
  void OnClosed() override;

  void OnClickMore();
  void BuildItems(const std::vector<DataShopItem>& list);
  Task ScrollToTop() const;
  /// A cell's entrance, after the cells before it.
  static Task LetIn(Animator animator, double delay);

  std::vector<std::unique_ptr<UIShopItem>> items_;
  bool isShrink_ = true;
  OwnPurchases purchases_;
};

}  // namespace zg
