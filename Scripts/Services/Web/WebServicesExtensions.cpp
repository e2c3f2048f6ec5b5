/*
 * Holds the parts of answer reading that need no template. ParseObject and GetEnumerable throw on
 * the wrong shape, whereas ParseList gives an empty list. FromHash calls NormalizeFlag before it
 * reads a record and GetMeta after.
 */
#include "Scripts/Services/Web/WebServicesExtensions.h"

namespace Lanternfold
{
namespace WebServicesExtensions
{
Document ParseObject(std::string_view json)
{
    Document document = ParseJson(json);
    if (document.Kind != DocumentKind::Record)
        throw SerializationError("expected a JSON object");
    return document;
}

std::vector<Document> ParseList(std::string_view json)
{
    try
    {
        Document document = ParseJson(json);
        return document.Kind == DocumentKind::List ? std::move(document.Children) : std::vector<Document>();
    }
    catch (const SerializationError&)
    {
        return {};
    }
}

const std::vector<Document>& GetEnumerable(const Document& hash, std::string_view key)
{
    // A missing key fails like a value of another kind. The result refers into hash, which must
    // outlive it.
    const Document* list = hash.Find(key);
    if (!list || list->Kind != DocumentKind::List)
        throw SerializationError(Format("{0}: expected a list", key));
    return list->Children;
}

std::map<std::string, std::string> GetMeta(const Document& hash)
{
    std::map<std::string, std::string> texts;
    const Document* meta = hash.Find("meta");
    // Without a "meta" object the map stays empty. A number 5 becomes "5", a filled object or list
    // becomes its JSON, and a repeated name keeps its last value.
    if (meta && meta->Kind == DocumentKind::Record)
        for (const Document& entry : meta->Children)
            texts[entry.Name] = entry.Kind == DocumentKind::Bool ? ToText(entry.Text == "true")
                                : entry.Children.empty()         ? entry.Text
                                                                 : WriteJson(entry);
    return texts;
}

void NormalizeFlag(Document& hash, std::string_view key)
{
    for (Document& field : hash.Children)
        if (const std::string text = ToUpper(field.Text); field.Name == key && (text == "TRUE" || text == "FALSE"))
            field.Text = text == "TRUE" ? "true" : "false";
}
}
}
