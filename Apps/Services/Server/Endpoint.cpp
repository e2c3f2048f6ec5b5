#include "Apps/Services/Server/Endpoint.h"

#include <charconv>

namespace Lanternfold::Services
{
Refusal::Refusal(int status, std::string code, const std::string& message)
    : std::runtime_error(message), Status(status), Code(std::move(code))
{
}

Refusal Refusal::BadRequest(const std::string& message)
{
    return {400, "BAD_REQUEST", message};
}

Refusal Refusal::NotFound(const std::string& message)
{
    return {404, "NOT_FOUND", message};
}

std::string Call::Parameter(const std::string& name) const
{
    const auto found = Query.find(name);
    return found == Query.end() ? std::string() : found->second;
}

std::string Call::Text(const std::string& name) const
{
    const auto found = Body.find(name);
    if (found == Body.end() || found->is_null())
        return {};
    if (!found->is_string())
        throw Refusal::BadRequest(name + " must be a text");
    return found->get<std::string>();
}

std::int64_t Call::NumberParameter(const std::string& name) const
{
    const std::string text = Parameter(name);
    std::int64_t number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size())
        throw Refusal::BadRequest(name + " must be a whole number");
    return number;
}

std::string Call::RequiredText(const std::string& name) const
{
    std::string text = Text(name);
    if (text.empty())
        throw Refusal::BadRequest(name + " is required");
    return text;
}

std::int64_t Call::Number(const std::string& name) const
{
    const auto found = Body.find(name);
    if (found == Body.end() || !found->is_number_integer())
        throw Refusal::BadRequest(name + " must be a whole number");
    return found->get<std::int64_t>();
}

bool Call::Flag(const std::string& name) const
{
    const auto found = Body.find(name);
    if (found == Body.end() || !found->is_boolean())
        throw Refusal::BadRequest(name + " must be true or false");
    return found->get<bool>();
}
}
