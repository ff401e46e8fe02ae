#pragma once

#include <string>
#include <utility>

#include "backend/json.h"

namespace zg::backend {

/// What an endpoint answers: a JSON object, to which the server adds "serverTime", or a file.
struct Reply {
  Reply(Json object) : json(std::move(object)) {}  // NOLINT(*-explicit-*)

  static Reply File(std::string bytes, std::string contentType = "application/octet-stream") {
    Reply reply = Json();
    reply.bytes = std::move(bytes);
    reply.contentType = std::move(contentType);
    return reply;
  }

  static Reply Error(int status, const std::string& reason) {
    Reply reply = Json{{"resultCode", status}, {"error", reason}};
    reply.status = status;
    return reply;
  }

  int status = 200;
  Json json;  ///< Null for a file.
  std::string bytes;
  std::string contentType = "application/json";
};

}  // namespace zg::backend
