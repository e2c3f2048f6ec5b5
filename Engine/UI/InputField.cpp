/*
 * Collects typed characters while focused and shows them in Caption. OnFrame hands each one to
 * Type, which edits a decoded copy and passes it to SetText; that stores it, redraws and raises
 * ChangedEvent.
 */
#include "Engine/UI/InputField.h"

#include "Engine/Core/Strings.h"
#include "Engine/Input/Input.h"
#include "Engine/UI/Button.h"

namespace Lanternfold
{
void InputField::OnCreated()
{
    EnsureRaycastTarget(Owner());
    // Typed brackets must show as they are, and the text stays on one line.
    Caption->Style.Rich = false;
    Caption->Style.Wrap = false;
    Refresh();
}

void InputField::SetText(std::string text)
{
    if (text == _Text)
        return;
    _Text = std::move(text);
    Refresh();
    ChangedEvent.Raise(_Text);
}

void InputField::OnPointerClick(const PointerEvent&)
{
    _Focused = true;
    Refresh();
}

void InputField::OnFrame()
{
    // A press elsewhere ends the edit just as enter does.
    if (_Focused && Input::PressedThisFrame() && Input::ControlAt(Input::MousePosition()) != Owner())
        Type(U'\n');
    // Focus is tested again for each character, because a line break ends it: of "ab", enter, "cd"
    // only "ab" is taken.
    if (_Focused)
        for (const char32_t character : DecodeUtf8(Input::Typed()))
            if (_Focused)
                Type(character);
}

void InputField::Type(char32_t character)
{
    std::u32string characters = DecodeUtf8(_Text);
    if (character == U'\n')
    {
        // Dropped first, so that the cursor is gone and listeners find the field unfocused.
        _Focused = false;
        Refresh();
        return EditEndedEvent.Raise(_Text);
    }
    if (character == U'\b' && !characters.empty())
        characters.pop_back();
    else if (character >= U' ' && int(characters.size()) < CharacterLimit)
        characters += character;
    SetText(EncodeUtf8(characters));
}

// Shows as much of the text's end as there is room for.
void InputField::Refresh()
{
    if (Placeholder)
        Placeholder->SetActive(_Text.empty() && !_Focused);
    if (!Caption)
        return;
    constexpr std::size_t LongestShown = 160;
    std::u32string shown = DecodeUtf8(_Text);
    if (Masked)
        std::ranges::fill(shown, U'•');
    if (_Focused)
        shown += U'|';
    const float room = Caption->Owner()->Size().x;
    // Drops characters from the front until the rest fits, beginning with at most the last 160 to
    // bound the measuring. A caption without width sets no limit.
    for (std::size_t first = shown.size() - std::min(shown.size(), LongestShown);; ++first)
    {
        Caption->SetText(EncodeUtf8(shown.substr(first)));
        if (first == shown.size() || room <= 0 || Caption->Measure().x <= room)
            break;
    }
}
}
