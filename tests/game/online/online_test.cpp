/*
 * Tests the game's online side against a local backend: version comparison, game ids and profiles,
 * downloaded databases, compensation gifts, pictures, plain requests and signed code patches. The
 * usual course is to prepare the backend by publishing, posting or setting a fault, to run a
 * launch or a request, and to compare what the game holds with the backend's database, its
 * recorded requests or the error log. What a launch is meant to pick up has to be prepared before
 * Restart or FinishLaunch. Likewise RecordRequests comes before the step whose requests are
 * counted.
 */
#include <gmock/gmock.h>

#include <QDir>
#include <QFile>

#include "backend/operator/patch_signer.h"
#include "backend/state/cloud_tree.h"
#include "backend/state/database.h"
#include "backend/state/file_storage.h"
#include "backend/state/players.h"
#include "engine/base/clock.h"
#include "engine/base/environment.h"
#include "engine/scene/scene.h"
#include "game/analytics/player_behaiver_data.h"
#include "game/analytics/user_type_manager.h"
#include "game/core/common_method.h"
#include "game/core/event_dispatcher.h"
#include "game/core/files/path_utils.h"
#include "game/core/game_manager.h"
#include "game/core/host/native_bridge.h"
#include "game/data/config/config_catalogue.h"
#include "game/data/config_data.h"
#include "game/data/data_manager.h"
#include "game/data/player/player_data.h"
#include "game/online/account/game_auth_manager.h"
#include "game/online/account/user_profile.h"
#include "game/online/app_version.h"
#include "game/online/cloud/firebase_sync_manager.h"
#include "game/online/gifts/compensate_manager.h"
#include "game/online/gifts/ui_compensate_gift.h"
#include "game/online/images/net_image.h"
#include "game/online/net/network_msg_helper.h"
#include "game/online/resources/hot_patch_manager.h"
#include "game/online/resources/net_resources.h"
#include "game/ui/page_manager.h"
#include "game/ui/reward/ui_game_reward.h"
#include "platform/hot_patch/recording_patch_runtime.h"
#include "platform/journal.h"
#include "support/game_driver.h"

namespace zg::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

QString InPlayerFolder(const QString& path) { return PathUtils::GetSpecialPath(path, SpecialPathType::Persistent); }

// Reads a file that ships with the game. One that cannot be opened gives empty bytes and no error,
// so a test publishing the result would then publish an empty file.
QByteArray ShippedBytes(const QString& fileName) {
  QFile file(PathUtils::GetSpecialPath(fileName, SpecialPathType::StreamingAssets));
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Gives the backend folder of a resource: version and resource number are joined and every dot is
// removed. Version 1.2.3 with resource 10 gives android/12310.
std::string VersionFolder(int resource) {
  std::string folder = "android/" + Environment::Version().toStdString() + std::to_string(resource);
  std::erase(folder, '.');
  return folder;
}

TEST(Versions, CompareByNumbersAndLeaveMalformedTextUnordered) {
  using std::partial_ordering;
  // A version needs two to four parts made of digits; one or five parts, an empty part, a letter
  // or a minus sign leave it unordered. Parts compare as numbers, so 1.10 is above 1.9, and a
  // missing part ranks below a 0, so 1.2 is less than 1.2.0.
  const std::tuple<const char*, const char*, partial_ordering> cases[] = {
      {"1.2.3", "1.2.4", partial_ordering::less},          {"1.2.3", "1.2.3", partial_ordering::equivalent},
      {"1.2.3", "1.2", partial_ordering::greater},         {"1.2", "1.2.0", partial_ordering::less},
      {"1.10", "1.9", partial_ordering::greater},          {"1.2.3.4", "1.2.3", partial_ordering::greater},
      {"1.2.3", "", partial_ordering::unordered},          {"1.2.3", "2", partial_ordering::unordered},
      {"1.2.3", "1.2.x", partial_ordering::unordered},     {"1.2.3", "1..3", partial_ordering::unordered},
      {"1.2.3", "1.2.3.4.5", partial_ordering::unordered}, {"1.2.3", "1.-2", partial_ordering::unordered},
  };
  for (const auto& [left, right, expected] : cases) EXPECT_EQ(CompareVersions(left, right), expected) << right;
}

TEST(Online, ANewPlayerGetsAGameIdAndLogsInWithTheProfile) {
  GameDriver game({.stopAtLaunchScreen = true});
  // The game is held at the launch screen so that recording starts before the login request goes
  // out.
  game.Backend().RecordRequests();
  game.FinishLaunch();
  game.WaitForPage("UIGameMenu");

  backend::Database database(game.Backend().DataDir());
  const QString device = NativeBridge::GetUserId();
  const std::string gameId = backend::Players(database).GameId(device.toStdString());
  EXPECT_EQ(GameAuthManager::GameUserId().toStdString(), gameId);
  const std::vector<backend::Request> logins = game.Backend().Requests("/game/login");
  ASSERT_EQ(logins.size(), 1);
  const backend::Json login = backend::Parse(logins.front().body);
  EXPECT_EQ(login["uuid"], device.toStdString());
  EXPECT_EQ(login["name"], GameAuthManager::Instance().GUserProfile().LocalName().toStdString());
  EXPECT_EQ(backend::Players(database).Profile(device.toStdString())["curLevel"], 1);
}

TEST(Online, ACloudSignInAsksForTheGameIdAgainWithItsAccount) {
  GameDriver game({.stopAtLaunchScreen = true});
  game.Backend().RecordRequests();
  game.FinishLaunch();
  game.WaitUntil([] { return !FirebaseSyncManager::Instance().CurrentUserId().isEmpty(); }, "the cloud sign-in");
  game.Advance(1);

  std::vector<std::string> accounts;
  for (const backend::Request& request : game.Backend().Requests("reg-getGameIdAndroid")) {
    EXPECT_EQ(request.fields.at("clientId"), NativeBridge::GetUserId().toStdString());
    accounts.push_back(request.fields.at("firebaseId"));
  }
  // The first request goes out before the cloud sign-in and carries an empty account, the second
  // follows the sign-in. A missing or a third request would fail the comparison as well.
  EXPECT_THAT(accounts, ElementsAre("", FirebaseSyncManager::Instance().CurrentUserId().toStdString()));
}

TEST(Online, PlaysAgainstABackendThatRunsElsewhere) {
  // The order of declaration matters: the game is destroyed first, then the server it talks to,
  // and last the folder that holds the server's data.
  QTemporaryDir folder;
  backend::Server server(folder.path().toStdString());
  backend::Operator(server.DataDir()).Announce("Hallo von drüben");
  GameOptions options{.stopAtLaunchScreen = true};
  options.settings.serverUrl = QString::fromStdString(server.Url());
  GameDriver game(std::move(options));
  game.Advance(3);
  EXPECT_TRUE(GameDriver::Shows("Hallo von drüben"));
  // The notice lies over the launch screen and is tapped away before the launch goes on.
  game.Tap(Scene::Root().Find("Game/LaunchScreen/UICanvas/UINotice/Panel/Button"));
  game.FinishLaunch();

  backend::Database database(server.DataDir());
  EXPECT_EQ(GameAuthManager::GameUserId().toStdString(),
            backend::Players(database).GameId(NativeBridge::GetUserId().toStdString()));
}

TEST(Online, TheProfileKeepsABuiltInIconAndUploadsEveryChange) {
  GameDriver game;
  UserProfile& profile = GameAuthManager::Instance().GUserProfile();
  EXPECT_THAT(profile.CustomHeadIconId(), testing::AllOf(testing::Ge(1), testing::Le(10)));
  EXPECT_EQ(profile.LocalName().toStdString(), NativeBridge::GetUserId().toStdString());
  EXPECT_EQ(profile.PreferHeadIconType(), PreferIcon::CustomIcon);

  // Lets a second pass for the upload and then opens the database anew, so each check reads what
  // the server has stored and not the game's own copy.
  const auto uploaded = [&] {
    game.Advance(1);
    backend::Database database(game.Backend().DataDir());
    return backend::Players(database).Profile(NativeBridge::GetUserId().toStdString());
  };
  // Icon 11 can be chosen, although a new player gets one from 1 to 10. The values 12, 0 and -3
  // are replaced by an icon from that smaller range, and the replacement is uploaded too.
  profile.SetPreferCustomHeadIcon(11);
  EXPECT_EQ(profile.CustomHeadIconId(), 11);
  EXPECT_EQ(uploaded()["defaultIcon"], 11);
  for (const int wrong : {12, 0, -3}) {
    profile.SetPreferCustomHeadIcon(wrong);
    EXPECT_THAT(profile.CustomHeadIconId(), testing::AllOf(testing::Ge(1), testing::Le(10))) << wrong;
    EXPECT_EQ(uploaded()["defaultIcon"], profile.CustomHeadIconId());
  }
  profile.SetPreferName("Mia");
  EXPECT_EQ(uploaded()["name"], "Mia");
  // An empty name counts as none: the profile goes back to the user id, as before any name was
  // chosen.
  profile.SetPreferName("");
  EXPECT_EQ(profile.LocalName().toStdString(), NativeBridge::GetUserId().toStdString());
}

TEST(Online, AGameIdIsKeptWhenTheServerRefusesOrAnswersGarbage) {
  GameDriver game(PlayerAtLevel(3));
  const QString gameId = GameAuthManager::GameUserId();
  ASSERT_FALSE(gameId.isEmpty());
  // Each reply fails in a different way. The restarts follow one another with the same player
  // data, so the id has to survive all four.
  for (const backend::Fault fault :
       {backend::Fault::ServerError, backend::Fault::Garbage, backend::Fault::EmptyObject, backend::Fault::WrongType}) {
    game.Backend().faults().Set(fault, "reg-getGameIdAndroid");
    game.Restart();
    game.WaitForPage("UIHomePage");
    EXPECT_EQ(GameAuthManager::GameUserId(), gameId);
  }
}

TEST(Online, ANewStaticDatabaseArrivesOnceAndIsKeptForLaterStarts) {
  GameDriver game(PlayerAtLevel(3));
  const QString fileName = ConfigCatalogue::Static().fileName;
  // Publish returns the name under which the file is stored; the game must use it for the local
  // copy and remember it.
  const QString name = QString::fromStdString(game.Operator().Publish(
      "StaticDB", Environment::Version().toStdString(), fileName.toStdString(), ShippedBytes(fileName).toStdString()));
  game.Backend().RecordRequests();
  int loaded = 0;
  game.Quit();
  game.Start();
  // The listener is added after Start and before FinishLaunch, so that it is there when this
  // launch loads the new database.
  EventDispatcher::AddEventListener(EventKey::E_LOADED_ONLINE_DB, &game, [&] { ++loaded; });
  game.FinishLaunch();
  game.WaitForPage("UIHomePage");

  EXPECT_EQ(Downloads::LocalName(ResourceID::StaticDB), name);
  EXPECT_TRUE(QFile::exists(InPlayerFolder(name)));
  EXPECT_EQ(loaded, 1);

  game.Restart();
  game.WaitForPage("UIHomePage");
  // Two launches, but one request to the storage folder: the second launch finds the remembered
  // name with its file and downloads nothing.
  EXPECT_EQ(game.Backend().Requests("/storage/" + VersionFolder(10)).size(), 1);
  EXPECT_EQ(Downloads::LocalName(ResourceID::StaticDB), name);
  EXPECT_TRUE(QFile::exists(InPlayerFolder(name)));
}

TEST(Online, ADownloadWithoutPermissionReadsNoNameAndEndsInItsFailure) {
  GameDriver game(PlayerAtLevel(3));
  const QString fileName = ConfigCatalogue::Static().fileName;
  game.Operator().Publish("StaticDB", Environment::Version().toStdString(), fileName.toStdString(),
                          ShippedBytes(fileName).toStdString());
  game.Backend().RecordRequests();
  // Turns the two callbacks into one result. The optional stays empty until either has run, so the
  // wait ends on success and on failure alike.
  const auto download = [&](ResourceID id) {
    std::optional<bool> succeeded;
    NetResources::DownloadResource(id, {}, [&](const QString&) { succeeded = true; }, [&] { succeeded = false; });
    game.WaitUntil([&] { return succeeded.has_value(); }, "the download's end");
    return *succeeded;
  };
  const auto logged = [&](const QString& line) { return game.Errors().filter(line).size(); };

  // Nothing published: the server refuses with "state" 0.
  EXPECT_FALSE(download(ResourceID::LevelMapBritish));
  const std::tuple<backend::Fault, const char*> refusals[] = {
      {backend::Fault::EmptyObject, nullptr},  // no "state" is a refusal as well
      {backend::Fault::NoContent, "CheckCanDownloadResource Code: 204"},
      {backend::Fault::Garbage, "CheckCanDownloadResource JsonConvert fail: "},
      {backend::Fault::ServerError, "CheckCanDownloadResource: "},
  };
  for (const auto& [fault, line] : refusals) {
    game.Backend().faults().Set(fault, "common-download");
    // Errors pile up over the loop, so the new line is counted against the number logged before
    // this download.
    const qsizetype before = line ? logged(line) : 0;
    EXPECT_FALSE(download(ResourceID::StaticDB));
    if (line) EXPECT_EQ(logged(line), before + 1) << line;
  }
  // Five downloads have been refused and the name was not asked for once: the permission check
  // comes first and ends them. The allowed download below reads it, one time.
  EXPECT_THAT(game.Backend().Requests("/db/clientConfig"), IsEmpty());
  EXPECT_EQ(Downloads::LocalName(ResourceID::StaticDB), "");

  game.Backend().faults().Clear();
  EXPECT_TRUE(download(ResourceID::StaticDB));
  EXPECT_THAT(game.Backend().Requests("/db/clientConfig"), testing::SizeIs(1));
}

TEST(Online, ADownloadThatCannotBeWrittenIsNotRemembered) {
  GameDriver game(PlayerAtLevel(3));
  const QString fileName = ConfigCatalogue::Static().fileName;
  const QString name = QString::fromStdString(game.Operator().Publish(
      "StaticDB", Environment::Version().toStdString(), fileName.toStdString(), ShippedBytes(fileName).toStdString()));
  // The file's own name becomes a folder with something in it, so the file can be fetched but not
  // written.
  QDir().mkpath(InPlayerFolder(name + "/in the way"));  // A folder where the file should go.
  game.Restart();
  game.WaitForPage("UIHomePage");
  game.TakeFaults();
  // Were the name remembered without its file, a later start would have no reason to fetch it.
  // With no name stored, the restart below tries again.
  EXPECT_EQ(Downloads::LocalName(ResourceID::StaticDB), "");

  QDir(InPlayerFolder(name)).removeRecursively();
  game.Restart();
  game.WaitForPage("UIHomePage");
  EXPECT_EQ(Downloads::LocalName(ResourceID::StaticDB), name);
}

TEST(Online, ARemoteNameNeverReplacesOneOfTheGamesOwnFiles) {
  GameDriver game(PlayerAtLevel(3));
  const QString playerDatabase = InPlayerFolder("Dynamic.db");
  ASSERT_TRUE(QFile::exists(playerDatabase));
  {
    backend::Database database(game.Backend().DataDir());
    // The names are the player's database itself, a path that climbs out of the folder, and the
    // same name in other letter cases, which some file systems treat as the same file.
    for (const char* name : {"Dynamic.db", "../Dynamic.db", "dynamic.DB"}) {
      // The tree gives the name and the storage holds a file under it, so the download has all it
      // needs and only the name itself can make the game refuse it.
      backend::CloudTree(database).Set("clientConfig/" + VersionFolder(10), name);
      backend::FileStorage(database).Put(VersionFolder(10) + "/" + name, "not a database");
      game.Restart();
      game.WaitForPage("UIHomePage");
      EXPECT_EQ(Downloads::LocalName(ResourceID::StaticDB), "") << name;
    }
  }
  QFile kept(playerDatabase);
  ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
  EXPECT_NE(kept.readAll(), "not a database");
  EXPECT_TRUE(DataManager::HasPlayer());
}

TEST(Online, APostedGiftWaitsUntilItIsClaimedAndARepeatedReplyDoesNotEraseIt) {
  GameDriver game(PlayerAtLevel(3));
  game.Operator().PostGift(NativeBridge::GetUserId().toStdString(), {.props = {{10010, 100}, {10003, 2}}});
  game.Restart();
  game.WaitForPage("UIHomePage");
  ASSERT_TRUE(CompensateManager::Instance().IsNeedGive());
  const ServerCompensateData gift = CompensateManager::Instance().ArchiveCache()->compensateData;
  // Props and counts travel as two lists joined by ampersands, and equal positions belong
  // together: 100 of 10010 and 2 of 10003.
  EXPECT_EQ(gift.porpID, "10010&10003");
  EXPECT_EQ(gift.count, "100&2");

  // The backend hands a gift out once: the next start hears "code" 1, and a reply without one changes nothing either.
  for (const backend::Fault fault : {backend::Fault::None, backend::Fault::EmptyObject}) {
    game.Backend().faults().Set(fault, "common-compensation");
    game.Restart();
    game.WaitForPage("UIHomePage");
    ASSERT_TRUE(CompensateManager::Instance().IsNeedGive());
    EXPECT_EQ(CompensateManager::Instance().ArchiveCache()->compensateData, gift);
  }
}

TEST(CompensationGift, PopsUpOnTheHomePageAndTheClaimGrantsEverythingOnce) {
  GameDriver game(PlayerAtLevel(3));
  game.Operator().PostGift(NativeBridge::GetUserId().toStdString(),
                           {.props = {{10010, 100}, {10003, 2}}, .level = 9, .segment = 1006});
  const int coins = DataManager::Player().GetPropCount(10010);
  const int shuffles = DataManager::Player().GetPropCount(10003);
  game.Restart();

  // Taken only after Restart, so that it refers to the player of the running game; the counts
  // above were copied as plain numbers before it.
  PlayerData& player = DataManager::Player();
  game.Tap("UICompensateGift", "Panel/Button");
  game.WaitForPage("GameReward");
  // The props are already granted once the reward page is open. Its own button must not grant them
  // again, which the count after the tap checks.
  EXPECT_EQ(player.GetPropCount(10010), coins + 100);
  EXPECT_EQ(player.GetPropCount(10003), shuffles + 2);
  EXPECT_EQ(CommonMethod::GetLatestLevelNumber(), 10);  // The server counts from 0: 9 is the id 40009.
  EXPECT_EQ(UserTypeManager::Instance().GetUserTag(), PlayerTag::pay_mid);
  const std::vector<PlayerPayData>& purchases = PlayerBehaiverData::Instance().UserPayDatas();
  ASSERT_FALSE(purchases.empty());
  EXPECT_EQ(purchases.back().ProductId, "COMPENSATE");
  EXPECT_EQ(purchases.back().UsCents, 1501);  // the lower end of pay_mid, in cents, and one more

  game.Tap("GameReward", "ClaimButton");
  game.WaitForPageClosed("GameReward");
  EXPECT_EQ(player.GetPropCount(10010), coins + 100);
  EXPECT_FALSE(CompensateManager::Instance().IsNeedGive());
  // The claim has to outlast a restart too, or the gift would pop up again.
  game.Restart();
  game.WaitForPage("UIHomePage");
  game.Advance(2);
  EXPECT_FALSE(GameDriver::IsOpen("UICompensateGift"));
}

TEST(CompensationGift, TheRewardPageShowsTheLevelOnlyWhenThePlayerIsAdvancedToIt) {
  // The server counts levels from 0; the player at level 30 is at the level number 30.
  for (const auto& [gift, advanced] : {std::pair(9, false), std::pair(40, true)}) {
    GameDriver game(PlayerAtLevel(30));
    game.Operator().PostGift(NativeBridge::GetUserId().toStdString(), {.props = {{10003, 2}}, .level = gift});
    game.Restart();
    game.Tap("UICompensateGift", "Panel/Button");
    game.WaitForPage("GameReward");
    const auto* page = PageManager::Instance().GetActivePage<UiGameReward>("GameReward");
    ASSERT_TRUE(page && page->Unclaimed()) << gift;
    std::vector<PropLocalData> shown = {{10003, 2}};
    // The new level is shown as a reward of its own ahead of the props, with the server's number,
    // counted from 0, as its amount.
    if (advanced) shown.insert(shown.begin(), PropLocalData(5000002, gift));
    EXPECT_EQ(*page->Unclaimed()->rewards, shown) << gift;
    EXPECT_EQ(CommonMethod::GetLatestLevelNumber(), advanced ? gift + 1 : 30) << gift;
  }
}

TEST(CompensationGift, ListsOfUnequalLengthGrantNothingOfTheirKind) {
  GameDriver game(PlayerAtLevel(3));
  // Two props face one count, and two badges face one entry in badgeExtral, so neither kind can be
  // paired up and both results are empty.
  const ServerCompensateData gift = {.porpID = "10010&10003",
                                     .count = "100",
                                     .badgeID = "1&2",
                                     .badgeNum = "1&1",
                                     .badgeExtral = "0",
                                     .themeID = "2&x"};
  EXPECT_THAT(UICompensateGift::CompensateParsePropString(gift), IsEmpty());
  EXPECT_THAT(UICompensateGift::ParseMedalOwnedString(gift), IsEmpty());
  // An entry that is no number becomes 0 and keeps its place, so later entries would not shift.
  EXPECT_THAT(UICompensateGift::CompensateTryParseListInt(gift.themeID), ElementsAre(2, 0));
  // Halves round to the even neighbour: 2.5 gives 2, while 3.5 gives 4.
  EXPECT_THAT(UICompensateGift::CompensateParsePropString({.porpID = "10010&10003", .count = "2.5&3.5"}),
              ElementsAre(PropLocalData(10010, 2), PropLocalData(10003, 4)));
  game.TakeFaults();
}

TEST(NetImages, ABatchFetchesTheMissingPicturesInItsOrderAndNeverAgain) {
  GameDriver game(PlayerAtLevel(3));
  QStringList names;
  for (int i = 1; i <= 12; ++i) {
    names << QString("chapter%1.jpg").arg(i);
    game.Operator().PublishImage(names.back().toStdString(), "picture " + std::to_string(i));
  }
  game.Backend().RecordRequests();
  NetImage& images = NetImage::Instance();
  images.DownloadFromNet(names);
  EXPECT_EQ(images.PendingCount(), 12);  // The queue has grown past its first ten places.
  game.Advance(1);

  QStringList fetched;
  for (const backend::Request& request : game.Backend().Requests("ChapterBackground/")) {
    // The part after the last slash is the file name, which makes the recorded paths comparable
    // with the published names, order included.
    fetched << QString::fromStdString(request.path).section('/', -1);
  }
  EXPECT_EQ(fetched, names);
  QFile last(images.LocalImgPath() + "chapter12.jpg");
  ASSERT_TRUE(last.open(QIODevice::ReadOnly));
  EXPECT_EQ(last.readAll(), "picture 12");

  // All twelve pictures lie in the local folder now, so neither call queues anything and the
  // number of requests stays at 12.
  images.DownloadFromNet(names);
  images.DownloadFromStreamingAssets(names);
  EXPECT_EQ(images.PendingCount(), 0);
  game.Advance(1);
  EXPECT_EQ(game.Backend().Requests("ChapterBackground/").size(), 12);
}

TEST(NetImages, APictureForAWidgetThatHasGoneIsStillCachedAndAFailureOnlyLogged) {
  GameDriver game(PlayerAtLevel(3));
  game.Operator().PublishImage("chapter1.jpg", "picture");
  NetImage& images = NetImage::Instance();
  // An Image built from nothing takes the place of a widget that no longer exists. The picture
  // must still be stored, so that it need not be fetched again.
  images.LoadLocalImg(Image(), "chapter1.jpg", {1, 1}, /*isIcon=*/true);
  images.LoadLocalImg(Image(), "missing.jpg", {1, 1}, /*isIcon=*/false);
  game.Advance(1);
  EXPECT_TRUE(QFile::exists(images.LocalImgPath() + "chapter1.jpg"));
  EXPECT_FALSE(QFile::exists(images.LocalImgPath() + "missing.jpg"));
  EXPECT_THAT(game.Errors().filter("Download image error.\nUrl = "), testing::SizeIs(1));
}

TEST(Requests, EachEndsInExactlyOneCallbackAndAnHttpErrorHandsOnNoBody) {
  GameDriver game(PlayerAtLevel(3));
  const QString url = ConfigData::FunctionURL("server-getcommonServerConfig");
  // An empty body still counts as a reply, with empty text; a server error and a body that breaks
  // off count as errors.
  const std::pair<backend::Fault, QString> cases[] = {
      {backend::Fault::None, "reply"},
      {backend::Fault::Empty, "reply"},
      {backend::Fault::ServerError, "error"},
      {backend::Fault::CutShort, "error"},
  };
  for (const auto& [fault, outcome] : cases) {
    game.Backend().faults().Set(fault);
    QStringList outcomes;
    QString received;
    NetAPI::PostForm(
        &game, url, NetAPI::DeviceForm("version", "1.0.0"),
        [&](const QString& text) {
          outcomes << "reply";
          received = text;
        },
        [&](const QString& /*error*/) { outcomes << "error"; }, 3);
    game.WaitUntil([&] { return !outcomes.isEmpty(); }, "the outcome");
    // The extra second gives a second callback time to show up, which would lengthen the list and
    // fail the comparison.
    game.Advance(1);
    EXPECT_EQ(outcomes, QStringList(outcome)) << static_cast<int>(fault);
    if (fault == backend::Fault::Empty) EXPECT_EQ(received, "");
    if (fault == backend::Fault::None) EXPECT_TRUE(received.contains("serverTime"));
  }

  // A silent server: the time-out ends it.
  game.Backend().faults().Set(backend::Fault::Silent);
  bool failed = false;
  const double before = Time::Game();
  NetAPI::PostForm(&game, url, {}, {}, [&](const QString&) { failed = true; }, 3);
  game.WaitUntil([&] { return failed; }, "the time-out");
  // The last argument of PostForm is the time-out in seconds, so the failure has to come about 3
  // seconds after the call, give or take half a second.
  EXPECT_NEAR(Time::Game() - before, 3, 0.5);
}

TEST(Requests, AGameServerReplyThatIsNoObjectIsAnErrorAndOneWithoutTimeLeavesTheClock) {
  GameDriver game(PlayerAtLevel(3));
  GameManager& clock = GameManager::Instance();
  // This is in milliseconds, while the stamp is in whole seconds and drops the rest: 1800000000999
  // gives 1800000000, where rounding would give 1800000001. The event carries the full value.
  const qint64 then = 1'800'000'000'999;
  std::vector<qint64> heard;
  EventDispatcher::AddEventListener(EventKey::E_RecieveServerTime, &game, [&](qint64 ms) { heard.push_back(ms); });
  // The reply callback notes the server time at the moment it runs. That shows whether the clock
  // was set before the caller was told, which a look at the clock after the wait could not.
  const auto send = [&](backend::Fault fault) {
    game.Backend().faults().Set(fault, "common-serverTime");
    QStringList outcomes;
    NetworkMsgHelper::SendMsg(
        &game, ConfigData::FunctionURL("common-serverTime"), CSRequestBase(),
        [&](const Json&) { outcomes << Format("reply {0}", clock.SevertimeStamp()); },
        [&](const QString&) { outcomes << "error"; }, 5);
    game.WaitUntil([&] { return !outcomes.isEmpty(); }, "the outcome");
    return outcomes;
  };

  game.Backend().SetTime(then);
  EXPECT_EQ(send(backend::Fault::None), QStringList("reply 1800000000"));  // set before the caller hears of it
  EXPECT_THAT(heard, ElementsAre(then));

  // Either reply goes to the error callback and adds one log line that names the address. Neither
  // raises the time event, as the final count of heard times shows.
  for (const backend::Fault fault : {backend::Fault::WrongType, backend::Fault::Garbage}) {
    const QStringList errors = game.Errors();
    EXPECT_EQ(send(fault), QStringList("error"));
    EXPECT_EQ(game.Errors().size(), errors.size() + 1);
    EXPECT_TRUE(game.Errors().last().startsWith("url: " + ConfigData::FunctionURL("common-serverTime") + " error: "));
  }
  // An object without a time is still a valid reply: the stamp stays as it was and no event
  // follows.
  const qint64 before = clock.SevertimeStamp();
  EXPECT_EQ(send(backend::Fault::EmptyObject), QStringList(Format("reply {0}", before)));
  EXPECT_EQ(heard.size(), 1);
}

// Holds a signer and a game that is given the signer's public key; the constructor restarts so
// that a launch runs with that key. The patch runtime records what it loads in a journal, which
// the tests read to see which patches got through. The signer is declared before the game, and
// both exist by the time the constructor's body uses them.
struct HotPatches : testing::Test {
  HotPatches() {
    game.Options().settings.patchPublicKey = QString::fromStdString(signer.PublicKey());
    game.Restart();
  }

  /// The archive's name.
  QString PublishAndRestart(const std::map<std::string, std::string>& patches, const backend::PatchSigner& by) {
    const std::string version = Environment::Version().toStdString();
    // The archive is signed by the given signer, which may differ from the one whose key the game
    // knows. The restart that follows lets a launch find the archive.
    const std::string name = game.Operator().Publish("CodeFix", version, "fix.zip", by.MakeArchive(version, patches));
    game.Restart();
    return QString::fromStdString(name);
  }

  // Lists the patch files in the order they were loaded. The journal goes on across restarts, so
  // the tests count on from earlier entries and cannot expect a fresh list.
  static QStringList Loaded() {
    QStringList files;
    for (const Json& entry : Journal::Read(RecordingPatchRuntime::kChannel)) files << JsonText(entry, "file");
    return files;
  }

  backend::PatchSigner signer{backend::PatchSigner::MakePrivateKey()};
  GameDriver game{PlayerAtLevel(3)};
};

TEST_F(HotPatches, ASignedArchiveIsLoadedAtOnceAndAtEveryLaterStart) {
  PublishAndRestart({{"GameCode.patch.bytes", "main"}, {"GameCode-plugins.patch.bytes", "plug-in"}}, signer);
  EXPECT_THAT(Loaded(), ElementsAre("GameCode.patch.bytes", "GameCode-plugins.patch.bytes"));

  game.Restart();
  // Two patches were loaded after the download, and the same two again at this start.
  EXPECT_EQ(Loaded().size(), 4);

  // A newer archive without the plug-in patch leaves none of the older one behind: the start loads the two older
  // patches, the download the new one.
  PublishAndRestart({{"GameCode.patch.bytes", "main 2"}}, signer);
  // The first four entries belong to the steps above, so the comparison begins with the fifth.
  EXPECT_EQ(Loaded().mid(4),
            QStringList({"GameCode.patch.bytes", "GameCode-plugins.patch.bytes", "GameCode.patch.bytes"}));
  EXPECT_FALSE(QFile::exists(InPlayerFolder("Fix/GameCode-plugins.patch.bytes")));
  game.Restart();
  // 4 + 3 entries came before; from here on the newer main patch is the only one loaded.
  EXPECT_EQ(Loaded().mid(7), QStringList({"GameCode.patch.bytes"}));
}

TEST_F(HotPatches, AnArchiveOfAnotherKeyIsDeletedAndTheLoadedPatchesStay) {
  PublishAndRestart({{"GameCode.patch.bytes", "main"}}, signer);
  ASSERT_EQ(Loaded().size(), 1);

  const QString refused = PublishAndRestart({{"GameCode.patch.bytes", "evil"}},
                                            backend::PatchSigner(backend::PatchSigner::MakePrivateKey()));
  game.TakeFaults();
  EXPECT_EQ(Loaded().size(), 2);  // The first patch, again at the start, and nothing of the refused archive.
  EXPECT_FALSE(QFile::exists(InPlayerFolder("Fix/" + refused)));
  const std::vector<Json> loaded = Journal::Read(RecordingPatchRuntime::kChannel);
  // Both archives use the same file name, so names alone could not tell them apart. Comparing the
  // whole entries shows that the first patch was loaded again.
  EXPECT_EQ(loaded.back(), loaded.front());
}

TEST_F(HotPatches, ASlowDownloadHoldsTheStartForFiveSecondsAndLoadsWhenItArrives) {
  const std::string version = Environment::Version().toStdString();
  game.Operator().Publish("CodeFix", version, "fix.zip",
                          signer.MakeArchive(version, {{"GameCode.patch.bytes", "main"}}));
  // Only requests to the storage are slowed; the rest of the launch is answered as usual and is
  // not held up by the fault.
  game.Backend().faults().Set(backend::Fault::Slow, "/storage/");
  game.Quit();
  game.Start();
  const double before = Time::Game();
  game.FinishLaunch();
  // The limit of 12 leaves room for the rest of the launch beside the five seconds. The launch has
  // to end with the download still running and nothing loaded.
  EXPECT_LT(Time::Game() - before, 12);
  EXPECT_TRUE(HotPatchManager::Instance().IsDownloadingHotPatch());
  EXPECT_THAT(Loaded(), IsEmpty());

  game.Backend().faults().Clear();
  game.WaitUntil([] { return !HotPatchManager::Instance().IsDownloadingHotPatch(); }, "the download");
  EXPECT_THAT(Loaded(), ElementsAre("GameCode.patch.bytes"));
}

TEST_F(HotPatches, WithoutAPublicKeyEveryPatchIsRefused) {
  // The key is cleared before PublishAndRestart, whose restart then runs the launch without it. A
  // missing key has to mean refusal even for a properly signed archive, and not that signatures go
  // unchecked.
  game.Options().settings.patchPublicKey.clear();
  PublishAndRestart({{"GameCode.patch.bytes", "main"}}, signer);
  game.TakeFaults();
  EXPECT_THAT(Loaded(), IsEmpty());
}

}  // namespace
}  // namespace zg::test
