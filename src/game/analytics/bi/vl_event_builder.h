#pragma once

#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

#include "game/analytics/bi/util.h"
#include "game/analytics/bi/vl_event.h"
#include "game/analytics/event_params.h"

namespace zg::bi {

class VLEventBuilder;

/// A setter of a builder, named like "Set" and the field. `Init` fills it.
class SetterSlotBase {
 public:
  SetterSlotBase(const SetterSlotBase&) = delete;
  SetterSlotBase& operator=(const SetterSlotBase&) = delete;
  virtual ~SetterSlotBase() = default;

  /// The field's name: the slot's without its leading "Set".
  [[nodiscard]] QString FieldName() const;

 protected:
  SetterSlotBase(VLEventBuilder* builder, const char* name);

 private:
  friend class VLEventBuilder;
  /// Throws std::invalid_argument for a value type that no field can take.
  virtual void Fill(VLEventBuilder& builder) = 0;
  QString name_;
};

/// Fills one event. A builder lives on the heap and is not copied, so its setters may hold it.
class VLEventBuilder {
 public:
  VLEventBuilder(const VLEventBuilder&) = delete;
  VLEventBuilder& operator=(const VLEventBuilder&) = delete;
  virtual ~VLEventBuilder() = default;

  /// Makes the event.
  virtual void Init() { _event = MakeEvent(); }
  virtual std::unique_ptr<VLEvent> MakeEvent() = 0;

  [[nodiscard]] const VLEvent& Build() const { return *_event; }
  void TrackEvent(const std::optional<ChannelSwitch>& channels = std::nullopt) const { _event->TrackEvent(channels); }

 protected:
  VLEventBuilder() = default;

  /// Fails with "不支持的打点字段类型" for a setter of a type that no field has.
  void FillSetters();
  void AddParam(const QString& key, const ObjectValue& value);

  std::unique_ptr<VLEvent> _event;

 private:
  friend class SetterSlotBase;
  std::vector<SetterSlotBase*> slots_;
};

/// The builder `U` of the event class `T`.
template <class T, class U>
class VLAEventBuilder : public VLEventBuilder {
 public:
  template <class V>
  class Setter;

  /// Makes the event and fills every setter.
  void Init() override {
    VLEventBuilder::Init();
    FillSetters();
  }
  std::unique_ptr<VLEvent> MakeEvent() override { return std::make_unique<T>(); }

  T& Event() { return static_cast<T&>(*_event); }
  [[nodiscard]] T Build() const { return static_cast<const T&>(*_event); }

  /// A time is written as "yyyy-MM-dd HH:mm:ss.fff"; a key that is there keeps its place and takes the new value.
  U& AddCustomParam(const QString& key, const ObjectValue& value) {
    AddParam(key, value);
    return Self();
  }
  U& AddCustomParam(const ObjectMap& params) {
    for (const auto& [key, value] : params) AddParam(key, value);
    return Self();
  }
  U& AddCustomParam(const EventParams& params) {
    for (const auto& [key, value] : params) AddParam(key, Json(value));
    return Self();
  }
  /// Throws std::invalid_argument for a field that the event lacks, or a value of another type.
  U& SetValue(const QString& fieldName, const FieldValue& value) {
    _event->SetValue(fieldName, value);
    return Self();
  }

 private:
  U& Self() { return static_cast<U&>(*this); }
};

template <class V>
concept FieldType = std::same_as<V, int> || std::same_as<V, qint64> || std::same_as<V, float> ||
                    std::same_as<V, QString> || std::same_as<V, bool>;

template <class T, class U>
template <class V>
class VLAEventBuilder<T, U>::Setter final : public SetterSlotBase {
 public:
  Setter(VLEventBuilder* builder, const char* name) : SetterSlotBase(builder, name) {}

  U& operator()(V value) const { return function_(std::move(value)); }

 private:
  void Fill(VLEventBuilder& builder) override {
    if constexpr (FieldType<V>) {
      U& owner = static_cast<U&>(builder);
      function_ = [&owner, field = FieldName()](V value) -> U& { return owner.SetValue(field, FieldValue(value)); };
    } else {
      throw std::invalid_argument("不支持的打点字段类型");
    }
  }

  std::function<U&(V)> function_;
};

}  // namespace zg::bi
