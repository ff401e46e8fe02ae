#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/widgets/widgets.h"
#include "game/data/player/prop_ids.h"
#include "game/data/player/prop_local_data.h"
#include "game/tournament/run/champ_messages.h"

namespace zg {

class UIProp;

/// One row of a room's rank list: name, avatar, crown, score, rank badge and what that rank would win.
class UIChampionRankItem : public Component {
  Q_OBJECT
  ZG_PART(Label, name)
  ZG_PART(Label, score)
  ZG_PART(Label, rankNo)
  ZG_PART(Image, headIcon)
  ZG_PART(Image, headFrame)
  ZG_PART(Image, crown)
  ZG_PART(Node, badgeRoot)
  ZG_PART(Node, rewardTrans)
  ZG_PART(Node, rewardItem)
  ZG_PART(Button, button)
  ZG_SETTING(QString, selfColor, "red")
  ZG_SETTING(QString, otherColor, "red")
  ZG_SETTING(float, cellWidth, 120)

 public:
  static constexpr int kCrownPointItem = kVictoryPointsId;  ///< The display item of crown points.

  void Refresh(const UserRank& userRank);
  void SetName(const QString& text) const { name.SetText(text); }
  [[nodiscard]] bool IsSelf() const { return isSelf_; }
  [[nodiscard]] const UserRank& Row() const { return row_; }
  [[nodiscard]] const std::vector<PropLocalData>& Rewards() const { return rewards_; }

 private:
  void OnCreate() override;
  void OnClick() const;
  UIProp* CellAt(std::size_t index);

  bool isSelf_ = false;
  UserRank row_;
  std::vector<PropLocalData> rewards_;
  std::vector<Node> rewardGos_;
};

}  // namespace zg
