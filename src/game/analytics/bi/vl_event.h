#pragma once

#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <variant>
#include <vector>

#include "engine/base/json.h"
#include "game/analytics/bi/channel_switch.h"

namespace zg::bi {

/// The JSON key of an event's field; an empty name stands for the field's name in lower case.
struct JsonFieldAttribute {
  const char* name = "";
  [[nodiscard]] QString Name() const { return name; }
};

/// A value as a setter hands it to a field.
using FieldValue = std::variant<int, qint64, float, QString, bool>;

/// One event of the BI library: its action name, its fields and the custom parameters.
class VLEvent {
 public:
  /// A field of an event class, as its column list names it.
  struct Field {
    QString name;
    JsonFieldAttribute json;
    std::function<Json(const VLEvent&)> get;               ///< null while unset
    std::function<bool(VLEvent&, const FieldValue&)> set;  ///< false for a value of another type

    [[nodiscard]] std::string Key() const;
  };

  VLEvent() = default;
  VLEvent(const VLEvent&) = default;
  VLEvent& operator=(const VLEvent&) = default;
  virtual ~VLEvent() = default;

  /// Text keys to any value; absent until the first custom parameter is added.
  std::optional<Json> Params;

  [[nodiscard]] virtual QString GetEventClass() const = 0;
  /// The fields that are set, in their order, and then "params".
  [[nodiscard]] QString ToJson() const;
  void TrackEvent(const std::optional<ChannelSwitch>& channels = std::nullopt) const;

  /// Throws std::invalid_argument when the event has no field of that name, or the field takes another type.
  void SetValue(const QString& fieldName, const FieldValue& value);

 protected:
  /// The event class's own fields, in their order.
  [[nodiscard]] virtual const std::vector<Field>& Fields() const = 0;
};

template <class Value>
struct PlainOf {
  using Type = Value;
};
template <class Value>
struct PlainOf<std::optional<Value>> {
  using Type = Value;
};

/// A field of `Event` for its column list: an optional, or the one plain bool that is always written.
template <class Event, class Value>
VLEvent::Field FieldOf(const char* name, Value Event::* member, JsonFieldAttribute json = {}) {
  auto get = [member](const VLEvent& event) -> Json {
    const Value& value = static_cast<const Event&>(event).*member;
    if constexpr (std::same_as<Value, bool>) {
      return value;
    } else if constexpr (std::same_as<Value, std::optional<float>>) {
      // Written as short as the float allows, not as the double that it widens to.
      return value ? Json(QString::number(*value, 'g', 9).toDouble()) : Json();
    } else {
      return value ? Json(*value) : Json();
    }
  };
  auto set = [member](VLEvent& event, const FieldValue& value) {
    using Plain = typename PlainOf<Value>::Type;
    const Plain* plain = std::get_if<Plain>(&value);
    if (plain) static_cast<Event&>(event).*member = *plain;
    return plain != nullptr;
  };
  return {name, json, std::move(get), std::move(set)};
}

/// An event class whose builder is `T`: `CustomEvent::Builder()->SetEventID(id).SetEventName(name)`.
template <class T>
class VLAEvent : public VLEvent {
 public:
  /// A builder of this kind, filled and ready.
  static std::unique_ptr<T> Builder() {
    auto builder = std::make_unique<T>();
    builder->Init();
    return builder;
  }
};

}  // namespace zg::bi
