#pragma once

#include <QDateTime>
#include <QString>
#include <functional>

#include "engine/base/lifetime.h"
#include "engine/base/task.h"
#include "game/core/scene_singleton.h"

namespace zg {

/// Keeps the version and the server clock, and reloads the game after a long pause.
class GameManager : public SceneSingleton<GameManager> {
  Q_OBJECT

 public:
  /// Asks the server for its time and calls `done` when the request has ended, with whether a reply came, unless
  /// `owner` has gone. Whoever sends it sets the clock from the reply (`UpdateTimeStamp`).
  using TimeRequest = std::function<void(const Owner& owner, std::function<void(bool replied)> done)>;

  GameManager();

  /// 1970-01-01 00:00:00, the epoch of every server time and the answer for a date that does not parse.
  static QDateTime Zero() { return QDateTime::fromSecsSinceEpoch(0, Qt::UTC); }

  /// Asks the server for the time. `E_GetServerTimeSuccess` follows when that has ended, well or not, and so has the
  /// start-up. Without a request the clock stays on the device's.
  void Init(const TimeRequest& askServerTime);

  /// The last time that the server told, carried forward in real time. Until it has told one, the device's UTC time.
  [[nodiscard]] QDateTime ServerTime() const;
  [[nodiscard]] qint64 ServerSeconds() const { return ServerTime().toSecsSinceEpoch(); }
  /// The server's seconds at the last synchronisation. They stand still in between.
  [[nodiscard]] qint64 SevertimeStamp() const { return serverTime_.toSecsSinceEpoch(); }
  /// Synchronises the clock, to the whole second, and raises `E_RecieveServerTime`.
  void UpdateTimeStamp(qint64 serverTimeMs);

  /// The version without its dots: 1.2.3 gives 123.
  [[nodiscard]] static int VersionCode();
  /// The version as the player reads it.
  [[nodiscard]] static QString VersionName();

  /// Sends "user_active" with the version, the social login, the player's segment and the current main level.
  /// Defined with the start-up list, which knows the analytics.
  static void LogEnterGame();

  /// The developers' tools are on: the settings page's version opens the page "Command". `Init` clears it.
  static inline bool IsDebug = false;

 private:
  /// After a long pause raises `E_ApplicationReload` (the banner hides) and reloads the game; after a short one raises
  /// `E_ApplicationResume` (a login is recorded for today).
  void OnPause(bool paused) override;
  void SetServerTime(const QDateTime& time);
  Task AnnounceServerTime();

  QDateTime serverTime_;
  double serverTimeSyncTime_ = 0;
  QDateTime pauseTime_;
  bool requestPending_ = false;
};

}  // namespace zg
