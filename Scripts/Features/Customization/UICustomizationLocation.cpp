/*
 * Shows a room's title with its progress, and reports the room when it is clicked. Setup must run
 * first, as it stores the room that OnClick sends.
 */
#include "Scripts/Features/Customization/UICustomizationLocation.h"

#include "Scripts/Data/Config/DataBase.h"
#include "Scripts/Data/Profile/Profile.h"
#include "Scripts/UI/Audio/Sound.h"
#include "Scripts/UI/Localization/Localization.h"
#include "Scripts/UI/UIOptions.h"

namespace Lanternfold
{
const std::string& UICustomizationLocation::GetTitle(CustomizationName name)
{
    // Indexed by CustomizationName, so the order must match the enum; a room without an entry here
    // makes at() throw.
    constexpr std::array Titles{StringName::KateOffice, StringName::AlanOffice, StringName::JasonOffice,
                                StringName::Garage};
    return Localization::Get(Titles.at(std::size_t(name)));
}

void UICustomizationLocation::Setup(CustomizationName name)
{
    _Name = name;
    const int done = Profile::CustomizationData().GetLocation(name).GetTotalActions();
    const int total = DataBase::MetagameConfig().GetCustomizationLocation(name).GetTotalActions();
    // With 3 of 12 actions done, the text ends in 3/12.
    Caption->SetText(GetTitle(name) + UIOptions::ColorCustomizationTag + Format("{0}/{1}", done, total));
}

void UICustomizationLocation::OnClick()
{
    Sound::Play(SoundName::Click);
    ClickEvent(_Name);
}
}
