// What the shop's pages share to show an item: its slots, its art and the time left of its offer.
#pragma once

#include <QDateTime>
#include <QString>
#include <functional>

#include "engine/base/task.h"
#include "engine/scene/node.h"
#include "game/shop/store/data_shop_item.h"

namespace zg {

/// Shows the four display slots of an item (coins in `prop0`, the others as "Prop1" to "Prop3" under `propRoot`);
/// empty slots are hidden.
void ShowSlots(const DataShopItem& item, const Node& prop0, const Node& propRoot, const QString& prop0CountPath);

/// The item's picture on `icon`, and, for a gift offer, its background picture on `background`; both from the
/// assets under "UI/Shop/" that its row names. A row that names none leaves the template's.
void ShowOfferArt(const DataShopItem& item, const Node& icon, const Node& background);

/// A clone of a list's template in the template's place: beside it, before it, and so after the clones made before.
Node CloneInPlace(const Node& prototype);

/// The time left until `end`, never below zero.
qint64 SecondsLeft(const QDateTime& end);

/// The pace at which a shop page writes the time left of its offers: `tick` once in 31 frames, the first time on
/// the second frame, until the page stops the task.
Task OfferCountdown(std::function<void()> tick);

}  // namespace zg
