/*
 * Makes random tokens, hashes them for storage and takes them out of a request header, with bytes
 * written as lowercase hexadecimal.
 */
#include "backend/state/tokens.h"

#include <sodium.h>

#include <array>
#include <stdexcept>

namespace zg::backend {
namespace {

template <std::size_t N>
std::string Hex(const std::array<unsigned char, N>& bytes) {
  // libsodium also writes a closing NUL, so 32 bytes need room for 65 characters; the NUL is then
  // dropped, leaving 64.
  std::string text(N * 2 + 1, '\0');
  sodium_bin2hex(text.data(), text.size(), bytes.data(), bytes.size());
  text.pop_back();
  return text;
}

}  // namespace

std::string NewToken() {
  // A repeated call returns 1, not an error, so only a negative result counts as failure.
  if (sodium_init() < 0) throw std::runtime_error("cannot start libsodium");
  std::array<unsigned char, 32> bytes{};
  randombytes_buf(bytes.data(), bytes.size());
  return Hex(bytes);
}

std::string TokenHash(const std::string& token) {
  std::array<unsigned char, crypto_generichash_BYTES> digest{};
  // No key and no salt: the same token must always give the same hash, because rows are looked up
  // by it.
  crypto_generichash(digest.data(), digest.size(), reinterpret_cast<const unsigned char*>(token.data()), token.size(),
                     nullptr, 0);
  return Hex(digest);
}

std::string BearerOf(const std::string& header) {
  // Matched exactly, case and single space included: "Bearer abc" gives "abc", "bearer abc" gives
  // nothing.
  constexpr std::string_view kScheme = "Bearer ";
  return header.starts_with(kScheme) ? header.substr(kScheme.size()) : std::string();
}

}  // namespace zg::backend
