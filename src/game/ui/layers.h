#pragma once

/// Orders for `Node::SetSortingOverride`. Pages have order 0; what a tutorial lifts out of a page stays below 500, and
/// the sheets of the platform's services lie above all of these.
namespace zg::layer {

inline constexpr int kFlight = 500;
inline constexpr int kToast = 900;
inline constexpr int kInputLock = 1000;
inline constexpr int kLaunchScreen = 1100;
/// The toasts of the launch screen's panels.
inline constexpr int kLaunchToast = 1101;

}  // namespace zg::layer
