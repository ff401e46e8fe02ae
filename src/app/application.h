#pragma once

#include <memory>

#include "platform/settings.h"

namespace zg {

class EmbeddedBackend;
struct StandIns;

/// Wires the game to the world: the settings, the stand-ins, the embedded backend and the start-up plan. It needs a
/// `DataFolder` and a `Stage`. The game starts with the stage's next frame, and ends with this object.
class Application {
 public:
  /// Without a `serverUrl` in the settings the backend runs inside this process.
  Application(Settings settings, bool offline);
  ~Application();

  [[nodiscard]] StandIns& GetStandIns() const { return *standIns_; }

 private:
  std::unique_ptr<EmbeddedBackend> backend_;
  std::unique_ptr<StandIns> standIns_;
};

}  // namespace zg
