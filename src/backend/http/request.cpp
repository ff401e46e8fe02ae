/*
 * Reads values out of a request and turns what is missing or malformed into a `Refusal`. Names
 * pass through one check, so form fields and a message's "uuid" obey the same limit.
 */
#include "backend/http/request.h"

#include "backend/refusal.h"

namespace zg::backend {
namespace {

constexpr std::size_t kMaxIdLength = 128;

std::string CheckedId(std::string id, const std::string& name) {
  // The size counts bytes: 128 pass, 129 do not.
  if (id.empty() || id.size() > kMaxIdLength) throw Refusal(name + " is empty or too long");
  return id;
}

}  // namespace

const std::string& Request::Field(const std::string& name) const {
  const auto field = fields.find(name);
  if (field == fields.end()) throw Refusal("the field " + name + " is missing");
  return field->second;
}

std::string Request::IdField(const std::string& name) const { return CheckedId(Field(name), name); }

Json Request::JsonBody() const {
  Json json = Parse(body);
  if (!json.is_object()) throw Refusal("the body must be a JSON object");
  return json;
}

std::string SenderOf(const Json& message) { return CheckedId(TextMember(message, "uuid"), "uuid"); }

}  // namespace zg::backend
