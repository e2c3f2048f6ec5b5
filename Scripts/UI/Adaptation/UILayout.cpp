/*
 * Applies an element's options once, when it is created. The scale is settled first, with an
 * element's own value overriding the family's. On a normal screen, a clip that is found then ends
 * the work before height, type size, span and offset.
 */
#include "Scripts/UI/Adaptation/UILayout.h"

#include "Engine/Animation/Animation.h"
#include "Engine/Core/Log.h"
#include "Engine/Render/Screen.h"
#include "Engine/Text/Label.h"
#include "Scripts/App/Globals.h"

namespace Lanternfold
{
void UILayout::OnCreated()
{
    const bool wide = Globals::WideScreen;
    if (Scale)
        Owner()->Scale = wide ? WideScreenScale : Vec2(1);
    if (wide && CustomWideScreenScale)
        Owner()->Scale = Vec2(CustomWideScreenScaleValue);
    if (!wide && CustomNormalScreenScale)
        Owner()->Scale = Vec2(CustomNormalScreenScaleValue);

    if (!wide && Animation && ChooseNormalClip())
        return;
    if (!wide && SizeY != 0)
        Owner()->SetHeight(SizeY);
    if (!wide && FontSize != 0)
        Owner()->Get<Label>()->Style.Size = FontSize;
    // The width counts before scaling: a canvas 1365 wide gives 1000, which a scale of 1.365
    // brings back to 1365.
    if (RightLeftAlign)
        Owner()->SetWidth(Screen::CanvasSize().x / (wide ? WideScreenScale.x : 1));
    if (!wide && NormalScreenOffsetX != 0)
        Owner()->Position.x += NormalScreenOffsetX;
}

bool UILayout::ChooseNormalClip()
{
    const auto animation = Owner()->Get<Lanternfold::Animation>();
    for (const AnimationState& state : animation->States())
        if (state.Name().find("ws") == std::string::npos)
        {
            animation->SetDefault(state.Name());
            return true;
        }
    // False lets the caller go on to the remaining options.
    Log::Error("Not found <ws> animation");
    return false;
}
}
