#pragma once

#include "engine/base/json.h"
#include "game/core/log.h"
#include "platform/ads/ad_sdk.h"
