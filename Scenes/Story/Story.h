// The windows in which the story is told.
#pragma once

#include "Scenes/Kit/Kit.h"

namespace Lanternfold
{
class GameAPI;
class UIResearchButton;

// The lobby's story host with all its windows. The map, the top bar and the tutorial are built before it.
void BuildStory(const Kit::Stage& stage);
// For any scene with conversations. It brings the scene's DefaultEpisodeConfig.
void BuildConversation(Node parent);
Kit::Piece<UIResearchButton> BuildResearchButton(Node parent);
// The scene "Journal".
void BuildJournal(Node root);
}
