// An image with a picture for each language, chosen once. A language without one keeps the image's own.
#pragma once

#include "Engine/Render/Image.h"
#include "Scripts/UI/Localization/TextTable.h"

namespace Lanternfold
{
class UILocalizableImage : public Component
{
public:
    // By LanguageType.
    std::vector<Sprite> Sprites;
    Ref<Image> Picture;

protected:
    void OnCreated() override
    {
        if (const auto language = std::size_t(TextTable::CurrentLanguage()); language < Sprites.size())
            Picture->Picture = Sprites[language];
    }
};
}
