/*
 * Holds the parts of reading and writing that do not depend on a record's type. The readers turn
 * one Document into a value, judging mostly by its text, since XML gives no kinds. Whatever does
 * not fit goes to Place::Fail, which builds the path from the chain of parents and throws.
 */
#include "Engine/Serialization/Serializer.h"

#include <cmath>

namespace Lanternfold::Serialization
{
namespace
{
template <class Real>
std::string SchemaText(Real value)
{
    // NaN and the infinities get the spellings of XML Schema.
    if (std::isnan(value))
        return "NaN";
    if (std::isinf(value))
        return value > 0 ? "INF" : "-INF";
    return ToText(value);
}

bool IsContainer(const Document& document)
{
    return document.Kind == DocumentKind::List || document.Kind == DocumentKind::Record;
}
}

std::string Place::ToText() const
{
    if (!Parent)
        return "";
    const std::string above = Parent->ToText();
    // Built from the root down: "Episodes" has nothing above it and gets no dot, entry 2 makes it
    // "Episodes[2]", and a field in that entry gives "Episodes[2].Record".
    return Field.empty() ? Format("{0}[{1}]", above, Index) : Format(above.empty() ? "{1}" : "{0}.{1}", above, Field);
}

// Always throws; the readers rely on it when they use a value right after their check. At most 40
// bytes of the found text are quoted.
void Place::Fail(std::string_view expected, const Document& found) const
{
    constexpr std::size_t LongestQuote = 40;
    const std::string what = found.Kind == DocumentKind::List     ? Format("a list of {0}", found.Children.size())
                             : found.Kind == DocumentKind::Record ? "a record"
                                                                  : Format("'{0}'", found.Text.substr(0, LongestQuote));
    throw SerializationError(
        Format("{0}: expected {1}, found {2}", Parent ? ToText() : "the document", expected, what));
}

// Kept apart from the double version because widening changes the digits: 0.1f as a double is
// 0.10000000149011612.
std::string RealText(float value)
{
    return SchemaText(value);
}

std::string RealText(double value)
{
    return SchemaText(value);
}

bool ReadBool(const Document& document, const Place& place)
{
    const std::string_view text = Trim(document.Text);
    // The case matters: "True" is refused.
    if (text != "true" && text != "false" && text != "1" && text != "0")
        place.Fail("true or false", document);
    return text == "true" || text == "1";
}

std::int64_t ReadWhole(const Document& document, const Place& place, std::int64_t min, std::int64_t max)
{
    constexpr double LargestExact = 9007199254740992.0;
    auto whole = ParseNumber<std::int64_t>(document.Text);
    // Accepts whole numbers written as reals, so 3.0 gives 3 while 2.5 is refused. From 2^53 on, a
    // double cannot hold every whole number, so such values must parse as integers. NaN fails the
    // first comparison.
    if (const auto real = whole ? std::nullopt : ParseNumber<double>(document.Text))
        if (std::abs(*real) < LargestExact && *real == std::floor(*real))
            whole = std::int64_t(*real);
    if (!whole || *whole < min || *whole > max)
        place.Fail(whole ? Format("a number from {0} to {1}", min, max) : "a whole number", document);
    return *whole;
}

double ReadReal(const Document& document, const Place& place)
{
    const auto real = ParseNumber<double>(document.Text);
    if (!real)
        place.Fail("a number", document);
    return *real;
}

// The reference points into the document and lasts only as long as it does. Numbers and bools are
// accepted as their text, and a null as an empty one.
const std::string& ReadText(const Document& document, const Place& place)
{
    if (IsContainer(document))
        place.Fail("a text", document);
    return document.Text;
}

void Expect(DocumentKind kind, const Document& document, const Place& place)
{
    // An Untyped element passes as either kind, since XML does not tell a list from a record.
    if (document.Kind != kind && document.Kind != DocumentKind::Untyped)
        place.Fail(kind == DocumentKind::List ? "a list" : "a record", document);
}

void RefuseUnknown(const Document& document, const Place& place, std::span<const std::string_view> known)
{
    if (place.Unknown == UnknownFields::Ignore)
        return;
    // XML attributes are children as well, so an unknown one is refused like an element.
    for (const Document& field : document.Children)
        if (std::ranges::find(known, field.Name) == known.end())
            throw SerializationError(place.At(field.Name).ToText() + ": no such field");
}
}
