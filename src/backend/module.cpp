// The backend as a module, which the game loads while its first scene loads. Only these calls cross it.
#include <cstring>
#include <exception>

#include "backend/server.h"

namespace {

void Copy(const std::string& text, char* out, std::size_t size) {
  std::strncpy(out, text.c_str(), size - 1);
  out[size - 1] = '\0';
}

}  // namespace

/// A running server that keeps its state in `dataDir`, with its address in `message`; or null, with the reason.
extern "C" [[gnu::visibility("default")]] void* ZgStartBackend(const char* dataDir, char* message, std::size_t size) {
  try {
    auto* server = new zg::backend::Server(dataDir);
    Copy(server->Url(), message, size);
    return server;
  } catch (const std::exception& failure) {
    Copy(failure.what(), message, size);
    return nullptr;
  }
}

extern "C" [[gnu::visibility("default")]] void ZgStopBackend(void* server) {
  delete static_cast<zg::backend::Server*>(server);
}
