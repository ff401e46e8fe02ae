#pragma once

#include <functional>

#include "engine/anim/animator.h"
#include "engine/scene/component.h"
#include "game/ui/top_bar/top_bar_buttons.h"
#include "game/ui/top_bar/top_bar_counter.h"
#include "game/ui/top_bar/top_bar_toast.h"

namespace zg {

class PageBase;
enum class PropFrom;

/// The top bar, which moves into every page whose row asks for it. Other features reach it through `PageManager`.
class UiMain : public Component {
  Q_OBJECT
  ZG_PART(Button, settingButton)
  ZG_PART(Button, backButton)
  ZG_PART(Button, mapButton)
  ZG_PART(Button, infoButton)
  ZG_PART(Node, shopGroup)
  ZG_PART(Button, shopButton)
  ZG_PART(Node, shopEffect)
  ZG_PART(Label, goldText)
  ZG_PART(Node, goldIcon)
  ZG_PART(Button, giftTip)
  ZG_PART(Node, windZone)  ///< Shows while coins fly in.
  ZG_PART(Node, cupGroup)
  ZG_PART(Label, cupText)
  ZG_PART(Node, cupGoldIcon)
  ZG_PART(Node, medalGroup)
  ZG_PART(Node, medalRoot)
  ZG_PART(Ref<TopBarToast>, toast)

 public:
  /// What the cup asks of the feature that owns the tournaments, which sets it in its `Init`. Without it the cup stays
  /// hidden at 0.
  struct Cup {
    std::function<int(int levelId)> score;  ///< The score to start from, by the level in play.
    std::function<bool()> shown;            ///< Whether a tournament runs that the cup shows.
  };
  static void SetCup(Cup cup);
  /// Whether an offer waits that the gift tip leads to; set by the shop in its `Init`. Without it the tip stays hidden.
  static void SetGiftOffer(std::function<bool()> waiting);

  void SetButtons(const TopBarButtons& buttons);
  void SetSettingButtonActive(bool active) const;
  void SetBackButtonActive(bool active) const;
  void SetMapButtonActive(bool active) const;

  [[nodiscard]] Vec2 GetGiftTipPos() const { return giftTip.Position(); }
  [[nodiscard]] Vec2 GetShopCoinPos() const { return goldIcon.Position(); }
  [[nodiscard]] Node GetCupIcon() const { return cupGoldIcon; }
  [[nodiscard]] Node GetMedalBtn() const { return medalRoot; }

  void ShowToast(int id, const QString& param) const { toast->ShowToast(id, param); }
  void FlyGold(Vec2 start, int goldCount, PropFrom propFrom, bool needAddGoldCount);

 private:
  void OnCreate() override;
  void BindButtons();
  void ListenToEvents();

  void SetShopButtonActive(bool active) const;
  void SetMedalButtonActive(bool active) const;

  void OnClickShop();
  Task OpenShopAfterGiftTip();

  void OnPageOpened(const QString& pageName, const PageBase* page) const;
  void OnPageClosed(const QString& pageName) const;
  void CheckShowGiftTip(const PageBase& page) const;
  void HideGiftTip() const;

  void RefreshGold();
  void UpdateTourScore(int totalScore);
  Task FlyGoldTask(Vec2 start, float flyTime);

  TopBarCounter gold_;
  TopBarCounter score_;
};

}  // namespace zg
