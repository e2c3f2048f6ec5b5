// Buttons, switches, counters and bars. Wire a button with .OnClick(dialog, &Dialog::OnBuy); its text is Caption() and
// its picture Icon(). A button is named after its StringName or its picture unless it is .Named().
#pragma once

#include "Engine/UI/InputField.h"
#include "Engine/UI/Toggle.h"
#include "Scenes/Kit/Layout.h"
#include "Scripts/UI/Counters/ProgressScoreCounterComponent.h"
#include "Scripts/UI/Counters/SimpleScoreCounterComponent.h"
#include "Scripts/UI/Counters/SmoothProgressBarComponent.h"
#include "Scripts/UI/Counters/UIProgressBar.h"
#include "Scripts/UI/Rewards/UIAward.h"
#include "Scripts/UI/Widgets/CaptionComponent.h"
#include "Scripts/UI/Widgets/SwitchButton.h"
#include "Scripts/UI/Widgets/UINotificationButton.h"

namespace Lanternfold::Kit
{
// 260 by 76, with an optional icon before the caption. They turn grey while not interactable.
Piece<Button> TextButton(Node parent, Words words, Tone tone = Tone::Blue, Sprite icon = {});
Piece<Button> PrimaryButton(Node parent, Words words = {});
// The script writes the price, with its icon tag, into the Caption().
Piece<Button> PriceButton(Node parent, Words words = {});
Piece<Button> AdButton(Node parent, Words words = {});

// Kit::RoundButton(parent, Kit::Glyph("pause"))
Piece<Button> RoundButton(Node parent, Sprite icon, Tone tone = Tone::Blue, float side = 76);
// A bare picture with a caption below it, as on the map.
Piece<Button> PictureButton(Node parent, Sprite icon, Words words = {}, float side = 96);
// Underlined text.
Piece<Button> LinkButton(Node parent, Words words);
// The tabs under one parent are a choice of one.
Piece<Toggle> Tab(Node parent, Words words);
Piece<SwitchButton> Switch(Node parent);
// One line of a settings window: a sign, a caption and, on the right, room for its controls.
Node Setting(Node parent, std::string_view glyph, StringName caption);
Piece<InputField> TextField(Node parent, Words placeholder = {});
// Gives a button its red dot for news.
Ref<UINotificationButton> NewsDot(Node button);

// A dark pill, 190 by 64, with an Icon() on its left end and a Caption(): a timer, a price, a stock.
Piece<Image> Chip(Node parent, Sprite icon, Words words = {});
// A chip whose number counts.
Piece<SimpleScoreCounterComponent> Counter(Node parent, Sprite icon);

// A track, 32 high and as wide as its parent, with a Part("Fill") and a Caption(); then the three scripts that drive
// one.
Piece<Image> Bar(Node parent, Color color = Colors::Green);
Piece<UIProgressBar> ProgressBar(Node parent, Color color = Colors::Green);
Piece<ProgressScoreCounterComponent> CountingBar(Node parent, Color color = Colors::Green);
Piece<SmoothProgressBarComponent> SmoothBar(Node parent, Color color = Colors::Green);

// A large number in a resource's colours.
Piece<CaptionComponent> Amount(Node parent, float fontSize = 34);
// A resource's Icon() with its amount below it.
Piece<CaptionComponent> Reward(Node parent, GameResourceType type = GameResourceType::None, int count = 0,
                               float side = 96);
// The Template<UIAward>: dialog->UIAwardTemplate = Kit::Award;
Ref<UIAward> Award(Node parent);
Piece<Image> Spinner(Node parent, float side = 80);
}
