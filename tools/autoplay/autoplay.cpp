#include "autoplay/autoplay.h"

#include <sys/resource.h>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>
#include <QThread>
#include <iostream>
#include <random>

#include "engine/scene/scene.h"
#include "game/core/common_method.h"
#include "game/data/config_data.h"
#include "game/data/data_manager.h"
#include "game/data/player/player_data.h"
#include "game/online/cloud/ui_sync_user_base_choose.h"
#include "game/ui/page_base.h"
#include "game/ui/page_manager.h"
#include "game/ui/pages/input_lock_manager.h"
#include "game/ui/reward/ui_game_reward.h"
#include "platform/ads/placeholder_ads.h"
#include "support/board_player.h"
#include "support/full_disk.h"
#include "support/game_driver.h"
#include "support/saved_state.h"

namespace zg::autoplay {
namespace {

using test::BoardPlayer;
using test::DriverError;
using test::GameDriver;

constexpr double kStepSeconds = 0.1;
constexpr double kLongestLock = 30;
constexpr double kLongestIdle = 120;  // without a level finished, a page handled or a move made
constexpr double kBackAfterIdle = 5;  // seconds without a way on before the top bar's back button is tried
constexpr int kDeadTaps = 20;         // taps on one button that change nothing before the next one is tried

// What a player taps on a page that asks for an answer, in the order of preference.
const QStringList kAnswers{"ClaimButton",  "ClaimBtn", "FreeClaim",   "Gift0",    "LevelButton",
                           "NextLevel",    "Next",     "NextBtn",     "Button",   "ButtonLeft",
                           "PlayButton",   "Play",     "Start",       "OKButton", "Enter",
                           "ThanksButton", "Thanks",   "CloseButton", "Cancel"};

double PeakRssMb() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024;
}

/// Finished levels, of every kind.
int Progress() {
  const PlayerData& player = DataManager::Player();
  // The newest level stays the last one once it is finished.
  return player.CurrentLevel + (player.AllCommonLevelFinish ? 1 : 0) + player.EndlessLevelIndex;
}

const std::pair<const char*, backend::Fault> kFaults[] = {
    {"none", backend::Fault::None},
    {"slow", backend::Fault::Slow},
    {"silent", backend::Fault::Silent},
    {"server-error", backend::Fault::ServerError},
    {"empty", backend::Fault::Empty},
    {"no-content", backend::Fault::NoContent},
    {"garbage", backend::Fault::Garbage},
    {"wrong-type", backend::Fault::WrongType},
    {"empty-object", backend::Fault::EmptyObject},
    {"cut-short", backend::Fault::CutShort},
};

/// "KIND" or "KIND@ENDPOINT".
std::optional<std::pair<backend::Fault, std::string>> ParseFault(const QString& text) {
  const qsizetype at = text.indexOf('@');
  const QString kind = text.left(at);
  for (const auto& [name, fault] : kFaults) {
    if (kind == QLatin1String(name)) return std::pair(fault, at < 0 ? std::string() : text.mid(at + 1).toStdString());
  }
  return std::nullopt;
}

bool IsFresh(const QString& dataDir) { return !QFile::exists(dataDir + "/Dynamic.db"); }

class Player {
 public:
  Player(const Options& options, Outcome& outcome)
      : options_(options), outcome_(outcome), random_(options.seed), randomTapsLeft_(options.randomTaps) {}

  void Run() {
    GameDriver game(Start());
    game_ = &game;
    if (const auto fault = ParseFault(options_.fault)) {
      game.Backend().faults().Set(fault->first, fault->second);
      // Late, not a minute: the backend's threads would all wait, and the replies that the driver waits for with them.
      game.Backend().faults().SetDelay(std::chrono::seconds(2));
    }
    game.FinishLaunch();
    std::optional<test::FullDisk> full;
    if (options_.fullDisk) full.emplace(*options_.fullDisk);
    board_.emplace(game);
    const int start = Progress();
    const int endlessStart = DataManager::Player().EndlessLevelIndex;
    Report("start");
    // The random moves are spread over the levels.
    const double randomChance = options_.levels > 0 ? std::min(1.0, options_.randomTaps / (options_.levels * 6.0)) : 1;
    while (outcome_.levels < options_.levels || outcome_.endless < options_.endless ||
           (options_.levels == 0 && options_.endless == 0 && randomTapsLeft_ > 0)) {
      Note();
      const int before = Progress();
      if (randomTapsLeft_ > 0 && Chance(randomChance)) {
        --randomTapsLeft_;
        RandomMove();
      } else if (!Answer()) {
        game.Advance(kStepSeconds);
        idle_ += kStepSeconds;
      }
      if (Progress() != before) Progressed();
      outcome_.levels = std::max(outcome_.levels, Progress() - start);
      outcome_.endless = std::max(outcome_.endless, DataManager::Player().EndlessLevelIndex - endlessStart);
      if (const int owed = OwedCoins(); owed != owed_) {
        owed_ = owed;
        if (owed > 0) Report("reward");
        if (owed > 0 && options_.lingerOnRewards > 0)
          QThread::msleep(static_cast<unsigned long>(options_.lingerOnRewards * 1000));
      }
      if (Progress() != reported_.first || DataManager::Player().GetBalance() != reported_.second) Report("saved");
      if (idle_ > kLongestIdle) {
        if (trace_) {
          for (const Node& node : GameDriver::Tappables())
            std::cerr << "tappable " << node.Path().toStdString() << '\n';
        }
        throw DriverError("Stuck on " + PageManager::Instance().GetCurrentUIName() +
                          (lastTap_.isEmpty() ? QString() : ", tapping " + lastTap_));
      }
    }
    Note();
    board_.reset();
    game_ = nullptr;
    if (full) game.Quit();  // on the full disk still
  }

 private:
  test::GameOptions Start() const {
    test::GameOptions start{.offline = options_.offline, .dataDir = options_.dataDir, .seed = options_.seed};
    if (options_.fromLevel > 0 && IsFresh(options_.dataDir)) start.state = test::PlayerAtLevel(options_.fromLevel);
    start.settings.serverUrl = options_.serverUrl;
    if (options_.date) start.date = options_.date->startOfDay(Qt::UTC).addSecs(10 * 3600);
    return start;
  }

  /// The coins that the reward page on the screen shows and has yet to credit.
  static int OwedCoins() {
    const auto* page = dynamic_cast<const UiGameReward*>(PageManager::Instance().GetActivePage("GameReward"));
    const GameRewardParam* reward = page ? page->Unclaimed() : nullptr;
    int coins = 0;
    if (reward && reward->needAddProp) {
      for (const PropLocalData& prop : *reward->rewards) coins += prop.Id == ConfigData::GOLD_ID ? prop.Count : 0;
    }
    return coins;
  }

  /// What the game holds now, which it has written through to its files: the next start must find no less. "owed" are
  /// the coins of a reward page that shows: decided, so the next start must find them too.
  void Report(const char* event) {
    reported_ = {Progress(), DataManager::Player().GetBalance()};
    if (!options_.report) return;
    const QJsonObject line{
        {"event", event}, {"finished", reported_.first}, {"coins", reported_.second}, {"owed", OwedCoins()}};
    std::cout << QJsonDocument(line).toJson(QJsonDocument::Compact).toStdString() << '\n' << std::flush;
  }

  bool Chance(double p) { return std::uniform_real_distribution<>(0, 1)(random_) < p; }

  void Note() {
    const PageManager& pages = PageManager::Instance();
    if (const PageBase* full = pages.GetCurrentFullPage()) outcome_.pages.insert(full->Name());
    if (const PageBase* top = pages.GetCurrentPage()) outcome_.pages.insert(top->Name());
    outcome_.currentLevel = CommonMethod::GetLatestLevelNumber();
    outcome_.coins = DataManager::Player().GetBalance();
    outcome_.peakRssMb = PeakRssMb();
    if (outcome_.coins < 0) throw DriverError(QString("The wallet holds %1 coins").arg(outcome_.coins));
    locked_ = InputLockManager::Instance().IsLocked() ? locked_ + kStepSeconds : 0;
    if (locked_ > kLongestLock) throw DriverError("Input has been locked for 30 seconds");
  }

  /// Deals with what is on the screen. False when there is nothing to do now.
  bool Answer() {
    if (BoardPlayer::IsPlayable()) {
      board_->SwipeAnswer();
      Progressed();
      return true;
    }
    // The store's sheet lies above the pages: a purchase is paid or cancelled, in turn.
    const QString sheetButton = ++purchases_ % 2 == 0 ? "PayButton" : "CancelButton";
    for (const Node& node : GameDriver::Tappables()) {
      if (node.Path().endsWith("TestPurchaseSheet/Sheet/" + sheetButton)) {
        game_->Tap(node);
        game_->Advance(kStepSeconds);
        return true;
      }
    }
    --purchases_;
    // So does an advertisement's card: a video is watched to its end and closed, an interstitial closes by itself.
    for (const Node& node : GameDriver::Tappables()) {
      if (node.Path().endsWith("AdCard/Card/CloseButton")) {
        game_->Advance(PlaceholderAds::kVideoSeconds + kStepSeconds);
        if (node && GameDriver::CanTap(node)) game_->Tap(node);
        game_->Advance(kStepSeconds);
        return true;
      }
    }
    const PageBase* top = PageManager::Instance().GetCurrentPage();
    if (!top || !top->IsOpened()) return false;
    std::vector<Node> buttons;
    // Asked which copy of the progress to keep, it keeps this device's, as a player who has just played would.
    if (top->Name() == UISyncUserBaseChoose::kName) {
      buttons.push_back(top->node().Find("Panel").FindDescendant("EventRight").FindDescendant("Button"));
    }
    for (const QString& name : kAnswers) {
      buttons.push_back(top->node().Find("Panel").FindDescendant(name));  // not the top bar's
    }
    // A page whose buttons lead nowhere, such as the map with its chapter headers, or that has none of them, such
    // as the shop, is left the way a player would: back.
    // The top bar's back button always leads away, so it never counts as dead: a page such as the wheel, whose own
    // buttons all lead nowhere, is always left.
    const Node back = Scene::Root().FindDescendant("MainUI").FindDescendant("Back");
    const auto isDead = [&](const Node& button) {
      return button && button != back && taps_.value(button.Path()) >= kDeadTaps;
    };
    if (std::ranges::any_of(buttons, isDead) || idle_ >= kBackAfterIdle) buttons.push_back(back);
    for (const Node& button : buttons) {
      if (!button || !GameDriver::CanTap(button) || isDead(button)) continue;
      const QString path = button.Path();
      if (trace_) std::cerr << "tap " << path.toStdString() << '\n';
      game_->Tap(button);
      // A tap that changes nothing counts as waiting, so that a page without a way on ends the run. A button that
      // keeps leading nowhere, also by way of other pages that lead back, is left for the next one.
      if (taps_[path]++ == 0) idle_ = 0;
      lastTap_ = path;
      game_->Advance(kStepSeconds);
      idle_ += kStepSeconds;
      return true;
    }
    return false;
  }

  /// A level finished or a move made: every button may lead somewhere again.
  void Progressed() {
    idle_ = 0;
    taps_.clear();
    lastTap_.clear();
  }

  void RandomMove() {
    std::uniform_int_distribution<> kind(0, 9);
    const int move = kind(random_);
    if (move < 6) {
      const std::vector<Node> targets = GameDriver::Tappables();
      if (!targets.empty())
        game_->Tap(targets[std::uniform_int_distribution<std::size_t>(0, targets.size() - 1)(random_)]);
    } else if (move < 8) {
      const Vec2 half = PageManager::Instance().GetUIRect() / (2 * 192.0F);
      std::uniform_real_distribution<float> x(-half.x, half.x);
      std::uniform_real_distribution<float> y(-half.y, half.y);
      const Vec2 from{x(random_), y(random_)};
      const bool across = Chance(0.5);
      game_->Swipe({from, across ? Vec2{x(random_), from.y} : Vec2{from.x, y(random_)}});
    } else if (move < 9) {
      game_->Advance(std::uniform_real_distribution<>(0.1, 4)(random_));
    } else {
      game_->Pause(std::uniform_real_distribution<>(1, 420)(random_));
    }
  }

  const Options& options_;
  Outcome& outcome_;
  std::mt19937_64 random_;
  int randomTapsLeft_;
  GameDriver* game_ = nullptr;
  std::optional<BoardPlayer> board_;
  const bool trace_ = qEnvironmentVariableIsSet("ZG_AUTOPLAY_TRACE");  ///< Every tap on stderr, to see a loop.
  double locked_ = 0;
  std::pair<int, int> reported_{-1, -1};  ///< Finished levels and coins.
  int owed_ = 0;                          ///< The coins of the reward page on the screen.
  double idle_ = 0;
  QString lastTap_;
  QHash<QString, int> taps_;
  int purchases_ = 0;  ///< Sheets of the store answered.  ///< Of each button since the last progress.
};

}  // namespace

QString Outcome::ToJson() const {
  QStringList names(pages.begin(), pages.end());
  names.sort();
  const QJsonObject json{{"levels", levels},
                         {"endless", endless},
                         {"current_level", currentLevel},
                         {"coins", coins},
                         {"pages", QJsonArray::fromStringList(names)},
                         {"peak_rss_mb", std::round(peakRssMb * 10) / 10}};
  return QString::fromUtf8(QJsonDocument(json).toJson(QJsonDocument::Compact));
}

std::optional<Options> ParseOptions(const QStringList& arguments, QString& error) {
  Options options;
  for (qsizetype i = 0; i < arguments.size(); ++i) {
    const QString& name = arguments[i];
    if (name == "--offline" || name == "--report") {
      (name == "--offline" ? options.offline : options.report) = true;
      continue;
    }
    if (i + 1 >= arguments.size()) {
      error = name.startsWith("--") ? name + " needs a value" : "Unknown argument " + name;
      return std::nullopt;
    }
    const QString& value = arguments[++i];
    bool ok = true;
    if (name == "--data-dir") {
      options.dataDir = value;
    } else if (name == "--levels") {
      options.levels = value.toInt(&ok);
      ok = ok && options.levels >= 0;
    } else if (name == "--random-taps") {
      options.randomTaps = value.toInt(&ok);
      ok = ok && options.randomTaps >= 0;
    } else if (name == "--seed") {
      options.seed = value.toULongLong(&ok);
    } else if (name == "--date") {
      options.date = QDate::fromString(value, Qt::ISODate);
      ok = options.date->isValid();
    } else if (name == "--server") {
      options.serverUrl = value;
    } else if (name == "--endless") {
      options.endless = value.toInt(&ok);
      ok = ok && options.endless >= 0;
    } else if (name == "--from-level") {
      options.fromLevel = value.toInt(&ok);
      ok = ok && options.fromLevel >= 0;
    } else if (name == "--full-disk") {
      options.fullDisk = value.toLongLong(&ok);
      ok = ok && *options.fullDisk >= 0;
    } else if (name == "--fault") {
      options.fault = value;
      ok = ParseFault(value).has_value();
    } else if (name == "--linger-on-rewards") {
      options.lingerOnRewards = value.toDouble(&ok);
      ok = ok && options.lingerOnRewards >= 0 && options.lingerOnRewards <= 60;
    } else {
      error = "Unknown argument " + name;
      return std::nullopt;
    }
    if (!ok) {
      error = "Bad value for " + name + ": " + value;
      return std::nullopt;
    }
  }
  if (options.dataDir.isEmpty()) {
    error = "--data-dir is required";
    return std::nullopt;
  }
  if (!options.fault.isEmpty() && !options.serverUrl.isEmpty()) {
    error = "--fault is for the embedded backend, not with --server";
    return std::nullopt;
  }
  return options;
}

Outcome Play(const Options& options, Outcome& progress) {
  Player(options, progress).Run();
  return progress;
}

}  // namespace zg::autoplay
