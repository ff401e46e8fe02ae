#include "game/analytics/bi/vl_event.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/base/text.h"

namespace zg::bi {
namespace {

bool Fits(const Json& value, VLEventClass::Type type) {
  using enum VLEventClass::Type;
  switch (type) {
    case Text:
      return value.is_string();
    case Int:
      return value.is_number_integer() && std::in_range<int>(value.get<qint64>());
    case Long:
      return value.is_number_integer();
    case Bool:
    case Flag:
      return value.is_boolean();
  }
  return false;
}

}  // namespace

QString ToAsciiJson(const Json& json) {
  return QString::fromStdString(json.dump(-1, ' ', /*ensure_ascii=*/true, Json::error_handler_t::replace));
}

VLEventClass::VLEventClass(const char* actionName, std::initializer_list<Run> runs) : action(actionName) {
  for (const Run& run : runs) {
    for (const QString& entry : QString(run.names).split(' ')) {
      fields.push_back({entry.section('=', 0, 0), entry.section('=', -1).toLower().toStdString(), run.type});
    }
  }
}

VLEvent& VLEvent::SetValue(const QString& fieldName, Json value) {
  const auto field = std::ranges::find(class_->fields, fieldName, &VLEventClass::Field::name);
  if (field == class_->fields.end() || !Fits(value, field->type)) {
    throw std::invalid_argument(
        Format("{0} has no field {1} that takes a {2}", class_->action, fieldName, value.type_name()).toStdString());
  }
  values_[field->key] = std::move(value);
  return *this;
}

VLEvent& VLEvent::AddCustomParam(const QString& key, Json value) {
  params_[key.toStdString()] = std::move(value);
  return *this;
}

VLEvent& VLEvent::AddCustomParam(const EventParams& params) {
  for (const auto& [key, value] : params) AddCustomParam(key, value);
  return *this;
}

VLEvent& VLEvent::AddCustomDate(const QString& key, const QDateTime& date) {
  return AddCustomParam(key, date.toString("yyyy-MM-dd HH:mm:ss.zzz"));
}

QString VLEvent::ToJson() const {
  Json json = Json::object();
  for (const VLEventClass::Field& field : class_->fields) {
    if (values_.contains(field.key)) {
      json[field.key] = values_[field.key];
    } else if (field.type == VLEventClass::Type::Flag) {
      json[field.key] = false;
    }
  }
  if (!params_.empty()) json["params"] = params_;
  return ToAsciiJson(json);
}

}  // namespace zg::bi
