#pragma once

#include "game/board/map/word_map.h"
#include "game/core/log.h"
#include "game/ui/page_base.h"
