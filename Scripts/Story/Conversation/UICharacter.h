// Somebody standing at one side of a conversation. Expressions are laid over the body picture and fade into each other.
#pragma once

#include "Engine/Render/Image.h"
#include "Scripts/Data/Episodes/EpisodeCharacterConfig.h"
#include "Scripts/Story/Conversation/MessageConfig.h"
#include "Scripts/UI/Animation/SimpleAnimationComponent.h"

namespace Lanternfold
{
class UICharacter : public Component
{
public:
    Ref<Image> Character;
    // The expression shown, and in front of it the one that it replaces.
    Ref<Image> Face1;
    Ref<SimpleAnimationComponent> Face1Anim;
    std::string Face1ID;
    Ref<Image> Face2;
    Ref<SimpleAnimationComponent> Face2Anim;
    float MoveInTime = 1.2f;
    // The light on somebody while the other side speaks.
    Color ListeningTint;

    // `coef` is the side: -1 for the left, 1 for the right.
    void Setup(const MessageCharacterConfig& cfg, float coef);
    // An empty id, or one that the character lacks, is the calm face of the body picture.
    void SetupFace(const std::string& faceID);
    void SetListening(bool listening);
    void MoveIn(Action callback);
    // From the middle of the screen.
    Vec2 MouthPosition() const;

private:
    void OnCreated() override { _OriginalPosition = Owner()->Position; }
    const FaceConfig* FindFace(const std::string& faceID) const;
    void Draw(Ref<Image> layer, const FaceConfig& face);
    void SetLight(Color tint);

    Vec2 _OriginalPosition{0};
    const EpisodeCharacterConfig* _Config = nullptr;
    float _Coef = 0;
};
}
