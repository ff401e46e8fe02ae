#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/widgets/widgets.h"
#include "game/battlepass/avatar/ui_head_frame_cell.h"
#include "game/battlepass/avatar/ui_head_icon_cell.h"
#include "game/ui/page_base.h"

namespace zg {

/// The page "UIMedalAvatar": chooses the avatar's head icon, or the Facebook picture, and its head frame.
class UIMedalAvatar : public PageBase {
  Q_OBJECT
  ZG_PART(Node, frameCellTemplate)
  ZG_PART(Node, iconCellTemplate)
  ZG_PART(Toggle, iconTab)
  ZG_PART(Toggle, frameTab)
  ZG_PART(Label, iconTabLabel)
  ZG_PART(Label, frameTabLabel)
  ZG_PART(Node, iconPanel)
  ZG_PART(Node, framePanel)
  ZG_PART(Node, frameRedPoint)
  ZG_PART(Node, iconRedPoint)
  ZG_PART(ScrollView, frameScroll)
  ZG_PART(ScrollView, iconScroll)
  ZG_PART(Button, fbCell)
  ZG_PART(Node, fbChoice)
  ZG_PART(Image, fbPicture)
  ZG_OPTIONAL_PART(Button, frameShopButton)

 public:
  /// The label colours of the tab shown and of the other one.
  static constexpr Color bigColor{1, 1, 1, 1};
  static constexpr Color smallColor{127 / 255.0F, 127 / 255.0F, 127 / 255.0F, 1};

  [[nodiscard]] const std::vector<std::unique_ptr<UIHeadFrameCell>>& FrameCells() const { return fameShowCellList_; }
  [[nodiscard]] const std::vector<std::unique_ptr<UIHeadIconCell>>& IconCells() const { return iconShowCellList_; }

 protected:
  void OnAwake() override;
  void OnBeginOpen(bool isBack) override;
  void OnClosed() override;
  /// Back from the frame shop, whose purchases complete frames.
  void OnCoverPageRemove(const QString& pageName) override;

 private:
  void ReSetToggle();
  void CaseHeadOnValueChanged(bool on);
  void CaseHeadFrameOnValueChanged(bool on);
  void InitHeadFrameUI();
  void InitHeadIconUI();
  void HandleFBIcon();
  /// Puts the player's Facebook picture on its cell: the saved one, else one asked of Facebook.
  void ShowFbPicture();
  void ClearFrameCells();
  void ClearIconCells();
  void RefreshfameShowCellListState() const;
  void RefreshiconShowCellListState() const;
  void CheckHeadFrameRedPoint() const;
  void CheckHeadIconRedPoint() const;
  void SetScrollToTop() const;
  void PlayUnlockAnimation();
  /// The icon tab's twin of the frames' unlock effect, played whenever the icon tab shows.
  void IconPlayUnlockAnimation();
  void OnClickHeadFrame(UIHeadFrameCell& cell);
  void OnClickHeadIcon(UIHeadIconCell& cell);
  void OnModifyIconBtnClicked(int iconId);
  void CloseSoon(std::function<void()> then = {});

  std::vector<std::unique_ptr<UIHeadFrameCell>> fameShowCellList_;
  std::vector<std::unique_ptr<UIHeadIconCell>> iconShowCellList_;
  bool switching_ = false;
};

}  // namespace zg
