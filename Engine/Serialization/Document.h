// The neutral tree between records and their text forms. Records are turned into it once, whatever the format, which
// keeps the XML and JSON libraries out of every other file. It also serves as the loose dictionary-and-list form.
#pragma once

#include "Engine/Core/Error.h"

#include <string>
#include <string_view>
#include <vector>

namespace Lanternfold
{
// The message names the field at fault: "Episodes[2].Record: expected a whole number, found 'x'".
class SerializationError : public EngineError
{
public:
    using EngineError::EngineError;
};

enum class DocumentKind
{
    Null,
    Bool,
    Number,
    Text,
    Enum,
    List,
    Record,
    // An XML element: only the field that reads it knows what it is.
    Untyped
};

struct Document
{
    DocumentKind Kind = DocumentKind::Null;
    // The field's name; for an entry of a list, the name of its type.
    std::string Name;
    std::string Text;
    // An enum's number; its name is the text.
    long long Ordinal = 0;
    std::vector<Document> Children;

    const Document* Find(std::string_view name) const;
};

struct JsonStyle
{
    bool EnumsAsNumbers = false;
    bool Indented = false;
};

// The parsers throw a SerializationError.
Document ParseJson(std::string_view text);
std::string WriteJson(const Document& document, JsonStyle style = {});

// The bytes are read as UTF-8 whatever the declaration says, unless a byte-order mark says otherwise. Attributes read
// like child elements. Entities that a document defines are never expanded.
Document ParseXml(std::string_view text);
std::string WriteXml(const Document& document, std::string_view declaredEncoding);
}
