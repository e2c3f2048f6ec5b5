// The goods of a purchase that no screen is waiting for, such as one paid just before the game was closed.
#pragma once

#include <string>

namespace Lanternfold
{
// Takes the product's own id or the store's. An unknown id is logged and gives nothing.
void GivePurchase(const std::string& productId);
}
