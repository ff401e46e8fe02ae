#pragma once

#include <QString>
#include <memory>

#include "engine/scene/component.h"
#include "engine/widgets/widgets.h"
#include "game/tournament/rank/rank_list_records.h"

namespace zg {

/// What one row of a rank list shows.
struct UIRankItemData {
  UIRankItemData(RankType type, const PersonalRankItemData& item);

  QString userId;
  int rank = 0;
  int defaultHeadIcon = 0;
  QString headIconURL;
  QString userName;
  RankType rankType = RankType::Level;
  int score = 0;
  int masterLevel = 0;  ///< Shown beside a level past the last main level; 0 otherwise.
};

/// One row of a rank list: place, avatar, name and value. A row is filled again and again as the list scrolls, so
/// a picture that arrives for an earlier filling is dropped.
class UIRankItem : public Component {
  Q_OBJECT
  ZG_PART(Node, backgroundSelf)
  ZG_PART(Node, backgroundOthers)
  ZG_PART(Node, rank1)
  ZG_PART(Node, rank2)
  ZG_PART(Node, rank3)
  ZG_PART(Label, rankCommonText)
  ZG_PART(Image, headIcon)
  ZG_PART(Label, nameText)
  ZG_PART(Node, masterLevelRoot)
  ZG_PART(Label, masterLevelScore)
  ZG_PART(Node, levelIcon)
  ZG_PART(Node, badgeIcon)
  ZG_PART(Node, cupIcon)
  ZG_PART(Label, scoreText)

 public:
  static constexpr int kPictureSize = 120;

  void Show(const UIRankItemData& data);
  void Hide();
  [[nodiscard]] const std::optional<UIRankItemData>& ItemData() const { return mItemData; }
  /// The address of the picture that this filling asks for; empty for none, also for an address on another server than
  /// the game's backend, in whose place the built-in avatar shows.
  [[nodiscard]] static QString PictureAddress(const QString& headIconURL);

 private:
  void LoadPicture(const QString& headIconURL);

  std::optional<UIRankItemData> mItemData;
  std::unique_ptr<Mortal> picture_;  ///< Owns the download of the current filling.
};

}  // namespace zg
