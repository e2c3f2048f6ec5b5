// One slot of the list, with a word or a picture. When its item is found it is struck out and shrinks away, and it
// grows back with the next.
#pragma once

#include "Engine/Animation/Animator.h"
#include "Engine/Render/Image.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Object.h"
#include "Engine/Text/Label.h"

#include <deque>

namespace Lanternfold
{
class UIItemControl : public Component
{
public:
    // Empty when the slot is.
    std::string ID;
    // A slot has one or the other.
    Ref<Label> Caption;
    Ref<Image> Icon;
    // With the states "none", "shrink" and "grow".
    Ref<Lanternfold::Animator> Animator;
    // The slot has grown back with a new item.
    Action AnimEndedEvent;

    void SetShuffle(bool value, int shuffleCount);
    // Dims the word of an item that is out of view.
    void SetVisibility(bool value);
    void Set(std::string id, std::string pairID, bool immediate);
    // Queues what is to replace the found item; an empty id leaves the slot empty.
    void Add(std::string id, std::string pairID) { _Queue.push_back({std::move(id), std::move(pairID)}); }
    void OnShrinkEnded();

private:
    struct Entry
    {
        std::string ID;
        std::string PairID;
    };

    void OnFrame() override;
    void DrawContent();

    bool _Shuffle = false;
    int _ShuffleCount = 0;
    std::deque<Entry> _Queue;
    std::string _PairID;
};
}
