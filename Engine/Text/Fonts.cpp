/*
 * Finds the face that draws a character, from a family name down to an open font file. The
 * family's lists come from a configuration read on first use; a file name is looked up in the
 * content first and among the installed fonts second, and opened faces are kept by name. The
 * configuration can be dropped and read again, while the faces and the list of installed files
 * stay for the life of the process.
 */
#include "Engine/Text/Fonts.h"

#include "Engine/Core/RunReset.h"
#include "Engine/Serialization/Serializer.h"
#include "Engine/Text/FontFace.h"

namespace Lanternfold
{
namespace
{
struct FontFamily
{
    std::vector<std::string> Regular;
    std::vector<std::string> Bold;
    std::vector<std::string> Italic;
};
BOOST_DESCRIBE_STRUCT(FontFamily, (), (Regular, Bold, Italic))

struct FontConfig
{
    // A file that lists the pictures.
    std::string InlineSprites;
    std::map<std::string, FontFamily> Families;
    std::vector<std::string> InlinePaths;
};
// InlinePaths is left out because Config fills it from the file that InlineSprites names.
BOOST_DESCRIBE_STRUCT(FontConfig, (), (InlineSprites, Families))

std::optional<FontConfig> Loaded;
// Once Loaded is empty, the next Config() reads the files again. References that Config() gave out
// before end here.
const RunReset Reset([] { Loaded.reset(); });

const FontConfig& Config()
{
    if (!Loaded)
    {
        // A missing or faulty file gives an empty configuration, which is kept like a good one, so
        // the file is not tried again on each call.
        Loaded = LoadJsonResource<FontConfig>("Config/Fonts.json").value_or(FontConfig());
        if (!Loaded->InlineSprites.empty())
            if (auto paths = LoadJsonResource<std::vector<std::string>>(Loaded->InlineSprites))
                Loaded->InlinePaths = std::move(*paths);
    }
    return *Loaded;
}

std::filesystem::path FindFile(const std::string& name)
{
    if (const auto own = Resources::Find("Fonts/" + name))
        return *own;
    static const auto installed = [] {
        std::map<std::string, std::filesystem::path> files;
        std::error_code ignored;
        // A folder that cannot be opened counts as empty. When two files share a name, emplace
        // keeps the one found first.
        for (const char* folder : {"/usr/share/fonts", "/usr/local/share/fonts"})
            for (const auto& entry : std::filesystem::recursive_directory_iterator(
                     folder, std::filesystem::directory_options::skip_permission_denied, ignored))
                files.emplace(entry.path().filename(), entry.path());
        return files;
    }();
    const auto found = installed.find(name);
    return found == installed.end() ? "" : found->second;
}

FontFace* OpenFace(const std::string& name)
{
    // Failures are kept as null and not tried again. Faces are not removed, so the pointers stay
    // good, and the glyph atlas relies on that by using them as keys.
    static std::unordered_map<std::string, std::unique_ptr<FontFace>> faces;
    const auto [entry, isNew] = faces.try_emplace(name);
    if (isNew)
        entry->second = FontFace::Open(FindFile(name));
    if (!entry->second)
        Log::ErrorOnce("Missing or damaged font: " + name);
    return entry->second.get();
}
}

FontFace* Fonts::FaceFor(const std::string& font, bool bold, bool italic, char32_t character)
{
    const auto found = Config().Families.find(font);
    if (found == Config().Families.end())
    {
        Log::ErrorOnce("Font not found: " + font);
        return nullptr;
    }
    const FontFamily& family = found->second;
    FontFace* first = nullptr;
    // Bold wins when both are asked for. Bold italic text in a family without bold files uses the
    // italic ones, and the regular ones if those are missing too.
    for (const std::string& file : bold && !family.Bold.empty()       ? family.Bold
                                   : italic && !family.Italic.empty() ? family.Italic
                                                                      : family.Regular)
    {
        FontFace* face = OpenFace(file);
        if (face && face->Has(character))
            return face;
        first = first ? first : face;
    }
    return first;
}

bool Fonts::HasCharacter(const std::string& font, char32_t character)
{
    const FontFace* face = FaceFor(font, false, false, character);
    // FaceFor may have fallen back to the first face, so the character has to be checked again.
    return face && face->Has(character);
}

std::string Fonts::InlineSprite(int index)
{
    const auto& paths = Config().InlinePaths;
    return index >= 0 && index < int(paths.size()) ? paths[index] : "";
}
}
