#pragma once

#include <QStringList>
#include <functional>

#include "engine/widgets/widgets.h"
#include "game/data/records/medal_owned.h"
#include "game/data/records/tournament_season_data.h"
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
  ZG_OPTIONAL_PART(Node,
                   scoreGroup)  ///< The best score with its caption; a tournament value, so shown with the seasons.
  ZG_OPTIONAL_PART(Ref<zg::AnimatedText>, cupCountText)
  ZG_OPTIONAL_PART(Node, banner)
  ZG_OPTIONAL_PART(Node, crownIcon)  ///< Holds the season's crown.
  ZG_OPTIONAL_PART(Image, seasonBg)
  ZG_OPTIONAL_PART(Image, fadeOutBg)
  ZG_OPTIONAL_PART(Label, seasonText)
  ZG_OPTIONAL_PART(Label, dateText)
  ZG_OPTIONAL_PART(Label, unlockText1)
  ZG_OPTIONAL_PART(Node, unlockText2)
  ZG_OPTIONAL_PART(Node, cupImage)  ///< Where a completed season's crown flies.
  ZG_SETTING(float, crownFlyTime, 0.5F)
  ZG_OPTIONAL_PART(Node, noObj)
  ZG_OPTIONAL_PART(Button, showMoreBtn)
  ZG_OPTIONAL_PART(Button, modifyIconBtn)
  ZG_OPTIONAL_PART(Button, tourSeason)
  ZG_OPTIONAL_PART(Image, headFrameIcon)
  ZG_OPTIONAL_PART(Node, headFrameRedFlag)

 public:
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
  /// The season waiting for completion, else the current one.
  void ShowSeasonBanner();
  void ShowSeasonBanner(const TournamentSeasonData& season);
  Task SeasonGuide();
  Task SeasonCompletion();
  Task ChangeBanner(TournamentSeasonData season);

  std::vector<UIInfoCell> allCellList;
  Node curCrown;
  int curSeasonId = -1;
};

}  // namespace zg
