/*
 * Reads the values an endpoint needs out of a request and turns bad input into refusals. The
 * readers look a name up in the query or the JSON body, check the value's kind and range, and
 * throw a Refusal with status 400 when it does not fit. The stricter readers build on the others:
 * NumberParameter on Parameter, RequiredText on Text, SmallNumber on Number.
 */
#include "Apps/Services/Server/Endpoint.h"

#include <charconv>
#include <limits>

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
    // Absent and null both come out as empty text, so RequiredText can refuse either with a single
    // test.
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
    // Both tests are needed: empty text sets the error, while "12x" parses as 12 without one and
    // is caught only because end stops at the x.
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

// The parser keeps numbers beyond the signed range as unsigned ones, which would come out negative.
std::int64_t Call::Number(const std::string& name) const
{
    const auto found = Body.find(name);
    if (found == Body.end() || !found->is_number_integer() ||
        (found->is_number_unsigned() && found->get<std::uint64_t>() > std::numeric_limits<std::int64_t>::max()))
        throw Refusal::BadRequest(name + " must be a whole number of at most 64 bits");
    return found->get<std::int64_t>();
}

int Call::SmallNumber(const std::string& name) const
{
    const std::int64_t number = Number(name);
    // Checked before the cast, which would change the value: 2147483648 passes Number but does not
    // fit a 32-bit int.
    if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max())
        throw Refusal::BadRequest(name + " must be a whole number of at most 32 bits");
    return int(number);
}

bool Call::Flag(const std::string& name) const
{
    const auto found = Body.find(name);
    if (found == Body.end() || !found->is_boolean())
        throw Refusal::BadRequest(name + " must be true or false");
    return found->get<bool>();
}
}
