/*
 * Puts one of three messages on a single panel and keeps in two flags what its one button does
 * next: open the store, quit the game or hide the panel. Each public Show method sets its flags,
 * then hands its texts to the private Show, which activates the node.
 */
#include "game/home/launch/ui_notice.h"

#include "engine/scene/register.h"
#include "engine/scene/scene.h"
#include "game/core/common_method.h"

namespace zg {
namespace {

// Not in the text table: the panel shows before the databases open.
constexpr auto TITLE_TEXT = "Benachrichtigung";
constexpr auto ANNOUNCEMENT_BUTTON_TEXT = "Alles klar";
constexpr auto UPDATE_APP_BUTTON_TEXT = "Aktualisieren";
constexpr auto UPDATE_APP_CONTENT =
    "Liebe Spieler,\n\n"
    "Für das Spiel sind Updates verfügbar. Bitte aktualisieren Sie Ihren Browser mit der neusten version.\n\n"
    "Zeil Grund Team";
constexpr auto CANNOT_START_TITLE = "Speicher voll";
constexpr auto CANNOT_START_BUTTON_TEXT = "Beenden";
constexpr auto CANNOT_START_CONTENT =
    "Zeil Grund braucht noch %1 MB freien Speicher für seine Rätsel und Wörter. Gib auf deinem Gerät Speicher frei "
    "und starte das Spiel dann neu.";
constexpr qint64 kMegabyte = 1 << 20;

}  // namespace

ZG_REGISTER(UINotice)

void UINotice::OnCreate() {
  button.OnClick(this, [this] { OnclickButton(); });
}

void UINotice::ShowUpdateAppNotice() {
  needUpdateApp_ = true;
  Show(UPDATE_APP_CONTENT, UPDATE_APP_BUTTON_TEXT);
}

void UINotice::ShowAnnouncement(const QString& text) {
  needUpdateApp_ = false;
  Show(text, ANNOUNCEMENT_BUTTON_TEXT);
}

void UINotice::ShowCannotStart(qint64 bytes) {
  needUpdateApp_ = false;
  cannotStart_ = true;
  // Rounds up to whole megabytes: 1048577 bytes are shown as 2, where plain division would give 1.
  Show(QString(CANNOT_START_CONTENT).arg((bytes + kMegabyte - 1) / kMegabyte), CANNOT_START_BUTTON_TEXT);
  // Must follow Show, which has just written the general title.
  title.SetText(CANNOT_START_TITLE);
}

void UINotice::Show(const QString& text, const QString& buttonText) {
  title.SetText(TITLE_TEXT);
  content.SetText(text);
  button.SetText(buttonText);
  node().SetActive(true);
}

void UINotice::OnclickButton() {
  // Tested before cannotStart_, so ShowCannotStart has to clear this flag for its button to quit.
  if (needUpdateApp_) {
    CommonMethod::OpenAppStore();
  } else if (cannotStart_) {
    Scene::Quit();
  } else {
    Hide();
  }
}

}  // namespace zg
