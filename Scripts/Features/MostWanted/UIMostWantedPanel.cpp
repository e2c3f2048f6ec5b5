/*
 * Shows a frame or a poster depending on whether a photo was given, and reports clicks with the
 * stored id.
 */
#include "Scripts/Features/MostWanted/UIMostWantedPanel.h"

#include "Scripts/UI/Audio/Sound.h"
#include "Scripts/UI/Localization/Localization.h"

namespace Lanternfold
{
void UIMostWantedPanel::Setup(Sprite photo, std::string id)
{
    _Id = std::move(id);
    Frame->SetActive(!photo);
    Poster->SetActive(bool(photo));
    if (photo)
        Name->SetText(Localization::GetMostWantedName(_Id));
    // Comes last, because the tests above still need the photo.
    Photo->Picture = std::move(photo);
}

void UIMostWantedPanel::OnClick()
{
    Sound::Play(SoundName::Click);
    Click();
}
}
