/*
 * Turns calls on the handles into property writes, signal connections and calls on the Qt items
 * behind them. Handles keep no state of their own, so values are read from the item each time.
 * Where a property is not enough, As finds the concrete item and logs a defect if the node is of
 * another kind; on an empty handle these calls do nothing.
 */
#include "engine/widgets/widgets.h"

#include <private/qquickflickable_p.h>
#include <private/qquicktext_p.h>

#include "engine/base/engine_log.h"
#include "engine/quick/emitter.h"
#include "engine/quick/relay.h"
#include "engine/quick/touch_area.h"
#include "engine/widgets/rich_text.h"

namespace zg {
namespace {

/// The item behind a handle; null for none, and for an item of another kind, which is a defect.
template <class Item>
Item* As(const Node& node) {
  auto* item = qobject_cast<Item*>(node.Object());
  if (node && !item) EngineLog::Defect(node.Path() + " is no " + Item::staticMetaObject.className());
  return item;
}

}  // namespace

void Label::SetText(const QString& text) const {
  // A plain cast instead of As, since controls other than a QQuickText also take a text and are no
  // defect. The format comes first, so that the new text is not read as markup.
  if (auto* item = qobject_cast<QQuickText*>(Object())) item->setTextFormat(QQuickText::PlainText);
  Set("text", text);
}

void Label::SetRichText(const QString& markup) const {
  if (auto* item = As<QQuickText>(*this)) {
    item->setText({});  // The text before may be anything, and must not be read as markup.
    item->setTextFormat(QQuickText::RichText);
    item->setText(MarkupToHtml(markup, item->linkColor()));
  }
}

void Label::OnLink(Owner owner, std::function<void(const QString&)> callback) const {
  if (auto* item = As<QQuickText>(*this)) {
    // The connection lasts as long as the item, so the owner is checked at each click on a link.
    QObject::connect(item, &QQuickText::linkActivated, item, [=](const QString& target) {
      if (owner.IsAlive()) Guarded([&] { callback(target); });
    });
  }
}

Vec2 Label::TextSize() const { return {Value("contentWidth").toFloat(), Value("contentHeight").toFloat()}; }

void Button::ClearClickListeners() const {
  if (*this) Relay::DisconnectAll(*Object(), "clicked");
}

Signal<>& Button::AnyClick() {
  static Signal<> anyClick;
  return anyClick;
}

void Toggle::OnChanged(Owner owner, std::function<void(bool)> callback) const {
  // The signal brings no value, so the callback reads the state when it runs, through a copy of
  // the handle.
  On("isOnChanged", std::move(owner), [toggle = *this, callback] { callback(toggle.IsOn()); });
}

// std::clamp would let NaN through, since every comparison with it is false.
void Slider::SetValue(float value) const { Set("value", std::isnan(value) ? 0 : std::clamp(value, 0.f, 1.f)); }

void Slider::OnChanged(Owner owner, std::function<void(float)> callback) const {
  On("valueChanged", std::move(owner), [slider = *this, callback] { callback(slider.GetValue()); });
}

void InputField::OnChanged(Owner owner, std::function<void(const QString&)> callback) const {
  On("textChanged", std::move(owner), [field = *this, callback] { callback(field.Text()); });
}

void InputField::OnEndEdit(Owner owner, std::function<void(const QString&)> callback) const {
  On("editingFinished", std::move(owner), [field = *this, callback] { callback(field.Text()); });
}

float ScrollView::Offset() const { return Value(IsHorizontal() ? "contentX" : "contentY").toFloat(); }

void ScrollView::SetOffset(float offset) const {
  Set(IsHorizontal() ? "contentX" : "contentY", std::clamp(offset, 0.f, MaxOffset()));
}

float ScrollView::MaxOffset() const {
  const Vec2 excess = Content().Size() - Size();
  // Content smaller than the view gives a negative excess, which counts as no scrolling.
  return std::max(IsHorizontal() ? excess.x : excess.y, 0.f);
}

float ScrollView::NormalizedPosition() const {
  const float share = MaxOffset() > 0 ? Offset() / MaxOffset() : 0;
  // Offset 30 of 120 is 0.25 in a horizontal view and 0.75 in a vertical one. Content that fits
  // gives 0 and 1.
  return IsHorizontal() ? share : 1 - share;
}

void ScrollView::SetNormalizedPosition(float position) const {
  // NaN is dropped here, because the clamp would pass it on to the offset.
  if (!std::isnan(position)) SetOffset(std::clamp(IsHorizontal() ? position : 1 - position, 0.f, 1.f) * MaxOffset());
}

void ScrollView::StopMovement() const {
  if (auto* view = As<QQuickFlickable>(*this)) view->cancelFlick();
}

void ScrollView::OnScrolled(Owner owner, std::function<void()> callback) const {
  // The direction is read once, on connecting; a view that changes direction later needs a new
  // listener.
  On(IsHorizontal() ? "contentXChanged" : "contentYChanged", std::move(owner), std::move(callback));
}

void Particles::Play() const {
  if (auto* emitter = As<Emitter>(*this)) emitter->play();
}

void Particles::Stop() const {
  if (auto* emitter = As<Emitter>(*this)) emitter->stop();
}

void Particles::Clear() const {
  if (auto* emitter = As<Emitter>(*this)) emitter->clear();
}

void PointerArea::OnPress(Owner owner, std::function<void(const PointerEvent&)> callback) const {
  if (auto* area = As<TouchArea>(*this)) area->onPress.Connect(std::move(owner), std::move(callback));
}

void PointerArea::OnDrag(Owner owner, std::function<void(const PointerEvent&)> callback) const {
  if (auto* area = As<TouchArea>(*this)) area->onDrag.Connect(std::move(owner), std::move(callback));
}

void PointerArea::OnRelease(Owner owner, std::function<void(const PointerEvent&)> callback) const {
  if (auto* area = As<TouchArea>(*this)) area->onRelease.Connect(std::move(owner), std::move(callback));
}

}  // namespace zg
