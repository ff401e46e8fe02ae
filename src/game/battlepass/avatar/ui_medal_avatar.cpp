/*
 * Runs the avatar page, where the player picks a head icon, the Facebook picture or a head frame.
 * Opening the page builds one cell per entry from the two managers' lists. Cells hold copies of
 * their entries, so a change is written to the manager first and then shown by rebuilding the list
 * or by updating the cell's copy. Items just reached play an unlock effect when their tab is shown
 * and become ordinary unlocked items when it ends. Picking an item saves it and closes the page
 * after a short delay, by timers that outlive the page.
 */
#include "game/battlepass/avatar/ui_medal_avatar.h"

#include <QFile>

#include "engine/scene/register.h"
#include "engine/scene/scene.h"
#include "game/battlepass/avatar/ui_head_frame_cell.h"
#include "game/battlepass/avatar/ui_head_icon_cell.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/common_method.h"
#include "game/core/event_dispatcher.h"
#include "game/core/local_language.h"
#include "game/core/timer.h"
#include "game/data/data_manager.h"
#include "game/data/u_player_prefs.h"
#include "game/online/account/game_auth_manager.h"
#include "game/online/account/user_profile.h"
#include "game/online/facebook/fb_manager.h"
#include "game/ui/messages/toast.h"

namespace zg {
namespace {

using FrameState = HeadFrameTaskState;

constexpr double kCloseSeconds = 0.15;
constexpr double kUnlockSeconds = 0.55;
constexpr float kHintSeconds = 2;
constexpr auto kNoChipId = "000000";
constexpr int kFbPictureSize = 120;

UserProfile& Profile() { return GameAuthManager::Instance().GUserProfile(); }

/// Lock shown on a locked item, the chosen mark on the worn one, neither in between.
// The parts that frame and icon cells share; the cell's button loses its earlier listeners.
void FindCellParts(const Node& ui, Button& button, Node& choice, Node& lock, Node& lockA) {
  button = Button(ui);
  button.ClearClickListeners();
  choice = ui.Find("Choice");
  lock = ui.Find("Lock");
  lockA = ui.Find("Lock_A");
}

// Frame and icon cells both cast their own enum to `int` for this, so the two enums must keep the
// same numbering: 0 shows the lock, 3 the chosen mark, 1 and 2 neither. Any other value leaves the
// marks untouched.
void SetMarks(const Node& lock, const Node& choice, int state) {
  if (state == 0 || state == 3) {
    lock.SetActive(state == 0);
    choice.SetActive(state == 3);
  } else if (state == 1 || state == 2) {
    lock.SetActive(false);
    choice.SetActive(false);
  }
}

QString FrameHint(const TaskInfoCell& task) {
  const int text = CommonMethod::TryParseInt(task.unlockDes);
  if (task.taskType == HeadFrameTaskType::E_TOURSCORE) return LocalLanguage::Item(text, task.targetXNum);
  if (task.taskType == HeadFrameTaskType::E_CHIP && task.taskChipId == kNoChipId) return LocalLanguage::Item(text);
  // The second number is what is still to be collected: a target of 20 with 5 complete gives 20
  // and 15. Score frames get the target alone, and frames with `kNoChipId` a text without numbers.
  return LocalLanguage::Item(text, task.targetXNum, task.targetXNum - task.completeXnum);
}

}  // namespace

UIHeadFrameCell::UIHeadFrameCell(Node cell, const TaskInfoCell& frame, std::function<void(UIHeadFrameCell&)> onClick)
    : ui(std::move(cell)), clickCallback(std::move(onClick)), task(frame) {
  Init();
}

void UIHeadFrameCell::Init() {
  FindCellParts(ui, Btn, choiceGO, lockGO, lock_AGO);
  // The listener captures `this`, so a cell must not move in memory once it is made. That is why
  // the page's lists hold their cells through `unique_ptr`.
  Btn.OnClick(ui, [this] { OnClick(); });
  InitUI();
}

void UIHeadFrameCell::InitUI() {
  lock_AGO.SetActive(false);
  if (Scene::HasTemplate("UI/Tournament/HeadFrame_" + task.taskFrameId)) {
    Image(ui.Find("user")).SetSprite(CommonMethod::LoadHeadFrame(task.taskFrameId.toInt()));
  } else {
    // The cell is only hidden. It stays in the page's list and goes on receiving refreshes.
    ui.SetActive(false);
  }
  RefreshBtnState();
}

void UIHeadFrameCell::RefreshBtnState() const { SetMarks(lockGO, choiceGO, static_cast<int>(task.taskState)); }

void UIHeadFrameCell::PlayUnlockAnimation() const {
  // The page calls this on its whole list, and just the newly reached frames respond.
  if (task.taskState != FrameState::E_ToBeUnlocked) return;
  lock_AGO.SetActive(true);
  AudioManager::Instance().PlaySound(AudioName::get_prop);
}

// The state and counts are copied here, so a later change in `HeadIconManager` does not reach the
// cell until it is rebuilt or its `taskState` is set by hand.
UIHeadIconCell::UIHeadIconCell(Node cell, const HeadIconInfo& info, std::function<void(UIHeadIconCell&)> onClick)
    : ui(std::move(cell)),
      clickCallback(std::move(onClick)),
      taskIconId(QString::number(info.iconID)),
      taskChipId(QString::number(info.chipID)),
      taskState(info.state),
      completeXnum(info.CurrentChipCount()),
      targetXNum(info.needChipCount),
      unlockDes(info.getWayDescription) {
  Init();
}

void UIHeadIconCell::Init() {
  FindCellParts(ui, Btn, choiceGO, lockGO, lock_AGO);
  Btn.OnClick(ui, [this] { OnClick(); });
  InitUI();
}

void UIHeadIconCell::InitUI() {
  lock_AGO.SetActive(false);
  if (Scene::HasTemplate("UI/Tournament/TourAvatar" + taskIconId)) {
    Image(ui.Find("user/user")).SetSprite(CommonMethod::LoadHeadIcon(taskIconId.toInt()));
  } else {
    ui.SetActive(false);
  }
  RefreshBtnState();
}

void UIHeadIconCell::RefreshBtnState() const { SetMarks(lockGO, choiceGO, static_cast<int>(taskState)); }

void UIHeadIconCell::PlayUnlockAnimation() const {
  if (taskState != HeadIconState::ToBeUnlock) return;
  lock_AGO.SetActive(true);
  AudioManager::Instance().PlaySound(AudioName::get_prop);
}

ZG_REGISTER(UIMedalAvatar)

void UIMedalAvatar::OnAwake() {
  tabBar.SetActive(true);
  OnClick(pageClose, &UIMedalAvatar::OnCloseBtnClicked);
  iconTab.OnChanged(this, [this](bool on) { CaseHeadOnValueChanged(on); });
  frameTab.OnChanged(this, [this](bool on) { CaseHeadFrameOnValueChanged(on); });
  // 0 stands for the Facebook picture in `OnModifyIconBtnClicked`.
  OnClick(fbCell, [this] { OnModifyIconBtnClicked(0); });
  ReSetToggle();
}

void UIMedalAvatar::ReSetToggle() {
  // While this is set, both tab handlers return at once. Setting the tabs from code therefore
  // starts no unlock effect, and panels and colours are set by hand below.
  switching_ = true;
  iconTab.SetOn(true);
  frameTab.SetOn(false);
  iconPanel.SetActive(true);
  framePanel.SetActive(false);
  iconTabLabel.SetColor(bigColor);
  frameTabLabel.SetColor(smallColor);
  switching_ = false;
}

void UIMedalAvatar::OnBeginOpen(bool /*isBack*/) {
  // The page opens on the icon tab, whichever tab was shown when it was last closed.
  ReSetToggle();
  const bool facebook = UPlayerPrefs::GetBool(FbManager::kIsFbLoginKey, false);
  fbCell.SetActive(facebook);
  if (facebook) ShowFbPicture();
  InitHeadFrameUI();
  CheckHeadFrameRedPoint();
  // Must come before `IconPlayUnlockAnimation`, which plays the effect on the cells built here.
  InitHeadIconUI();
  CheckHeadIconRedPoint();
  SetScrollToTop();
  IconPlayUnlockAnimation();  // the icon tab is the one shown
}

void UIMedalAvatar::ShowFbPicture() {
  QFile file(FbManager::FbPicSavePath());
  if (file.open(QIODevice::ReadOnly)) {
    // A saved picture is used without a download; the request below is made when the file is
    // missing or does not decode.
    if (const Sprite picture = Sprite::FromBytes(file.readAll())) return fbPicture.SetSprite(picture);
  }
  FbManager::Instance().GetFbPicture(kFbPictureSize, kFbPictureSize,
                                     WhileAlive(this, [this](const std::optional<QByteArray>& png) {
                                       const Sprite picture = png ? Sprite::FromBytes(*png) : Sprite();
                                       // No data, or data that is no picture, hides the cell, so
                                       // the player cannot pick an empty one.
                                       if (!picture) return fbCell.SetActive(false);
                                       fbPicture.SetSprite(picture);
                                     }));
}

void UIMedalAvatar::CheckHeadFrameRedPoint() const {
  frameRedPoint.SetActive(HeadFrameManager::Instance().HasTobeUnlockFrame());
}

void UIMedalAvatar::CheckHeadIconRedPoint() const {
  iconRedPoint.SetActive(HeadIconManager::Instance().HaveIconTobeUnlocked());
}

void UIMedalAvatar::OnClosed() {
  ClearFrameCells();
  ClearIconCells();
}

void UIMedalAvatar::CaseHeadOnValueChanged(bool on) {
  // Skips the changes that `ReSetToggle` makes itself.
  if (switching_) return;
  iconPanel.SetActive(on);
  iconTabLabel.SetColor(on ? bigColor : smallColor);
  // A switch of tabs reaches both handlers: the tab turned off just hides its panel, and the one
  // turned on goes on to play its effect and scroll up.
  if (!on) return;
  IconPlayUnlockAnimation();
  SetScrollToTop();
}

void UIMedalAvatar::CaseHeadFrameOnValueChanged(bool on) {
  if (switching_) return;
  framePanel.SetActive(on);
  frameTabLabel.SetColor(on ? bigColor : smallColor);
  if (!on) return;
  PlayUnlockAnimation();
  SetScrollToTop();
}

void UIMedalAvatar::SetScrollToTop() const {
  frameScroll.SetNormalizedPosition(1);
  iconScroll.SetNormalizedPosition(1);
}

void UIMedalAvatar::ClearFrameCells() {
  // The nodes go before the cells, because their buttons' listeners point to the cells.
  for (const auto& cell : fameShowCellList_) cell->ui.DestroyImmediate();
  fameShowCellList_.clear();
}

void UIMedalAvatar::ClearIconCells() {
  for (const auto& cell : iconShowCellList_) cell->ui.DestroyImmediate();
  iconShowCellList_.clear();
}

// Builds the list anew instead of updating it, as this is how the cells' copies catch up with the
// archive.
void UIMedalAvatar::InitHeadFrameUI() {
  ClearFrameCells();
  for (const TaskInfoCell& task : HeadFrameManager::Instance().HeadFrameArchiveCacheData.taskList) {
    const Node clone = frameCellTemplate.Clone(frameCellTemplate.Parent());
    // Done before the cell is made: its `InitUI` hides the clone again when there is no art, and
    // switching it on afterwards would undo that.
    clone.SetActive(true);
    clone.SetScale(1);
    clone.SetName("HeadFrame_" + task.taskFrameId);
    clone.SetAsLastSibling();
    fameShowCellList_.push_back(
        std::make_unique<UIHeadFrameCell>(clone, task, [this](UIHeadFrameCell& cell) { OnClickHeadFrame(cell); }));
  }
  RefreshfameShowCellListState();
}

void UIMedalAvatar::InitHeadIconUI() {
  ClearIconCells();
  // Must precede the loop, since it settles which icon is `Equiped` and the cells copy that state
  // as they are made.
  HandleFBIcon();
  for (const HeadIconInfo& info : HeadIconManager::Instance().HeadIconInfos) {
    const Node clone = iconCellTemplate.Clone(iconCellTemplate.Parent());
    clone.SetActive(true);
    clone.SetScale(1);
    clone.SetName("Avatar" + QString::number(info.iconID));
    clone.SetAsLastSibling();
    iconShowCellList_.push_back(
        std::make_unique<UIHeadIconCell>(clone, info, [this](UIHeadIconCell& cell) { OnClickHeadIcon(cell); }));
  }
  RefreshiconShowCellListState();
}

// The Facebook picture and the worn icon are never chosen together.
void UIMedalAvatar::HandleFBIcon() {
  HeadIconManager& icons = HeadIconManager::Instance();
  fbChoice.SetActive(false);
  // The `Equiped` state is derived from the profile each time: it is first taken off every icon,
  // then given to one at most. If icon 3 was worn and the profile now prefers Facebook, icon 3
  // ends as `Unlocked` and just `fbChoice` is lit.
  for (HeadIconInfo& icon : icons.HeadIconInfos) {
    if (icon.state == HeadIconState::Equiped) icon.state = HeadIconState::Unlocked;
  }
  if (Profile().PreferHeadIconType() == PreferIcon::FBIcon) {
    fbChoice.SetActive(true);
  } else if (HeadIconInfo* worn = icons.GetHeadIconInfo(Profile().CustomHeadIconId())) {
    worn->state = HeadIconState::Equiped;
  }
  icons.SaveHeadIconInfos();
}

void UIMedalAvatar::RefreshfameShowCellListState() const {
  for (const auto& cell : fameShowCellList_) cell->RefreshBtnState();
}

// The marks follow each cell's own state: the icon worn before keeps its mark until the page closes.
void UIMedalAvatar::RefreshiconShowCellListState() const {
  for (const auto& cell : iconShowCellList_) cell->RefreshBtnState();
}

void UIMedalAvatar::OnCloseBtnClicked() { Close(); }

// The effect's timer belongs to the scene, not to the page: frames shown as just reached are taken even when the
// player leaves the page before the effect has played. The list is rebuilt only on a page still open.
void UIMedalAvatar::PlayUnlockAnimation() {
  for (const auto& cell : fameShowCellList_) cell->PlayUnlockAnimation();
  TimerTrigger::Run(
      kUnlockSeconds,
      [page = Ref<UIMedalAvatar>(this)] {
        HeadFrameManager& frames = HeadFrameManager::Instance();
        for (TaskInfoCell& task : frames.HeadFrameArchiveCacheData.taskList) {
          // A frame picked while the effect plays is already `E_Selected` in the archive, so it
          // keeps that state.
          if (task.taskState == FrameState::E_ToBeUnlocked) task.taskState = FrameState::E_Unlocked;
        }
        frames.SaveHeadFrameArchiveCacheData();
        // The archive is saved before this check, so the result holds without the page, and just
        // the redraw depends on it.
        if (!page || !page->IsOpen()) return;
        // The cells still hold `E_ToBeUnlocked` in their copies; without the rebuild the effect
        // would play again at the next switch to this tab.
        page->InitHeadFrameUI();
        page->CheckHeadFrameRedPoint();
      },
      Owner::Scene());
}

void UIMedalAvatar::IconPlayUnlockAnimation() {
  HeadIconManager& icons = HeadIconManager::Instance();
  // With nothing newly reached, no timer is started and the list is not rebuilt.
  if (!icons.HaveIconTobeUnlocked()) return;
  for (const auto& cell : iconShowCellList_) cell->PlayUnlockAnimation();
  TimerTrigger::Run(
      kUnlockSeconds,
      [page = Ref<UIMedalAvatar>(this)] {
        HeadIconManager& icons = HeadIconManager::Instance();
        for (HeadIconInfo& icon : icons.HeadIconInfos) {
          // Touches just the icons still waiting, so one put on during the effect stays `Equiped`.
          if (icon.state == HeadIconState::ToBeUnlock) icon.state = HeadIconState::Unlocked;
        }
        icons.SaveHeadIconInfos();
        if (!page || !page->IsOpen()) return;
        page->InitHeadIconUI();
        page->CheckHeadIconRedPoint();
      },
      Owner::Scene());
}

void UIMedalAvatar::OnClickHeadFrame(UIHeadFrameCell& cell) {
  HeadFrameManager& frames = HeadFrameManager::Instance();
  switch (cell.task.taskState) {
    case FrameState::E_NotUnlocked:
      // A locked frame gives its hint and nothing else: the page stays open and the worn frame is
      // unchanged.
      return Toast::Instance().ShowMessage(FrameHint(cell.task), kHintSeconds);
    case FrameState::E_ToBeUnlocked:
    case FrameState::E_Unlocked:
      for (TaskInfoCell& task : frames.HeadFrameArchiveCacheData.taskList) {
        // The order of these two tests matters. With A selected and B clicked, A becomes
        // `E_Unlocked` and B `E_Selected`; the other way round, B would be selected and at once
        // set back.
        if (task.taskState == FrameState::E_Selected) task.taskState = FrameState::E_Unlocked;
        if (task.taskFrameId == cell.task.taskFrameId) task.taskState = FrameState::E_Selected;
      }
      frames.SaveHeadFrameArchiveCacheData();
      break;
    // A click on the frame already worn changes no state but still stores its id and closes the
    // page below.
    case FrameState::E_Selected:
      break;
  }
  // Copied because `cell` is a dangling reference after the rebuild, and the id is needed once
  // more.
  const QString frameId = cell.task.taskFrameId;
  InitHeadFrameUI();  // destroys the cell
  DataManager::Instance().SetString(HeadFrameManager::kWornKey, frameId);
  // The avatars learn of the frame even when the player has closed the page first.
  CloseSoon([] { EventDispatcher::TriggerEvent(EventKey::E_RefreshHeadFrameIcon); });
}

void UIMedalAvatar::OnClickHeadIcon(UIHeadIconCell& cell) {
  HeadIconManager& icons = HeadIconManager::Instance();
  switch (cell.taskState) {
    case HeadIconState::Locked:
      Toast::Instance().ShowMessage(
          LocalLanguage::Item(cell.unlockDes, cell.targetXNum, cell.targetXNum - cell.completeXnum), kHintSeconds);
      HandleFBIcon();
      // Returns before the profile is touched, so a locked icon cannot become the preferred one.
      return RefreshiconShowCellListState();
    case HeadIconState::ToBeUnlock:
    case HeadIconState::Unlocked:
      // The list is not rebuilt on this path, so the cell's own copy has to be set for the refresh
      // below to show the mark.
      cell.taskState = HeadIconState::Equiped;
      for (HeadIconInfo& icon : icons.HeadIconInfos) {
        // Taken off before it is given, as with the frames; the reverse order would undo the
        // choice in the same pass.
        if (icon.state == HeadIconState::Equiped) icon.state = HeadIconState::Unlocked;
        if (QString::number(icon.iconID) == cell.taskIconId) icon.state = HeadIconState::Equiped;
      }
      icons.SaveHeadIconInfos();
      break;
    case HeadIconState::Equiped:
      break;
  }
  // Must come before `HandleFBIcon`, which reads the profile to decide who gets the mark;
  // otherwise the earlier choice would be marked again.
  Profile().SetPreferCustomHeadIcon(cell.taskIconId.toInt());
  // This just starts a timer, so the marks below are still drawn on the open page, which shows the
  // choice for 0.15 seconds.
  CloseSoon();
  HandleFBIcon();
  RefreshiconShowCellListState();
}

void UIMedalAvatar::OnModifyIconBtnClicked(int iconId) {
  if (iconId == 0) {
    // The preference is stored first, for the same reason as in `OnClickHeadIcon`: the marks are
    // derived from it.
    Profile().SetPreferFbHeadIcon();
  } else {
    Profile().SetPreferCustomHeadIcon(iconId);
  }
  HandleFBIcon();
  RefreshiconShowCellListState();
  CloseSoon();
}

// Like the unlock effect's, this timer is the scene's: it runs its action after the page has gone too.
void UIMedalAvatar::CloseSoon(std::function<void()> then) {
  TimerTrigger::Run(
      kCloseSeconds,
      [page = Ref<UIMedalAvatar>(this), then = std::move(then)] {
        // The player may have closed the page, or it may be gone, before the timer runs out.
        if (page && page->IsOpen()) page->Close();
        // Runs after the closing and whether or not there was a page to close. It is empty for
        // icon choices, which pass no action.
        if (then) then();
      },
      Owner::Scene());
}

}  // namespace zg
