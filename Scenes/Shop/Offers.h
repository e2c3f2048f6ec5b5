// The lobby's offers: the timed sale, the pig bank, the miner and the VIP club.
#pragma once

#include "Scenes/Kit/Kit.h"

namespace Lanternfold
{
struct MapSlots;

void BuildOfferButtons(const MapSlots& slots);

void BuildSale(Node parent);
void BuildPigBank(Node parent);
void BuildMiner(Node parent);
void BuildVip(Node parent);
}
