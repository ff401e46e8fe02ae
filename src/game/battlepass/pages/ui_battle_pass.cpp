#include "game/battlepass/pages/ui_battle_pass.h"

#include "engine/anim/animator.h"
#include "engine/scene/register.h"
#include "engine/scene/scene.h"
#include "game/analytics/bq_analy_report.h"
#include "game/analytics/bq_get_reward_report_data.h"
#include "game/analytics/statistics_utils.h"
#include "game/battlepass/battle_pass_manager.h"
#include "game/battlepass/head_frame_manager.h"
#include "game/battlepass/head_icon_manager.h"
#include "game/battlepass/pages/ui_battle_pass_begin.h"
#include "game/battlepass/pages/ui_battle_pass_cell.h"
#include "game/battlepass/pages/ui_battle_pass_entry.h"
#include "game/core/common_method.h"
#include "game/core/local_language.h"
#include "game/core/log.h"
#include "game/core/timer.h"
#include "game/data/config_data.h"
#include "game/data/data_manager.h"
#include "game/data/player/player_data.h"
#include "game/data/player/prop_from.h"
#include "game/data/player/prop_local_data.h"
#include "game/home/themes/theme_manager.h"
#include "game/ui/page_manager.h"
#include "game/ui/reward/game_reward_param.h"
#include "game/ui/ui_name.h"
#include "game/ui/ui_texts.h"

namespace zg {
namespace {

constexpr int kSlots = 2;
constexpr auto kBannerFolder = "UI/Battle/";
constexpr auto kEntryTrigger = "play";
constexpr int kSecondsText = UiText::kMinutes;
constexpr int kTimedSpyglass = ConfigData::TIME_LIMIT_HINT_ID1;
constexpr auto kReportChecked = "BQBattlePassOnlyOne";
constexpr auto kReportDue = "BQBattlePassIsReport";

/// "id,count" items joined by "&"; items without both numbers are skipped.
std::vector<PropLocalData> ParseTier(const QString& tier) {
  std::vector<PropLocalData> items;
  for (const QString& item : tier.split('&')) {
    const QStringList parts = item.split(',');
    if (parts.size() >= 2) items.emplace_back(CommonMethod::TryParseInt(parts[0]), CommonMethod::TryParseInt(parts[1]));
  }
  return items;
}

Sprite Picture(int id) {
  if (CommonMethod::IsHeadFrame(id)) return CommonMethod::LoadHeadFrame(id);
  if (ThemeManager::Instance().IsThemeID(id)) return ThemeManager::Instance().GetThemeIconByID(id);
  if (CommonMethod::IsHeadIcon(id)) return CommonMethod::LoadHeadIcon(id);
  return CommonMethod::LoadPropIcon(id);
}

QString CountText(const PropLocalData& item) {
  return item.Id == kTimedSpyglass ? LocalLanguage::Item(kSecondsText, item.Count) : QString::number(item.Count);
}

void ShowSlots(const Node& row, const QString& track, const std::vector<PropLocalData>& items, bool unlocked,
               bool playAnimation) {
  for (int slot = 0; slot < kSlots; ++slot) {
    const Node holder = row.FindDescendant(QString("%1%2").arg(track).arg(slot + 1));
    const bool shown = slot < static_cast<int>(items.size());
    holder.SetActive(shown);
    if (!shown) continue;
    const PropLocalData& item = items[static_cast<std::size_t>(slot)];
    const Image image(holder.Find("Item"));
    image.SetSprite(Picture(item.Id));
    image.SetColor(unlocked ? UIBattlePassCell::UnLockColor : UIBattlePassCell::LockColor);
    Label(holder.Find("Count")).SetText(CountText(item));
    if (playAnimation) Animator(holder).SetTrigger(kEntryTrigger);
  }
}

void Reward(std::vector<PropLocalData> items, const std::vector<int>& themes) {
  GameRewardParam reward(std::move(items), themes, {}, PropFrom::BattlePass);
  reward.needAddProp = false;
  PageManager::Instance().OpenUI(UiName::UI_GAME_REWARD_S, reward);
}

}  // namespace

void ShowPassBanner(const Image& banner) {
  const QString name = BattlePassManager::Instance().BattlePassBgName();
  if (!banner || name.isEmpty()) return;
  if (!Scene::HasTemplate(kBannerFolder + name)) {
    Log::Error("Battle pass banner is missing: " + name);
    return;
  }
  if (const Sprite picture = Sprite::Load(kBannerFolder + name)) banner.SetSprite(picture);
}

ZG_REGISTER(UIBattlePass)

void UIBattlePass::OnAwake() {
  OnClick(cardButton, [] { PageManager::Instance().OpenUI(UiName::UI_BATTLE_BUY); });
  OnClick(infoButton, [] { PageManager::Instance().OpenUI(UiName::UI_BATTLE_INFO); });
  EventDispatcher::AddEventListener(EventKey::E_BattlePassRefresData, this, [this](bool toTop) {
    if (IsOpen()) SetData(toTop);
  });
}

void UIBattlePass::OnBeginOpen(bool /*isBack*/) {
  BattlePassManager& pass = BattlePassManager::Instance();
  countDown->Show(pass.EndTime(), [this] { Close(); });
  pointsText.SetText(QString::number(pass.GetCompleteLevelTotalCount()));
  ShowPassBanner(banner);
  SetData(true);
}

void UIBattlePass::OnClosed() { ClearCells(); }

void UIBattlePass::ClearCells() {
  for (const auto& cell : showCellList_) cell->row.DestroyImmediate();
  showCellList_.clear();
}

void UIBattlePass::SetData(bool needToTop) {
  ClearCells();
  BattlePassManager& pass = BattlePassManager::Instance();
  // A bought pass is not offered again; the card gives way to a mark that says so.
  const bool bought = pass.BuyState == BattlePassBuyState::E_Buyed;
  tipBubble.SetActive(!bought);
  cardButton.SetActive(!bought);
  boughtMark.SetActive(bought);
  const auto free = pass.FreeItemsList();
  const auto paid = pass.PayItemsList();
  const auto increments = pass.LevelCountToRewardList();
  // Tracks that do not match their thresholds leave the ladder empty, rather than half of it wrong.
  if (!free || !paid || !increments || free->isEmpty() || free->size() != paid->size() ||
      free->size() != static_cast<qsizetype>(increments->size())) {
    progress.SetValue(0);
    return;
  }
  const auto flag = [](const std::vector<bool>& flags, std::size_t i) { return i < flags.size() && flags[i]; };
  int sum = 0;
  for (std::size_t i = 0; i < increments->size(); ++i) {
    sum += (*increments)[i];
    auto cell = std::make_unique<UIBattlePassCell>();
    cell->row = cellTemplate.Clone(cellTemplate.Parent());
    cell->row.SetActive(true);
    cell->row.SetScale(1);
    cell->row.SetAsFirstSibling();
    cell->row.SetName(QString("Tier%1").arg(i + 1));
    cell->Index = static_cast<int>(i);
    cell->ShowLvNum = sum;
    cell->IsUnlock = flag(pass.FreeItemIsUnlockStateList, i);
    cell->FreeHasClaim = flag(pass.FreeItemHasClaimStateList, i);
    cell->PayHasClaim = flag(pass.PayItemHasClaimStateList, i);
    cell->HasPay = pass.BuyState == BattlePassBuyState::E_Buyed;
    cell->freeItems = ParseTier((*free)[static_cast<qsizetype>(i)]);
    cell->payItems = ParseTier((*paid)[static_cast<qsizetype>(i)]);
    UIBattlePassCell& bound = *cell;
    Button(cell->row.FindDescendant("FreeClaim")).OnClick(cell->row, [this, &bound] { OnFreeClaim(bound); });
    Button(cell->row.FindDescendant("PayClaim")).OnClick(cell->row, [this, &bound] { OnPayClaim(bound); });
    ShowRow(*cell, pass.IsNeedPlayAnimation);
    // The first fill after joining a season brings the tiers in.
    if (pass.IsNeedPlayAnimation) Animator(cell->row).SetTrigger(kEntryTrigger);
    showCellList_.push_back(std::move(cell));
  }
  pass.IsNeedPlayAnimation = false;
  // Once the rows are laid out: the first tier is at the bottom.
  if (needToTop) TimerTrigger::Run(0, [this] { scrollView.SetNormalizedPosition(0); }, WhileOpen());
  progress.SetValue(sum > 0 ? std::min(1.0F, static_cast<float>(pass.GetCompleteLevelTotalCount()) / sum) : 0);
}

void UIBattlePass::ShowRow(const UIBattlePassCell& cell, bool playAnimation) const {
  const Node& row = cell.row;
  Label(row.FindDescendant("Level")).SetText(QString::number(cell.ShowLvNum));
  row.FindDescendant("Level").SetActive(!cell.IsUnlock);
  row.FindDescendant("FreeClaim").SetActive(cell.IsUnlock && !cell.FreeHasClaim);
  row.FindDescendant("PayClaim").SetActive(cell.IsUnlock && cell.HasPay && !cell.PayHasClaim);
  row.FindDescendant("FreeGet").SetActive(cell.FreeHasClaim);
  row.FindDescendant("PayGet").SetActive(cell.PayHasClaim);
  row.FindDescendant("PayLock").SetActive(!cell.HasPay);
  ShowSlots(row, "Free", cell.freeItems, cell.IsUnlock, playAnimation);
  ShowSlots(row, "Pay", cell.payItems, cell.IsUnlock && cell.HasPay, playAnimation);
}

void UIBattlePass::OnFreeClaim(UIBattlePassCell& cell) {
  BattlePassManager& pass = BattlePassManager::Instance();
  const auto index = static_cast<std::size_t>(cell.Index);
  if (index >= pass.FreeItemHasClaimStateList.size() || pass.FreeItemHasClaimStateList[index]) return;
  if (!cell.freeItems.empty()) {
    for (const PropLocalData& item : cell.freeItems) {
      DataManager::Player().AddProp(item.Id, item.Count, PropFrom::BattlePass, true, false);
    }
    Reward(cell.freeItems, {});
  }
  pass.FreeItemHasClaimStateList[index] = true;
  pass.SaveBattlePassArchiveCacheData();
  cell.FreeHasClaim = true;
  ShowRow(cell, false);
  StatisticsUtils::Instance().LogCustomEvent("battlepass_reward",
                                             {{"rewardValue", QString("free%1").arg(cell.Index + 1)}});
}

void UIBattlePass::OnPayClaim(UIBattlePassCell& cell) {
  BattlePassManager& pass = BattlePassManager::Instance();
  const auto index = static_cast<std::size_t>(cell.Index);
  if (index >= pass.PayItemHasClaimStateList.size() || pass.PayItemHasClaimStateList[index]) return;
  if (!cell.payItems.empty()) {
    std::vector<PropLocalData> shown;
    std::vector<int> themes;
    for (const PropLocalData& item : cell.payItems) {
      if (CommonMethod::IsHeadFrame(item.Id)) {
        HeadFrameManager::Instance().ChipTask(QString::number(item.Id), 1, PropFrom::BattlePass);
        HeadFrameManager::Instance().WearHeadFrame(item.Id);
        shown.push_back(item);
      } else if (ThemeManager::Instance().IsThemeID(item.Id)) {
        ThemeManager::Instance().UnlockTheme(item.Id, false);
        themes.push_back(item.Id);
        BQGetRewardReportData report(PropFrom::BattlePass);
        report.themeId = QString::number(item.Id);
        BQAnalyReport::PutGetreward_new(report);
      } else if (CommonMethod::IsHeadIcon(item.Id)) {
        HeadIconManager::Instance().GetHeadIconChip(item.Id, 1, PropFrom::BattlePass);
        HeadIconManager::Instance().WearHeadIcon(item.Id, PropFrom::BattlePass);
        shown.push_back(item);
      } else {
        DataManager::Player().AddProp(item.Id, item.Count, PropFrom::BattlePass, true, false);
        shown.push_back(item);
      }
    }
    Reward(shown, themes);
  }
  pass.PayItemHasClaimStateList[index] = true;
  pass.SaveBattlePassArchiveCacheData();
  cell.PayHasClaim = true;
  ShowRow(cell, false);
  StatisticsUtils::Instance().LogCustomEvent("battlepass_reward",
                                             {{"rewardValue", QString("golden%1").arg(cell.Index + 1)}});
}

ZG_REGISTER(UIBattlePassBegin)

void UIBattlePassBegin::OnAwake() {
  OnClick(playButton, [this] {
    Close();
    PageManager::Instance().OpenUI(UiName::UI_BATTLE);
  });
}

void UIBattlePassBegin::OnBeginOpen(bool /*isBack*/) {
  countDown->Show(BattlePassManager::Instance().EndTime(), [this] { Close(); });
  ShowPassBanner(banner);
  StatisticsUtils::Instance().LogCustomEvent("battlepass_show");
}

ZG_REGISTER(UIBattlePassEntry)

void UIBattlePassEntry::Refresh(std::function<void()> onCountDownOver) {
  BattlePassManager& pass = BattlePassManager::Instance();
  const Node entry = node();
  entry.SetActive(pass.IsShowIcon());
  if (!pass.IsShowIcon()) return;
  countDown->Show(pass.EndTime(), std::move(onCountDownOver));
  redPoint.SetActive(pass.HasRedPoint());
}

void UIBattlePassEntry::HomeCheck(const Node& entry) {
  BattlePassManager& pass = BattlePassManager::Instance();
  if (!pass.IsInitSucess()) return entry.SetActive(false);
  if (pass.IsShowBeginPage()) PageManager::Instance().AddOpenTask(UiName::UI_BATTLE_BEGIN);
  pass.Check();
  if (auto* self = entry.Get<UIBattlePassEntry>()) self->Refresh([entry] { HomeCheck(entry); });
  ReportPurchaseOnce();
}

// The first home check that knows whether the pass is bought decides, once per installation, whether a purchase is
// reported; the mark outlives a report that the game did not get to send.
void UIBattlePassEntry::ReportPurchaseOnce() {
  DataManager& store = DataManager::Instance();
  const BattlePassBuyState state = BattlePassManager::Instance().BuyState;
  if (!store.GetBool(kReportChecked) && state != BattlePassBuyState::E_UnKnown) {
    if (state == BattlePassBuyState::E_Buyed) store.SetBool(kReportDue, true);
    store.SetBool(kReportChecked, true);
  }
  if (!store.GetBool(kReportDue)) return;
  BQAnalyReport::PutBattlePassBuy("E_Buyed", BattlePassManager::Instance().GetProductId().value_or(QString()));
  store.SetBool(kReportDue, false);
}

}  // namespace zg
