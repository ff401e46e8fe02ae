#pragma once

#include <QString>
#include <concepts>
#include <optional>

#include "game/data/row_json.h"

namespace zg {

/// The header of every message to the game server, filled as of the moment when the message is made. The features that
/// speak to the server derive their messages from it.
struct CSRequestBase {
  static constexpr int kClientOs = 0;
  static constexpr int kClientPlatform = 1;

  CSRequestBase();
  virtual ~CSRequestBase() = default;

  /// A derived message adds its members to those of its base: those that it lists as columns, after the header's.
  [[nodiscard]] virtual Json ToJson() const;

  ZG_TABLE(CSRequestBase);
  ZG_COLUMN(QString, uuid);
  ZG_COLUMN(QString, version);
  ZG_COLUMN(int, os);
  ZG_COLUMN(int, platform);
  ZG_COLUMN(qint64, clientTime);  ///< Seconds since 1970.
};

/// The header of every reply of the game server.
struct SCBaseMsg {
  std::optional<qint64> serverTime;  ///< Milliseconds since 1970; none when it is missing or absurd.
  int resultCode = 0;                ///< Anything but 0 is a refusal.

  static SCBaseMsg FromJson(const Json& json);
};

/// A reply that lists its own members as columns: the header, then those.
template <class Reply>
  requires std::derived_from<Reply, SCBaseMsg>
Reply ReplyFromJson(const Json& json) {
  Reply reply = RowFromJson<Reply>(json);
  static_cast<SCBaseMsg&>(reply) = SCBaseMsg::FromJson(json);
  return reply;
}

}  // namespace zg
