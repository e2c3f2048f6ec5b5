// The tutorial's host, with the steps that run in each kind of scene. It belongs on the stage's Tutorial layer.
#pragma once

#include "Engine/Scene/Object.h"

namespace Lanternfold
{
void BuildLobbyTutorial(Node parent);
void BuildPlayTutorial(Node parent);
void BuildCaseFileTutorial(Node parent);
void BuildRoomChooserTutorial(Node parent);
void BuildRoomEditorTutorial(Node parent);
}
