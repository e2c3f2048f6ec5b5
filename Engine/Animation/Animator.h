// A small state machine over clips: each state is a clip, and may name the state that follows it. The first state is
// entered whenever the object is activated.
#pragma once

#include "Engine/Animation/Animation.h"

#include <map>

namespace Lanternfold
{
class Animator : public Animation
{
public:
    Animator();

    void AddState(Clip clip, std::string next = "");
    // Enters the state from its start.
    void Play(std::string_view state);
    const std::string& State() const { return _State; }

protected:
    void OnEnabled() override;

private:
    void EndedHandler(const std::string& state);

    std::map<std::string, std::string> _Next;
    std::string _State;
};
}
