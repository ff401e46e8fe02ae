/*
 * Collects the setter slots as they are constructed, binds them to their builder in `FillSetters`,
 * and writes custom parameters into the event, which must have been made before.
 */
#include "game/analytics/bi/vl_event_builder.h"

namespace zg::bi {

SetterSlotBase::SetterSlotBase(VLEventBuilder* builder, const char* name) : name_(name) {
  builder->slots_.push_back(this);
}

// `SetUserName` gives `UserName`; a name without the prefix stays whole.
QString SetterSlotBase::FieldName() const { return name_.startsWith("Set") ? name_.mid(3) : name_; }

void VLEventBuilder::FillSetters() {
  for (SetterSlotBase* slot : slots_) slot->Fill(*this);
}

void VLEventBuilder::AddParam(const QString& key, const ObjectValue& value) {
  if (!_event->Params) _event->Params = Json::object();
  (*_event->Params)[key.toStdString()] = Util::ToJsonValue(value);
}

}  // namespace zg::bi
