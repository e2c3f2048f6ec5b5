/*
 * Converts between the Document tree and JSON or XML text. Each direction has two steps: the
 * library parses or prints its own tree, and a recursive function here maps that tree to or from
 * Documents. JSON values arrive with their kind known, while XML elements arrive as Untyped, or
 * Null when marked nil. Scalars travel as text in both formats, so numbers are not rounded on the
 * way through the tree.
 */
#include "Engine/Serialization/Document.h"

#include "Engine/Core/Numbers.h"

#include <nlohmann/json.hpp>
#include <pugixml.hpp>

#include <cmath>
#include <sstream>

namespace Lanternfold
{
namespace
{
using Json = nlohmann::ordered_json;

// Bounds the recursion of the functions below on nested input. Depth 64 passes and 65 throws; the
// XML root counts as 0.
constexpr int MaxDepth = 64;

void CheckDepth(int depth)
{
    if (depth > MaxDepth)
        throw SerializationError("the document is nested too deeply");
}

Document FromJsonValue(const Json& json, std::string name)
{
    Document document{.Name = std::move(name)};
    if (json.is_structured())
    {
        document.Kind = json.is_array() ? DocumentKind::List : DocumentKind::Record;
        document.Children.reserve(json.size());
        // Entries of a list have no key in JSON, so their names stay empty.
        for (auto entry = json.begin(); entry != json.end(); ++entry)
            document.Children.push_back(FromJsonValue(*entry, json.is_array() ? "" : entry.key()));
    }
    else if (json.is_string())
    {
        document.Kind = DocumentKind::Text;
        document.Text = json.get<std::string>();
    }
    else if (!json.is_null())
    {
        document.Kind = json.is_boolean() ? DocumentKind::Bool : DocumentKind::Number;
        document.Text = json.dump();
    }
    return document;
}

// Tries the exact types first, so that large whole numbers keep their digits: 42 fits the signed
// type, 18446744073709551615 only the unsigned one, and 0.5 neither. A text that is no number
// becomes NaN, which the library writes as null.
Json ToJsonNumber(const std::string& text)
{
    if (const auto whole = ParseNumber<std::int64_t>(text))
        return *whole;
    if (const auto huge = ParseNumber<std::uint64_t>(text))
        return *huge;
    return ParseNumber<double>(text).value_or(NAN);
}

Json ToJsonValue(const Document& document, JsonStyle style)
{
    Json json;
    switch (document.Kind)
    {
    case DocumentKind::Null:
        break;
    case DocumentKind::Bool:
        json = document.Text == "true";
        break;
    case DocumentKind::Number:
        json = ToJsonNumber(document.Text);
        break;
    case DocumentKind::Enum:
        json = style.EnumsAsNumbers ? Json(document.Ordinal) : Json(document.Text);
        break;
    case DocumentKind::Text:
    case DocumentKind::Untyped:
        json = document.Text;
        break;
    case DocumentKind::List:
        json = Json::array();
        for (const Document& child : document.Children)
            json.push_back(ToJsonValue(child, style));
        break;
    case DocumentKind::Record:
        json = Json::object();
        // Children with the same name share one key, and the last one's value stays.
        for (const Document& child : document.Children)
            json[child.Name] = ToJsonValue(child, style);
        break;
    }
    return json;
}

Document FromElement(pugi::xml_node element, int depth)
{
    CheckDepth(depth);
    // A nil element gives a Null with its name; its content and other attributes are not read.
    if (element.attribute("xsi:nil").as_bool())
        return {.Name = element.name()};
    Document document{.Kind = DocumentKind::Untyped, .Name = element.name(), .Text = element.text().get()};
    // Namespace declarations and xsi: marks are not data. The other attributes come before the
    // child elements, so Find gives the attribute when both have the same name.
    for (const pugi::xml_attribute attribute : element.attributes())
        if (const std::string_view name = attribute.name(); !name.starts_with("xmlns") && !name.starts_with("xsi:"))
            document.Children.push_back({DocumentKind::Untyped, attribute.name(), attribute.value()});
    for (const pugi::xml_node child : element.children())
        if (child.type() == pugi::node_element)
            document.Children.push_back(FromElement(child, depth + 1));
    return document;
}

pugi::xml_node AppendElement(pugi::xml_node parent, const Document& document)
{
    pugi::xml_node element = parent.append_child(document.Name.c_str());
    if (document.Kind == DocumentKind::Null)
        element.append_attribute("xsi:nil") = true;
    if (!document.Text.empty())
        element.text() = document.Text.c_str();
    for (const Document& child : document.Children)
        AppendElement(element, child);
    // Returned so that WriteXml can add the namespace declarations to the root.
    return element;
}
}

const Document* Document::Find(std::string_view name) const
{
    for (const Document& child : Children)
        if (child.Name == name)
            return &child;
    return nullptr;
}

Document ParseJson(std::string_view text)
{
    // Runs during parsing, so input that is too deep is refused before FromJsonValue recurses into
    // it.
    const auto limitDepth = [](int depth, Json::parse_event_t, Json&) {
        CheckDepth(depth);
        return true;
    };
    try
    {
        return FromJsonValue(Json::parse(text, limitDepth), "");
    }
    catch (const Json::exception& failure)
    {
        // The library goes on to quote the input, which may be binary or hold a secret.
        const std::string reason = failure.what();
        // When the mark is absent, find gives npos and substr keeps the whole message.
        throw SerializationError("not JSON: " + reason.substr(0, reason.find("; last read")));
    }
}

std::string WriteJson(const Document& document, JsonStyle style)
{
    // An indent of -1 puts everything on one line. Text outside ASCII is written as it is, and
    // invalid UTF-8 is replaced, where the default handler would throw.
    return ToJsonValue(document, style).dump(style.Indented ? 2 : -1, ' ', false, Json::error_handler_t::replace);
}

Document ParseXml(std::string_view text)
{
    // Either UTF-16 byte-order mark turns on the library's detection. Otherwise UTF-8 is forced,
    // so a declaration that names another encoding has no effect.
    const bool wide = text.starts_with("\xFF\xFE") || text.starts_with("\xFE\xFF");
    pugi::xml_document xml;
    // Whitespace is kept only where it is an element's sole content: a field holding one blank
    // survives, while the indentation between child elements is dropped.
    const pugi::xml_parse_result result =
        xml.load_buffer(text.data(), text.size(), pugi::parse_default | pugi::parse_ws_pcdata_single,
                        wide ? pugi::encoding_auto : pugi::encoding_utf8);
    if (!result)
        throw SerializationError("not XML: " + std::string(result.description()) + " at byte " + ToText(result.offset));
    return FromElement(xml.document_element(), 0);
}

std::string WriteXml(const Document& document, std::string_view declaredEncoding)
{
    pugi::xml_document xml;
    pugi::xml_node declaration = xml.append_child(pugi::node_declaration);
    declaration.append_attribute("version") = "1.0";
    // Only a label: the save below writes UTF-8 bytes whatever name is given here.
    declaration.append_attribute("encoding") = std::string(declaredEncoding).c_str();
    pugi::xml_node root = AppendElement(xml, document);
    // Declares the prefix that AppendElement uses for xsi:nil on any element of the tree.
    root.append_attribute("xmlns:xsi") = "http://www.w3.org/2001/XMLSchema-instance";
    root.append_attribute("xmlns:xsd") = "http://www.w3.org/2001/XMLSchema";
    std::ostringstream text;
    xml.save(text, "  ", pugi::format_indent, pugi::encoding_utf8);
    return std::move(text).str();
}
}
