#pragma once

#include <map>

#include "game/core/singleton.h"
#include "game/data/config/theme_tables.h"

namespace zg {

class ITheme;

/// The theme on the screen, and everything that is drawn in its colours. The feature that owns the themes puts one on
/// the screen with `Show`; whatever a page draws in the theme's colours registers here and is redrawn with it.
class ThemeRegistry : public Singleton<ThemeRegistry> {
 public:
  /// The theme on the screen; an empty row until the owner of the themes has set one.
  [[nodiscard]] const ThemeConfig& Current() const { return current_; }
  /// Makes `theme` the one on the screen without redrawing anything, for the start.
  void SetCurrent(ThemeConfig theme) { current_ = std::move(theme); }
  /// Makes `theme` the one on the screen and redraws every registered element, in the order of registration.
  void Show(ThemeConfig theme);

  /// Does not draw the element.
  void Register(ITheme* element);
  void UnRegister(const ITheme* element);

 private:
  ThemeConfig current_;
  std::map<unsigned, ITheme*> elements_;
  // Kept across a restart of the game, so that no key is ever handed out twice.
  static inline unsigned lastKey_ = 0;
};

}  // namespace zg
