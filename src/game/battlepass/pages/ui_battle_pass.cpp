/*
 * Shows the battle pass: the ladder of reward tiers with its claims, the start page, and the entry
 * on the home screen. The ladder is rebuilt from BattlePassManager's lists at each opening or
 * refresh, with one heap-held cell per tier whose address the row's buttons keep. A claim hands
 * out the items first, then marks the tier in the manager, saves, and updates the row in place.
 * The reward page only displays what was already given. The home entry runs the pass's check,
 * repeats itself when the countdown ends, and sends the purchase report.
 */
#include "game/battlepass/pages/ui_battle_pass.h"

#include <array>
#include <optional>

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
#include "game/core/resources/resources_manager.h"
#include "game/core/timer.h"
#include "game/core/widget_utility.h"
#include "game/data/config/theme_tables.h"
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
constexpr int kCoins = ConfigData::GOLD_ID;
constexpr auto kBannerFolder = "UI/Battle/";
constexpr auto kPropFolder = "UI/Prop/";
constexpr auto kEntryTrigger = "play";
constexpr int kSecondsText = UiText::kMinutes;
constexpr int kTimedSpyglass = ConfigData::TIME_LIMIT_HINT_ID1;
// The first key marks the decision as made, the second that a report still has to go out;
// ReportPurchaseOnce uses the two together.
constexpr auto kReportChecked = "BQBattlePassOnlyOne";
constexpr auto kReportDue = "BQBattlePassIsReport";

/// "id,count" items joined by "&"; items without both numbers are skipped.
void ParseTier(const QString& tier, QStringList& ids, std::vector<int>& counts) {
  // "101,5&102,1" gives the ids 101 and 102 with the counts 5 and 1. Both lists grow together, so
  // the same index fits either.
  for (const QString& item : tier.split('&')) {
    const QStringList parts = item.split(',');
    if (parts.size() < 2) continue;
    ids << QString::number(CommonMethod::TryParseInt(parts[0]));
    counts.push_back(CommonMethod::TryParseInt(parts[1]));
  }
}

// False for a tier without readable items. Equal sizes matter because the claims read the counts
// by the position of the ids.
bool HasItems(const QStringList& ids, const std::vector<int>& counts) {
  return !ids.isEmpty() && !counts.empty() && ids.size() == static_cast<qsizetype>(counts.size());
}

QString CountText(int id, int count) {
  // The timed item's count goes through a language text; other counts are shown as bare numbers.
  return id == kTimedSpyglass ? LocalLanguage::Item(kSecondsText, count) : QString::number(count);
}

Color Tint(bool unlocked) { return unlocked ? UIBattlePassCell::UnLockColor : UIBattlePassCell::LockColor; }

void Reward(std::vector<PropLocalData> items, const std::vector<int>& themes) {
  GameRewardParam reward(std::move(items), themes, {}, PropFrom::BattlePass);
  // The items have been handed out by the time this page opens; letting it add them as well would
  // give them twice.
  reward.needAddProp = false;
  PageManager::Instance().OpenUI(UiName::UI_GAME_REWARD_S, reward);
}

// Gives the items and returns the same ones for the reward page. The lists must be of equal
// length, which the caller checks with HasItems.
std::vector<PropLocalData> Credit(const QStringList& ids, const std::vector<int>& counts) {
  std::vector<PropLocalData> items;
  for (qsizetype i = 0; i < ids.size(); ++i) {
    const int id = ids[i].toInt();
    const int count = counts[static_cast<std::size_t>(i)];
    DataManager::Player().AddProp(id, count, PropFrom::BattlePass, true, false);
    items.emplace_back(id, count);
  }
  return items;
}

/// The free track's two slots: the coins' picture or an item's, its count and the claimed mark.
void ShowFreeSlots(const UIBattlePassCell& cell) {
  std::array<Node, kSlots> slots;
  for (std::size_t i = 0; i < slots.size(); ++i) {
    const Node& slot = slots[i] = cell.row.FindDescendant(QString("Free%1").arg(i + 1));
    Image(slot.Find("Gold")).SetColor(Tint(cell.IsUnlock));
    Image(slot.Find("Item")).SetColor(Tint(cell.IsUnlock));
    slot.Find("Get").SetActive(cell.FreeHasClaim);
    // Both slots start hidden and only those with an item are shown again, so a tier with one item
    // leaves no empty slot behind.
    slot.SetActive(false);
  }
  // At most two items have a place on the row, though Credit hands out whatever the tier lists.
  for (qsizetype i = 0; i < std::min<qsizetype>(cell.FreeItemIdList.size(), kSlots); ++i) {
    const Node& slot = slots[static_cast<std::size_t>(i)];
    const int id = cell.FreeItemIdList[i].toInt();
    const Sprite picture = CommonMethod::LoadPropIcon(id);
    Image(slot.Find("Gold")).SetSprite(picture);
    Image(slot.Find("Item")).SetSprite(picture);
    // A slot holds two pictures, one laid out for coins and one for other items, and exactly one
    // of them is on.
    slot.Find("Gold").SetActive(id == kCoins);
    slot.Find("Item").SetActive(id != kCoins);
    slot.SetActive(true);
    Label(slot.Find("Count")).SetText(CountText(id, cell.FreeItemNumList[static_cast<std::size_t>(i)]));
  }
}

/// One copy of a style template for a paid item, chosen by the item's kind in the order frame, theme, icon, prop.
void ShowPaidItem(const UIBattlePassCell& cell, int id, int count, bool playAnimation) {
  ThemeManager& themes = ThemeManager::Instance();
  const Color tint = Tint(cell.IsUnlock);
  Node copy;
  std::optional<Sprite> picture;  // none: the style's own
  QString text = QString::number(count);
  // The kinds are tested in the same order as in OnPayClaim, so that what is shown matches what a
  // claim gives.
  if (CommonMethod::IsHeadFrame(id)) {
    copy = cell.row.FindDescendant("IconStyle").Clone(cell.payList);
    picture = CommonMethod::LoadHeadFrame(id);
  } else if (themes.IsThemeID(id)) {
    copy = cell.row.FindDescendant("ThemeStyle").Clone(cell.payList);
    picture = themes.GetThemeIconByID(id);
    const ThemeConfig* row = themes.GetThemeConfigByID(id);
    const Label name(copy.Find("Panel/Image/Text"));
    if (row && name) name.SetText(LocalLanguage::Item(row->ThemeName));
  } else if (CommonMethod::IsHeadIcon(id)) {
    copy = cell.row.FindDescendant("IconStyle").Clone(cell.payList);
    picture = CommonMethod::LoadHeadIcon(id);
  } else {
    copy = cell.row.FindDescendant("PropStyle").Clone(cell.payList);
    text = CountText(id, count);
    // An ordinary item brings its own prefab, put under the style's picture, which is why no
    // sprite is chosen on this path.
    if (const Node prop = ResourcesManager::Instantiate(kPropFolder + QString::number(id), copy.Find("Panel/Image"))) {
      prop.SetScale(UIBattlePass::kPropScale);
      // Only a prefab whose root has a source value is tinted.
      if (prop.Value("source").isValid()) Image(prop).SetColor(tint);
    }
  }
  const Image image(copy.Find("Panel/Image"));
  image.SetColor(tint);
  if (picture) image.SetSprite(*picture);
  Label(copy.Find("Panel/TGL/text")).SetText(text);
  copy.Find("Panel/TGL/Get").SetActive(cell.PayHasClaim);
  // The lock stands for the pass not being bought, while the tint stands for the tier not being
  // reached; an item can show both.
  copy.Find("Panel/TGL/Lock").SetActive(!cell.HasPay);
  copy.SetActive(true);
  if (playAnimation) Animator(copy).SetTrigger(kEntryTrigger);
}

}  // namespace

// Puts the season's picture on a banner, for the ladder and the start page alike. Without a name
// the banner quietly keeps its picture; a name with no matching template is logged.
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
    // A closed page ignores the event, since opening it fills the ladder anyway.
    if (IsOpen()) SetData(toTop);
  });
}

void UIBattlePass::OnBeginOpen(bool /*isBack*/) {
  BattlePassManager& pass = BattlePassManager::Instance();
  // The page closes itself when the season's time runs out while it is open.
  countDown->Show(pass.EndTime(), [this] { Close(); });
  pointsText.SetText(QString::number(pass.GetCompleteLevelTotalCount()));
  ShowPassBanner(banner);
  SetData(true);
}

void UIBattlePass::OnClosed() { ClearCells(); }

// The rows go before the cells, because the buttons on a row hold a reference to its cell.
void UIBattlePass::ClearCells() {
  for (const auto& cell : showCellList_) cell->row.DestroyImmediate();
  showCellList_.clear();
}

// Clears the old ladder before anything is checked, so a failed check leaves no outdated tiers to
// claim.
void UIBattlePass::SetData(bool needToTop) {
  ClearCells();
  BattlePassManager& pass = BattlePassManager::Instance();
  // Also shown while the purchase state is still unknown.
  tipBubble.SetActive(pass.BuyState != BattlePassBuyState::E_Buyed);
  const auto free = pass.FreeItemsList();
  const auto paid = pass.PayItemsList();
  const auto increments = pass.LevelCountToRewardList();
  // Tracks that do not match their thresholds leave the ladder empty, rather than half of it wrong.
  if (!free || !paid || !increments || free->isEmpty() || free->size() != paid->size() ||
      free->size() != static_cast<qsizetype>(increments->size())) {
    return;
  }
  // Once the rows are laid out: the first tier is at the bottom.
  if (needToTop) TimerTrigger::Run(0, [this] { scrollView.SetNormalizedPosition(0); }, WhileOpen());
  // A state list shorter than the ladder reads as false, so such a tier shows as locked or not yet
  // claimed instead of being read out of bounds.
  const auto flag = [](const std::vector<bool>& flags, std::size_t i) { return i < flags.size() && flags[i]; };
  int sum = 0;
  for (std::size_t i = 0; i < increments->size(); ++i) {
    // The manager gives the steps between tiers, while a row shows the running total: steps of 5,
    // 10 and 10 become 5, 15 and 25.
    sum += (*increments)[i];
    // Held by pointer so that the address bound to the buttons in ShowRow stays valid when the
    // list grows and the cell is moved into it.
    auto cell = std::make_unique<UIBattlePassCell>();
    ParseTier((*free)[static_cast<qsizetype>(i)], cell->FreeItemIdList, cell->FreeItemNumList);
    ParseTier((*paid)[static_cast<qsizetype>(i)], cell->PayItemIdList, cell->PayItemNumList);
    cell->row = cellTemplate.Clone(cellTemplate.Parent());
    cell->row.SetActive(true);
    cell->row.SetScale(1);
    // Each new row goes ahead of the earlier ones, which puts the last tier at the top.
    cell->row.SetAsFirstSibling();
    cell->row.SetName(QString("Tier%1").arg(i + 1));
    cell->freeClaimHolder = cell->row.FindDescendant("FreeClaim");
    cell->payClaimHolder = cell->row.FindDescendant("PayClaim");
    cell->payList = cell->row.FindDescendant("PayList");
    // One unlock list serves both tracks; only the claimed marks are kept apart.
    cell->IsUnlock = flag(pass.FreeItemIsUnlockStateList, i);
    cell->FreeHasClaim = flag(pass.FreeItemHasClaimStateList, i);
    cell->PayHasClaim = flag(pass.PayItemHasClaimStateList, i);
    cell->HasPay = pass.BuyState == BattlePassBuyState::E_Buyed;
    cell->ShowLvNum = sum;
    cell->Index = static_cast<int>(i);
    cell->freeClaimClickCallback = [this](UIBattlePassCell& tier) { OnFreeClaim(tier); };
    cell->payClaimClickCallback = [this](UIBattlePassCell& tier) { OnPayClaim(tier); };
    ShowRow(*cell, pass.IsNeedPlayAnimation);
    showCellList_.push_back(std::move(cell));
  }
  // Cleared after the last row, as each row reads it. A ladder that failed the check above keeps
  // it for the next fill.
  pass.IsNeedPlayAnimation = false;
  FitScrollView();
  ShowProgress(*increments);
}

// Height = the page's height - the view's anchored position (from the page's bottom) + the banner's (from the top)
// - half the banner's height: the view reaches from where it stands up to the banner's lower edge.
void UIBattlePass::FitScrollView() const {
  // The positions read below are only current once the layout has been redone for the new rows.
  scrollView.Parent().RebuildLayout();
  const float page = PageManager::Instance().GetUIHeight();
  const float viewAnchored = scrollView.LocalPosition().y + page / 2;
  const float bannerAnchored = bannerRect.LocalPosition().y - page / 2;
  // With a page of 2000, the view at -600, and a 300 high banner at 800, the anchored positions
  // are 400 and -200, and the height is 2000 - 400 - 200 - 150 = 1250.
  scrollView.SetHeight(page - viewAnchored + bannerAnchored - bannerRect.Size().y / 2);
}

void UIBattlePass::ShowProgress(const std::vector<int>& increments) const {
  // Must run after the rows are made, because each of them also moved itself to the front of the
  // order.
  progressBar.SetAsFirstSibling();
  int total = 0;
  for (const int increment : increments) total += increment;
  const float full = cellTemplate.Size().y * static_cast<float>(increments.size()) - kBarInset;
  const int points = BattlePassManager::Instance().GetCompleteLevelTotalCount();
  float filled = 0;
  // Points beyond the last tier would push the bar past the ladder, so it stops at full length.
  if (points > total) {
    filled = full;
  } else if (total != 0) {
    // The fill follows points out of the total: 10 points of 25 fill 40 percent of the bar. A
    // total of zero skips the division and leaves the bar empty if there are no points.
    filled = full / static_cast<float>(total) * static_cast<float>(points);
  }
  progressFront.SetWidth(filled);
  progressBack.SetWidth(full);
  progressBack.SetHeight(progressFront.Size().y);
  progressFront.SetHeight(progressFront.Size().y);
  // The bar's filled length doubles as the marker's height, which keeps the marker at the end of
  // the fill.
  levelMarker.SetLocalPosition({levelMarker.LocalPosition().x, filled});
}

// Fills one fresh row from its cell. The cell has to outlive the row, since both button handlers
// keep a reference to it.
void UIBattlePass::ShowRow(UIBattlePassCell& cell, bool playAnimation) {
  const Node& row = cell.row;
  const Node level = row.FindDescendant("Level");
  Label(level).SetText(QString::number(cell.ShowLvNum));
  // The threshold is shown only until the tier is reached.
  level.SetActive(!cell.IsUnlock);
  cell.freeClaimHolder.SetActive(cell.IsUnlock && !cell.FreeHasClaim);
  // The paid claim needs the tier reached, the pass bought and the reward not yet taken; the free
  // one does without the purchase.
  cell.payClaimHolder.SetActive(cell.IsUnlock && cell.HasPay && !cell.PayHasClaim);
  ShowFreeSlots(cell);
  // Removes whatever the template had in this list, so it holds only the copies added below.
  WidgetUtility::ClearChild(cell.payList);
  for (qsizetype i = 0; i < std::min<qsizetype>(cell.PayItemIdList.size(), std::ssize(cell.PayItemNumList)); ++i) {
    ShowPaidItem(cell, cell.PayItemIdList[i].toInt(), cell.PayItemNumList[static_cast<std::size_t>(i)], playAnimation);
  }
  // The first fill after joining a season brings the tiers in.
  if (playAnimation) Animator(row).SetTrigger(kEntryTrigger);
  // Each fill makes its rows anew, so no earlier binding is left on these buttons.
  const Button freeClaim(cell.freeClaimHolder.Find("Button"));
  const Button payClaim(cell.payClaimHolder.Find("Button"));
  freeClaim.OnClick(row, [&cell] { cell.freeClaimClickCallback(cell); });
  payClaim.OnClick(row, [&cell] { cell.payClaimClickCallback(cell); });
}

void UIBattlePass::OnFreeClaim(UIBattlePassCell& cell) {
  BattlePassManager& pass = BattlePassManager::Instance();
  const auto index = static_cast<std::size_t>(cell.Index);
  // Asks the manager's list rather than the cell, which is only a copy made when the ladder was
  // filled. A second call for a claimed tier ends here, and so does an index beyond the list.
  if (index >= pass.FreeItemHasClaimStateList.size() || pass.FreeItemHasClaimStateList[index]) return;
  // A tier without readable items opens no reward page but is still marked as claimed below.
  if (HasItems(cell.FreeItemIdList, cell.FreeItemNumList)) {
    Reward(Credit(cell.FreeItemIdList, cell.FreeItemNumList), {});
  }
  pass.FreeItemHasClaimStateList[index] = true;
  pass.SaveBattlePassArchiveCacheData();
  // The row is changed in place to match the saved state, so a claim needs no rebuild and the
  // scroll position stays.
  cell.FreeHasClaim = true;
  cell.freeClaimHolder.SetActive(false);
  for (int slot = 1; slot <= kSlots; ++slot) {
    // Marks both slots; on a slot hidden for lack of an item the mark is not seen.
    cell.row.FindDescendant(QString("Free%1").arg(slot)).Find("Get").SetActive(true);
  }
  StatisticsUtils::Instance().LogCustomEvent("battlepass_reward",
                                             {{"rewardValue", QString("free%1").arg(cell.Index + 1)}});
}

void UIBattlePass::OnPayClaim(UIBattlePassCell& cell) {
  BattlePassManager& pass = BattlePassManager::Instance();
  const auto index = static_cast<std::size_t>(cell.Index);
  if (index >= pass.PayItemHasClaimStateList.size() || pass.PayItemHasClaimStateList[index]) return;
  if (HasItems(cell.PayItemIdList, cell.PayItemNumList)) {
    std::vector<PropLocalData> shown;
    std::vector<int> themes;
    for (qsizetype i = 0; i < cell.PayItemIdList.size(); ++i) {
      const int id = cell.PayItemIdList[i].toInt();
      const int count = cell.PayItemNumList[static_cast<std::size_t>(i)];
      if (CommonMethod::IsHeadFrame(id)) {
        // Has to come before WearHeadFrame, which accepts only a frame that is ready. This one
        // chip makes the frame ready if it completes the need. The tier's count is used just for
        // the reward page.
        HeadFrameManager::Instance().ChipTask(QString::number(id), 1, PropFrom::BattlePass);
        HeadFrameManager::Instance().WearHeadFrame(id);
        shown.emplace_back(id, count);
      } else if (ThemeManager::Instance().IsThemeID(id)) {
        ThemeManager::Instance().UnlockTheme(id, false);
        // Themes go to the reward page in a list of their own, not among the items.
        themes.push_back(id);
        // Reported here, whereas ChipTask and GetHeadIconChip send the reports for frames and
        // icons themselves.
        BQGetRewardReportData report(PropFrom::BattlePass);
        report.themeId = QString::number(id);
        BQAnalyReport::PutGetreward_new(report);
      } else if (CommonMethod::IsHeadIcon(id)) {
        // The chip comes first, because GetHeadIconChip only adds to a locked icon and wearing
        // takes it out of that state.
        HeadIconManager::Instance().GetHeadIconChip(id, 1, PropFrom::BattlePass);
        HeadIconManager::Instance().WearHeadIcon(id, PropFrom::BattlePass);
        shown.emplace_back(id, count);
      } else {
        DataManager::Player().AddProp(id, count, PropFrom::BattlePass, true, false);
        shown.emplace_back(id, count);
      }
    }
    Reward(shown, themes);
  }
  pass.PayItemHasClaimStateList[index] = true;
  pass.SaveBattlePassArchiveCacheData();
  cell.PayHasClaim = true;
  cell.payClaimHolder.SetActive(false);
  // The copies in the paid list are made per item, so the mark is set on each child rather than on
  // fixed slots.
  for (const Node& copy : cell.payList.Children()) copy.Find("Panel/TGL/Get").SetActive(true);
  StatisticsUtils::Instance().LogCustomEvent("battlepass_reward",
                                             {{"rewardValue", QString("golden%1").arg(cell.Index + 1)}});
}

ZG_REGISTER(UIBattlePassBegin)

void UIBattlePassBegin::OnAwake() {
  OnClick(playButton, [] { PageManager::Instance().OpenUI(UiName::UI_BATTLE); });
}

void UIBattlePassBegin::OnBeginOpen(bool /*isBack*/) {
  // The start page shares the season's end with the ladder and also closes itself when that time
  // comes.
  countDown->Show(BattlePassManager::Instance().EndTime(), [this] { Close(); });
  ShowPassBanner(banner);
  StatisticsUtils::Instance().LogCustomEvent("battlepass_show");
}

ZG_REGISTER(UIBattlePassEntry)

void UIBattlePassEntry::Refresh(std::function<void()> onCountDownOver) {
  BattlePassManager& pass = BattlePassManager::Instance();
  const Node entry = node();
  entry.SetActive(pass.IsShowIcon());
  // A hidden entry starts no countdown, so the callback passed in is not used then.
  if (!pass.IsShowIcon()) return;
  countDown->Show(pass.EndTime(), std::move(onCountDownOver));
  redPoint.SetActive(pass.HasRedPoint());
}

// Decides whether the home screen shows the entry, and queues the start page when the manager asks
// for it.
void UIBattlePassEntry::HomeCheck(const Node& entry) {
  BattlePassManager& pass = BattlePassManager::Instance();
  // Until the manager is ready the entry stays hidden, and neither its check nor the purchase
  // report runs.
  if (!pass.IsInitSucess()) return entry.SetActive(false);
  if (pass.IsShowBeginPage()) PageManager::Instance().AddOpenTask(UiName::UI_BATTLE_BEGIN);
  pass.Check();
  // When the countdown ends the whole check runs again, so the entry can disappear or show the
  // next state without the home screen being reopened.
  if (auto* self = entry.Get<UIBattlePassEntry>()) self->Refresh([entry] { HomeCheck(entry); });
  ReportPurchaseOnce();
}

// The first home check that knows whether the pass is bought decides, once per installation, whether a purchase is
// reported; the mark outlives a report that the game did not get to send.
void UIBattlePassEntry::ReportPurchaseOnce() {
  DataManager& store = DataManager::Instance();
  const BattlePassBuyState state = BattlePassManager::Instance().BuyState;
  // An unknown state leaves the decision open for a later home check. Once the state is known the
  // mark is set even if the pass was not bought, so this test does not pass again.
  if (!store.GetBool(kReportChecked) && state != BattlePassBuyState::E_UnKnown) {
    if (state == BattlePassBuyState::E_Buyed) store.SetBool(kReportDue, true);
    store.SetBool(kReportChecked, true);
  }
  // Kept apart from the decision above, so a report still due from an earlier run goes out now.
  if (!store.GetBool(kReportDue)) return;
  // A pass without a product id is reported with an empty text.
  BQAnalyReport::PutBattlePassBuy("E_Buyed", BattlePassManager::Instance().GetProductId().value_or(QString()));
  store.SetBool(kReportDue, false);
}

}  // namespace zg
