// The map's way back to a research: the face of whoever is at it, the time left, and a glow once it is done.
#pragma once

#include "Engine/Text/Label.h"
#include "Engine/UI/Button.h"

namespace Lanternfold
{
// A button's looks for one id.
struct StringSpriteSprite
{
    std::string ID;
    Sprite Enabled;
    SpriteState Sprites;
};

class UIResearchButton : public Component
{
public:
    Ref<Label> Caption;
    // Its Target shows the face.
    Ref<Lanternfold::Button> Button;
    Node ShinePanel;
    // By character.
    std::vector<StringSpriteSprite> PictureDesc;

    // Hides the button while there is no research.
    void Show();
    void Hide() { Owner()->SetActive(false); }
    // After a change that the research did not announce.
    void Setup();
    void OnClick();
    const StringSpriteSprite* GetPictureDesc(std::string_view id) const;

private:
    void OnDisabled() override;
    void SetupPicture(const std::string& characterID);
};
}
