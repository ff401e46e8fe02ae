/*
 * Works on events through the column list that each event class supplies by `Fields()`: `ToJson`
 * reads the fields by it, and `SetValue` finds one by name and writes it.
 */
#include "game/analytics/bi/vl_event.h"

#include <algorithm>
#include <stdexcept>

#include "game/analytics/bi/bi_sdk.h"
#include "game/analytics/bi/util.h"
#include "game/core/log.h"

namespace zg::bi {

std::string VLEvent::Field::Key() const { return (json.Name().isEmpty() ? name.toLower() : json.Name()).toStdString(); }

QString VLEvent::ToJson() const {
  Json json = Json::object();
  for (const Field& field : Fields()) {
    Json value = field.get(*this);
    if (!value.is_null()) json[field.Key()] = std::move(value);
  }
  // Written last, so a field whose key is also "params" would be overwritten.
  if (Params) json["params"] = *Params;
  return Util::ToJson(json);
}

void VLEvent::TrackEvent(const std::optional<ChannelSwitch>& channels) const { BISdk::TrackEvent(this, channels); }

void VLEvent::SetValue(const QString& fieldName, const FieldValue& value) {
  const std::vector<Field>& fields = Fields();
  const auto field = std::ranges::find(fields, fieldName, &Field::name);
  // The name is matched by case and the type exactly: an int handed to a qint64 field throws, as
  // nothing is converted.
  if (field == fields.end() || !field->set(*this, value)) {
    throw std::invalid_argument(Format("{0} has no field {1} of that type", GetEventClass(), fieldName).toStdString());
  }
}

}  // namespace zg::bi
