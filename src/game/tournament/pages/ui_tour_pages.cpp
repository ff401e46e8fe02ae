/*
 * Drives three small dialogs: an invitation to play the next level, the entry of a display name,
 * and a rules page. Buttons are bound in OnAwake, while OnBeginOpen sets what can differ from one
 * opening to the next. A name is filtered as it is typed, cut when editing ends and cut again on
 * OK, which stores it and announces it by an event.
 */
#include "engine/scene/register.h"
#include "game/core/event_dispatcher.h"
#include "game/core/event_key.h"
#include "game/home/ui_level_button.h"
#include "game/home/ui_level_text.h"
#include "game/online/account/game_auth_manager.h"
#include "game/tournament/championship_manager.h"
#include "game/tournament/pages/ui_tour_begin.h"
#include "game/tournament/pages/ui_tour_choose_name.h"
#include "game/tournament/pages/ui_tour_info.h"
#include "game/ui/widgets/ui_count_down.h"

namespace zg {

ZG_REGISTER(UITourBegin)
ZG_REGISTER(UITourChooseName)
ZG_REGISTER(UITourInfo)

void UITourBegin::OnAwake() { OnClick(playButton, &UITourBegin::OnclickPlayButton); }

void UITourBegin::OnclickPlayButton() {
  Close();
  UILevelButton::PlayCurrentLevel(true, false, false);
}

void UITourBegin::OnBeginOpen(bool /*isBack*/) {
  // Both the button and its text may be absent; the level text is then left alone and the
  // countdown still starts.
  if (UILevelText* text = levelButton ? levelButton->LevelText() : nullptr) text->SetLatestLevelText();
  timeText->Show(static_cast<int>(ChampionshipManager::Instance().GetLeftTime2Ending()), {});
}

void UITourChooseName::OnAwake() {
  OnClick(pageClose, &UITourChooseName::OnPageCloseBtnClicked);
  OnClick(inputClose, &UITourChooseName::OnInputClsoeBtnClicked);
  OnClick(okButton, &UITourChooseName::OnOKBtnClicked);
  // Names hold letters and digits only.
  inputName.OnChanged(this, [this](const QString& text) {
    QString kept;
    for (const QChar letter : text)
      if (letter.isLetterOrNumber()) kept += letter;
    // Written back only if a character was dropped, so filtering the kept text again would change
    // nothing: "Al_7!" becomes "Al7", and "Al7" stays.
    if (kept != text) inputName.SetText(kept);
  });
  inputName.OnEndEdit(this, [this](const QString& text) {
    if (text.size() > kMaxLetters) inputName.SetText(text.left(kMaxLetters));
  });
}

void UITourChooseName::OnBeginOpen(bool /*isBack*/) { inputName.SetText({}); }

void UITourChooseName::OnInputClsoeBtnClicked() { inputName.SetText({}); }

void UITourChooseName::OnPageCloseBtnClicked() { Close(); }

void UITourChooseName::OnOKBtnClicked() {
  UserProfile& profile = GameAuthManager::Instance().GUserProfile();
  // A phone's keyboard ends the editing, and so cuts the name, before the OK button hears the tap; a desktop's does
  // not.
  const QString name = inputName.Text().left(kMaxLetters);
  // An unchanged name is not stored again, but the event below goes out either way.
  if (name != profile.LocalName()) profile.SetPreferName(name);
  EventDispatcher::TriggerEvent(EventKey::E_RefreshInfoName);
  Close();
}

void UITourInfo::OnAwake() { OnClick(pageClose, &UITourInfo::OnPageCloseBtnClicked); }

void UITourInfo::OnPageCloseBtnClicked() { Close(); }

}  // namespace zg
