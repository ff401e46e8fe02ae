#pragma once

namespace zg {

/// The mission button that sits in the top bar's medal slot, a component of the feature that owns the missions.
class TopBarMedal {
 public:
  TopBarMedal() = default;
  TopBarMedal(const TopBarMedal&) = delete;
  TopBarMedal& operator=(const TopBarMedal&) = delete;
  virtual ~TopBarMedal() = default;

  /// The top bar shows or hides its medal slot. Shown, the button looks for its mission anew.
  virtual void ShowInTopBar(bool shown) = 0;
  /// A level has been won: the mark of a stage that waits to be claimed goes until the next look.
  virtual void OnLevelWon() = 0;
};

}  // namespace zg
