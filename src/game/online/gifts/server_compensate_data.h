#pragma once

#include <QString>

#include "game/data/row_json.h"

namespace zg {

/// A compensation gift as the server words it. Lists are numbers joined by "&".
struct ServerCompensateData {
  ZG_TABLE(ServerCompensateData);
  ZG_COLUMN(QString, userID);
  ZG_COLUMN(QString, porpID);
  ZG_COLUMN(QString, count);
  ZG_COLUMN(QString, badgeID);
  ZG_COLUMN(QString, badgeNum);
  ZG_COLUMN(QString, badgeExtral);
  ZG_COLUMN(QString, themeID);
  ZG_COLUMN(QString, themeNum);  ///< Crown points.
  ZG_COLUMN(QString, LeveNum);   ///< The level number to advance to.
  ZG_COLUMN(QString, tagId);     ///< A `PlayerTag` to raise the player to.
  ZG_COLUMN(QString, frameID);
  ZG_COLUMN(QString, frameNum);
  ZG_COLUMN(QString, chapterID);

  /// None unless `json` has a "code" of 0.
  static std::optional<ServerCompensateData> FromJson(const Json& json);
  [[nodiscard]] Json ToJson() const;

  bool operator==(const ServerCompensateData&) const = default;
};

}  // namespace zg
