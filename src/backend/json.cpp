/*
 * Turns text into JSON and checks the types of members, with a `Refusal` for what does not fit.
 */
#include "backend/json.h"

#include "backend/refusal.h"

namespace zg::backend {
namespace {

constexpr int kMaxDepth = 32;

}  // namespace

Json Parse(const std::string& text) {
  const auto limitDepth = [](int depth, Json::parse_event_t /*event*/, Json& /*value*/) {
    // Thrown from the parser's callback, so deep text is given up midway instead of being built
    // whole first.
    if (depth > kMaxDepth) throw Refusal("the JSON nests too deeply");
    return true;
  };
  Json json = Json::parse(text, limitDepth, /*allow_exceptions=*/false);
  if (json.is_discarded()) throw Refusal("the text is not JSON");
  return json;
}

std::string TextMember(const Json& object, const char* name) {
  // On a value that is no object `find` gives `end()`, so arrays are refused here too.
  const auto member = object.find(name);
  if (member == object.end() || !member->is_string()) throw Refusal(std::string(name) + " must be a text");
  return member->get<std::string>();
}

std::int64_t IntMember(const Json& object, const char* name) {
  const auto member = object.find(name);
  // 1.0 is refused: the parser keeps it as a floating-point number.
  if (member == object.end() || !member->is_number_integer()) {
    throw Refusal(std::string(name) + " must be a whole number");
  }
  return member->get<std::int64_t>();
}

std::string Dump(const Json& json) { return json.dump(-1, ' ', false, Json::error_handler_t::replace); }

}  // namespace zg::backend
