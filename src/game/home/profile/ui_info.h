#pragma once

#include <QStringList>
#include <functional>

#include "engine/widgets/widgets.h"
#include "game/data/records/medal_owned.h"
#include "game/ui/page_base.h"

namespace zg {

class AnimatedText;
class UIHead;

/// One badge cell of the profile: a medal, or the empty cell that leads to the badge case.
class UIInfoCell {
 public:
  using ClickCallback =
      std::function<void(int achiveId, const QStringList& pickTime, const QString& extral, int count)>;

  UIInfoCell(Node cell, int achiveId, QString extral, QStringList pickTime, int count, ClickCallback clickCallback,
             bool isShowEmpty, bool isShowFav);

  [[nodiscard]] const Node& Cell() const { return cell_; }
  [[nodiscard]] int AchiveId() const { return achiveId_; }
  [[nodiscard]] bool IsEmpty() const { return isShowEmpty_; }
  [[nodiscard]] bool IsFavourite() const { return isShowFav_; }

  /// Whether a pick at that time still counts as new, at `now`.
  [[nodiscard]] static bool IsNew(const QDateTime& pick, const QDateTime& now);

 private:
  Node cell_;
  int achiveId_;
  QString extral_;
  QStringList pickTime_;
  int count_;
  bool isShowEmpty_;
  bool isShowFav_;
};

/// The page "UIInfo", the player's profile: name, avatar and frame, medal points, best tournament score, crown cups,
/// the season banner, and a row of the favourite and the newest badge.
class UIInfo : public PageBase {
  Q_OBJECT
  ZG_OPTIONAL_PART(Node, ui_cell)  ///< The badge cell template; copies go beside it.
  ZG_OPTIONAL_PART(Ref<UIHead>, head)
  ZG_OPTIONAL_PART(Label, uName)
  ZG_OPTIONAL_PART(Button, modifyNameBtn)
  ZG_OPTIONAL_PART(Label, levelNum)
  ZG_OPTIONAL_PART(Label, tourScore)
  ZG_OPTIONAL_PART(Ref<zg::AnimatedText>, cupCountText)
  ZG_OPTIONAL_PART(Node, banner)
  ZG_OPTIONAL_PART(Image, crownIcon)
  ZG_OPTIONAL_PART(Node, noObj)
  ZG_OPTIONAL_PART(Button, showMoreBtn)
  ZG_OPTIONAL_PART(Button, modifyIconBtn)
  ZG_OPTIONAL_PART(Button, tourSeason)
  ZG_OPTIONAL_PART(Image, headFrameIcon)
  ZG_OPTIONAL_PART(Node, headFrameRedFlag)

 public:
  static constexpr auto kFavourite = "FavourAchiveId";
  static constexpr auto kHighestScore = "TournamentHighestScore";
  static constexpr auto kCrownCount = "TotalCrownCount";

  [[nodiscard]] const std::vector<UIInfoCell>& Cells() const { return allCellList; }
  /// The owned medals, newest pick first; equal times keep their order.
  [[nodiscard]] static std::vector<MedalOwned> SortedByNewest(std::vector<MedalOwned> medals);
  [[nodiscard]] static QDateTime ParsePickTime(const QString& text);

 private:
  void OnAwake() override;
  void OnBeginOpen(bool isBack) override;
  void OnOpened(bool isBack) override;
  void OnClosed() override;
  void OnCoverPageRemove(const QString& pageName) override;

  void RefreshList();
  void ClearCells();
  void RefreshHeadFrame() const;
  void RefreshRedPoint() const;
  void ShowSeasonBanner() const;

  std::vector<UIInfoCell> allCellList;
};

}  // namespace zg
