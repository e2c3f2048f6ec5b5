// The two ways in which answers are read. The field-name form takes each field from the key of its name. The
// dictionary form does too, but goes by a value's text, so that "5" and "True" count as a number and a flag, and it
// keeps the object under "meta" as texts. Whatever cannot be read throws a SerializationError.
// Include this from .cpp files only.
#pragma once

#include "Engine/Serialization/Serializer.h"

namespace Lanternfold
{
namespace WebServicesExtensions
{
Document ParseObject(std::string_view json);
// The elements of a JSON array; none for any other text.
std::vector<Document> ParseList(std::string_view json);
// The list under the key.
const std::vector<Document>& GetEnumerable(const Document& hash, std::string_view key);
std::map<std::string, std::string> GetMeta(const Document& hash);
// A copy in which the texts "True" and "False" under this key, in any case, are flags.
void NormalizeFlag(Document& hash, std::string_view key);

template <class T>
T FromObject(const std::string& json)
{
    T record;
    ReadDocument(ParseObject(json), record);
    return record;
}

template <class T>
T FromHash(Document hash)
{
    T record;
    boost::mp11::mp_for_each<Serialization::FieldsOf<T>>([&](auto field) {
        if constexpr (std::same_as<decltype(record.*field.pointer), bool&>)
            NormalizeFlag(hash, field.name);
    });
    ReadDocument(hash, record);
    if constexpr (requires { record.meta; })
        record.meta = GetMeta(hash);
    return record;
}

template <class T>
std::vector<T> FromHashes(const std::vector<Document>& hashes)
{
    std::vector<T> records;
    for (const Document& hash : hashes)
        records.push_back(FromHash<T>(hash));
    return records;
}

template <class T>
std::vector<T> FromJsonArray(const std::string& json)
{
    return FromHashes<T>(ParseList(json));
}
}
}
