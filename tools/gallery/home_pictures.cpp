/*
 * Registers pictures of the home page, of the pages opened over it and of its themes. Every entry
 * first waits for UIHomePage, by itself or through ShowHome() or ShowOverHome(), because a page
 * opened earlier would not have it behind. Things that belong to the save are added in With(),
 * before the game starts; things that happen in a running game, such as the start of a prop task,
 * follow once the home page is open.
 */
#include "gallery.h"
#include "game/achievements/achiviment_manager.h"
#include "game/core/event_dispatcher.h"
#include "game/core/local_language.h"
#include "game/data/data_manager.h"
#include "game/data/player/player_data.h"
#include "game/data/u_player_prefs.h"
#include "game/home/settings/ui_set_tips.h"
#include "game/home/themes/theme_manager.h"
#include "game/home/themes/ui_theme_preview.h"
#include "game/level/guide/guide_manager.h"

namespace zg::test {
namespace {

// A theme id of 0 keeps the theme of the save. Another one is applied to the open page, and the
// second that follows lets the change settle.
void ShowHome(GameDriver& game, int themeId = 0) {
  game.WaitForPage("UIHomePage");
  if (themeId != 0) ThemeManager::Instance().UpdateTheme(themeId);
  game.Advance(1);
}

}  // namespace

ZG_PICTURE(UIHomePage, PlayerAtLevel(27)) { ShowHome(game); }

// The props are part of the save, so the home page finds them when it opens.
ZG_PICTURE(UIHomePageWithBees,
           PlayerAtLevel(60).With([] { DataManager::Player().AddProp(10013, 3, PropFrom::Unknown); })) {
  ShowHome(game);
}

// A day of a timed mission, with a prop task running.
ZG_PICTURE(UIHomePageWithMission,
           GameOptions{.state = PlayerAtLevel(30).With([] { UPlayerPrefs::SetInt(GuideManager::kMedalShowed, 2); }),
                       .date = QDateTime(QDate(2026, 4, 28), QTime(10, 0), Qt::UTC)}) {
  // The task is started after the page has opened, so its entry has to appear on a page already
  // shown. The fixed date above is the same as that of the achievements pictures.
  game.WaitForPage("UIHomePage");
  DataManager::Player().PlayLevel = 40040;
  EventDispatcher::TriggerEvent(EventKey::E_StartPropConsumeTask);
  game.Advance(1);
}

// A new player: no banner yet, and few entries.
ZG_PICTURE(UIHomePageLevel3, PlayerAtLevel(3)) { ShowHome(game); }

// Every feature unlocked and running on a day of a timed mission, with a prop task, bees and the banner.
ZG_PICTURE(UIHomePageAllFeatures, GameOptions{.state = PlayerAtLevel(900).Without("chest").With([] {
                                                // The same medal flag as in UIHomePageWithMission,
                                                // here on a save that also leaves the chest to
                                                // start.
                                                UPlayerPrefs::SetInt(GuideManager::kMedalShowed, 2);
                                                DataManager::Player().AddProp(10013, 4, PropFrom::Unknown);
                                              }),
                                              .date = QDateTime(QDate(2026, 4, 28), QTime(10, 0), Qt::UTC)}) {
  game.WaitForPage("UIHomePage");
  // The chest that has just started introduces itself first.
  game.Tap("UIPersonalTreasureChestDescription", "CloseButton");
  // Wait for the introduction to be gone, or it would still cover the home page in the picture.
  game.WaitForPageClosed("UIPersonalTreasureChestDescription");
  // The player's own current level is used here, where UIHomePageWithMission takes a fixed id.
  DataManager::Player().PlayLevel = DataManager::Player().CurrentLevel;
  EventDispatcher::TriggerEvent(EventKey::E_StartPropConsumeTask);
  game.Advance(1.5);
}

ZG_PICTURE(UITheme, PlayerAtLevel(60)) {
  game.WaitForPage("UIHomePage");
  // Goes through the button on the home page, so this picture also depends on that button being
  // there and open to taps.
  game.Tap("UIHomePage", "ThemeButton");
  game.WaitForPage("UITheme");
  game.Advance(1);
}

ZG_PICTURE(UIThemePreview, PlayerAtLevel(27)) {
  // The theme is only previewed: its id goes to the page as a parameter, and UpdateTheme() is not
  // called as in the Theme301 picture.
  ShowOverHome(game, "UIThemePreview", UIThemePreviewParam{.themeID = 301, .tips = LocalLanguage::Item(70308)});
}

ZG_PICTURE(Rate, PlayerAtLevel(27)) { ShowOverHome(game, "Rate"); }

ZG_PICTURE(NewSet, PlayerAtLevel(27)) { ShowOverHome(game, "NewSet"); }

ZG_PICTURE(Command, PlayerAtLevel(27)) {
  game.WaitForPage("UIHomePage");
  // The settings are opened first so that Command lies above them, as a second page over the home
  // page.
  game.OpenPage("NewSet");
  game.OpenPage("Command");
  game.Advance(1);
}

ZG_PICTURE(UISetTips, PlayerAtLevel(27)) {
  // The parameter picks the variant of the page, here the one for TalkToUs.
  ShowOverHome(game, "UISetTips", UISetTipsData(SetTipsEnum::TalkToUs, false));
}

// The empty braces pass no parameter; they are needed to reach the last argument, which gives the
// page two seconds in place of the default one.
ZG_PICTURE(HowToPlay, PlayerAtLevel(27)) { ShowOverHome(game, "HowToPlay", {}, 2); }

ZG_PICTURE(UIMap, PlayerAtLevel(73)) { ShowOverHome(game, "UIMap"); }

// Half a second more than the default, as for the same page in UIInfoBeforeSeasons, so that the
// two can be compared.
ZG_PICTURE(UIInfo, PlayerAtLevel(60)) { ShowOverHome(game, "UIInfo", {}, 1.5); }

// Before the seasons: the banner names their condition, and no tournament score shows.
ZG_PICTURE(UIInfoBeforeSeasons, PlayerAtLevel(10)) { ShowOverHome(game, "UIInfo", {}, 1.5); }

ZG_PICTURE(UISignInChoice, PlayerAtLevel(27)) { ShowOverHome(game, "UISignInChoice"); }

// The home page in each theme.
ZG_PICTURE(Theme2, PlayerAtLevel(27)) { ShowHome(game, 2); }
// The name of the entry becomes the name of the picture, and the number is passed again as the
// theme id. Keep the two equal when adding a theme. Level 27 is the level of the plain UIHomePage
// picture, so the theme is what differs.
ZG_PICTURE(Theme3, PlayerAtLevel(27)) { ShowHome(game, 3); }
ZG_PICTURE(Theme4, PlayerAtLevel(27)) { ShowHome(game, 4); }
ZG_PICTURE(Theme5, PlayerAtLevel(27)) { ShowHome(game, 5); }
ZG_PICTURE(Theme6, PlayerAtLevel(27)) { ShowHome(game, 6); }
ZG_PICTURE(Theme7, PlayerAtLevel(27)) { ShowHome(game, 7); }
ZG_PICTURE(Theme8, PlayerAtLevel(27)) { ShowHome(game, 8); }
ZG_PICTURE(Theme9, PlayerAtLevel(27)) { ShowHome(game, 9); }
ZG_PICTURE(Theme10, PlayerAtLevel(27)) { ShowHome(game, 10); }
ZG_PICTURE(Theme11, PlayerAtLevel(27)) { ShowHome(game, 11); }
ZG_PICTURE(Theme12, PlayerAtLevel(27)) { ShowHome(game, 12); }
ZG_PICTURE(Theme13, PlayerAtLevel(27)) { ShowHome(game, 13); }
// The ids are not continuous: after 13 come 100, 201 to 212 and 301 to 304. A loop over a range
// would ask for themes that are not listed here.
ZG_PICTURE(Theme100, PlayerAtLevel(27)) { ShowHome(game, 100); }
ZG_PICTURE(Theme201, PlayerAtLevel(27)) { ShowHome(game, 201); }
ZG_PICTURE(Theme202, PlayerAtLevel(27)) { ShowHome(game, 202); }
ZG_PICTURE(Theme203, PlayerAtLevel(27)) { ShowHome(game, 203); }
ZG_PICTURE(Theme204, PlayerAtLevel(27)) { ShowHome(game, 204); }
ZG_PICTURE(Theme205, PlayerAtLevel(27)) { ShowHome(game, 205); }
ZG_PICTURE(Theme206, PlayerAtLevel(27)) { ShowHome(game, 206); }
ZG_PICTURE(Theme207, PlayerAtLevel(27)) { ShowHome(game, 207); }
ZG_PICTURE(Theme208, PlayerAtLevel(27)) { ShowHome(game, 208); }
ZG_PICTURE(Theme209, PlayerAtLevel(27)) { ShowHome(game, 209); }
ZG_PICTURE(Theme210, PlayerAtLevel(27)) { ShowHome(game, 210); }
ZG_PICTURE(Theme211, PlayerAtLevel(27)) { ShowHome(game, 211); }
ZG_PICTURE(Theme212, PlayerAtLevel(27)) { ShowHome(game, 212); }
// The same theme that UIThemePreview shows as a preview, here applied to the home page.
ZG_PICTURE(Theme301, PlayerAtLevel(27)) { ShowHome(game, 301); }
ZG_PICTURE(Theme302, PlayerAtLevel(27)) { ShowHome(game, 302); }
ZG_PICTURE(Theme303, PlayerAtLevel(27)) { ShowHome(game, 303); }
ZG_PICTURE(Theme304, PlayerAtLevel(27)) { ShowHome(game, 304); }

}  // namespace zg::test
