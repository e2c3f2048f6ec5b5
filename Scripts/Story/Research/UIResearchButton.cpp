/*
 * Keeps the map's button in step with the active episode's research. Show decides whether there is
 * anything to display, subscribes to the record and sets the face; after that Setup alone runs on
 * each update and changes only the caption and the glow. A tap opens ResearchDialog, which works
 * on the same record.
 */
#include "Scripts/Story/Research/UIResearchButton.h"

#include "Scripts/App/Containers/Lookup.h"
#include "Scripts/App/Globals.h"
#include "Scripts/App/Utils.h"
#include "Scripts/Data/Episodes/EpisodeScriptConfig.h"
#include "Scripts/Data/Profile/Profile.h"
#include "Scripts/Story/Research/ResearchDialog.h"
#include "Scripts/UI/Audio/Sound.h"
#include "Scripts/UI/Localization/Localization.h"
#include "Scripts/UI/TopBar/TopDialog.h"

namespace Lanternfold
{
void UIResearchButton::Show()
{
    ResearchData& data = Profile::ActiveEpisode().ResearchData;
    // The state is checked first because collecting a result resets only the state and leaves the
    // old ID behind.
    const ResearchConfig* research =
        data.State == ResearchState::None ? nullptr : EpisodeScriptConfig::Instance->GetResearch(data.ID);
    if (!research)
        return Hide();

    Owner()->SetActive(true);
    // Show may run many times; without this each call would add another Setup per update.
    data.OnUpdatedEvent.RemoveAllOf(this);
    data.OnUpdatedEvent.Add(this, &UIResearchButton::Setup);
    Setup();
    SetupPicture(research->CharacterID);
}

void UIResearchButton::OnDisabled()
{
    // Show may have subscribed under an episode that is no longer the active one.
    if (Profile::Exists())
        for (EpisodeData& episode : Profile::Data().Episodes)
            episode.ResearchData.OnUpdatedEvent.RemoveAllOf(this);
}

void UIResearchButton::Setup()
{
    const ResearchData& data = Profile::ActiveEpisode().ResearchData;
    if (data.State == ResearchState::None)
        return Hide();
    const bool done = data.State == ResearchState::BeforeCompleted;
    Caption->SetText(done ? Localization::Get(StringName::ButtonResearchCompleted)
                          : Utils::TimeToStringClever(data.SecondsRemaining));
    ShinePanel->SetActive(done);
}

void UIResearchButton::SetupPicture(const std::string& characterID)
{
    // Stays empty for a character without an entry, which clears the previous face instead of
    // leaving the wrong one.
    StringSpriteSprite looks;
    if (characterID == Globals::Player)
    {
        // The bar may not have been up yet.
        TopDialog::Instance->UpdateAvatar();
        looks.Enabled = TopDialog::Instance->Avatar->Picture;
    }
    else if (const StringSpriteSprite* desc = GetPictureDesc(characterID))
        looks = *desc;
    Button->Target->Picture = looks.Enabled;
    Button->Sprites = looks.Sprites;
    Button->RefreshLook();
}

const StringSpriteSprite* UIResearchButton::GetPictureDesc(std::string_view id) const
{
    // Null when no entry matches; otherwise it points into PictureDesc and lasts only as long as
    // that list is unchanged.
    return FindByID(PictureDesc, id);
}

void UIResearchButton::OnClick()
{
    Sound::Play(SoundName::Click);
    ResearchDialog::Instance->Show();
}
}
