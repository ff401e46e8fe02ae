#pragma once

/// The ids of the texts of the shared pages and widgets, from content/ui/LanguageConfig.tsv.
namespace zg::UiText {

inline constexpr int kHours = 70217;    ///< "{0} Std"
inline constexpr int kMinutes = 70218;  ///< "{0} Min"

}  // namespace zg::UiText
