// How somebody in the story looks: in a conversation, on the phone and at a research.
#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Serialization/Fields.h"

#include <string>
#include <vector>

namespace Lanternfold
{
// One expression, drawn over a character's portrait.
struct FaceConfig
{
    std::string ID;
    std::string Picture;
    Vec2 Position{0, 0};
};
BOOST_DESCRIBE_STRUCT(FaceConfig, (), (ID, Picture, Position))

struct EpisodeCharacterConfig
{
    std::string ID;
    std::string DefaultPicture;
    std::string DefaultPhonePicture;
    std::string ResearchPicture;
    Vec2 Offset{0, 0};
    Vec2 MouthPosition{0, 0};
    std::vector<FaceConfig> FaceConfigs;

    const FaceConfig* GetFaceConfig(std::string_view id) const;
};
BOOST_DESCRIBE_STRUCT(EpisodeCharacterConfig, (),
                      (ID, DefaultPicture, DefaultPhonePicture, ResearchPicture, Offset, MouthPosition, FaceConfigs))
}
