#pragma once

#include <string>

namespace zg::backend {

/// A secret of 32 random bytes, in hexadecimal. It is handed out once and kept only as its `TokenHash`.
std::string NewToken();
/// What is stored of a token, so that a copy of the state lets nobody in.
std::string TokenHash(const std::string& token);

/// The bearer token of an "Authorization" header; empty without one.
std::string BearerOf(const std::string& header);

}  // namespace zg::backend
