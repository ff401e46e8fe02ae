// The backend as a module, which the game loads after its first frame. Only these calls cross it.
#include <cstring>
#include <exception>

#include "backend/server.h"

namespace {

void Copy(const std::string& text, char* out, std::size_t size) {
  std::strncpy(out, text.c_str(), size - 1);
  out[size - 1] = '\0';
}

}  // namespace

/// A running server that keeps its state in `dataDir` and serves on `listeningSocket`, which it takes over; or null,
/// with the reason in `message`.
extern "C" [[gnu::visibility("default")]] void* ZgStartBackend(const char* dataDir, int listeningSocket, char* message,
                                                               std::size_t size) {
  try {
    return new zg::backend::Server(dataDir, listeningSocket);
  } catch (const std::exception& failure) {
    Copy(failure.what(), message, size);
    return nullptr;
  }
}

extern "C" [[gnu::visibility("default")]] void ZgStopBackend(void* server) {
  delete static_cast<zg::backend::Server*>(server);
}
