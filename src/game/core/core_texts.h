#pragma once

/// The ids of the texts that the shared layers and several features show, from content/core/LanguageConfig.tsv.
namespace zg::CoreText {

inline constexpr int kThemeUnlocked = 70045;  ///< A new theme has been unlocked.
inline constexpr int kOkay = 70067;           ///< The button that closes a notice.
inline constexpr int kOffline = 70070;        ///< The player is not online.
inline constexpr int kNotice = 70071;         ///< The title of a notice.

}  // namespace zg::CoreText
