#include <gmock/gmock.h>

#include "app/stand_ins.h"
#include "engine/scene/scene.h"
#include "engine/widgets/widgets.h"
#include "game/data/data_manager.h"
#include "game/data/u_player_prefs.h"
#include "game/online/account/game_auth_manager.h"
#include "game/online/facebook/fb_manager.h"
#include "support/game_driver.h"

namespace zg::test {
namespace {

constexpr auto kConnect = "ProgressSync_Connect";

UserProfile& Profile() { return GameAuthManager::Instance().GUserProfile(); }

void TapConnect(GameDriver& game) {
  game.OpenPage(kConnect);
  EXPECT_FALSE(GameDriver::Find(kConnect, "Panel/Group/ConnectIos").IsActive());
  game.Tap(kConnect, "Panel/Group/Connect");
}

TEST(Facebook, ALoginTakesTheNameAndPictureAndStoresTheProfile) {
  GameDriver game(PlayerAtLevel(5));
  game.GetStandIns().socialLogin->SetAccount("Jonas", kTestPassword);
  TapConnect(game);
  game.WaitForPageClosed(kConnect);
  // The page closes with the login while the picture may come later, so its arrival is awaited
  // separately.
  game.WaitUntil([] { return Profile().PreferHeadIconType() == PreferIcon::FBIcon; }, "the picture");

  EXPECT_EQ(Profile().LocalName(), "Jonas");
  EXPECT_EQ(DataManager::Instance().GetString("FbAgeRange"), "0_0");
  EXPECT_FALSE(DataManager::Instance().GetString("FbId").isEmpty());
  EXPECT_TRUE(UPlayerPrefs::GetBool("IsFbLogin"));

  // Logging out has to undo the login fully: the stored id and the flag go, and the icon falls
  // back from the fetched picture to the built-in kind.
  FbManager::Instance().LogOut();
  EXPECT_FALSE(UPlayerPrefs::GetBool("IsFbLogin"));
  EXPECT_TRUE(DataManager::Instance().GetString("FbId").isEmpty());
  EXPECT_EQ(Profile().PreferHeadIconType(), PreferIcon::CustomIcon);
}

TEST(Facebook, AFailedProfileRequestKeepsTheChosenName) {
  GameDriver game(PlayerAtLevel(5));
  Profile().SetPreferName("Kim");
  game.GetStandIns().socialLogin->SetAccount("Kim", kTestPassword);
  // Only the profile request fails, so the login goes through and the page closes, but neither a
  // name nor a picture arrives.
  game.Backend().faults().Set(backend::Fault::ServerError, "/graph/me");
  TapConnect(game);
  game.WaitForPageClosed(kConnect);
  game.Advance(1);

  EXPECT_EQ(Profile().LocalName(), "Kim");
  EXPECT_EQ(Profile().PreferHeadIconType(), PreferIcon::CustomIcon) << "no picture came";
  EXPECT_TRUE(UPlayerPrefs::GetBool("IsFbLogin")) << "the login itself stands";
}

TEST(Facebook, ARevocationLogsTheReplyAndAnswersWhetherItWorked) {
  GameDriver game(PlayerAtLevel(5));
  game.GetStandIns().socialLogin->SetAccount("Anna", kTestPassword);
  FbManager::Instance().Login();
  game.WaitUntil([] { return FbManager::Instance().IsFbLogin(); }, "the login");

  std::vector<bool> answers;
  const auto revoke = [&] {
    // The count is taken before the call, so a callback that runs at once ends the wait just as a
    // late one does.
    const size_t before = answers.size();
    FbManager::Instance().RevokePermissions([&](bool revoked) { answers.push_back(revoked); });
    game.WaitUntil([&] { return answers.size() > before; }, "the answer");
  };
  revoke();
  revoke();  // The game's permissions are gone, and its token with them.
  EXPECT_THAT(answers, testing::ElementsAre(true, false));
  const auto lines = [&](const char* start) {
    std::vector<std::string> found;
    for (const QString& line : game.Errors())
      if (line.contains(start)) found.push_back(line.toStdString());
    return found;
  };
  // The first revocation logs a result list with success, the second logs null in its place;
  // ElementsAre also fixes their order and number.
  EXPECT_THAT(lines("Facebook Revoke Result: ResultList  "),
              testing::ElementsAre(testing::HasSubstr("success"), testing::HasSubstr("ResultList  null")));
  EXPECT_THAT(lines("Facebook Revoke Result: RawResult   "), testing::SizeIs(2));
  EXPECT_THAT(lines("Revoke Permission Successful:  "), testing::SizeIs(1));
  EXPECT_THAT(lines("Revoke Permission Error:  "), testing::SizeIs(1));
}

TEST(Facebook, TheTestSheetMakesAnAccountLogsInOnlyWithItsPasswordOrCancels) {
  GameDriver game(PlayerAtLevel(5));
  const auto sheet = [](const QString& path) { return Scene::Root().Find("SocialLoginStandIn/Panel/" + path); };
  const auto fill = [&](const QString& name, const QString& password) {
    // Both fields are emptied first, because text from the last attempt may still be there and
    // would mix with what is typed.
    InputField(sheet("Name")).SetText({});
    InputField(sheet("Password")).SetText({});
    game.Tap(sheet("Name"));
    game.Type(name);
    game.Tap(sheet("Password"));
    game.Type(password);
  };
  // Returns the error text once it differs from the one shown before the tap. Two equal refusals
  // in a row would never end the wait, so successive attempts on one sheet must provoke different
  // messages.
  const auto refusal = [&](const char* button) {
    const QString before = Label(sheet("Error")).Value("text").toString();
    game.Tap(sheet(button));
    game.WaitUntil([&] { return Label(sheet("Error")).Value("text").toString() != before; }, "the refusal");
    return Label(sheet("Error")).Value("text").toString();
  };

  TapConnect(game);
  game.WaitUntil([&] { return static_cast<bool>(sheet("Create")); }, "the sheet");
  fill("Lena", "kurz");
  EXPECT_EQ(refusal("Create"), "Das Passwort braucht mindestens 8 Zeichen.");
  fill("Lena", "Lenas-Passwort");
  game.Tap(sheet("Create"));
  game.WaitForPageClosed(kConnect);
  EXPECT_FALSE(sheet("Create"));
  game.Tap("GameReward", "ClaimButton");  // The first link's coins.
  game.WaitForPageClosed("GameReward");
  // Kept for the later login with the right password, which must lead back to this account and not
  // to a new one.
  const QString id = DataManager::Instance().GetString("FbId");
  EXPECT_FALSE(id.isEmpty());

  // Another player who knows the name gets nowhere, neither by guessing nor by making the account anew.
  FbManager::Instance().LogOut();
  TapConnect(game);
  game.WaitUntil([&] { return static_cast<bool>(sheet("LogIn")); }, "the sheet");
  fill("Lena", "geraten-123");
  EXPECT_EQ(refusal("LogIn"), "Name oder Passwort stimmt nicht.");
  EXPECT_TRUE(InputField(sheet("Password")).Text().isEmpty());
  fill("Lena", "geraten-456");
  EXPECT_EQ(refusal("Create"), "Diesen Namen gibt es schon.");
  EXPECT_FALSE(UPlayerPrefs::GetBool("IsFbLogin"));

  fill("Lena", "Lenas-Passwort");
  game.Tap(sheet("LogIn"));
  game.WaitForPageClosed(kConnect);
  EXPECT_EQ(DataManager::Instance().GetString("FbId"), id);

  FbManager::Instance().LogOut();
  TapConnect(game);
  game.WaitUntil([&] { return static_cast<bool>(sheet("Cancel")); }, "the sheet");
  game.Tap(sheet("Cancel"));
  game.Advance(0.5);
  EXPECT_TRUE(GameDriver::IsOpen(kConnect));
  EXPECT_FALSE(UPlayerPrefs::GetBool("IsFbLogin"));
}

TEST(Facebook, AFailedInitialisationAnswersTheLoginWithNone) {
  GameDriver game(PlayerAtLevel(5));
  game.Quit();
  game.Start();
  // The switch is set between Start and FinishLaunch, so that it is in place when the rest of the
  // launch runs.
  game.GetStandIns().socialLogin->SetFailingInit(true);
  game.FinishLaunch();

  // The outer optional tells whether the callback has run, the inner one is the token it was
  // given. A failed login is thus a set answer that holds nullopt, unlike no answer at all.
  std::optional<std::optional<QString>> answer;
  FbManager::Instance().Login([&](const std::optional<QString>& token) { answer = token; });
  game.WaitUntil([&] { return answer.has_value(); }, "the answer");
  EXPECT_EQ(*answer, std::nullopt);
  EXPECT_EQ(game.GetStandIns().socialLogin->Activations(), 0);
}

}  // namespace
}  // namespace zg::test
