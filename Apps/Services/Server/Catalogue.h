#pragma once

#include "Apps/Services/Server/Endpoint.h"

namespace Lanternfold::Services
{
// The entry of a catalogue list with this "id"; refuses the request when there is none.
inline const Json& FindEntry(const Json& list, const std::string& id, const std::string& kind)
{
    for (const Json& entry : list)
        if (entry.at("id") == id)
            return entry;
    throw Refusal::NotFound("There is no such " + kind);
}

// An endpoint that gives everyone the same answer.
inline Endpoint Fixed(std::string path, Json answer)
{
    return {Method::Get, std::move(path), [answer = std::move(answer)](const Call&) { return answer; }};
}
}
