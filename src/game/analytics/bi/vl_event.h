#pragma once

#include <QDateTime>
#include <QString>
#include <initializer_list>
#include <vector>

#include "engine/base/json.h"
#include "game/analytics/event_params.h"

namespace zg::bi {

/// The library's JSON: compact and pure ASCII.
QString ToAsciiJson(const Json& json);

/// A kind of event: its action name, and its fields in the order in which they are written.
struct VLEventClass {
  enum class Type {
    Text,
    Int,
    Long,
    Bool,
    Flag,  ///< A bool that is written as false when it was not set.
  };
  struct Field {
    QString name;
    std::string key;
    Type type;
  };
  /// Fields of one type, separated by blanks. A field's key is its name in lower case, unless given as "Name=key".
  struct Run {
    Type type;
    const char* names;
  };

  VLEventClass(const char* actionName, std::initializer_list<Run> runs);

  QString action;
  std::vector<Field> fields;
};

/// One BI event, filled in a chain: `VLEvent(CustomEvent).SetValue("EventID", id).AddCustomParam(params)`.
class VLEvent {
 public:
  /// One of event_catalogue.h.
  explicit VLEvent(const VLEventClass& eventClass) : class_(&eventClass) {}

  /// Throws std::invalid_argument for a field that the class lacks, or a value of another type.
  VLEvent& SetValue(const QString& fieldName, Json value);

  /// A key that is there already keeps its place and takes the new value.
  VLEvent& AddCustomParam(const QString& key, Json value);
  VLEvent& AddCustomParam(const EventParams& params);
  VLEvent& AddCustomDate(const QString& key, const QDateTime& date);

  [[nodiscard]] const QString& GetEventClass() const { return class_->action; }
  /// The fields that are set, and then "params" if there are any.
  [[nodiscard]] QString ToJson() const;

 private:
  const VLEventClass* class_;
  Json values_ = Json::object();
  Json params_ = Json::object();
};

}  // namespace zg::bi
