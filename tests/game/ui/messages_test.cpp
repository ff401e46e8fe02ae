/*
 * Checks the messages that the game lays over its pages: queued toasts, top bar toasts, message
 * boxes and text tips. The tests open them through Toast or PageManager, tap their buttons and let
 * game time run, while callbacks and events write words into one list, so that its order shows
 * what came first. Those lists and listeners are locals captured by reference and have to outlive
 * the page that calls them.
 */
#include <gmock/gmock.h>

#include "engine/anim/animator.h"
#include "game/core/event_dispatcher.h"
#include "game/core/local_language.h"
#include "game/ui/messages/toast.h"
#include "game/ui/messages/ui_text_tips.h"
#include "game/ui/messages/ui_window_tips.h"
#include "game/ui/page_manager.h"
#include "platform/host/desktop_host.h"
#include "platform/journal.h"
#include "support/game_driver.h"

namespace zg::test {
namespace {

using testing::ElementsAre;

constexpr double kEnter = 0.3;

class Messages : public testing::Test {
 protected:
  Messages() { game.WaitForPage(UiName::UI_HOME_PAGE_S); }

  /// Plays that long and notes each toast that begins to show, with its text and the second at which it came.
  QStringList ToastsDuring(double seconds) {
    const Node area = Toast::Instance().node();
    const Label line = area.FindDescendant("Text");
    const Animator pill = area.FindDescendant("Background");
    QStringList seen;
    bool wasShowing = false;
    // Looks ten times a second and before each advance, so the first sample is at 0. Counting
    // whole tenths keeps the noted times exact, as 35 / 10.0 gives 3.5, where adding up 0.1 would
    // drift. Only a change from hidden to showing is noted, so two toasts need a hidden sample
    // between them to count as two.
    for (int tenths = 0; tenths < seconds * 10; ++tenths) {
      const bool showing = pill.GetBool("show");
      if (showing && !wasShowing) seen << Format("{0} at {1}", line.Text(), tenths / 10.0);
      wasShowing = showing;
      game.Advance(0.1);
    }
    return seen;
  }

  GameDriver game{PlayerAtLevel(60)};
};

TEST_F(Messages, ToastsQueueOneAfterAnotherAndRepeatsOfTheNextAreDropped) {
  Toast& toast = Toast::Instance();
  toast.ShowMessage("A", 2.5);
  toast.ShowMessage("A", 2.5);  // showing
  toast.ShowMessage("B", 1);
  toast.ShowMessage("B", 1);  // next
  toast.ShowMessage("A", 1);  // showing
  toast.ShowMessage("E", 1);
  toast.ShowMessage("B", 1);  // next
  toast.ShowMessage("E", 1);  // queued once more: only the next is compared
  // Each shows for its time and takes one second to leave.
  EXPECT_THAT(ToastsDuring(12), ElementsAre("A at 0", "B at 3.5", "E at 5.5", "E at 7.5"));
}

TEST_F(Messages, TheActionButtonOfAMessageBoxRunsItsCallbackAndTheCloseButtonDoesNot) {
  QStringList calls;
  WindowTipsParam tips{.title = "Neu",
                       .content = "Ein Geschenk wartet.",
                       .btnText = "Ansehen",
                       .callBack = [&] { calls << "action"; },
                       .showCloseButton = true};
  PageManager::Instance().OpenUI(UiName::UI_WINDOW_TIPS, tips);
  game.Tap(UiName::UI_WINDOW_TIPS, "CloseButton");
  game.WaitForPageClosed(UiName::UI_WINDOW_TIPS);
  EXPECT_TRUE(calls.isEmpty());

  // The same parameter is used again with only the close button taken away, so the callback is the
  // one that stayed silent before.
  tips.showCloseButton = false;
  PageManager::Instance().OpenUI(UiName::UI_WINDOW_TIPS, tips);
  game.Advance(kEnter);
  EXPECT_FALSE(GameDriver::Find(UiName::UI_WINDOW_TIPS, "CloseButton").IsActiveInHierarchy());
  game.Tap(UiName::UI_WINDOW_TIPS, "Button");
  // Checked before the wait for the closing: the callback runs with the tap.
  EXPECT_THAT(calls, ElementsAre("action"));
  game.WaitForPageClosed(UiName::UI_WINDOW_TIPS);
}

TEST_F(Messages, TheIceBreakMessageSendsATrailToTheGiftBeforeItCloses) {
  QStringList calls;
  Mortal listening;
  EventDispatcher::AddEventListener(EventKey::E_IsShowGift, &listening,
                                    [&](bool show) { calls << (show ? "gift shown" : "gift hidden"); });
  PageManager::Instance().OpenUI(UiName::UI_WINDOW_TIPS, WindowTipsParam{.title = "Angebot",
                                                                         .content = "Nur heute!",
                                                                         .btnText = "Hol es dir",
                                                                         .tipsFrom = WindowTipsParam::kBreakIce,
                                                                         .callBack = [&] { calls << "action"; }});
  game.Tap(UiName::UI_WINDOW_TIPS, "Button");
  EXPECT_THAT(calls, ElementsAre("action"));
  // Half a second after the tap the event has come and the page is still open, which puts the
  // event before the closing.
  game.Advance(0.5);
  EXPECT_THAT(calls, ElementsAre("action", "gift shown"));
  EXPECT_TRUE(GameDriver::IsOpen(UiName::UI_WINDOW_TIPS));
  game.WaitForPageClosed(UiName::UI_WINDOW_TIPS);
  // The same list again: closing raises neither the event nor the callback a second time.
  EXPECT_THAT(calls, ElementsAre("action", "gift shown"));
}

TEST_F(Messages, ATextTipCallsBackOnceItHasClosed) {
  QStringList calls;
  Mortal listening;
  // Writes into the same list as the callback, so the list gives the order of the two: the
  // callback comes before the closed event reaches its listeners.
  PageManager::RegisterUiClosedEvent(&listening, [&](const QString& name, PageBase*) { calls << "closed " + name; });
  PageManager::Instance().OpenUI(UiName::UI_TEXT_TIPS,
                                 UITextTipsData(104001, 104001, 104002, [&] { calls << "callback"; }));
  EXPECT_EQ(GameDriver::TextOf(UiName::UI_TEXT_TIPS, "Button"), LocalLanguage::Item(104002));
  game.Tap(UiName::UI_TEXT_TIPS, "Button");
  game.WaitForPageClosed(UiName::UI_TEXT_TIPS);
  EXPECT_THAT(calls, ElementsAre("callback", "closed UITextTips"));
}

TEST_F(Messages, ANewTopBarToastReplacesTheOneThatShows) {
  // Both toasts use the same sentence and differ only in the word filled in, so the word has to be
  // part of the comparison.
  const auto shows = [](const QString& word) { return GameDriver::Shows(LocalLanguage::Item(103001, word)); };
  PageManager::Instance().ShowToast(20009, "HAUS");
  game.Advance(1);
  EXPECT_TRUE(shows("HAUS"));
  // Comes 1 s after the first. At 2 s it still shows, though a toast is gone 2 s after its own
  // start, as the last check finds at 3 s.
  PageManager::Instance().ShowToast(20009, "MAUS");
  game.Advance(1);
  EXPECT_FALSE(shows("HAUS"));
  EXPECT_TRUE(shows("MAUS")) << "a new toast starts its time anew";
  game.Advance(1);
  EXPECT_FALSE(shows("MAUS"));
}

TEST_F(Messages, ALinkInATextTipOpensInTheBrowser) {
  PageManager::Instance().OpenUI(
      UiName::UI_TEXT_TIPS,
      UITextTipsData("Datenschutz", "Lies <a href=https://example.org/datenschutz>hier</a> nach, was wir speichern.",
                     "OK"));
  game.WaitForPage(UiName::UI_TEXT_TIPS);
  game.Step();
  const Label text = GameDriver::Find(UiName::UI_TEXT_TIPS, "Text");

  // The label knows where its link lies.
  std::optional<Vec2> link;
  // Probes the middle height of the label every 8 units from the left until a link answers. The
  // point kept lies one step further right, so that the tap falls inside the link and not on its
  // edge.
  for (float x = 0; x < text.Size().x && !link; x += 8) {
    QString target;
    // Called by name through Qt's meta-object system, which needs the argument types spelled out
    // to match the method.
    QMetaObject::invokeMethod(text.Object(), "linkAt", Q_RETURN_ARG(QString, target), Q_ARG(qreal, x),
                              Q_ARG(qreal, text.Size().y / 2));
    if (!target.isEmpty()) link = Vec2{x + 8, text.Size().y / 2};
  }
  ASSERT_TRUE(link);
  // The probe counts from the top left corner with y downwards, the label's own space from its
  // middle with y upwards. In a label of 400 by 40, the point (120, 20) becomes (-80, 0).
  game.TapAt(text.ToWorld(Vec2{link->x - text.Size().x / 2, text.Size().y / 2 - link->y}));
  EXPECT_THAT(Journal::Read(DesktopHost::kLinks), testing::ElementsAre(testing::_));
  EXPECT_EQ(Journal::Read(DesktopHost::kLinks).front()["url"], "https://example.org/datenschutz");
}

}  // namespace
}  // namespace zg::test
