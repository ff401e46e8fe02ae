/*
 * Fills one reward cell with a prop, a theme or a badge. The three entry points call Reset before
 * they draw, because cells are reused and must not show parts of their last content. ShowProp then
 * chooses the display by special id and after that by item type, and passes medals and theme items
 * on to ShowBadge and ShowTheme. Medal drawing, medal counts and chip progress come from hooks in
 * ItemOwners, which have to be set before such cells are filled.
 */
#include "game/ui/reward/ui_prop.h"

#include <map>

#include "engine/scene/register.h"
#include "game/core/common_method.h"
#include "game/core/local_language.h"
#include "game/core/log.h"
#include "game/core/resources/resources_manager.h"
#include "game/core/singleton.h"
#include "game/data/config/theme_tables.h"
#include "game/data/data_manager.h"
#include "game/data/player/prop_ids.h"
#include "game/ui/ui_texts.h"

namespace zg {
namespace {

constexpr int kTextBadgePoints = 70194;
constexpr int kTextHours = UiText::kHours;
constexpr int kTextMinutes = UiText::kMinutes;
constexpr int kTextPieces = 70277;
constexpr int kTextFreeSpins = 70289;

// A time-limited prop has the id of its plain item plus this: 10012 takes its row from item 12.
constexpr int kTimeLimitIdOffset = 10000;

/// The hooks of the items' owners, which go with the managers at a reload.
struct ItemOwners : Singleton<ItemOwners> {
  UIProp::MedalLook medals;
  // Keyed by the whole piece, HeadFrame or HeadIcon, not by its chip type, as ChipsOf is asked
  // with those.
  std::map<ItemType, std::function<ChipProgress(int pieceId)>> chips;
};

ChipProgress ChipsOf(ItemType piece, int pieceId) {
  const auto& chips = ItemOwners::Instance().chips;
  const auto found = chips.find(piece);
  return found == chips.end() ? ChipProgress{} : found->second(pieceId);
}

// 90 gives one hour and 30 minutes, 120 only two hours, and 0 an empty text.
QString DurationText(int minutes) {
  QStringList parts;
  if (minutes >= 60) parts << LocalLanguage::Item(kTextHours, minutes / 60);
  if (minutes % 60 > 0) parts << LocalLanguage::Item(kTextMinutes, minutes % 60);
  return parts.join(' ');
}

}  // namespace

ZG_REGISTER(UIProp)

void UIProp::SetMedalLook(MedalLook look) { ItemOwners::Instance().medals = std::move(look); }

void UIProp::SetChipCounter(ItemType piece, std::function<ChipProgress(int pieceId)> progress) {
  ItemOwners::Instance().chips[piece] = std::move(progress);
}

void UIProp::ShowProp(const PropLocalData& prop, bool credited) {
  const PropLocalData shown = prop;              // It may be this cell's own, which the reset drops.
  const int added = credited ? 0 : shown.Count;  // what the stock will gain on top of what it holds
  Reset();
  propData_ = shown;
  if (SetSpecialItem(shown)) return;
  switch (CommonMethod::GetItemType(shown.Id)) {
    case ItemType::Medal:
      return SetMedal(shown, added);
    case ItemType::HeadFrame:
    case ItemType::HeadFrameChip:
      return SetHeadFrame(shown, added);
    case ItemType::HeadIcon:
    case ItemType::HeadIconChip:
      return SetHeadIcon(shown, added);
    case ItemType::Theme:
      return SetThemeItem(shown.Id);
    default:
      return SetNormalProp(shown);
  }
}

void UIProp::ShowTheme(const ThemeInfo& theme) {
  Reset();
  themeInfo_ = theme;
  themeImage.SetActive(true);
  themeImage.SetSprite(theme.themeIcon);
  themeName.SetText(theme.themeName);
}

void UIProp::ShowBadge(const MedalOwned& badge) {
  Reset();
  badgeInfo_ = badge;
  badgeIcon.SetActive(true);
  if (const Node holder = badgeIcon.Find("HD_Badge_Icon")) {
    // Reset hides the badge but leaves the drawn medal in its holder, so a reused cell has to
    // clear it here.
    holder.DestroyChildren();
    if (const auto& draw = ItemOwners::Instance().medals.draw) {
      draw(badge, holder);
    } else {
      Log::Error(Format("No one draws medals: medal {0} is not shown", badge.Id));
    }
  }
  if (badge.Count > 1) {
    badgeGemstone.SetActive(true);
    badgeGemstoneText.SetText(ToText(badge.Count));
  }
}

void UIProp::Reset() {
  propIconRoot.DestroyChildren();
  for (const Node& part : std::initializer_list<Node>{timeLimitIcon, fragmentIcon, propCountBg, themeImage, headIcon,
                                                      badgeIcon, badgeGemstone}) {
    part.SetActive(false);
  }
  for (const Label& label : {propName, propCount, countProgress, themeName, badgeGemstoneText}) label.SetText({});
  propData_.reset();
  themeInfo_.reset();
  badgeInfo_.reset();
  // RewardList hides the cells it does not need, so a reused one has to be switched on again.
  node().SetActive(true);
}

// Returns true when the id was one of these, and the cell is then finished. kRemoveAdsId shows an
// icon without a count, and kVictoryPointsId a count without a name.
bool UIProp::SetSpecialItem(const PropLocalData& prop) {
  switch (prop.Id) {
    case kRemoveAdsId:
      break;
    case kFreeSpinId:
      SetCount(prop.Count, LocalLanguage::Item(kTextFreeSpins));
      break;
    case kLevelsGainedId:
      SetCount(prop.Count, "Lv");
      break;
    case kBadgePointsId:
      SetCount(prop.Count, LocalLanguage::Item(kTextBadgePoints));
      break;
    case kVictoryPointsId:
      SetCount(prop.Count, {});
      break;
    default:
      return false;
  }
  SetIcon(prop.Id);
  return true;
}

void UIProp::SetNormalProp(const PropLocalData& prop) {
  const bool timeLimited = CommonMethod::IsTimeLimitProp(prop.Id);
  // Only the row comes from the plain item; the icon keeps the full id, and Count is read as
  // minutes.
  const ItemConfig* item = DataManager::Instance().GetItemConfig(timeLimited ? prop.Id - kTimeLimitIdOffset : prop.Id);
  if (!item)
    return Log::Error(Format("DataManager.Instance.SelectById<PropConfig>() return null, PropID: {0}", prop.Id));

  const QString name = LocalLanguage::Item(item->NameId);
  SetIcon(prop.Id);
  timeLimitIcon.SetActive(timeLimited);
  propName.SetText(name);
  if (timeLimited) {
    SetCountText(DurationText(prop.Count));
  } else {
    SetCount(prop.Count, name);
  }
}

void UIProp::SetMedal(const PropLocalData& prop, int added) {
  const auto& held = ItemOwners::Instance().medals.held;
  const std::optional<int> owned = held ? held(prop.Id) : std::nullopt;
  MedalOwned badge;
  badge.Id = prop.Id;
  // With two held and one arriving the badge shows 3; if the stock includes it already, added is 0
  // and the held number stands. Without a held hook, or a value from it, the count is 0 and no
  // number appears.
  badge.Count = owned ? *owned + added : 0;
  badge.Extral = "-1";
  // This resets the cell again, which drops the propData_ set by ShowProp; only badgeInfo_
  // remains.
  ShowBadge(badge);
}

void UIProp::SetThemeItem(int themeId) {
  const auto theme = DataManager::Instance().SelectConfigById<ThemeConfig>(themeId);
  if (!theme) return Log::Error(Format("NO CONFIG: ThemeConfig,{0}", themeId));
  ShowTheme(ThemeInfo(*theme));
}

void UIProp::SetHeadFrame(const PropLocalData& prop, int added) {
  const bool isChip = CommonMethod::IsHeadFrameChip(prop.Id);
  const int frameId = isChip ? CommonMethod::GetFrameIDByChipID(prop.Id) : prop.Id;
  SetAvatarPiece(CommonMethod::LoadHeadFrame(frameId), prop.Count);
  if (!isChip) return;
  // A chip shows the picture of the whole frame, with the progress as it will be after the credit:
  // 3 collected, 2 arriving and 10 needed give (5/10).
  const ChipProgress chips = ChipsOf(ItemType::HeadFrame, frameId);
  SetChipProgress(chips.collected + added, chips.needed);
}

void UIProp::SetHeadIcon(const PropLocalData& prop, int added) {
  const bool isChip = CommonMethod::IsHeadIconChip(prop.Id);
  const int iconId = isChip ? CommonMethod::GetHeadIconIDByChipID(prop.Id) : prop.Id;
  SetAvatarPiece(CommonMethod::LoadHeadIcon(iconId), prop.Count);
  if (!isChip) return;
  const ChipProgress chips = ChipsOf(ItemType::HeadIcon, iconId);
  SetChipProgress(chips.collected + added, chips.needed);
}

void UIProp::SetAvatarPiece(const Sprite& picture, int count) {
  headIcon.SetActive(true);
  headIcon.SetSprite(picture);
  SetCount(count, LocalLanguage::Item(kTextPieces));
}

void UIProp::SetChipProgress(int collected, int needed) {
  fragmentIcon.SetActive(true);
  countProgress.SetText(Format("({0}/{1})", collected, needed));
}

// Old icons do not pile up, because Reset has destroyed the children of propIconRoot. A cell
// without that part shows no icon.
void UIProp::SetIcon(int itemId) {
  if (propIconRoot) ResourcesManager::Instantiate(Format("UI/Prop/{0}", itemId), propIconRoot);
}

void UIProp::SetCount(int count, const QString& name) {
  // The format gets the number as {0} and the name as {1}: "x{0}" turns 5 into "x5". Without a
  // format only the number shows.
  SetCountText(propCountFormat.isEmpty() ? ToText(count) : Format(propCountFormat, count, name));
}

void UIProp::SetCountText(const QString& text) {
  if (!propCount) return;
  propCount.SetText(text);
  propCountBg.SetActive(true);
}

}  // namespace zg
