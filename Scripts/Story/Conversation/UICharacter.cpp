/*
 * Keeps one figure of a conversation: body, expression, light and entrance. Setup looks up the
 * character and resets everything an earlier conversation may have left; SetupFace, SetListening
 * and MoveIn then change the figure by animation. An empty or unknown id leaves _Config null,
 * which the other methods allow for.
 */
#include "Scripts/Story/Conversation/UICharacter.h"

#include "Engine/Animation/Tween.h"
#include "Engine/Render/Screen.h"
#include "Scripts/Data/Episodes/EpisodeScriptConfig.h"

namespace Lanternfold
{
void UICharacter::Setup(const MessageCharacterConfig& cfg, float coef)
{
    _Config = cfg.ID.empty() ? nullptr : EpisodeScriptConfig::Instance->GetCharacter(cfg.ID);
    _Coef = coef;
    Owner()->SetActive(_Config && !cfg.MoveIn);
    // A walk or a change of light still under way would otherwise go on over the values set below.
    Tween::Stop(Owner());
    Tween::Stop(Character->Owner());
    SetLight(Color::White);

    // Counted from the original position, so offsets do not add up from one conversation to the
    // next.
    Owner()->Position = _OriginalPosition + (_Config ? _Config->Offset : Vec2(0));
    Character->Picture = _Config ? Sprite(_Config->DefaultPicture) : Sprite();
    Owner()->SetSize(Character->Picture.NativeSize());

    Face1->Owner()->SetActive(false);
    Face2->Owner()->SetActive(false);
    const FaceConfig* face = FindFace(cfg.Face);
    Face1ID = face ? face->ID : "";
    if (face)
    {
        Draw(Face1, *face);
        Face1Anim->JumpToEnd();
    }
}

const FaceConfig* UICharacter::FindFace(const std::string& faceID) const
{
    return _Config && !faceID.empty() ? _Config->GetFaceConfig(faceID) : nullptr;
}

void UICharacter::Draw(Ref<Image> layer, const FaceConfig& face)
{
    layer->Owner()->SetActive(true);
    layer->Owner()->Position = face.Position;
    layer->Picture = face.Picture;
    layer->SetNativeSize();
}

void UICharacter::SetupFace(const std::string& faceID)
{
    const FaceConfig* shown = FindFace(Face1ID);
    const FaceConfig* face = FindFace(faceID);
    // Two nulls are equal as well: from calm to calm nothing moves.
    if (face == shown)
        return;

    Face1ID = face ? face->ID : "";
    if (!face)
    {
        // Face2 may still be fading from an earlier change and would cover the calm face.
        Face2->Owner()->SetActive(false);
        return Face1Anim->PlayBackward();
    }
    Draw(Face1, *face);
    if (!shown)
        return Face1Anim->PlayForward();

    // From one expression to another, the new one stands at full strength below while the old one
    // fades away in front, so the body's calm face does not show through.
    Face1Anim->JumpToEnd();
    Draw(Face2, *shown);
    Face2Anim->JumpToEnd();
    Face2Anim->PlayBackward();
}

void UICharacter::SetListening(bool listening)
{
    const Node body = Character->Owner();
    Tween::Stop(body);
    // Starting from the present tint keeps the light from jumping when the speaker changes
    // halfway.
    Tween::Value(body, Character->Tint, listening ? ListeningTint : Color::White,
                 {.Seconds = 0.25f, .Shape = Ease::OutQuad}, [this](Color tint) { SetLight(tint); });
}

void UICharacter::SetLight(Color tint)
{
    Character->Tint = Face1->Tint = Face2->Tint = tint;
}

void UICharacter::MoveIn(Action callback)
{
    const Vec2 place = Owner()->LocalPosition();
    Owner()->SetActive(true);
    // Half the canvas plus half the figure: with a canvas 1920 wide and a figure 400 wide, the
    // left side (-1) starts at x = -1160.
    Owner()->SetLocalPosition({_Coef * (Screen::CanvasSize().x + Owner()->WorldRect().Size().x) / 2, place.y});
    Tween::LocalPosition(Owner(), place,
                         {.Seconds = MoveInTime, .Shape = Ease::OutExpo, .Completed = std::move(callback)});
}

Vec2 UICharacter::MouthPosition() const
{
    const Vec2 mouth = _Config ? _Config->MouthPosition : Vec2(0, Screen::CanvasHeight / 2);
    // The mouth's height is counted from half the canvas height. Without a config, at scale 1,
    // that height cancels out and the figure's own position is left.
    return Owner()->Position + mouth * Owner()->Scale - Vec2(0, Screen::CanvasHeight / 2);
}
}
