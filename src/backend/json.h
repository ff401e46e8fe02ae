#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>

namespace zg::backend {

using Json = nlohmann::ordered_json;

/// Strict readers for JSON from outside: each throws a `Refusal` with status 400 for what does not fit.
Json Parse(const std::string& text);
std::string TextMember(const Json& object, const char* name);
std::int64_t IntMember(const Json& object, const char* name);

/// Bytes that are not UTF-8 become replacement characters.
std::string Dump(const Json& json);

}  // namespace zg::backend
