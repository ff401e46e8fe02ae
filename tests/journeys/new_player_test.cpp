#include <gmock/gmock.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTextStream>
#include <map>

#include "app/stand_ins.h"
#include "engine/base/clock.h"
#include "engine/base/text.h"
#include "engine/scene/scene.h"
#include "game/core/common_method.h"
#include "game/ui/page_manager.h"
#include "game/ui/pages/input_lock_manager.h"
#include "support/board_player.h"
#include "support/game_driver.h"

namespace zg::test {
namespace {

constexpr double kStep = 0.1;
constexpr double kReadingTime = 1.5;  ///< How long a new player looks at a page before tapping.
constexpr double kLongestLock = 8;    ///< a level's end, with its flights and bars, takes some 5 s
constexpr double kLongestIdle = 60;
constexpr double kLongestPlay = 120;  ///< seconds a level, with all that comes with it
constexpr int kLevels = 30;
constexpr int kHomeEvery = 3;  ///< levels

// What a new player taps on a page that asks for an answer, in the order of preference: take what is offered, go on.
const QStringList kAnswers{"ClaimButton", "ClaimTextButton", "LevelButton", "Next",  "Done",       "Thanks",
                           "Button",      "PlayButton",      "NameBtn",     "Gift1", "CloseButton"};
constexpr int kDeadTaps = 20;  ///< taps in a row on one button that change nothing

/// Pop-ups that a page opens over itself as a step of its own: the daily gift first hands out the login medal that
/// the day has earned.
const QSet<std::pair<QString, QString>> kSteps{{"DailyReward", "UIBadgeShow"}};

/// One page as it came and went.
struct Visit {
  QString page;
  bool cover = false;
  int level = 0;     ///< The level being played when it began to open.
  double begun = 0;  ///< On the real-time clock, as the other times.
  double opened = -1;
  double closed = -1;
  bool tapped = false;  ///< The player tapped while it was the top page.
};

/// Watches the pages of a game from its first frame on, and plays it as a new player: the board's answers, and on
/// every other page the button that takes the offer or goes on, after a moment to read it.
class NewPlayer {
 public:
  explicit NewPlayer(GameDriver& game, QString pictures)
      : game_(game), board_(game), pictures_(std::move(pictures)), lockedSince_(Time::Real()) {
    PageManager::RegisterUiBeginOpeneEvent(&game, [this](const QString& name, PageBase* page) { Begin(name, page); });
    PageManager::RegisterUiOpenedEvent(&game, [this](const QString& name, PageBase*) {
      if (Visit* visit = Latest(name)) visit->opened = Time::Real();
    });
    PageManager::RegisterUiBeginCloseEvent(&game, [this](const QString& name, PageBase*) {
      if (Visit* visit = Latest(name)) visit->closed = Time::Real();
      openCovers_.removeOne(name);
    });
  }

  void PlayUntilLevel(int number) {
    const double start = Time::Real();
    while (CommonMethod::GetLatestLevelNumber() < number) {
      if (Time::Real() - start > kLongestPlay * number) throw DriverError("The levels take too long");
      Watch();
      if (!Answer()) Wait(kStep);
      if (idle_ > kLongestIdle) throw DriverError("Stuck on " + PageManager::Instance().GetCurrentUIName());
    }
  }

  [[nodiscard]] const std::vector<Visit>& Visits() const { return visits_; }
  [[nodiscard]] const QStringList& Piles() const { return piles_; }
  [[nodiscard]] double LongestLock() const { return longestLock_; }
  /// Where it was.
  [[nodiscard]] const QString& LockedAt() const { return lockedAt_; }

  /// One line a page: the level, and the page, indented when it covers another.
  [[nodiscard]] QString Timeline() const {
    QString text;
    for (const Visit& visit : visits_) {
      text += QString("%1 %2%3\n").arg(visit.level, 2).arg(visit.cover ? "  " : "").arg(visit.page);
    }
    return text;
  }

 private:
  void Begin(const QString& name, PageBase* page) {
    const bool cover = page && !page->IsFullPage();
    visits_.push_back(
        {.page = name, .cover = cover, .level = CommonMethod::GetCurrentLevelNumber(), .begun = Time::Real()});
    if (!cover) return;
    // A cover over another one is the player's doing only when the player has just tapped the one below.
    const bool asked = lastTapPage_ == openCovers_.value(openCovers_.size() - 1) && Time::Real() - lastTap_ < 1;
    if (!openCovers_.isEmpty() && !asked && !kSteps.contains({openCovers_.back(), name})) {
      piles_ << Format("{0} over {1} at level {2}", name, openCovers_.join(", "), visits_.back().level);
    }
    openCovers_ << name;
  }

  Visit* Latest(const QString& name) {
    for (auto visit = visits_.rbegin(); visit != visits_.rend(); ++visit) {
      if (visit->page == name) return &*visit;
    }
    return nullptr;
  }

  void Wait(double seconds) {
    for (double waited = 0; waited < seconds; waited += kStep) {
      game_.Advance(kStep);
      idle_ += kStep;
      Watch();
    }
  }

  [[nodiscard]] Node Advert() const { return game_.GetStandIns().ads->Card(); }

  void Watch() {
    // An advert holds the game as the phone's would; it is no lock of the game's own.
    const bool advert = static_cast<bool>(Advert());
    if (advert && !advertShown_) {
      visits_.push_back({.page = "(advert)", .level = CommonMethod::GetCurrentLevelNumber(), .begun = Time::Real()});
    }
    advertShown_ = advert;
    if (advert || !InputLockManager::Instance().IsLocked()) lockedSince_ = Time::Real();
    const double locked = Time::Real() - lockedSince_;
    if (locked > longestLock_) {
      if (longestLock_ < kLongestLock && locked >= kLongestLock && !pictures_.isEmpty()) {
        game_.SavePicture(pictures_ + "/locked.png");
      }
      longestLock_ = locked;
      lockedAt_ =
          Format("{0} at level {1}", PageManager::Instance().GetCurrentUIName(), CommonMethod::GetCurrentLevelNumber());
    }
    const PageBase* top = PageManager::Instance().GetCurrentPage();
    if (!top || !top->IsOpened() || top->IsFullPage() || pictured_.contains(top->Name())) return;
    pictured_.insert(top->Name());
    if (pictures_.isEmpty()) return;
    game_.Advance(0.5);  // until it has eased in
    game_.SavePicture(Format("{0}/{1}-{2}-{3}.png", pictures_, QString::number(pictured_.size()).rightJustified(2, '0'),
                             CommonMethod::GetCurrentLevelNumber(), top->Name()));
  }

  /// Deals with what is on the screen. False when there is nothing to do now.
  bool Answer() {
    if (const Node close = Advert().Find("Card/CloseButton"); close && GameDriver::CanTap(close)) {
      game_.Tap(close);
      Wait(kStep);
      return true;
    }
    if (BoardPlayer::IsPlayable() && !Covered()) {
      // Now and then, as a level begins, the player goes home first, where some features wait.
      const int level = CommonMethod::GetCurrentLevelNumber();
      if (level % kHomeEvery == 1 && level > 1 && wentHomeAt_ < level) {
        wentHomeAt_ = level;
        Tap(*PageManager::Instance().GetCurrentPage(), Scene::Root().FindDescendant("MainUI").FindDescendant("Back"));
        return true;
      }
      board_.SwipeAnswer();
      lastButton_.clear();
      idle_ = 0;
      return true;
    }
    const PageBase* top = PageManager::Instance().GetCurrentPage();
    if (!top || !top->IsOpened()) return false;
    if (top != readPage_) {
      readPage_ = top;
      Wait(kReadingTime);
      return true;
    }
    // On a full page, such as the home page, the player only plays on.
    const bool full = top->IsFullPage();
    for (const QString& name : full ? QStringList{"LevelButton", "PlayButton"} : kAnswers) {
      const Node button = top->node().Find("Panel").FindDescendant(name);
      if (!button || !GameDriver::CanTap(button)) continue;
      Tap(*top, button);
      return true;
    }
    return false;
  }

  void Tap(const PageBase& top, const Node& button) {
    const QString path = button.Path();
    if (path == lastButton_ && ++repeats_ > kDeadTaps) throw DriverError("Tapping " + path + " does nothing");
    if (path != lastButton_) repeats_ = 0;
    lastButton_ = path;
    if (const auto visit = Latest(top.Name())) visit->tapped = true;
    lastTapPage_ = top.Name();
    lastTap_ = Time::Real();
    game_.Tap(button);
    Wait(kStep);
    idle_ = 0;
  }

  /// A cover page that is no tutorial of the board is on top: the player answers it first.
  [[nodiscard]] static bool Covered() {
    const PageBase* top = PageManager::Instance().GetCurrentPage();
    return top && !top->IsFullPage() && !top->Name().startsWith("UIGuide");
  }

  GameDriver& game_;
  BoardPlayer board_;
  QString pictures_;
  std::vector<Visit> visits_;
  QStringList openCovers_;
  QStringList piles_;
  QSet<QString> pictured_;
  const PageBase* readPage_ = nullptr;
  QString lastTapPage_;
  double lastTap_ = -10;
  double lockedSince_ = 0;
  bool advertShown_ = false;
  double longestLock_ = 0;
  QString lockedAt_;
  double idle_ = 0;
  int wentHomeAt_ = 0;
  QString lastButton_;
  int repeats_ = 0;
};

/// Pictures of each pop-up as it first shows go to the folder in ZG_JOURNEY_PICTURES, when it is set.
QString PictureFolder() {
  const QString folder = qEnvironmentVariable("ZG_JOURNEY_PICTURES");
  if (!folder.isEmpty()) QDir().mkpath(folder);
  return folder;
}

TEST(NewPlayer, MeetsTheFirstThirtyLevelsOneThingAtATime) {
  GameDriver game({.stopAtLaunchScreen = true});
  NewPlayer player(game, PictureFolder());
  game.FinishLaunch();
  player.PlayUntilLevel(kLevels + 1);

  const QString timeline = player.Timeline();
  if (const QString folder = PictureFolder(); !folder.isEmpty()) {
    QFile file(folder + "/timeline.txt");
    if (file.open(QIODevice::WriteOnly)) QTextStream(&file) << timeline;
  }
  SCOPED_TRACE(timeline.toStdString());

  EXPECT_THAT(player.Piles(), testing::IsEmpty()) << "A pop-up opened over another one.";
  EXPECT_LT(player.LongestLock(), kLongestLock) << "Input was locked on " << player.LockedAt().toStdString();

  std::map<QString, int> introductions;
  const QRegularExpression introduction("^UIGuide|Begin$");
  for (const Visit& visit : player.Visits()) {
    if (introduction.match(visit.page).hasMatch()) ++introductions[visit.page];
    if (!visit.cover) continue;
    // A page that closes by itself before a player could read it has been shown for nothing.
    const double shown = (visit.closed < 0 ? Time::Real() : visit.closed) - visit.opened;
    EXPECT_TRUE(visit.opened >= 0 && (visit.tapped || shown >= kReadingTime))
        << visit.page.toStdString() << " at level " << visit.level << " was shown for " << shown << " s";
  }
  for (const auto& [page, times] : introductions) EXPECT_EQ(times, 1) << page.toStdString();
  EXPECT_THAT(introductions, testing::Contains(testing::Key(QString("UIGuideSwipe"))));
}

}  // namespace
}  // namespace zg::test
