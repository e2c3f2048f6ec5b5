// The typefaces by name, and the pictures that <sprite=N> shows.
#pragma once

#include <string>
#include <vector>

namespace Lanternfold
{
// Each is a list of font files, looked for in the content's Fonts folder and among the system's fonts. A character is
// taken from the first file that has it. Bold and Italic serve <b> and <i>, and may be empty.
struct FontFamily
{
    std::vector<std::string> Regular;
    std::vector<std::string> Bold;
    std::vector<std::string> Italic;
};

namespace Fonts
{
void Define(const std::string& name, FontFamily family);
void SetInlineSprites(std::vector<std::string> paths);
bool HasCharacter(const std::string& font, char32_t character);
}
}
