#pragma once

#include <functional>
#include <vector>

#include "engine/widgets/widgets.h"
#include "game/data/config/general_tables.h"
#include "game/data/map/map_cell_data.h"

namespace zg {

/// One prop button of the level page: the owned count, or the price when none is owned, and the use of the prop
/// from the wallet, free, or for coins.
class UiPropItem {
 public:
  UiPropItem(const Node& parent, int propId, std::function<bool()> action, int unlimitedUseLevel);
  UiPropItem(const UiPropItem&) = delete;
  UiPropItem& operator=(const UiPropItem&) = delete;
  ~UiPropItem();

  /// `isFreeProp`: a video or the unlock level pays for it; `isAdFlyIcon`: the advertising fly icon does.
  void UseProp(bool isFreeProp, bool isAdFlyIcon);
  void UpdatePropCount(int count);
  void RefreshCountObj() const;
  void SetActive(bool on) const;
  [[nodiscard]] bool IsActive() const { return gameObj.IsActive(); }
  /// The prop is free without limit at its unlock level.
  [[nodiscard]] bool GetUnlimitedUse() const;
  [[nodiscard]] int PropId() const { return propId_; }
  [[nodiscard]] int PropPrice() const { return cfg_.Price; }
  [[nodiscard]] const Node& RectTrans() const { return gameObj; }

  /// Whether a shuffle has changed the tiles.
  static bool MapIsDifferent(const std::vector<MapCellData>& before, const std::vector<MapCellData>& after);

 private:
  void ChangeCountObj() const;
  void LogUseItem(bool isCostCoin) const;

  Node gameObj;
  Button btn;
  Node countGameObj;
  Label countText;
  Node unlimitedUseIcon;
  Node coastGameObj;
  Label coastText;
  Particles particleSystem;
  int propId_ = 0;
  ItemConfig cfg_;
  int propCount_ = 0;
  std::function<bool()> usePropAction_;  ///< false when it found nothing to do
  int unlimitedUseOfLevel_ = 0;
  std::unique_ptr<Mortal> life_ = std::make_unique<Mortal>();
};

}  // namespace zg
