/*
 * Declares a reward box that is shown for one param at a position on the track and reports its
 * claim through a callback set by its owner.
 */
#pragma once

#include <functional>
#include <optional>

#include "engine/scene/component.h"
#include "engine/widgets/widgets.h"
#include "game/events/wheel/wheel_pool_item.h"

namespace zg {

/// One box on the track.
class UIProgressRewardsBox : public Component {
  Q_OBJECT
  ZG_PART(Node, animator)  ///< Its bools "CanOpen" and "Opened".
  ZG_PART(Button, boxButton)

 public:
  using ClaimAction = std::function<void(UIProgressRewardsBox&)>;

  void Show(const UIProgressRewardsBoxParam& param, float position, int current);
  void Hide() const { node().SetActive(false); }
  void SetBoxState(int current);
  [[nodiscard]] bool CanClaim(int current) const;
  void SetClaimCallback(ClaimAction action) { mClaimAction = std::move(action); }
  Task Claim();
  [[nodiscard]] const std::optional<UIProgressRewardsBoxParam>& Param() const { return mParam; }
  [[nodiscard]] int Index() const { return mParam ? mParam->index : 0; }
  [[nodiscard]] int Condition() const { return mParam ? mParam->condition : 0; }
  [[nodiscard]] bool Claimed() const { return mParam && mParam->claimed; }
  [[nodiscard]] const Button& BoxButton() const { return boxButton; }

 private:
  // Empty until the box is given a param; Index and Condition then read 0 and Claimed reads false.
  // Since 0 is also the index of the first box, code that pays out tests Param() first.
  std::optional<UIProgressRewardsBoxParam> mParam;
  ClaimAction mClaimAction;
};

}  // namespace zg
