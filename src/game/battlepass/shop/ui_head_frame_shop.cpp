/*
 * Lists the player's frames and sells the missing chips of ended wheels' locked frames for frame
 * coins. Refresh builds the cells and gives those for sale two callbacks into the page. A purchase
 * moves coins and chips at once and has the page redraw its balance, then sends the stars flying.
 * When the last one lands, the reward page opens and a coroutine waits for it to close before
 * Refresh builds the cells again.
 */
#include "game/battlepass/shop/ui_head_frame_shop.h"

#include <QDateTime>
#include <algorithm>
#include <memory>

#include "engine/anim/tween.h"
#include "engine/scene/register.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/common_method.h"
#include "game/core/local_language.h"
#include "game/core/resources/resources_manager.h"
#include "game/core/timer.h"
#include "game/core/widget_utility.h"
#include "game/data/data_manager.h"
#include "game/data/player/player_data.h"
#include "game/data/player/prop_from.h"
#include "game/events/wheel/wheel_manager.h"
#include "game/home/themes/theme_img.h"
#include "game/ui/input_lock.h"
#include "game/ui/page_manager.h"
#include "game/ui/reward/game_reward_param.h"
#include "game/ui/ui_name.h"

namespace zg {
namespace {

using FrameState = HeadFrameTaskState;

constexpr auto kStarEffect = "Effect/UIHeadFrameShop_fly";
constexpr auto kTrailEffect = "Effect/EFF_XunZhang_PromptTrail";
constexpr int kMissingText = 116063;
constexpr double kStarGap = 0.1;
constexpr double kCarrierLinger = 5;
constexpr float kStarSeconds = 0.3F;
constexpr float kCellHeight = 500;
constexpr float kPanelPadding = 300;
constexpr float kLowestPanel = 800;
constexpr float kHighestPanel = 1800;

// The config holds the time as text; Refresh needs it parsed to sort by time.
QDateTime EndTime(const WheelConfig& row) {
  return CommonMethod::TryParseDateTime(row.endTime, WheelManager::TIME_FORMAT);
}

}  // namespace

ZG_REGISTER(UIHeadFrameShopCell)
ZG_REGISTER(UIHeadFrameShop)

// Cells

void UIHeadFrameShopCell::OnCreate() {
  if (buyButton) buyButton.OnClick(this, [this] { OnclickBuyButton(); });
}

void UIHeadFrameShopCell::Init(const TaskInfoCell& info, const Node& go) {
  mFrom = go;
  frameId_ = info.taskFrameId;
  frame.SetSprite(CommonMethod::LoadHeadFrame(info.taskFrameId.toInt()));
  // An owned frame needs no more than its art. Its mBuyCount stays 0, which also makes
  // OnclickBuyButton turn a tap down.
  if (info.taskState != FrameState::E_NotUnlocked) return;
  mBuyChipID = CommonMethod::TryParseInt(info.taskChipId);
  mBuyCount = HeadFrameManager::Instance().GetLeftNumByFrameID(info.taskFrameId);
  // Four missing chips cost 4 * 150 = 600 coins. The cell sells them together, not one by one.
  mCost = mBuyCount * kChipPrice;
  if (price) price.SetText(QString::number(mCost));
  if (missing) missing.SetText(LocalLanguage::Item(kMissingText, mBuyCount));
  // This sets only the look, as of the time the cell is built; whether the player can pay is
  // decided by the debit in OnclickBuyButton.
  const bool affordable = DataManager::Player().GetFrameGold() >= mCost;
  if (theme) theme->SetEnabled(affordable);
}

void UIHeadFrameShopCell::OnBought(std::function<void()> paid, std::function<void()> landed) {
  paid_ = std::move(paid);
  landed_ = std::move(landed);
}

// The cell sells once: its button gives way at the first purchase, and the shop rebuilds its cells once the reward
// page has closed. The chips are credited with the payment, so that a game that ends during the stars' flight loses
// neither; the reward page only shows them.
void UIHeadFrameShopCell::OnclickBuyButton() {
  if (sold_ || mBuyCount <= 0) return;
  // The debit comes first and can refuse; the cell is then unchanged and can be tapped again.
  if (!DataManager::Player().DebitBalanceFrameGold(mCost)) return;
  DataManager::Player().AddProp(mBuyChipID, mBuyCount, PropFrom::HeadFrame);
  sold_ = true;
  if (buyButton) buyButton.SetInteractable(false);
  // Runs after the debit, so the balance the page now shows is the lowered one.
  if (paid_) paid_();
  // The reward page opens when the stars have landed; the player leaves the shop no sooner.
  auto lock = std::make_shared<InputLock>();
  // The callback copies chip, count and `landed_` instead of holding the cell, so it does not
  // depend on the cell at landing. Each star's handler carries a copy of it, and with that a share
  // of the lock; touches are held off until the last share is gone. Without an icon the stars fly
  // to the cell itself.
  FlyMedal(
      kStarCount, mFrom, icon ? Node(icon) : node(), {1, 1}, false, kStarSeconds, QEasingCurve::Linear,
      [chip = mBuyChipID, count = mBuyCount, lock, landed = landed_]() mutable {
        lock.reset();
        GameRewardParam reward(chip, count, PropFrom::HeadFrame);
        reward.needAddProp = false;
        PageManager::Instance().OpenUI(UiName::UI_GAME_REWARD_S, reward);
        if (landed) landed();
      },
      {}, false, false);
}

void UIHeadFrameShopCell::FlyMedal(int count, const Node& from, const Node& to, Vec2 controlPoint, bool isHaveControl,
                                   float durationForEveryone, QEasingCurve::Type ease, std::function<void()> complete,
                                   std::function<void()> begin, bool isTrailEffect, bool isAudio) {
  // With nothing to fly, `complete` still runs, at once, so a purchase without a start node gets
  // its reward page all the same. `begin` does not run.
  if (count <= 0 || !from || !to) {
    if (complete) complete();
    return;
  }
  // The carrier is scaled by the inverse of the target's scale: a target at 2 gives 0.5. A scale
  // of 0 counts as 1, to avoid the division by zero.
  const float k = to.Scale().x != 0 ? to.Scale().x : 1;
  // Shared by the landing handlers of this flight, which count it down together.
  auto left = std::make_shared<int>(count);
  for (int i = 0; i < count; ++i) {
    const Node carrier = Node::Create("HeadFrameShopStar", from.Parent());
    WidgetUtility::SetCusParent(carrier, from.Parent());
    const Node star = ResourcesManager::Instantiate(kStarEffect, carrier);
    carrier.SetPosition(from.Position());
    carrier.SetScale(1 / k);
    if (isTrailEffect && i == count - 1) ResourcesManager::Instantiate(kTrailEffect, carrier);
    const auto land = [carrier, star, left, count, complete, begin, isAudio] {
      star.Destroy();
      if (isAudio) AudioManager::Instance().PlaySound(AudioName::ding);
      --*left;
      // With ten stars the first landing leaves 9, which is count - 1, and runs `begin`; the tenth
      // leaves 0 and runs `complete`.
      if (*left == 0) {
        if (complete) complete();
      } else if (*left == count - 1 && begin) {
        begin();
      }
      // Only the star vanishes on landing; its carrier, and a trail hanging on it, stays for
      // another kCarrierLinger seconds.
      TimerTrigger::Run(kCarrierLinger, [carrier] { carrier.Destroy(); }, carrier);
    };
    // The starts are staggered: ten stars leave at 0, 0.1 and so on up to 0.9 seconds, so at 0.3
    // seconds each the last lands after about 1.2.
    TimerTrigger::Run(
        i * kStarGap,
        [carrier, to, controlPoint, isHaveControl, durationForEveryone, ease, land] {
          std::vector<Vec2> path;
          const Vec2 at = carrier.Position();
          // The control point is a factor on the start position, not a place: {0.5, 1} with a
          // start at {200, 100} bends the path through {100, 100}.
          if (isHaveControl) path.push_back({controlPoint.x * at.x, controlPoint.y * at.y});
          // The target is read when the star leaves, not when the flight is set up. If it is gone
          // by then, the star ends where it is, so that its landing is still counted and
          // `complete` is still reached.
          path.push_back(to ? to.Position() : at);
          Tween::Path(carrier, path, durationForEveryone, Tween::Curve::CatmullRom).SetEase(ease).OnComplete(land);
        },
        carrier);
  }
}

// The page

float UIHeadFrameShop::PanelHeight(int cells) {
  // Two cells give 2 * 500 + 300 = 1300. One cell gives exactly the lower limit of 800 and three
  // the upper one of 1800; four would need 2300 and stay at 1800.
  return std::clamp(static_cast<float>(cells) * kCellHeight + kPanelPadding, kLowestPanel, kHighestPanel);
}

void UIHeadFrameShop::OnBeginOpen(bool /*pIsBack*/) { Refresh(); }

void UIHeadFrameShop::OnClosed() { ClearCells(); }

void UIHeadFrameShop::ClearCells() {
  for (const Node& cell : hotCells_) cell.DestroyImmediate();
  for (const Node& cell : obtainedCells_) cell.DestroyImmediate();
  hotCells_.clear();
  obtainedCells_.clear();
}

UIHeadFrameShopCell* UIHeadFrameShop::AddCell(const Node& cellTemplate, const TaskInfoCell& task, const Node& from,
                                              std::vector<Node>& cells) {
  const Node clone = cellTemplate.Clone(cellTemplate.Parent());
  clone.SetActive(true);
  clone.SetScale(1);
  clone.SetName("Frame_" + task.taskFrameId);
  // Listed before the component is looked up, so ClearCells also removes a clone that turns out to
  // have none.
  cells.push_back(clone);
  auto* cell = clone.GetInChildren<UIHeadFrameShopCell>();
  if (cell) cell->Init(task, from);
  return cell;
}

// Every opening, and every purchase, builds the cells anew: one for each owned frame, and one for each ended wheel
// whose frame is still locked, so that two wheels of one frame give two cells.
void UIHeadFrameShop::Refresh() {
  ClearCells();
  const auto& tasks = HeadFrameManager::Instance().HeadFrameArchiveCacheData.taskList;
  for (const TaskInfoCell& task : tasks) {
    if (task.taskState == FrameState::E_NotUnlocked) continue;
    AddCell(obtainedFrameTemplate, task, {}, obtainedCells_);
  }

  std::vector<WheelConfig> ended = WheelManager::Instance().GetOldWheelConfig();
  // The wheel that ended first comes first; wheels with equal end times keep the order of the
  // config.
  std::ranges::stable_sort(ended, [](const WheelConfig& a, const WheelConfig& b) { return EndTime(a) < EndTime(b); });
  for (const WheelConfig& row : ended) {
    const int frameId = CommonMethod::GetFrameIDByChipID(row.buyItemID);
    if (frameId == 0) continue;
    // Only chips complete a frame: the missing count of a frame of counter targets is no number of chips.
    const auto task = std::ranges::find_if(tasks, [frameId](const TaskInfoCell& t) {
      return t.taskState == FrameState::E_NotUnlocked && t.taskFrameId.toInt() == frameId;
    });
    if (task == tasks.end() || task->taskType != HeadFrameTaskType::E_CHIP) continue;
    UIHeadFrameShopCell* cell = AddCell(hotFrameTemplate, *task, frameGoldText, hotCells_);
    if (!cell) continue;
    // The cell keeps these callbacks, and the second runs only after the stars' flight, so they
    // hold a Ref and check it instead of trusting `this`.
    const Ref<UIHeadFrameShop> self(this);
    cell->OnBought(
        [self] {
          if (self) self->ShowBalance();
        },
        [self] {
          if (self) self->RefreshAfterReward();
        });
  }
  hotGroup.SetActive(!hotCells_.empty());
  ShowBalance();
  // Both groups share the panel, so its height counts their cells together: one owned and one for
  // sale give 1300.
  node()
      .Find("Panel/Panel")
      .SetSize({kPanelWidth, PanelHeight(static_cast<int>(obtainedCells_.size() + hotCells_.size()))});
}

void UIHeadFrameShop::RefreshAfterReward() {
  // The page goes in as a parameter, not a capture: a coroutine keeps its parameters in its frame,
  // while the captures would die with the temporary lambda. After the wait the Ref is checked
  // again, since the page may be gone.
  Run([](Ref<UIHeadFrameShop> self) -> Task {
    co_await CommonMethod::WaitForRewardPageClose();
    if (self) self->Refresh();
  }(Ref<UIHeadFrameShop>(this)));
}

void UIHeadFrameShop::ShowBalance() const {
  frameGoldText.SetText(QString::number(DataManager::Player().GetFrameGold()));
}

// In the order of the wheels' end times. The pointers hold until the next ClearCells, which runs
// at each Refresh and on closing.
std::vector<UIHeadFrameShopCell*> UIHeadFrameShop::HotCells() const {
  std::vector<UIHeadFrameShopCell*> cells;
  for (const Node& cell : hotCells_) {
    if (auto* found = cell.GetInChildren<UIHeadFrameShopCell>()) cells.push_back(found);
  }
  return cells;
}

// In the order of the task list, with the same limit on the pointers' life as in HotCells.
std::vector<UIHeadFrameShopCell*> UIHeadFrameShop::ObtainedCells() const {
  std::vector<UIHeadFrameShopCell*> cells;
  for (const Node& cell : obtainedCells_) {
    if (auto* found = cell.GetInChildren<UIHeadFrameShopCell>()) cells.push_back(found);
  }
  return cells;
}

}  // namespace zg
