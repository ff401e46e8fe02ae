#pragma once

#include <functional>
#include <optional>

#include "engine/scene/component.h"
#include "engine/widgets/widgets.h"
#include "game/data/player/item_type.h"
#include "game/data/player/prop_local_data.h"
#include "game/data/records/medal_owned.h"
#include "game/ui/reward/theme_info.h"

namespace zg {

/// How far the player has come towards an avatar piece that is made of chips.
struct ChipProgress {
  int collected = 0;
  int needed = 0;
};

/// The cell that shows one reward, wherever rewards are listed. `RewardCell` of the module `common` is its usual look;
/// another template gives whichever parts it has room for.
class UIProp : public Component {
  Q_OBJECT
  ZG_OPTIONAL_PART(Node, propIconRoot)
  ZG_OPTIONAL_PART(Node, timeLimitIcon)
  ZG_OPTIONAL_PART(Node, fragmentIcon)
  ZG_OPTIONAL_PART(Label, propName)
  ZG_OPTIONAL_PART(Node, propCountBg)
  ZG_OPTIONAL_PART(Label, propCount)
  ZG_SETTING(QString, propCountFormat, QString())  ///< {0} is the count, {1} the name or unit.
  ZG_OPTIONAL_PART(Label, countProgress)
  ZG_OPTIONAL_PART(Image, themeImage)
  ZG_OPTIONAL_PART(Label, themeName)
  ZG_OPTIONAL_PART(Image, headIcon)  ///< Also shows head frames.
  ZG_OPTIONAL_PART(Node, badgeIcon)  ///< Its child "HD_Badge_Icon" receives the medal.
  ZG_OPTIONAL_PART(Node, badgeGemstone)
  ZG_OPTIONAL_PART(Label, badgeGemstoneText)

 public:
  /// What a cell asks of the feature that owns the medals, which sets it in its `Init`. Without it a medal counts none
  /// and is logged, not drawn.
  struct MedalLook {
    std::function<std::optional<int>(int medalId)> held;  ///< How many the player holds; none when not one.
    std::function<void(const MedalOwned& badge, const Node& holder)> draw;  ///< Makes the medal in `holder`.
  };
  static void SetMedalLook(MedalLook look);
  /// How many chips of a piece (`ItemType::HeadFrame` or `HeadIcon`) the player has, by the piece's id; set by the
  /// feature that owns the pieces in its `Init`. Without it a chip shows 0 of 0.
  static void SetChipCounter(ItemType piece, std::function<ChipProgress(int pieceId)> progress);

  /// Any item: a prop, a medal, an avatar piece, a theme, or one that only lists show. `credited` says that the
  /// player's stock holds it already, so that a chip's progress and a medal's count are not counted twice.
  void ShowProp(const PropLocalData& prop, bool credited = false);
  void ShowTheme(const ThemeInfo& theme);
  void ShowBadge(const MedalOwned& badge);
  void Hide() const { node().SetActive(false); }

  [[nodiscard]] bool IsShow() const { return node().IsActive(); }
  [[nodiscard]] const Node& PropIconRoot() const { return propIconRoot; }

  // What the cell shows: at most one of these.
  [[nodiscard]] const std::optional<PropLocalData>& PropData() const { return propData_; }
  [[nodiscard]] const std::optional<ThemeInfo>& GetThemeInfo() const { return themeInfo_; }
  [[nodiscard]] const std::optional<MedalOwned>& BadgeInfo() const { return badgeInfo_; }

 private:
  /// Empties the cell and switches it on.
  void Reset();
  /// False for an ordinary item.
  bool SetSpecialItem(const PropLocalData& prop);
  void SetNormalProp(const PropLocalData& prop);
  void SetMedal(const PropLocalData& prop, int added);
  void SetThemeItem(int themeId);
  void SetHeadFrame(const PropLocalData& prop, int added);
  void SetHeadIcon(const PropLocalData& prop, int added);
  void SetAvatarPiece(const Sprite& picture, int count);
  void SetChipProgress(int collected, int needed);
  void SetIcon(int itemId);
  void SetCount(int count, const QString& name);
  void SetCountText(const QString& text);

  std::optional<PropLocalData> propData_;
  std::optional<ThemeInfo> themeInfo_;
  std::optional<MedalOwned> badgeInfo_;
};

}  // namespace zg
