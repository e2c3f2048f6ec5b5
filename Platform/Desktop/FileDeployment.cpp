/*
 * Builds one flat table of settings from up to three JSON files, read once in the constructor. A
 * later file replaces the names it repeats and leaves the rest, so the order of reading is the
 * order of precedence.
 */
#include "Platform/Desktop/FileDeployment.h"

#include "Engine/Core/Files.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Resources.h"
#include "Engine/Serialization/Document.h"

namespace Lanternfold
{
FileDeployment::FileDeployment(const std::filesystem::path& dataFolder)
{
    ReadFile(Resources::Root() / "Config/Deployment.json");
    if (const char* localServices = std::getenv("LANTERNFOLD_SERVICES"))
        ReadFile(localServices);
    ReadFile(dataFolder / "deployment.json");
}

void FileDeployment::ReadFile(const std::filesystem::path& file)
{
    try
    {
        if (const auto text = Files::Read(file))
            Take(ParseJson(*text), "");
    }
    catch (const SerializationError& failure)
    {
        // Parsing comes before Take, so a malformed file adds nothing and the other files still
        // count.
        Log::Error("{0}: {1}", file.string(), failure.what());
    }
}

// Nested records become dotted names: a BaseUri inside User inside Services is stored as
// Services.User.BaseUri.
void FileDeployment::Take(const Document& record, const std::string& prefix)
{
    for (const Document& entry : record.Children)
        if (entry.Kind == DocumentKind::Record)
            Take(entry, prefix + entry.Name + ".");
        else
            _Values[prefix + entry.Name] = entry.Text;
}

std::string FileDeployment::Get(const std::string& name) const
{
    const auto found = _Values.find(name);
    return found == _Values.end() ? "" : found->second;
}
}
