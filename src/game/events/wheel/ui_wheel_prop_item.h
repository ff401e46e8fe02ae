/*
 * Holds the prize shown in one slot and tells whether a drawn prize is that one, so that the page
 * can find the slot where the wheel must stop.
 */
#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "game/events/wheel/wheel_pool_item.h"

namespace zg {

class UIProp;

/// One slot of the wheel.
class UIWheelPropItem : public Component {
  Q_OBJECT
  ZG_SETTING(int, index, 0)
  ZG_PART(Ref<UIProp>, prop)
  ZG_PART(Node, chipCompleteRoot)

 public:
  void SetData(const PropLocalData& prize);
  [[nodiscard]] bool IsMatch(const std::optional<WheelPoolItem>& prize) const;
  [[nodiscard]] int PropID() const { return mPropData.Id; }
  [[nodiscard]] int Index() const { return index; }
  [[nodiscard]] const PropLocalData& Data() const { return mPropData; }

 private:
  PropLocalData mPropData{0, 0};
};

}  // namespace zg
