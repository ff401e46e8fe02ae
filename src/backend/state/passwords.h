#pragma once

#include <string>

namespace zg::backend {

/// A password as it is stored: libsodium's salted, deliberately slow hash, in its self-describing text form.
std::string PasswordHash(const std::string& password);
/// Whether `password` is the one that `hash` was made from. False for an empty or malformed hash.
bool PasswordMatches(const std::string& hash, const std::string& password);

}  // namespace zg::backend
