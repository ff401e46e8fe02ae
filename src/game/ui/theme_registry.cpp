/*
 * Keeps registered elements in a map under ever-growing keys, so that walking the map redraws them
 * in order of registration.
 */
#include "game/ui/theme_registry.h"

#include "game/ui/i_theme.h"

namespace zg {

void ThemeRegistry::Show(ThemeConfig theme) {
  current_ = std::move(theme);
  // Walks a copy, because erasing an entry from the map under the loop would invalidate its
  // iterator.
  for (const auto& [key, element] : std::map(elements_)) {
    if (elements_.contains(key)) element->UpdateTheme(current_);  // A redraw may remove elements.
  }
}

void ThemeRegistry::Register(ITheme* element) {
  UnRegister(element);
  element->key_ = ++lastKey_;
  elements_.emplace(element->key_, element);
}

void ThemeRegistry::UnRegister(const ITheme* element) { elements_.erase(element->Key()); }

}  // namespace zg
