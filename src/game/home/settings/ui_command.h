#pragma once

#include "game/ui/page_base.h"

namespace zg {

/// The page "Command", reached from the version number on the settings page while the game runs as a debug
/// build. It is the home of the developers' commands, and does nothing beyond opening and closing.
class UICommand : public PageBase {
  Q_OBJECT
};

}  // namespace zg
