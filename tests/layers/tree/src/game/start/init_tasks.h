#pragma once

#include "game/board/game_controller.h"
#include "game/core/log.h"
#include "game/shop/shop_manager.h"
