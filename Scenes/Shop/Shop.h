// Everything that is for sale: the top bar's store panels, and the lobby's offers with their map buttons.
#pragma once

#include "Scenes/Kit/Stage.h"

namespace Lanternfold
{
class TopDialog;

// In every scene that has a top bar.
void BuildShopPanel(Ref<TopDialog> bar);
void BuildEnergyPanel(Ref<TopDialog> bar);
void BuildHintPanel(Ref<TopDialog> bar);
void BuildLootboxPanel(Ref<TopDialog> bar, Node parent);
void BuildLootboxAbout(Node parent);
void BuildLowEnergy(Node parent);
}
