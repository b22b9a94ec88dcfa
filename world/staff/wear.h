#pragma once

#include "world/core/assets.h"

namespace world::staff {

enum Condition : Int { Urgent = 2, Worn, Repaired, New };

/// Puts a part into this condition, from which it wears anew; a durable one starts to wear later. Not saved.
void mend(Player& player, Truck& truck, const Part& part, Condition condition, bool durable = false);

} // namespace world::staff
