// Records to XML and JSON and back, driven by their field lists (Fields.h). Include this from .cpp files only.
//
// Reading leaves a field that the document lacks at the value it had, and throws a SerializationError that names the
// field when a value does not fit.
#pragma once

#include "Engine/Core/Log.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Resources.h"
#include "Engine/Serialization/Document.h"
#include "Engine/Serialization/Fields.h"

#include <boost/describe/members.hpp>
#include <boost/mp11/algorithm.hpp>

#include <memory>
#include <utility>

namespace Lanternfold
{
// Saves and peers may hold fields that we do not know; in our own content such a field is a misspelling.
enum class UnknownFields
{
    Ignore,
    Refuse
};

namespace Serialization
{
// Public members, including those of described bases. Members described as private or protected
// are not in this list, so they are neither written nor read.
template <class T>
using FieldsOf = boost::describe::describe_members<T, boost::describe::mod_public | boost::describe::mod_inherited>;

// True for types with a BOOST_DESCRIBE annotation. A plain struct without one falls through to the
// list branches of Write and Read and does not compile there.
template <class T>
concept Record = boost::describe::has_describe_members<T>::value;
// Met by std::optional and the standard smart pointers. A raw pointer is not a class, so it is
// kept out.
template <class T>
concept Nullable = std::is_class_v<T> && requires(T value)
{
    *value;
    value.reset();
};
// FromText has to return something like std::optional<T>: Read treats an empty result as text that
// does not fit.
template <class T>
concept Textual = requires(const T value, std::string_view text)
{
    value.ToText();
    T::FromText(text);
};
// Tested before the list branches, because a map can be iterated like a list but is written as a
// record whose field names are the keys.
template <class T>
concept Map = requires
{
    typename T::mapped_type;
};

// Where in the document a value lies. The text is put together only for an error.
struct Place
{
    // Points to a place further up the call stack, so a Place must not outlive the one that it was
    // made from.
    const Place* Parent = nullptr;
    // Empty for a list entry, which has Index instead.
    std::string_view Field;
    std::size_t Index = 0;
    // Handed on by both forms of At, together with Faults, so what is set on the root place holds
    // at any depth.
    UnknownFields Unknown = UnknownFields::Ignore;
    // When set, a value that does not fit is noted here and skipped.
    std::vector<std::string>* Faults = nullptr;

    Place At(std::string_view field) const { return {this, field, 0, Unknown, Faults}; }
    Place At(std::size_t index) const { return {this, {}, index, Unknown, Faults}; }
    std::string ToText() const;
    // Does not return, which lets callers use a parsed value right after the check that calls it.
    [[noreturn]] void Fail(std::string_view expected, const Document& found) const;
};

std::string RealText(float value);
std::string RealText(double value);
bool ReadBool(const Document& document, const Place& place);
// Read passes the limits of the target type, 0 to 255 for std::uint8_t. The number travels as a
// signed 64-bit value, so for std::uint64_t the upper limit is INT64_MAX.
std::int64_t ReadWhole(const Document& document, const Place& place, std::int64_t min, std::int64_t max);
double ReadReal(const Document& document, const Place& place);
const std::string& ReadText(const Document& document, const Place& place);
void Expect(DocumentKind kind, const Document& document, const Place& place);
void RefuseUnknown(const Document& document, const Place& place, std::span<const std::string_view> known);

// What an XML list calls its entries.
template <class T>
std::string EntryName()
{
    // Has to come before the integral test, which bool would pass too.
    if constexpr (std::same_as<T, bool>)
        return "boolean";
    else if constexpr (std::integral<T>)
        return sizeof(T) > sizeof(int) ? "long" : "int";
    else if constexpr (std::floating_point<T>)
        return "float"; // whatever its precision, so that a list can be widened without a new format
    else if constexpr (std::same_as<T, std::string> || Textual<T>)
        return "string";
    else if constexpr (Nullable<T>)
        return EntryName<std::remove_cvref_t<decltype(*std::declval<T>())>>();
    else if constexpr (std::same_as<T, Vec2>)
        return "Vector2";
    else if constexpr (!Record<T> && requires { typename T::value_type; })
    {
        // Nested lists build the name from the inside out: a vector of int gives "ArrayOfInt", a
        // vector of those "ArrayOfArrayOfInt".
        std::string inner = EntryName<typename T::value_type>();
        inner[0] = char(ToUpper(char32_t(inner[0])));
        return "ArrayOf" + inner;
    }
    else
        return TypeName(typeid(T));
}

// The first branch that matches wins, so special cases stand before general ones: bool before
// integers, Vec2 and maps before lists. Read must tell the types apart in the same way, or a value
// will not come back as it was written.
template <class T>
Document Write(const T& value, std::string name)
{
    using enum DocumentKind;
    // A Document inside a record is copied as it stands and takes just the name of the field that
    // holds it.
    if constexpr (std::same_as<T, Document>)
        return {value.Kind, std::move(name), value.Text, value.Ordinal, value.Children};
    else if constexpr (std::same_as<T, bool>)
        return {Bool, std::move(name), value ? "true" : "false"};
    else if constexpr (std::integral<T>)
        return {Number, std::move(name), std::to_string(value)};
    else if constexpr (std::floating_point<T>)
        return {Number, std::move(name), RealText(value)};
    else if constexpr (std::same_as<T, std::string>)
        return {Text, std::move(name), value};
    else if constexpr (ListedEnum<T>)
        return {Enum, std::move(name), EnumName(value), static_cast<long long>(value)};
    else if constexpr (Textual<T>)
        return {Text, std::move(name), value.ToText()};
    else if constexpr (Nullable<T>)
        return value ? Write(*value, std::move(name)) : Document{Null, std::move(name)};
    else
    {
        // Here Record is the DocumentKind, as the using enum hides the concept of the same name.
        // The concept is therefore spelled Serialization::Record below.
        Document document{Record, std::move(name)};
        auto& children = document.Children;
        if constexpr (std::same_as<T, Vec2>)
            children = {Write(value.x, "x"), Write(value.y, "y")};
        else if constexpr (Serialization::Record<T>)
            boost::mp11::mp_for_each<FieldsOf<T>>([&](auto field) {
                // An empty optional or pointer leaves no field at all. Reading the result over a
                // value that has one set will therefore not clear it. Map and list entries are
                // kept even when null, so list positions do not shift.
                if (Document child = Write(value.*field.pointer, field.name); child.Kind != Null)
                    children.push_back(std::move(child));
            });
        else if constexpr (Map<T>)
            for (const auto& [key, entry] : value)
                children.push_back(Write(entry, key));
        else
        {
            // Built once for each list type and reused, not put together again on each call.
            static const std::string entryName = EntryName<typename T::value_type>();
            document.Kind = List;
            for (const auto& entry : value)
                children.push_back(Write<typename T::value_type>(entry, entryName));
        }
        return document;
    }
}

// Declared ahead because ReadPart, ReadField and ReadList call it and it calls them in turn.
template <class T>
void Read(const Document& document, T& value, const Place& place);

// Confines a fault to the smallest part read through here. When one field of a nested record does
// not fit, that field is noted and its neighbours are still read.
template <class T>
void ReadPart(const Document& document, T& value, const Place& place)
{
    try
    {
        Read(document, value, place);
    }
    catch (const SerializationError& failure)
    {
        // Without a fault list the error travels on unchanged and ends the whole read.
        if (!place.Faults)
            throw;
        place.Faults->push_back(failure.what());
    }
}

// `place` is that of the record; the field's own place is made here, so callers must not add the
// name themselves.
template <class T>
void ReadField(const Document& record, std::string_view name, T& value, const Place& place)
{
    if (const Document* field = record.Find(name))
        ReadPart(*field, value, place.At(name));
}

template <class T>
void ReadList(const Document& document, T& list, const Place& place)
{
    // Comes before the clear, so a document of another kind leaves the old entries alone.
    Expect(DocumentKind::List, document, place);
    const std::size_t count = document.Children.size();
    // Separates lists that can grow from those of fixed length, such as std::array.
    if constexpr (requires { list.clear(); })
    {
        list.clear();
        for (std::size_t i = 0; i < count; ++i)
        {
            // Starts from defaults and not from an old entry. A null in the document therefore
            // gives a default entry.
            typename T::value_type entry{};
            // When faults are being noted, an entry that does not fit is still added with what
            // could be read of it, so indices go on matching the document.
            ReadPart(document.Children[i], entry, place.At(i));
            list.push_back(std::move(entry));
        }
    }
    else
    {
        // A fixed list takes exactly its own length: three entries for an array of four fail as
        // not being "a list of 4".
        if (count != list.size())
            place.Fail(Format("a list of {0}", list.size()), document);
        // Calls Read and not ReadPart, so an entry that fails counts as a fault of the whole list.
        for (std::size_t i = 0; i < count; ++i)
            Read(document.Children[i], list[i], place.At(i));
    }
}

// Turns the type list of field descriptors into an array of their names at compile time. The views
// point at the descriptors' own static strings.
template <template <class...> class List, class... Fields>
constexpr auto FieldNames(List<Fields...>)
{
    return std::array<std::string_view, sizeof...(Fields)>{Fields::name...};
}

// Null is settled in the first three branches: a Document keeps it, a Nullable is reset by it, and
// for other types it leaves the value alone. A null for an int field that holds 5 leaves 5.
template <class T>
void Read(const Document& document, T& value, const Place& place)
{
    if constexpr (std::same_as<T, Document>)
        value = document;
    else if constexpr (Nullable<T>)
    {
        using Inner = std::remove_cvref_t<decltype(*value)>;
        if (document.Kind == DocumentKind::Null)
            return value.reset();
        // An optional is filled in place, a smart pointer gets a new object. Either way the old
        // content is dropped first, so inner fields that the document lacks get their defaults,
        // not their former values.
        if constexpr (requires { value.emplace(); })
            value.emplace();
        else
            value = std::make_unique<Inner>();
        Read(document, *value, place);
    }
    else if (document.Kind == DocumentKind::Null)
        return;
    else if constexpr (std::same_as<T, bool>)
        value = ReadBool(document, place);
    else if constexpr (std::integral<T>)
        value = T(ReadWhole(document, place, std::numeric_limits<T>::min(),
                            std::int64_t(std::min<std::uint64_t>(std::numeric_limits<T>::max(), INT64_MAX))));
    else if constexpr (std::floating_point<T>)
        value = T(ReadReal(document, place));
    else if constexpr (std::same_as<T, std::string>)
        value = ReadText(document, place);
    else if constexpr (ListedEnum<T>)
    {
        // A number is taken as it is, named or not: whoever owns the record judges its range.
        const auto number = ParseNumber<int>(document.Text);
        // Tries the number first: "2" becomes T(2), while " Left " is trimmed and looked up by
        // name. T(*number) turns into an optional here, so the test below can fail for names
        // alone.
        const auto parsed = number ? T(*number) : ParseEnum<T>(Trim(document.Text));
        if (!parsed)
            place.Fail("a " + TypeName(typeid(T)), document);
        value = *parsed;
    }
    else if constexpr (Textual<T>)
    {
        const std::optional<T> parsed = T::FromText(ReadText(document, place));
        if (!parsed)
            place.Fail("a " + TypeName(typeid(T)), document);
        value = *parsed;
    }
    else if constexpr (std::same_as<T, Vec2>)
    {
        Expect(DocumentKind::Record, document, place);
        // No RefuseUnknown here, and a missing x or y keeps its old value, as with other fields.
        ReadField(document, "x", value.x, place);
        ReadField(document, "y", value.y, place);
    }
    else if constexpr (Record<T>)
    {
        Expect(DocumentKind::Record, document, place);
        // Comes before any field is set, so a refusal leaves the record as it was.
        RefuseUnknown(document, place, FieldNames(FieldsOf<T>()));
        // Goes by the order of the described fields, not by that of the document.
        boost::mp11::mp_for_each<FieldsOf<T>>(
            [&](auto field) { ReadField(document, field.name, value.*field.pointer, place); });
    }
    else if constexpr (Map<T>)
    {
        Expect(DocumentKind::Record, document, place);
        // Unlike a record, a map is replaced as a whole: keys that the document lacks are gone
        // afterwards. If a name comes twice, the second entry is read over the first.
        value.clear();
        for (const Document& entry : document.Children)
            Read(entry, value[entry.Name], place.At(entry.Name));
    }
    else
        ReadList(document, value, place);
}
}

template <class T>
Document ToDocument(const T& value)
{
    // The root gets the name that FromXml later asks for.
    return Serialization::Write(value, Serialization::EntryName<T>());
}

// Reads over what `value` already holds.
template <class T>
void ReadDocument(const Document& document, T& value, UnknownFields unknown = UnknownFields::Ignore)
{
    Serialization::Read(document, value, {.Unknown = unknown});
}

// Reads all that can be read. A value that does not fit keeps what it held, and its fault is returned.
template <class T>
std::vector<std::string> SalvageDocument(const Document& document, T& value)
{
    std::vector<std::string> faults;
    // The root goes through Read, not ReadPart, so a root of the wrong kind still throws instead
    // of being noted.
    Serialization::Read(document, value, {.Faults = &faults});
    return faults;
}

template <class T>
std::string ToJson(const T& value, JsonStyle style = {})
{
    return WriteJson(ToDocument(value), style);
}

// Enums are read by name or by number.
template <class T>
T FromJson(std::string_view text, UnknownFields unknown = UnknownFields::Ignore)
{
    // Fields that the text lacks keep the defaults of T.
    T value{};
    ReadDocument(ParseJson(text), value, unknown);
    return value;
}

template <class T>
std::string ToXml(const T& value, std::string_view declaredEncoding = "utf-16")
{
    return WriteXml(ToDocument(value), declaredEncoding);
}

// The root element must be named after the type.
template <class T>
T FromXml(std::string_view text)
{
    const Document document = ParseXml(text);
    // For a std::vector<int>, for example, the root has to be <ArrayOfInt>.
    if (document.Name != Serialization::EntryName<T>())
        throw SerializationError(Format("expected <{0}>, found <{1}>", Serialization::EntryName<T>(), document.Name));
    T value{};
    ReadDocument(document, value);
    return value;
}

// Reads a JSON file of the content. A fault is logged with the file and the field, and gives nothing.
template <class T>
std::optional<T> LoadJsonResource(std::string_view path, UnknownFields unknown = UnknownFields::Refuse)
{
    try
    {
        // Without any text the function ends in nullopt and logs nothing itself.
        if (const auto text = Resources::ReadText(path))
            return FromJson<T>(*text, unknown);
    }
    catch (const SerializationError& failure)
    {
        Log::ErrorOnce(Format("{0}: {1}", path, failure.what()));
    }
    return std::nullopt;
}
}
