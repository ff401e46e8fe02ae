#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "engine/widgets/widgets.h"
#include "game/data/records/tournament_season_data.h"

namespace zg {

class AnimatedSlider;
class AnimatedText;
class UICrownScrollView;

/// Shows one tournament season: its banner, name, dates and state, the crown points, the bar towards the next crown
/// and the list of all crowns. After a claimed award it plays the points flying in and the crown climbing.
class UICrownShowComponent : public Component {
  Q_OBJECT
  ZG_PART(Image, bg)
  ZG_PART(Image, fadeOutBg)
  ZG_PART(Ref<zg::AnimatedSlider>, slider)
  ZG_PART(Label, seasonText)
  ZG_PART(Label, dateText)
  ZG_PART(Label, progressText)
  ZG_PART(Node, progressImage)
  ZG_PART(Ref<zg::AnimatedText>, crownPointText)
  ZG_PART(Ref<zg::UICrownScrollView>, scrollView)
  ZG_OPTIONAL_PART(Node, flyObject)  ///< A Prototype of the flying crown points, with a UIFlyObject.
  ZG_SETTING(QString, commingSoonColor, "#8A7FA0FF")
  ZG_SETTING(QString, inProgressColor, "#1F9D63FF")
  ZG_SETTING(QString, endColor, "#E5484DFF")

 public:
  /// The text of the season's state: coming soon, running, ended.
  static constexpr int kStateText = 70222;
  /// Shows a season; ignored while the banner changes.
  void Open(const TournamentSeasonData& data);
  /// The current season, and the points of the last claim flying in, if there are any to show.
  Task OpenOnTourRewarded();
  [[nodiscard]] Color GetColor(int state) const;

  [[nodiscard]] int CurLvlNeedPoint() const { return curLvlNeedPoint_; }
  [[nodiscard]] int NextLvlNeedPoint() const { return nextLvlNeedPoint_; }
  [[nodiscard]] const std::optional<TournamentSeasonData>& ShowSeason() const { return showSeason_; }
  [[nodiscard]] bool IsUpgradeAniRunning() const { return isUpgradeAniRunning_; }

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  void ShowText(const TournamentSeasonData& data) const;
  void ShowBg(int newSeasonId, const QString& newBg, bool isAni);
  void SetShownSeason(const TournamentSeasonData& data);
  void OnCrownCellEnterMiddlePosition(int index);
  void OnUpdatePosition(float position);
  /// The bar at `current` points out of `total`, hidden at the top crown.
  void SetBar(int level, int current, int total) const;

  int curLvlNeedPoint_ = 0;
  int nextLvlNeedPoint_ = 0;
  std::optional<TournamentSeasonData> showSeason_;
  int curShowSeasonId_ = -1;
  bool isFading_ = false;
  bool isUpgradeAniRunning_ = false;
  ScopeGuard cellListening_;
};

}  // namespace zg
