// The frames that dialogs live in. Each makes an object named after the dialog's class, gives the dialog its `Anim` if
// it has one, and wires the close button to OnClose if it has that, otherwise to CloseDialog.
//
//     auto [dialog, body] = Kit::Window<PostcardDialog>(stage.Windows, {.Size = {560, 420}, .Title =
//     StringName::Task});
#pragma once

#include "Engine/Core/Error.h"
#include "Scenes/Kit/Controls.h"
#include "Scenes/Kit/Motion.h"
#include "Scripts/UI/TopBar/TopDialog.h"

namespace Lanternfold::Kit
{
// What the top bar covers of the top of the screen.
inline constexpr float TopBarHeight = 84;

struct WindowOptions
{
    // Of the frame; up to 980 by 660 fits every screen. The body is 72 narrower and 92 lower (64 without a title).
    Vec2 Size{640, 440};
    // On a ribbon; "" for one that the script writes.
    std::optional<Words> Title;
    // Paper in place of dark leather.
    bool Paper = false;
    bool CloseButton = true;
    // Darkens what is behind, and keeps taps from it.
    bool Shade = true;
    Kit::Motion Motion = Kit::Motion::Pop;
    Vec2 Position{0, -12};
};

struct ScreenOptions
{
    Sprite Backdrop = Backdrops::Desk;
    std::optional<Words> Title;
    // A back button in the upper left corner.
    bool CloseButton = true;
    // Keeps title, button and body below the top bar.
    bool UnderTopBar = false;
    // For one screen among several; otherwise it is up when its scene starts.
    bool Hidden = false;
};

// The Node to fill, and the parts around it. Those that were not asked for are empty.
struct WindowBody : Node
{
    // The whole window, for things that hang over its edge; of a screen, its whole area.
    Node Frame;
    Ref<Label> Title;
    Ref<Button> Close;
    // What is behind the frame: a window's shade, a screen's picture.
    Piece<Image> Back;
    Ref<SimpleAnimationComponent> Anim;
};

template <class T>
struct Built
{
    Ref<T> Dialog;
    WindowBody Body;
};

// The frames alone, inside `root`, which fills the screen.
WindowBody WindowFrame(Node root, const WindowOptions& options);
WindowBody ScreenFrame(Node root, const ScreenOptions& options);

// A dialog on a bare object that fills the screen, for what has a look of its own. Unless told otherwise it hides
// as its scene starts, right after its own start step.
template <class T>
Piece<T> Overlay(Node parent, bool hidden = true)
{
    const auto dialog = Box(parent, TypeName(typeid(T))).Fill().template With<T>();
    if (hidden)
        dialog.template With<StartHidden>(dialog);
    return dialog;
}

template <class T>
Built<T> Wire(Ref<T> dialog, WindowBody body)
{
    if constexpr (requires { dialog->Anim = body.Anim; })
        dialog->Anim = body.Anim;
    if (body.Close)
        body.Close->OnClick(dialog, [dialog] {
            if constexpr (requires { dialog->OnClose(); })
                dialog->OnClose();
            else
                dialog->CloseDialog();
        });
    return {dialog, body};
}

// A framed window, hidden until it is shown.
template <class T>
Built<T> Window(Node parent, const WindowOptions& options = {})
{
    const Piece<T> dialog = Overlay<T>(parent);
    return Wire<T>(dialog, WindowFrame(dialog, options));
}

// A whole screen with a backdrop. Its Anim fades it in.
template <class T>
Built<T> FullScreen(Node parent, const ScreenOptions& options = {})
{
    const Piece<T> dialog = Overlay<T>(parent, options.Hidden);
    return Wire<T>(dialog, ScreenFrame(dialog, options));
}

// A window of up to 980 by 610 that slides in below the top bar, which becomes its host.
template <class T>
Built<T> TopBarPanel(Ref<TopDialog> bar, TopDialog::PanelType type, WindowOptions options = {})
{
    options.Shade = false;
    options.Motion = Motion::FromBottom;
    options.Position.y = -TopBarHeight / 2 - 16;
    const Built<T> panel = Window<T>(bar->Owner()->Find("Panels"), options);
    panel.Dialog->UIAwardTemplate = Award;
    bar->Panels.at(std::size_t(type)) = panel.Dialog;
    return panel;
}
}
