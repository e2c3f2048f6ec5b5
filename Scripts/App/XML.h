// Records as XML documents, in a string or a file. Include this from .cpp files only.
#pragma once

#include "Engine/Core/Files.h"
#include "Engine/Serialization/Serializer.h"

namespace Lanternfold
{
// Converts records to and from XML. Both loaders go through Parse, so an absent file and a
// malformed one end alike: a logged line and an empty optional.
class XML
{
public:
    // These two leave a SerializationError to the caller.
    template <class T>
    static std::string SerializeToString(const T& record)
    {
        return ToXml(record);
    }
    template <class T>
    static T DeserializeFromString(std::string_view xml)
    {
        return FromXml<T>(xml);
    }

    // These three log a failure and carry on.
    template <class T>
    static void SaveToFile(const std::filesystem::path& file, const T& record)
    {
        try
        {
            // The byte order mark agrees with the utf-8 named in the document, so the two must
            // change together.
            Files::WriteAtomically(file, ByteOrderMark + ToXml(record, "utf-8"));
        }
        catch (const EngineError& failure)
        {
            // The caller gets no sign of the failure beyond this log line.
            Log::Error(failure.what());
        }
    }

    template <class T>
    static std::optional<T> LoadFromFile(const std::filesystem::path& file)
    {
        return Parse<T>(Files::Read(file), file.string());
    }

    template <class T>
    static std::optional<T> LoadFromResources(std::string_view path)
    {
        // Lets the path be given with or without its .xml ending.
        const auto file = Resources::Find(path, {"", ".xml"});
        return Parse<T>(file ? Files::Read(*file) : std::nullopt, path);
    }

private:
    static constexpr const char* ByteOrderMark = "\xEF\xBB\xBF";

    // No text means that there was no file to read, while an empty text still goes to the parser.
    // Exceptions other than SerializationError pass through to the caller.
    template <class T>
    static std::optional<T> Parse(const std::optional<std::string>& text, std::string_view source)
    {
        try
        {
            if (text)
                return FromXml<T>(*text);
            Log::Error("File not found: {0}", source);
        }
        catch (const SerializationError& failure)
        {
            Log::Error("{0}: {1}", source, failure.what());
        }
        return std::nullopt;
    }
};
}
