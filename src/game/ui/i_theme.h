#pragma once

namespace zg {

struct ThemeConfig;

/// Something that is drawn in the theme's colours. Once given to `ThemeRegistry::Register` it is redrawn on every
/// change of theme, until it is unregistered or destroyed.
class ITheme {
 public:
  ITheme() = default;
  ITheme(const ITheme&) = delete;
  ITheme& operator=(const ITheme&) = delete;
  virtual ~ITheme();

  virtual void UpdateTheme(const ThemeConfig& theme) = 0;
  /// The registry's key; 0 before the first registration.
  [[nodiscard]] unsigned Key() const { return key_; }

 private:
  friend class ThemeRegistry;
  unsigned key_ = 0;
};

}  // namespace zg
