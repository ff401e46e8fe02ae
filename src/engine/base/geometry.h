#pragma once

#include <QString>
#include <cmath>
#include <optional>

namespace zg {

/// A position, size or scale. In positions y points up.
struct Vec2 {
  float x = 0;
  float y = 0;

  bool operator==(const Vec2&) const = default;
  friend Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
  friend Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
  friend Vec2 operator-(Vec2 a) { return {-a.x, -a.y}; }
  friend Vec2 operator*(Vec2 a, float factor) { return {a.x * factor, a.y * factor}; }
  friend Vec2 operator/(Vec2 a, float divisor) { return {a.x / divisor, a.y / divisor}; }
  Vec2& operator+=(Vec2 other) { return *this = *this + other; }
  Vec2& operator-=(Vec2 other) { return *this = *this - other; }

  [[nodiscard]] float Length() const { return std::hypot(x, y); }
};

/// Channels from 0 to 1.
struct Color {
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;

  /// Reads "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" or a colour's name.
  static std::optional<Color> Parse(const QString& text);

  [[nodiscard]] Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  bool operator==(const Color&) const = default;
};

/// `t` is not clamped, so that eases can overshoot.
inline float Lerp(float from, float to, float t) { return std::lerp(from, to, t); }
inline Vec2 Lerp(Vec2 from, Vec2 to, float t) { return {Lerp(from.x, to.x, t), Lerp(from.y, to.y, t)}; }
inline Color Lerp(Color from, Color to, float t) {
  return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

/// A point of a quadratic Bézier curve.
inline Vec2 Bezier(Vec2 from, Vec2 control, Vec2 to, float t) {
  return Lerp(Lerp(from, control, t), Lerp(control, to, t), t);
}

}  // namespace zg
