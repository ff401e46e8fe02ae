#include "game/home/launch/ui_notice.h"

#include "engine/scene/register.h"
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

void UINotice::Show(const QString& text, const QString& buttonText) {
  title.SetText(TITLE_TEXT);
  content.SetText(text);
  button.SetText(buttonText);
  node().SetActive(true);
}

void UINotice::OnclickButton() {
  if (needUpdateApp_) {
    CommonMethod::OpenAppStore();
  } else {
    Hide();
  }
}

}  // namespace zg
