// One line of the journal's contents: an episode, and the page on which it begins.
#pragma once

#include "Engine/Text/Label.h"

namespace Lanternfold
{
class UITableRecord : public Component
{
public:
    Ref<Label> Caption;
    Ref<Label> Page;
};
}
