#pragma once

#include <QString>
#include <functional>

#include "engine/base/lifetime.h"
#include "engine/scene/node.h"
#include "engine/scene/sprite.h"

// Handles to the controls of the kit. Each is a Node, and is made from one:
//
//     const Label title = node().Require("Panel/Title");
//
// They work through the control's properties and signals, so a Label also serves for a button's or a badge's text.
// Listeners add up and end with their owner. An exception that escapes one is logged.

namespace zg {

/// Base of the handles below.
class Widget : public Node {
 public:
  Widget() = default;
  Widget(Node node) : Node(std::move(node)) {}  // NOLINT(*-explicit-*)
  explicit Widget(QObject* object) : Node(object) {}
};

class Label : public Widget {
 public:
  using Widget::Widget;

  [[nodiscard]] QString Text() const { return Value("text").toString(); }
  /// Shown letter for letter, so it is safe for names and other text from outside.
  void SetText(const QString& text) const;
  /// Understands <size=40>, <color=#RRGGBBAA>, <b>, <i> and <a href=target>; everything else is shown as it stands.
  void SetRichText(const QString& markup) const;
  void OnLink(Owner owner, std::function<void(const QString& target)> callback) const;

  [[nodiscard]] int FontSize() const { return Value("size").toInt(); }
  void SetFontSize(int pixels) const { Set("size", pixels); }
  /// The room that the text takes.
  [[nodiscard]] Vec2 TextSize() const;
};

/// A `Picture` or an `Icon`. Its colour is a tint.
class Image : public Widget {
 public:
  using Widget::Widget;

  [[nodiscard]] Sprite GetSprite() const { return Sprite::Load(Value("source").toString()); }
  void SetSprite(const Sprite& sprite) const { Set("source", sprite.Source()); }
  void SetNativeSize() const { SetSize(GetSprite().NativeSize()); }
  [[nodiscard]] float FillAmount() const { return Value("fillAmount").toFloat(); }
  void SetFillAmount(float amount) const { Set("fillAmount", amount); }
  void SetGrey(bool grey) const { Set("grey", grey); }
};

/// Any button of the kit, or a bare `TouchArea`.
class Button : public Widget {
 public:
  using Widget::Widget;

  void OnClick(Owner owner, std::function<void()> callback) const { On("clicked", owner, std::move(callback)); }
  /// For buttons that are bound anew, as in a recycled cell.
  void ClearClickListeners() const;

  /// A button that is not interactable still stops touches.
  [[nodiscard]] bool IsInteractable() const { return Value("interactable").toBool(); }
  void SetInteractable(bool interactable) const { Set("interactable", interactable); }
  void SetText(const QString& text) const { Set("text", text); }

  /// Sounds before the listeners of any button that is not `silent`.
  static Signal<>& AnyClick();
};

/// A `Toggle` or a `Tab`. Those that share a `group` switch one another off.
class Toggle : public Button {
 public:
  using Button::Button;

  [[nodiscard]] bool IsOn() const { return Value("isOn").toBool(); }
  void SetOn(bool on) const { Set("isOn", on); }
  /// For changes by the player and by code alike.
  void OnChanged(Owner owner, std::function<void(bool on)> callback) const;
};

/// A `Slider` or a `ProgressBar`, from 0 to 1.
class Slider : public Widget {
 public:
  using Widget::Widget;

  [[nodiscard]] float GetValue() const { return Value("value").toFloat(); }
  void SetValue(float value) const;
  void OnChanged(Owner owner, std::function<void(float value)> callback) const;
  /// The caption on a progress bar.
  void SetText(const QString& text) const { Set("text", text); }
};

class InputField : public Widget {
 public:
  using Widget::Widget;

  [[nodiscard]] QString Text() const { return Value("text").toString(); }
  void SetText(const QString& text) const { Set("text", text); }
  void SetCharacterLimit(int letters) const { Set("maximumLength", letters); }
  void SetEditing(bool editing) const { Set("editing", editing); }
  void OnChanged(Owner owner, std::function<void(const QString&)> callback) const;
  /// When the player presses Enter or leaves the field.
  void OnEndEdit(Owner owner, std::function<void(const QString&)> callback) const;
};

/// A `ScrollView`: the viewport, around the one item that it scrolls.
class ScrollView : public Widget {
 public:
  using Widget::Widget;

  [[nodiscard]] Node Content() const { return Node(Value("content").value<QObject*>()); }

  /// In design pixels from the top, or from the left.
  [[nodiscard]] float Offset() const;
  void SetOffset(float offset) const;
  /// 0 when the content fits.
  [[nodiscard]] float MaxOffset() const;

  /// 1 is the top and 0 the bottom; in a horizontal view 0 is the left.
  [[nodiscard]] float NormalizedPosition() const;
  void SetNormalizedPosition(float position) const;

  [[nodiscard]] bool IsHorizontal() const { return Value("horizontal").toBool(); }
  void SetScrollable(bool scrollable) const { Set("scrollable", scrollable); }
  [[nodiscard]] bool IsDragging() const { return Value("dragging").toBool(); }
  [[nodiscard]] bool IsMoving() const { return Value("moving").toBool(); }
  void StopMovement() const;

  void OnScrolled(Owner owner, std::function<void()> callback) const;
  void OnBeginDrag(Owner owner, std::function<void()> callback) const { On("dragStarted", owner, std::move(callback)); }
  void OnEndDrag(Owner owner, std::function<void()> callback) const { On("dragEnded", owner, std::move(callback)); }
};

/// An `Emitter`. Unless its `autoplay` is false it plays whenever it becomes active.
class Particles : public Widget {
 public:
  using Widget::Widget;

  void Play() const;
  /// Living particles finish their flight.
  void Stop() const;
  void Clear() const;
};

struct PointerEvent {
  int pointerId = 0;
  int touchCount = 1;
  Vec2 position;  ///< In world space.
  Node hit;       ///< The topmost touch area under the pointer, also a `passive` one, and also in mid-drag.
};

/// A `TouchArea`. The one that took the press gets the drags and the release, also when the press is taken from it.
class PointerArea : public Widget {
 public:
  using Widget::Widget;

  void OnPress(Owner owner, std::function<void(const PointerEvent&)> callback) const;
  void OnDrag(Owner owner, std::function<void(const PointerEvent&)> callback) const;
  void OnRelease(Owner owner, std::function<void(const PointerEvent&)> callback) const;
};

}  // namespace zg
