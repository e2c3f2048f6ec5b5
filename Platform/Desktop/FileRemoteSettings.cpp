/*
 * Fills a table of values from a JSON file whenever a fetch is asked for, and raises UpdatedEvent
 * once the new values stand. Fetch only posts Reload, which does the reading.
 */
#include "Platform/Desktop/FileRemoteSettings.h"

#include "Engine/Core/Files.h"
#include "Engine/Core/Log.h"
#include "Engine/Scene/Application.h"
#include "Engine/Serialization/Document.h"

namespace Lanternfold
{
void FileRemoteSettings::Fetch()
{
    Application::Post({this, &FileRemoteSettings::Reload});
}

void FileRemoteSettings::Reload()
{
    const std::optional<std::string> text = Files::Read(_File);
    // When the file has gone but values remain, the reload goes on with an empty object, which
    // clears them and raises the event.
    if (!text && _Values.empty())
        return;

    Document settings;
    try
    {
        settings = ParseJson(text.value_or("{}"));
        if (settings.Kind != DocumentKind::Record)
            throw SerializationError("expected an object of keys and values");
    }
    catch (const SerializationError& failure)
    {
        Log::Error("{0}: {1}", _File.string(), failure.what());
        return;
    }

    // Cleared only after a successful parse; keys that the file no longer has disappear here.
    _Values.clear();
    for (const Document& setting : settings.Children)
    {
        // Records and lists are kept as JSON text, the same form as a value written as a string. A
        // null leaves its key unset.
        if (setting.Kind == DocumentKind::Record || setting.Kind == DocumentKind::List)
            _Values[setting.Name] = WriteJson(setting);
        else if (setting.Kind != DocumentKind::Null)
            _Values[setting.Name] = setting.Text;
    }
    UpdatedEvent.Raise();
}

std::optional<std::string> FileRemoteSettings::Find(std::string_view key) const
{
    const auto found = _Values.find(key);
    return found == _Values.end() ? std::nullopt : std::optional(found->second);
}
}
