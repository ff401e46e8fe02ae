/*
 * Turns the library's values into JSON text, with times written as text first because JSON has no
 * type for them.
 */
#include "game/analytics/bi/util.h"

namespace zg::bi {

QString Util::DateText(const QDateTime& time) { return time.toString("yyyy-MM-dd HH:mm:ss.zzz"); }

Json Util::ToJsonValue(const ObjectValue& value) {
  if (const QDateTime* time = std::get_if<QDateTime>(&value)) return DateText(*time);
  return std::get<Json>(value);
}

QString Util::dic2json(ObjectMap* map) {
  if (!map) return {};
  Json json = Json::object();
  for (auto& [key, value] : *map) {
    // The caller's entry is overwritten too, so it holds JSON by the next line and `std::get`
    // cannot throw.
    if (const QDateTime* time = std::get_if<QDateTime>(&value)) value = Json(DateText(*time));
    json[key.toStdString()] = std::get<Json>(value);
  }
  return ToJson(json);
}

QString Util::ToJson(const Json& json) {
  // Invalid UTF-8 becomes a replacement character here; the default handler would throw.
  std::string text = json.dump(-1, ' ', /*ensure_ascii=*/true, Json::error_handler_t::replace);
  // The writer leaves DEL as it is; it can only stand inside a text.
  for (std::size_t at = text.find('\x7f'); at != std::string::npos; at = text.find('\x7f', at)) {
    text.replace(at, 1, "\\u007f");
  }
  return QString::fromStdString(text);
}

}  // namespace zg::bi
