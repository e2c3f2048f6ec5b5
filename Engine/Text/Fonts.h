// The typefaces, as Config/Fonts.json names them. A family lists font files for its regular, bold and italic forms;
// they are looked for in the content's Fonts folder and among the system's fonts, and a character is taken from the
// first file that has it.
#pragma once

#include <string>

namespace Lanternfold
{
class FontFace;

namespace Fonts
{
bool HasCharacter(const std::string& font, char32_t character);
// The first face of the family when none has the character; nothing when it has no usable file at all.
FontFace* FaceFor(const std::string& font, bool bold, bool italic, char32_t character);
// The picture that <sprite=N> shows, or an empty path.
std::string InlineSprite(int index);
}
}
