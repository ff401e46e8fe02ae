#pragma once

#include <QString>

#include "engine/base/json.h"

namespace zg {

/// A compensation gift as the server words it. Lists are numbers joined by "&".
struct ServerCompensateData {
  QString userID;
  QString porpID;
  QString count;
  QString badgeID;
  QString badgeNum;
  QString badgeExtral;
  QString themeID;
  QString themeNum;  ///< Crown points.
  QString LeveNum;   ///< The level number to advance to.
  QString tagId;     ///< A `PlayerTag` to raise the player to.
  QString frameID;
  QString frameNum;
  QString chapterID;

  /// None unless `json` has a "code" of 0.
  static std::optional<ServerCompensateData> FromJson(const Json& json);
  [[nodiscard]] Json ToJson() const;

  bool operator==(const ServerCompensateData&) const = default;
};

}  // namespace zg
