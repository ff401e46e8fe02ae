#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "backend/json.h"

namespace zg::backend {

/// What an endpoint is asked. The readers throw a `Refusal` for what is missing or malformed.
struct Request {
  std::string method;
  std::string path;
  std::map<std::string, std::string> headers;  ///< By lower-case name.
  std::map<std::string, std::string> fields;   ///< Of the query and of a posted form.
  std::string body;
  std::int64_t now = 0;  ///< The server's clock, in milliseconds since 1970.
  bool secure = false;   ///< Came over HTTPS.

  /// A field that must be there, though it may be empty.
  [[nodiscard]] const std::string& Field(const std::string& name) const;
  /// A field that names something: neither empty nor absurdly long.
  [[nodiscard]] std::string IdField(const std::string& name) const;

  /// The body, which must be a JSON object.
  [[nodiscard]] Json JsonBody() const;
};

/// The device that sent a message of the game server's protocol: the message's "uuid".
std::string SenderOf(const Json& message);

}  // namespace zg::backend
