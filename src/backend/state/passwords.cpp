/*
 * Hashes and checks passwords with libsodium, whose result string carries its own salt and cost
 * settings, so nothing else need be stored.
 */
#include "backend/state/passwords.h"

#include <sodium.h>

#include <array>
#include <stdexcept>

namespace zg::backend {

std::string PasswordHash(const std::string& password) {
  if (sodium_init() < 0) throw std::runtime_error("cannot start libsodium");
  std::array<char, crypto_pwhash_STRBYTES> hash{};
  if (crypto_pwhash_str(hash.data(), password.data(), password.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                        crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0) {
    throw std::runtime_error("out of memory for a password hash");
  }
  // The string ends at the first zero byte, so the padding is dropped.
  return hash.data();
}

bool PasswordMatches(const std::string& hash, const std::string& password) {
  if (sodium_init() < 0) throw std::runtime_error("cannot start libsodium");
  // A hash with its terminator fits in that many bytes, so anything longer cannot be one.
  if (hash.empty() || hash.size() >= crypto_pwhash_STRBYTES) return false;
  return crypto_pwhash_str_verify(hash.c_str(), password.data(), password.size()) == 0;
}

}  // namespace zg::backend
