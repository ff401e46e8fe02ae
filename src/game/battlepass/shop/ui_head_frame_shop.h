#pragma once

#include <QEasingCurve>
#include <functional>
#include <vector>

#include "engine/scene/component.h"
#include "engine/widgets/widgets.h"
#include "game/battlepass/head_frame_manager.h"
#include "game/ui/page_base.h"

namespace zg {

class ThemeImg;

/// One frame in the frame shop: an owned frame shows its art; a locked frame of an ended wheel also its missing
/// chips, their price in frame coins and a buy button.
class UIHeadFrameShopCell : public Component {
  Q_OBJECT
  ZG_PART(Image, frame)
  ZG_OPTIONAL_PART(Image, icon)  ///< Where the stars land.
  ZG_OPTIONAL_PART(Label, price)
  ZG_OPTIONAL_PART(Label, missing)
  ZG_OPTIONAL_PART(Ref<ThemeImg>, theme)  ///< The buy button's look, only while the player can pay.
  ZG_OPTIONAL_PART(Button, buyButton)

 public:
  static constexpr int kChipPrice = 150;
  static constexpr int kStarCount = 10;

  /// `go` is where the stars start; none for an owned frame.
  void Init(const TaskInfoCell& info, const Node& go);
  Q_INVOKABLE void OnclickBuyButton();
  /// Flies `count` stars one after another from `from` to `to`; `begin` runs when the first lands, unless it is
  /// also the last, and `complete` when the last has landed.
  static void FlyMedal(int count, const Node& from, const Node& to, Vec2 controlPoint, bool isHaveControl,
                       float durationForEveryone, QEasingCurve::Type ease, std::function<void()> complete,
                       std::function<void()> begin, bool isTrailEffect, bool isAudio);

  /// Runs when the chips are paid for, and again when the stars have landed.
  void OnBought(std::function<void()> paid, std::function<void()> landed);
  [[nodiscard]] const QString& FrameId() const { return frameId_; }

  int mCost = 1;
  int mBuyChipID = 0;
  int mBuyCount = 0;
  Node mFrom;

 private:
  void OnCreate() override;

  QString frameId_;
  bool sold_ = false;
  std::function<void()> paid_;
  std::function<void()> landed_;
};

/// The page "UIHeadFrameShop": the frames the player owns, and the missing chips of ended wheels' frames for sale.
class UIHeadFrameShop : public PageBase {
  Q_OBJECT
  ZG_PART(Node, hotGroup)
  ZG_PART(Node, hotFrameTemplate)
  ZG_PART(Node, obtainedFrameTemplate)
  ZG_PART(Label, frameGoldText)

 public:
  static constexpr float kPanelWidth = 1040;

  [[nodiscard]] std::vector<UIHeadFrameShopCell*> HotCells() const;
  [[nodiscard]] std::vector<UIHeadFrameShopCell*> ObtainedCells() const;
  /// The panel's height for that many cells.
  static float PanelHeight(int cells);
  /// The close button's.
  void OnclickCancleButton() { Close(); }

 protected:
  void OnBeginOpen(bool pIsBack) override;
  void OnClosed() override;

 private:
  void Refresh();
  void RefreshAfterReward();
  void ClearCells();
  UIHeadFrameShopCell* AddCell(const Node& cellTemplate, const TaskInfoCell& task, const Node& from,
                               std::vector<Node>& cells);
  void ShowBalance() const;

  std::vector<Node> hotCells_;
  std::vector<Node> obtainedCells_;
};

}  // namespace zg
