#pragma once

#include "engine/base/json.h"
#include "game/core/log.h"
