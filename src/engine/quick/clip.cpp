#include "engine/quick/clip.h"

#include <QQmlInfo>

#include "engine/anim/tween.h"
#include "engine/quick/convert.h"
#include "engine/scene/register.h"

namespace zg {

ZG_REGISTER(Track)
ZG_REGISTER(Clip)

void Track::Bind(QObject* item) {
  property_ = QQmlProperty(target_ ? target_ : item, name_);
  rest_ = property_.read();
  if (!property_.isWritable()) qmlWarning(this) << "cannot animate " << name_;
  if (!to_.isValid() && values_.isEmpty()) qmlWarning(this) << "needs `to` or `values`";
}

void Track::Begin() { keys_ = to_.isValid() ? QVariantList{property_.read(), to_} : values_; }

void Track::Apply(float share) {
  if (keys_.isEmpty()) return;
  const qsizetype last = keys_.size() - 1;
  const auto timeOf = [&](qsizetype key) { return times_.value(key, static_cast<double>(key) / last).toFloat(); };
  qsizetype key = 0;
  while (key < last && share >= timeOf(key + 1)) ++key;
  if (key == last) return Write(keys_[key]);

  const float from = timeOf(key);
  const float t = share <= from ? 0 : Eased(static_cast<Ease>(easing_), (share - from) / (timeOf(key + 1) - from));
  if (property_.propertyType() == QMetaType::QColor) {
    Write(ToQt(Lerp(FromQt(keys_[key].value<QColor>()), FromQt(keys_[key + 1].value<QColor>()), t)));
  } else if (property_.propertyType() == QMetaType::Bool) {
    Write(keys_[key]);
  } else {
    Write(std::lerp(keys_[key].toDouble(), keys_[key + 1].toDouble(), t));
  }
}

void Track::Restore() {
  if (touched_) Write(rest_);
  touched_ = false;
  keys_.clear();
}

void Track::YieldTo(const Track& other) {
  if (property_ == other.property_) keys_.clear();
}

void Track::Write(const QVariant& value) {
  touched_ = true;
  property_.write(value);
}

bool Clip::Holds(const QVariantMap& bools) const {
  return !when.isEmpty() && std::ranges::all_of(when.split(' ', Qt::SkipEmptyParts), [&](const QString& term) {
    return term.startsWith('!') ? !bools.value(term.mid(1)).toBool() : bools.value(term).toBool();
  });
}

}  // namespace zg
