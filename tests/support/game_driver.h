#pragma once

#include <QDateTime>
#include <QRectF>
#include <QString>
#include <QTemporaryDir>
#include <QTimeZone>
#include <any>
#include <cstdint>
#include <memory>
#include <optional>

#include "backend/operator/operator.h"
#include "backend/server.h"
#include "engine/audio/audio_recorder.h"
#include "platform/settings.h"
#include "support/saved_state.h"
#include "support/stage_driver.h"

namespace zg {
class Application;
class DataFolder;
struct StandIns;
}  // namespace zg

namespace zg::test {

/// The password of the social test accounts that tests connect to.
inline constexpr auto kTestPassword = "Sommer-Regen-7";

/// The world in which a `GameDriver` starts the game.
struct GameOptions {
  SavedState state;
  bool offline = false;
  Settings settings;  ///< With a `serverUrl` the driver has no `Backend`.
  QString dataDir;    ///< By default a temporary folder.
  /// For the device and the backend. By default a Wednesday.
  QDateTime date = QDateTime(QDate(2026, 6, 10), QTime(10, 0), Qt::UTC);
  QTimeZone zone = QTimeZone::utc();
  std::uint64_t seed = 1;
  /// Returns with the launch screen just shown and no request sent yet; `FinishLaunch` goes on from there.
  bool stopAtLaunchScreen = false;
};

/// Starts the real game, with its databases, stand-ins and backend, and plays it. One at a time to a process.
///
///     GameDriver game(PlayerAtLevel(60));
///     game.Tap("UIHomePage", "Panel/PlayButton");
///     game.WaitForPage("UIGameMenu");
class GameDriver : public StageDriver {
 public:
  /// Returns once the launch screen has gone.
  explicit GameDriver(GameOptions options = {});
  explicit GameDriver(SavedState state) : GameDriver(GameOptions{.state = std::move(state)}) {}
  ~GameDriver() override;

  // The application

  /// Accepts the privacy notice if it shows, and waits until the launch screen has gone.
  void FinishLaunch();
  /// Minimises the game for that long. When that makes it reload, waits for the new game.
  void Pause(double seconds);
  /// Quits, lets that much time pass, and starts the game again on the same data.
  void Restart(double secondsAway = 0);
  /// The same in steps, for changes to the files, the clock or `Options` in between. `Start` stops at the launch
  /// screen.
  void Quit();
  void Start();
  /// Also holds for later starts.
  void SetOffline(bool offline);

  [[nodiscard]] GameOptions& Options() { return options_; }
  [[nodiscard]] const QString& DataDir() const { return options_.dataDir; }
  /// Made anew by every start. See app/stand_ins.h.
  [[nodiscard]] StandIns& GetStandIns() const;
  /// What the player would have heard, over all starts.
  [[nodiscard]] AudioRecorder& Sounds() { return sounds_; }

  // The backend. It outlasts restarts, and its clock follows real time, whatever the device's shows.

  /// Time passes while its faults hold a request back; every other reply is waited for.
  [[nodiscard]] backend::Server& Backend() { return backend_.value(); }
  [[nodiscard]] backend::Operator Operator() { return backend::Operator(Backend().DataDir()); }
  /// The game learns of it with the next reply.
  void SetBackendTime(const QDateTime& utc);

  // Pages, by their names

  [[nodiscard]] static bool IsOpen(const QString& page);
  /// Waits until the page has finished opening, and gives its node.
  Node WaitForPage(const QString& page);
  void WaitForPageClosed(const QString& page);
  /// Opens a page as the game's code would, and waits for it.
  Node OpenPage(const QString& page, std::any parameter = {});
  /// A node of an open page, by its path or, failing that, by its name at any depth. Throws when there is none.
  [[nodiscard]] static Node Find(const QString& page, const QString& path = {});
  [[nodiscard]] static QString TextOf(const QString& page, const QString& path);
  /// Whether one of the texts on the screen contains `text`.
  [[nodiscard]] static bool Shows(const QString& text);
  /// Where a node is on the screen, in world units, for a node that turns about its centre.
  [[nodiscard]] static QRectF ScreenRect(const Node& node);

  using StageDriver::Tap;
  /// Waits until the page is open and the node can be tapped, and taps it.
  void Tap(const QString& page, const QString& path);

 private:
  void OnTimePassed() override;
  bool IsHeldBack(const QUrl& url) override;

  GameOptions options_;
  AudioRecorder sounds_;
  QTemporaryDir temporaryDir_;
  std::optional<backend::Server> backend_;
  QDateTime backendEpoch_;  ///< What its clock showed at real time 0.
  std::unique_ptr<DataFolder> folder_;
  std::unique_ptr<Application> application_;
};

}  // namespace zg::test
