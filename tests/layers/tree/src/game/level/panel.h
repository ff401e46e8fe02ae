#pragma once

#include "game/board/game_controller.h"
#include "game/core/log.h"
#include "game/data/row.h"
#include "game/level/panel_parts.h"
#include "game/ui/page_base.h"
