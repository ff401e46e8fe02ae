/*
 * Plays through the settings page and the pages reached from it or near it: help, contact, avatar,
 * the how-to-play pages and the rating prompt. Each test starts its own game at a given level,
 * waits for the home page and then taps as a player would. Results are read from the game's
 * managers and saved flags, or from the journals in which the desktop host notes links, mails and
 * clipboard texts. A page has to be reported open before it is tapped, and closed before the test
 * goes on with the one below it.
 */
#include <gmock/gmock.h>

#include "app/stand_ins.h"
#include "engine/anim/animator.h"
#include "engine/widgets/widgets.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/common_method.h"
#include "game/core/game_manager.h"
#include "game/core/host/native_bridge.h"
#include "game/core/local_language.h"
#include "game/data/config_data.h"
#include "game/data/data_manager.h"
#include "game/data/player/player_data.h"
#include "game/data/u_player_prefs.h"
#include "game/home/settings/ui_how_to_play.h"
#include "game/home/settings/ui_new_set.h"
#include "game/home/settings/ui_rate.h"
#include "game/home/settings/ui_set_tips.h"
#include "game/home/ui_level_button.h"
#include "game/home/ui_level_text.h"
#include "game/level/guide/guide_manager.h"
#include "game/online/account/game_auth_manager.h"
#include "game/online/account/user_profile.h"
#include "game/ui/messages/ui_text_tips.h"
#include "game/ui/page_manager.h"
#include "game/ui/ui_name.h"
#include "platform/host/desktop_host.h"
#include "platform/journal.h"
#include "support/board_player.h"
#include "support/game_driver.h"

namespace zg::test {
namespace {

// The list also holds links opened earlier in the test, so a caller compares its size before and
// after a tap.
std::vector<QString> LinksOpened() {
  std::vector<QString> urls;
  for (const Json& entry : Journal::Read(DesktopHost::kLinks)) urls.push_back(JsonText(entry, "url"));
  return urls;
}

TEST(Settings, SwitchesMusicAndSoundAndCopiesTheId) {
  GameDriver game(PlayerAtLevel(27));
  game.WaitForPage("UIHomePage");
  game.Tap("UIHomePage", "Setting");
  game.WaitForPage("NewSet");
  const Node music = GameDriver::Find("NewSet", "Music").FindDescendant("Switch");
  const Node sound = GameDriver::Find("NewSet", "Sound").FindDescendant("Switch");
  ASSERT_TRUE(AudioManager::Instance().MusicSwitch());
  game.Tap("NewSet", "Panel/Middle/Music/Switch");
  EXPECT_FALSE(AudioManager::Instance().MusicSwitch());
  EXPECT_TRUE(music.Find("Off").IsActiveInHierarchy());
  game.Tap(sound);
  EXPECT_FALSE(AudioManager::Instance().SoundSwitch());
  // The second tap on the same switch has to bring the music back, so the switch toggles and does
  // not just turn off.
  game.Tap(music);
  EXPECT_TRUE(AudioManager::Instance().MusicSwitch());

  EXPECT_FALSE(GameDriver::Find("NewSet", "DataClear").IsActiveInHierarchy());
  game.Tap("NewSet", "UserId");
  const auto copied = Journal::Read(DesktopHost::kClipboard);
  ASSERT_FALSE(copied.empty());
  // The newest journal entry is the last one, so back() is the text that this tap copied.
  EXPECT_EQ(JsonText(copied.back(), "text"), NativeBridge::GetUserId());
  EXPECT_TRUE(GameDriver::Shows(LocalLanguage::Item(UINewSet::kCopied)));
}

// The hidden control that deletes the player's data still leads to the first of its two questions.
TEST(Settings, TheHiddenDataDeletionAsksFirst) {
  GameDriver game(PlayerAtLevel(27));
  game.WaitForPage("UIHomePage");
  game.Tap("UIHomePage", "Setting");
  game.WaitForPage("NewSet");
  const Node control = GameDriver::Find("NewSet", "DataClear");
  ASSERT_FALSE(control.IsActiveInHierarchy());
  // A hidden node takes no tap. Showing it by hand lets the test reach the handler that is still
  // attached to it.
  control.SetActive(true);
  game.TapWhenReady(control);
  game.WaitForPage(UiName::UI_DATA_CLEAR_CHECK);
}

TEST(Settings, ShowTheAvatarThatThePlayerWears) {
  GameDriver game(PlayerAtLevel(12));
  game.WaitForPage("UIHomePage");
  // Looks the avatar up anew on each call, because the page is closed and opened again between the
  // two checks. Sprites are compared by their source.
  const auto shown = [] { return Image(GameDriver::Find("NewSet", "Profile").Find("Avatar")).GetSprite().Source(); };
  const int before = GameAuthManager::Instance().GUserProfile().CustomHeadIconId();
  game.OpenPage("NewSet");
  EXPECT_EQ(shown(), CommonMethod::LoadHeadIcon(before).Source());
  PageManager::Instance().CloseCurrentPage();
  game.WaitForPageClosed("NewSet");

  // Has to differ from the avatar worn now, or the last check would pass without any change: 3
  // gives 4, anything else gives 3.
  const int chosen = before == 3 ? 4 : 3;
  game.OpenPage("UIMedalAvatar");
  game.Tap("UIMedalAvatar", QString("Avatar%1").arg(chosen));
  // The tap on an avatar closes the page by itself; the test does not close it.
  game.WaitForPageClosed("UIMedalAvatar");
  game.OpenPage("NewSet");
  EXPECT_EQ(shown(), CommonMethod::LoadHeadIcon(chosen).Source());
}

TEST(Settings, HelpLeadsToHowToPlayAndContactToTheSupportMail) {
  GameDriver game(PlayerAtLevel(27));
  game.WaitForPage("UIHomePage");
  game.OpenPage("NewSet");
  game.Tap("NewSet", "HowToPlay");
  game.WaitForPage("UISetTips");
  // The row asks for the second button, whatever the opener passed.
  EXPECT_TRUE(GameDriver::Find("UISetTips", "ButtonBottom").IsActiveInHierarchy());
  game.Tap("UISetTips", "ButtonTop");
  game.WaitForPage("HowToPlay");
  PageManager::Instance().CloseCurrentPage();
  game.WaitForPageClosed("HowToPlay");
  // HowToPlay was opened from UISetTips, which was opened from NewSet. Both have to be closed,
  // from the top down, before the next row of NewSet can be tapped.
  PageManager::Instance().CloseCurrentPage();
  game.WaitForPageClosed("UISetTips");

  game.Tap("NewSet", "TalkToUs");
  game.WaitForPage("UISetTips");
  game.Tap("UISetTips", "ButtonTop");
  const auto mails = Journal::Read(DesktopHost::kMails);
  // Exactly one mail: neither opening the page nor the help row before it may have sent one.
  ASSERT_EQ(mails.size(), 1U);
  EXPECT_EQ(JsonText(mails[0], "address"), ConfigData::AndroidMail());
  EXPECT_TRUE(JsonText(mails[0], "body").contains("Benutzer-ID:" + NativeBridge::GetUserId()));
}

// A desktop without a browser or mail program: the tap is told, not lost in the log.
TEST(Settings, ALinkOrMailThatCannotOpenSaysSoInAToast) {
  GameDriver game(PlayerAtLevel(27));
  game.WaitForPage("UIHomePage");
  game.OpenPage("NewSet");
  const QString linkFailed = QString(NativeBridge::kLinkFailed);
  const QString mailFailed = QString(NativeBridge::kMailFailed);
  game.Tap("NewSet", "PrivacyPolicy");
  // The same tap works while the host has its programs, so the failure below comes from the switch
  // alone.
  EXPECT_FALSE(GameDriver::Shows(linkFailed));  // it opened

  // Holds for the rest of the test, for the link and for the mail further down.
  game.GetStandIns().host->SetWithoutPrograms(true);
  game.Tap("NewSet", "PrivacyPolicy");
  game.Step();
  EXPECT_TRUE(GameDriver::Shows(linkFailed));
  EXPECT_THAT(game.Errors(), testing::Contains("The desktop has no program for https links"));
  // Four seconds are enough for the toast to go away again.
  game.Advance(4);
  EXPECT_FALSE(GameDriver::Shows(linkFailed));

  game.Tap("NewSet", "TalkToUs");
  game.WaitForPage("UISetTips");
  game.Tap("UISetTips", "ButtonTop");
  game.Step();
  EXPECT_TRUE(GameDriver::Shows(mailFailed));
}

// The start clears the flag; the developers' tools turn it on afterwards.
TEST(Settings, TheVersionOpensTheCommandPageOnlyWhileDebuggingIsOn) {
  // The flag is static and outlives each game, so its value is kept here and put back after the
  // loop for the tests that follow.
  const bool debug = GameManager::IsDebug;
  // The order matters: the first round leaves the flag on, so the check at the start of the second
  // round shows that starting a game clears it.
  for (const bool isDebug : {true, false}) {
    GameDriver game(PlayerAtLevel(27));
    game.WaitForPage("UIHomePage");
    EXPECT_FALSE(GameManager::IsDebug);
    // Set after the start, which would clear it, and before NewSet opens, so that the page finds
    // the value from its first moment.
    GameManager::IsDebug = isDebug;
    game.Tap("UIHomePage", "Setting");
    game.WaitForPage("NewSet");
    game.Advance(1);
    EXPECT_EQ(GameDriver::TextOf("NewSet", "Edition"), GameManager::VersionName());
    const Node version = GameDriver::Find("NewSet", "EditionButton");
    EXPECT_EQ(GameDriver::CanTap(version), isDebug);
    // With debugging off the button takes no tap, so there is no command page to follow.
    if (!isDebug) continue;
    game.Tap(version);
    game.WaitForPage("Command");
    game.Tap("Command", "CloseButton");
    game.WaitForPageClosed("Command");
    EXPECT_TRUE(GameDriver::IsOpen("NewSet"));
  }
  GameManager::IsDebug = debug;
}

TEST(Settings, TheMailBodyKeepsItsLayout) {
  // Five different values, so that two swapped arguments would show up in the lines checked below.
  const QString body = UINewSet::MailBody("u1", "Pixel", "Android 14", "1.0.0", "de");
  EXPECT_TRUE(body.startsWith("\n\n\n\n\n\n\n***Bitte löschen Sie die folgenden Informationen nicht.***\n"));
  EXPECT_TRUE(body.contains("\nBenutzer-ID:u1\nGerät:Pixel\nBetriebssystem:Android 14\nVersion:1.0.0\nSprache:de\n"));
  // The closing rule is 47 dashes, followed by the second marker with no line break after it.
  EXPECT_TRUE(body.endsWith(QString(47, '-') + "\n***Bitte löschen Sie die obigen Informationen nicht.***"));
}

TEST(Settings, TheCloudOfferFollowsTheFirstCloseOnly) {
  GameDriver game(PlayerAtLevel(27));
  game.WaitForPage("UIHomePage");
  for (int i = 0; i < 2; ++i) {
    game.OpenPage("NewSet");
    PageManager::Instance().CloseCurrentPage();
    game.WaitForPageClosed("NewSet");
  }
  // The default passed here is false, so true can only come from a stored value.
  EXPECT_TRUE(UPlayerPrefs::GetBool(UINewSet::kAlreadyShowSyncUI, false));
}

TEST(HowToPlay, ButtonsAndSwipesTurnThePagesWithinTheirEnds) {
  GameDriver game(PlayerAtLevel(27));
  game.WaitForPage("UIHomePage");
  game.OpenPage("HowToPlay");
  game.Advance(0.1);
  auto* page = PageManager::Instance().GetActivePage<UiHowToPlay>("HowToPlay");
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->PageIndex(), 0);
  EXPECT_FALSE(GameDriver::Find("HowToPlay", "LastBtn").IsActiveInHierarchy());

  // The second tap comes without waiting for the first turn to end, and still counts: the page
  // goes from 0 to 2, the last index.
  game.Tap("HowToPlay", "NextBtn");
  game.Tap("HowToPlay", "NextBtn");
  game.Advance(0.5);
  EXPECT_EQ(page->PageIndex(), 2);
  EXPECT_FALSE(page->IsMoving());
  EXPECT_FALSE(GameDriver::Find("HowToPlay", "NextBtn").IsActiveInHierarchy());

  // Swipes in design pixels: a turn needs more than 50.
  const Node swipe = GameDriver::Find("HowToPlay", "Swipe");
  const Vec2 middle = GameDriver::Middle(swipe);
  // Each swipe starts from the page that the one before it left. From page 2, -200 would go past
  // the end and stays; 50 is not more than 50 and stays; 51 goes back to 1; 200 goes to 0; the
  // last 200 stays at the first page.
  for (const auto [pixels, expected] : {std::pair{-200.0F, 2}, {50.0F, 2}, {51.0F, 1}, {200.0F, 0}, {200.0F, 0}}) {
    // Start, halfway point and end of the finger's way. Dividing by 192 turns design pixels into
    // the units of the driver's positions, so 200 pixels become about 1.04.
    game.Swipe({middle, middle + Vec2{pixels / 2 / 192, 0}, middle + Vec2{pixels / 192, 0}});
    game.Advance(0.5);
    EXPECT_EQ(page->PageIndex(), expected) << pixels;
  }

  PageManager::Instance().CloseCurrentPage();
  game.WaitForPageClosed("HowToPlay");
  game.OpenPage("HowToPlay");
  game.Advance(0.1);
  // Fetched again, since the earlier pointer belongs to the page that was closed.
  page = PageManager::Instance().GetActivePage<UiHowToPlay>("HowToPlay");
  EXPECT_EQ(page->PageIndex(), 0);
}

TEST(HowToPlay, ThePagesFollowTheFingerAndOnlyTheShownExamplePlays) {
  GameDriver game(PlayerAtLevel(27));
  game.WaitForPage("UIHomePage");
  game.OpenPage("HowToPlay");
  game.Advance(0.2);
  const ScrollView view = GameDriver::Find("HowToPlay", "Scroll View");
  // One entry for each example, in page order, telling whether its "Loop" animation is running.
  const auto playing = [] {
    std::vector<bool> shown;
    for (const char* example : {"HowToSwipe", "HowToUseShuffle", "HowToUseHint"})
      shown.push_back(Animator(GameDriver::Find("HowToPlay", example)).IsPlaying("Loop"));
    return shown;
  };
  EXPECT_THAT(playing(), testing::ElementsAre(true, false, false));

  const Vec2 middle = GameDriver::Middle(GameDriver::Find("HowToPlay", "Swipe"));
  // Press and release at the same point: the pages must not move and the first example must go on
  // playing.
  game.Press(middle);
  game.Step(2);
  game.Release();
  game.Step(2);
  EXPECT_EQ(view.Offset(), 0);
  EXPECT_THAT(playing(), testing::ElementsAre(true, false, false)) << "a tap is no swipe";

  game.Press(middle);
  // Moving the finger left raises the offset by the same number of design pixels: 300 to the left
  // gives an offset of 300.
  game.MoveTo(middle + Vec2{-150.0F / 192, 0});
  game.MoveTo(middle + Vec2{-300.0F / 192, 0});
  game.Step();
  EXPECT_NEAR(view.Offset(), 300, 1) << "the pages follow the finger";
  // During the drag no example plays, not even the one that the finger is pulling away.
  EXPECT_THAT(playing(), testing::ElementsAre(false, false, false));
  EXPECT_TRUE(GameDriver::Find("HowToPlay", "HowToSwipe").IsActiveInHierarchy()) << "and still show their examples";
  // 300 pixels are over the 50 that a turn needs, so letting go moves on to the second page
  // instead of springing back.
  game.Release();
  game.Advance(0.5);
  EXPECT_NEAR(view.Offset(), view.MaxOffset() / 2, 1);  // The second of three pages.
  EXPECT_THAT(playing(), testing::ElementsAre(false, true, false));
}

TEST(Rate, TheTopTwoRatingsGoToTheStoreAndThePromptIsUsedUp) {
  GameDriver game(PlayerAtLevel(27));
  game.WaitForPage("UIHomePage");
  DataManager& data = DataManager::Instance();
  // Stars count from 0. With -1 no star is tapped, so the page's own preselected rating is sent,
  // and that one leads to the store. Star 2 does not, star 3 does.
  for (const auto [star, store] : {std::pair{-1, true}, {2, false}, {3, true}}) {
    // Both flags are set again in each round, because the round before changes them: opening the
    // prompt clears the first, and a high rating sets the second.
    data.SetBool(GuideManager::kRateShow, true);
    data.SetBool(GuideManager::kRateGotoStore, false);
    const size_t before = LinksOpened().size();
    game.OpenPage("Rate");
    // Checked before any rating is given: opening the prompt is what uses it up.
    EXPECT_FALSE(data.GetBool(GuideManager::kRateShow));
    if (star >= 0) game.Tap("Rate", "Star" + QString::number(star));
    game.Tap("Rate", "RateButton");
    game.WaitForPageClosed("Rate");
    EXPECT_EQ(data.GetBool(GuideManager::kRateGotoStore), store) << star;
    // A high rating opens exactly one link and a low one opens none.
    EXPECT_EQ(LinksOpened().size(), before + (store ? 1 : 0)) << star;
  }
}

TEST(Rate, ThePlayButtonWaitsForThePromptThenPlaysOnThePageThatIsOpen) {
  GameDriver game(PlayerAtLevel(27));
  game.WaitForPage("UIHomePage");
  // With needShowRate set, the call opens the prompt first and the level has to wait until the
  // prompt is closed.
  UILevelButton::PlayCurrentLevel(/*needOpenMenu=*/true, /*needShowRate=*/true, /*needShowInter=*/false);
  game.WaitForPage("Rate");
  // Another page opens and closes on top of the prompt. Its closing must not be taken for the
  // prompt's, which would start the level too early.
  game.OpenPage("UITextTips", UITextTipsData("", "", ""));
  PageManager::Instance().CloseCurrentPage();
  game.WaitForPageClosed("UITextTips");
  EXPECT_TRUE(GameDriver::IsOpen("Rate"));
  // The lowest star, so no store link comes between the prompt and the level.
  game.Tap("Rate", "Star0");
  game.Tap("Rate", "RateButton");
  game.WaitForPageClosed("Rate");
  game.Advance(1);
  // Level ids start at 40000 for level 1, so level 27 is 40026.
  EXPECT_EQ(DataManager::Player().PlayLevel, 40026);
}

}  // namespace
}  // namespace zg::test
