// The colours that mean something to the player (one for each resource, the stages of a progress bar) and the tags that
// put highlights, links and resource icons into a text.
#pragma once

#include "Scripts/App/Utils.h"
#include "Scripts/Data/Profile/GameResource.h"

namespace Lanternfold::UIOptions
{
// Channels are given as red, green and blue from 0 to 255. ToColor has to stay usable at compile
// time, because these are constexpr and some of them feed a constexpr table.
inline constexpr Color BlueProgressColor = Utils::ToColor(0, 114, 217);
inline constexpr Color OrangeProgressColor = Utils::ToColor(255, 116, 0);
inline constexpr Color RedProgressColor = Utils::ToColor(230, 36, 0);
inline constexpr Color GreenProgressColor = Utils::ToColor(0, 164, 1);
inline constexpr Color RedInventoryColor = Utils::ToColor(255, 114, 64);
inline constexpr Color WheelBrown = Utils::ToColor(176, 148, 120);
inline constexpr Color WheelBlue = Utils::ToColor(108, 165, 181);

inline constexpr Color ColorCoin = Utils::ToColor(252, 196, 4);
inline constexpr Color ColorCoinShadow = Utils::ToColor(182, 90, 1);
inline constexpr Color ColorDiamond = Utils::ToColor(93, 197, 243);
inline constexpr Color ColorDiamondShadow = Utils::ToColor(0, 94, 134);
inline constexpr Color ColorEnergy = Utils::ToColor(255, 164, 77);
inline constexpr Color ColorEnergyShadow = Utils::ToColor(168, 58, 24);
inline constexpr Color ColorHint = Utils::ToColor(70, 224, 235);
inline constexpr Color ColorHintShadow = Utils::ToColor(0, 105, 127);
inline constexpr Color ColorCoffee = Utils::ToColor(160, 85, 0);
inline constexpr Color ColorCoffeeShadow = Utils::ToColor(87, 16, 0);
inline constexpr Color ColorDonut = Utils::ToColor(252, 128, 147);
inline constexpr Color ColorDonutShadow = Utils::ToColor(157, 41, 59);
inline constexpr Color ColorBurger = Utils::ToColor(229, 114, 59);
inline constexpr Color ColorBurgerShadow = Utils::ToColor(140, 54, 18);
inline constexpr Color ColorBadge = Utils::ToColor(226, 99, 53);
inline constexpr Color ColorBadgeShadow = Utils::ToColor(157, 13, 6);
inline constexpr Color ColorReputation = Utils::ToColor(140, 240, 64);
inline constexpr Color ColorReputationShadow = Utils::ToColor(54, 111, 4);

inline constexpr float HogWaitTimeTillEnd = 2;

// Opens two tags, a size 10 below the current one and white at alpha 0x90, which is 144 of 255.
// ColorEndTag closes only the second.
inline constexpr char LeaderboardTimeTag[] = "<size=-10><color=#FFFFFF90>";
inline constexpr char ColorWhiteTag[] = "<color=white>";
inline constexpr char ColorStartTag[] = "<color=yellow>";
inline constexpr char ColorRedTag[] = "<color=red>";
// Closes one colour, so each opening tag needs its own.
inline constexpr char ColorEndTag[] = "</color>";
// The three leading spaces belong to the string and set the coloured part off from the text before
// it.
inline constexpr char ColorCustomizationTag[] = "   <#ffc924>";
// {0} is the address.
inline constexpr char ColorStartLinkTag[] = "<color=yellow><u><link=\"{0}\">";
// Closes the three tags of ColorStartLinkTag in reverse order; use the two as a pair.
inline constexpr char ColorEndLinkTag[] = "</link></u></color>";

// The numbers are positions in Content/Art/Icons/Inline.json.
inline constexpr char ExpTag[] = "<sprite=0>";
// For the first twelve icons the big version lies six positions after the small one: CoinTag is 3
// and CoinTagBig is 9. From 12 on it follows directly, as with TicketTag at 18 and TicketTagBig at
// 19. No single offset turns one into the other, so each is spelled out.
inline constexpr char BadgeTag[] = "<sprite=1>";
inline constexpr char EnergyTag[] = "<sprite=2>";
inline constexpr char CoinTag[] = "<sprite=3>";
// This is the tag of GameResourceType::Diamond.
inline constexpr char GemTag[] = "<sprite=4>";
inline constexpr char HintTag[] = "<sprite=5>";
inline constexpr char ExpTagBig[] = "<sprite=6>";
inline constexpr char BadgeTagBig[] = "<sprite=7>";
inline constexpr char EnergyTagBig[] = "<sprite=8>";
inline constexpr char CoinTagBig[] = "<sprite=9>";
inline constexpr char GemTagBig[] = "<sprite=10>";
inline constexpr char HintTagBig[] = "<sprite=11>";
// The smiles, like the experience, lootbox and cake icons, have no row in the Looks table. GetTag
// cannot return them, so a text has to use these constants directly.
inline constexpr char RedSmileTag[] = "<sprite=12>";
inline constexpr char RedSmileTagBig[] = "<sprite=13>";
inline constexpr char YellowSmileTag[] = "<sprite=14>";
inline constexpr char YellowSmileTagBig[] = "<sprite=15>";
inline constexpr char GreenSmileTag[] = "<sprite=16>";
inline constexpr char GreenSmileTagBig[] = "<sprite=17>";
inline constexpr char TicketTag[] = "<sprite=18>";
inline constexpr char TicketTagBig[] = "<sprite=19>";
inline constexpr char LootboxGoldTag[] = "<sprite=20>";
inline constexpr char LootboxGoldTagBig[] = "<sprite=21>";
inline constexpr char LootboxSilverTag[] = "<sprite=22>";
inline constexpr char LootboxSilverTagBig[] = "<sprite=23>";
inline constexpr char CoffeeTag[] = "<sprite=24>";
inline constexpr char CoffeeTagBig[] = "<sprite=25>";
inline constexpr char DonutTag[] = "<sprite=26>";
inline constexpr char DonutTagBig[] = "<sprite=27>";
inline constexpr char BurgerTag[] = "<sprite=28>";
inline constexpr char BurgerTagBig[] = "<sprite=29>";
inline constexpr char CakeTag[] = "<sprite=30>";
inline constexpr char CakeTagBig[] = "<sprite=31>";

// White, with a black shadow, for a resource without a colour of its own.
Color GetColor(GameResourceType type);
Color GetColorShadow(GameResourceType type);
// The overloads for names convert by value, so a new name must get the same number as its type, or
// it will show another resource's colours.
Color GetColor(GameResourceName name);
Color GetColorShadow(GameResourceName name);

// Empty, after a warning, for a resource without an icon.
std::string GetTag(GameResourceType type, bool big);
}
