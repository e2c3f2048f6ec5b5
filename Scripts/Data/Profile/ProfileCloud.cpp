/*
 * Turns the player record into text for the cloud, as JSON deflated and then written in base64,
 * and undoes the same steps in reverse order to load it.
 */
#include "Scripts/Data/Profile/Profile.h"

#include "Engine/Serialization/Encoding.h"
#include "Engine/Serialization/Serializer.h"
#include "Scripts/App/Globals.h"

namespace Lanternfold
{
namespace
{
// A real record is some tens of kilobytes.
constexpr std::size_t LargestCopy = 4 << 20;
}

std::string Profile::SaveToCompressedString(bool withTime)
{
    if (withTime)
        Data().LastTime = Globals::GetGlobalTime();
    return GetCompressedString(Data());
}

std::string Profile::GetCompressedString(const ProfileData& data)
{
    return EncodeBase64(Deflate(ToJson(data, {.EnumsAsNumbers = true})));
}

ProfileData Profile::GetProfileData(int, const std::string& str)
{
    ProfileData data = FromJson<ProfileData>(Inflate(DecodeBase64(str), LargestCopy));
    // Throwing here, before LoadFromCompressedString calls Replace, leaves the live record as it
    // was when the text holds some other JSON.
    if (data.VersionInt <= 0 || data.Episodes.empty())
        throw SerializationError("the document is no player record");
    return data;
}

void Profile::LoadFromCompressedString(int version, const std::string& str)
{
    Replace(GetProfileData(version, str));
}
}
