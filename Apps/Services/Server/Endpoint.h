#pragma once

#include "Apps/Services/Server/Database.h"

#include <chrono>
#include <cstdint>
#include <map>
#include <stdexcept>
#include <string>

namespace Lanternfold::Services
{
// A refusal, sent to the client as {errorCode, message} with the status.
struct Refusal : std::runtime_error
{
    Refusal(int status, std::string code, const std::string& message);
    static Refusal BadRequest(const std::string& message);
    static Refusal NotFound(const std::string& message);

    int Status;
    std::string Code;
};

// One request as an endpoint sees it.
struct Call
{
    std::string PlayerID; // from the path, where it has one
    std::multimap<std::string, std::string> Query;
    Json Body = Json::object();
    std::chrono::system_clock::time_point Now;

    // A missing or null value reads as empty.
    std::string Parameter(const std::string& name) const;
    std::string Text(const std::string& name) const;

    // These refuse the request when the value is missing or of another kind.
    std::int64_t NumberParameter(const std::string& name) const;
    std::string RequiredText(const std::string& name) const;
    std::int64_t Number(const std::string& name) const;
    // For what the game keeps in an int.
    int SmallNumber(const std::string& name) const;
    bool Flag(const std::string& name) const;
};

enum class Method
{
    Get,
    Post,
    Delete
};

// An address below the base address, and what answers it. "{player}" in the path stands for a player id.
struct Endpoint
{
    Services::Method Method;
    std::string Path;
    std::function<Json(const Call&)> Answer;
};
}
