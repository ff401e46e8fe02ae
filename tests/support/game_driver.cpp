/*
 * Sets up a whole game inside the test's process and steers it from launch to quit. `Start` and
 * `Quit` make and drop the data folder and the application together, while the options, the
 * backend and the temporary folder live on, so a restart finds the same data. The page functions
 * look live pages up by name through `PageManager` and step frames until the wanted state is
 * reached.
 */
#include "support/game_driver.h"

#include "app/application.h"
#include "app/data_folder.h"
#include "engine/base/clock.h"
#include "engine/base/random.h"
#include "engine/base/text.h"
#include "engine/net/http.h"
#include "engine/scene/scene.h"
#include "engine/widgets/widgets.h"
#include "game/core/g_application.h"
#include "game/ui/page_manager.h"

namespace zg::test {
namespace {

qint64 RealMilliseconds() { return qRound64(Time::Real() * 1000); }

Node LaunchScreenNode() { return Scene::Root().Find("Game/LaunchScreen"); }

PageBase* ActivePage(const QString& name) {
  return PageManager::Existing() ? PageManager::Existing()->GetActivePage(name) : nullptr;
}

}  // namespace

GameDriver::GameDriver(GameOptions options) : options_(std::move(options)) {
  if (options_.dataDir.isEmpty()) options_.dataDir = temporaryDir_.path();
  // Zone, date and seed are set before the application is made, so its first frame already sees
  // them.
  DeviceClock::SetZone(options_.zone);
  DeviceClock::Set(options_.date);
  Random::Seed(options_.seed);
  if (options_.settings.serverUrl.isEmpty()) {
    backend_.emplace((options_.dataDir + "/backend").toStdString());
    options_.settings.serverUrl = QString::fromStdString(backend_->Url());
    SetBackendTime(options_.date);
  }

  if (!options_.state.IsFresh()) {
    Start();
    FinishLaunch();
    options_.state.Apply();
    // Gives the changes a frame before this run ends. The `Start` below then opens the same
    // `dataDir`.
    Step();
    Quit();
  }
  Start();
  if (!options_.stopAtLaunchScreen) FinishLaunch();
}

GameDriver::~GameDriver() { Quit(); }

void GameDriver::Start() {
  folder_ = std::make_unique<DataFolder>(options_.dataDir);
  application_ = std::make_unique<Application>(options_.settings, options_.offline);
  Step();
}

void GameDriver::Quit() {
  // The stage quits while the application and the folder still stand, and the application goes
  // before its folder. Calling this twice is expected: the destructor does so after a test's own
  // `Quit`.
  TheStage().Quit();
  application_.reset();
  folder_.reset();
}

void GameDriver::FinishLaunch() {
  const auto launched = [] { return GApplication::Initialized() && !LaunchScreenNode(); };
  const auto acceptButton = [] { return LaunchScreenNode().Find("UICanvas/UIPrivacyNotice/Panel/Enter"); };
  WaitUntil([&] { return launched() || acceptButton().IsActiveInHierarchy(); }, "the end of the launch screen");
  // The first wait ends either way, so the button is tapped only if the launch is not over yet.
  if (!launched()) TapWhenReady(acceptButton());
  WaitUntil(launched, "the end of the launch screen");
}

void GameDriver::Pause(double seconds) {
  Suspend(seconds);
  Step();
  // When the game has not reloaded, the launch already counts as over, and this steps no frame.
  FinishLaunch();
}

void GameDriver::Restart(double secondsAway) {
  Quit();
  Time::Pass(secondsAway);
  Start();
  FinishLaunch();
}

void GameDriver::SetOffline(bool offline) {
  options_.offline = offline;
  Http::SetReachable(!offline);
}

void GameDriver::SetBackendTime(const QDateTime& utc) {
  // Keeps the clock's reading at real time 0. Set to 10:00:00 when 5 s have passed, it is
  // 09:59:55, and 3 s later `OnTimePassed` sends 10:00:03.
  backendEpoch_ = utc.addMSecs(-RealMilliseconds());
  OnTimePassed();
}

void GameDriver::OnTimePassed() {
  if (backend_) backend_->SetTime(backendEpoch_.toMSecsSinceEpoch() + RealMilliseconds());
}

bool GameDriver::IsHeldBack(const QUrl& url) { return backend_ && backend_->faults().Holds(url.path().toStdString()); }

StandIns& GameDriver::GetStandIns() const { return application_->GetStandIns(); }

bool GameDriver::IsOpen(const QString& page) { return ActivePage(page) != nullptr; }

Node GameDriver::WaitForPage(const QString& page) {
  WaitUntil([&] { return IsOpen(page) && ActivePage(page)->IsOpened(); }, "the page " + page);
  return Find(page);
}

void GameDriver::WaitForPageClosed(const QString& page) {
  // The node is taken before the wait, as `Find` throws once the page is no longer open. A page
  // that has left the manager but is still shown is found in the scene.
  const Node node = IsOpen(page) ? Find(page) : Scene::Root().FindDescendant(page);
  WaitUntil([&] { return !IsOpen(page) && !node.IsActiveInHierarchy(); }, Format("the page {0} to close", page));
}

Node GameDriver::OpenPage(const QString& page, std::any parameter) {
  if (!PageManager::Instance().OpenUI(page, std::move(parameter))) throw DriverError("Cannot open the page " + page);
  return WaitForPage(page);
}

QRectF GameDriver::ScreenRect(const Node& node) {
  const Vec2 half = node.Size() / 2;
  const Vec2 a = node.ToWorld({-half.x, -half.y});
  const Vec2 b = node.ToWorld({half.x, half.y});
  // `normalized` keeps width and height positive whichever way the corners lie, such as in a
  // mirrored node.
  return QRectF(QPointF(a.x, a.y), QPointF(b.x, b.y)).normalized();
}

Node GameDriver::Find(const QString& page, const QString& path) {
  if (!IsOpen(page)) throw DriverError(Format("The page {0} is not open", page));
  Node root = ActivePage(page)->node();
  if (path.isEmpty()) return root;
  if (Node node = root.Find(path)) return node;
  if (Node node = root.FindDescendant(path)) return node;
  throw DriverError(Format("The page {0} has no node {1}", page, path));
}

QString GameDriver::TextOf(const QString& page, const QString& path) { return Label(Find(page, path)).Text(); }

bool GameDriver::Shows(const QString& text) { return !VisibleTexts(Scene::Root()).filter(text).isEmpty(); }

void GameDriver::Tap(const QString& page, const QString& path) {
  // `Find` throws for a page that is not open, so this wait has to come first. The node itself
  // must exist by then; only its readiness is waited for.
  WaitUntil([&] { return IsOpen(page); }, "the page " + page);
  TapWhenReady(Find(page, path));
}

}  // namespace zg::test
