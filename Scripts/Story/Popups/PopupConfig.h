// A document, a photo or a short film that the story shows full screen.
#pragma once

#include "Engine/Core/Math.h"
#include "Scripts/App/Containers/Pairs.h"
#include "Scripts/Story/LocalizationType.h"

#include <vector>

namespace Lanternfold
{
// Simple popups are tapped through; timed ones run by themselves.
enum class PopupKind
{
    Simple,
    Timed
};
BOOST_DESCRIBE_ENUM(PopupKind, Simple, Timed)

enum class PopupPrintLayout
{
    Newspaper,
    Letter,
    Dossier,
    Screen,
    // A letter written by hand.
    Note
};
BOOST_DESCRIBE_ENUM(PopupPrintLayout, Newspaper, Letter, Dossier, Screen, Note)

// Text that the game sets on a popup's picture, since no words are baked into it.
struct PopupPrint
{
    std::string ID; // a text id; empty for none
    PopupPrintLayout Layout = PopupPrintLayout::Letter;
    Vec2 Position{0, 0}; // from the picture's centre
    Vec2 Size{0, 0};
};
BOOST_DESCRIBE_STRUCT(PopupPrint, (), (ID, Layout, Position, Size))

// One frame of a simple popup.
struct PopupRecordDesc
{
    std::string ID; // the caption's text id; empty for none
    std::string Picture;
    // The name of something that moves over the picture, such as "Magnifier"; empty for none.
    std::string AnimatedPrefab;
    float AnimatedTime = 0; // with an animated object, taps are ignored this long
    PopupPrint Print;
};
BOOST_DESCRIBE_STRUCT(PopupRecordDesc, (), (ID, Picture, AnimatedPrefab, AnimatedTime, Print))

// One frame of a timed popup.
struct Popup2RecordDesc
{
    std::vector<StringFloatPair> Captions; // text id, seconds shown
    std::string Picture;
    float OffsetY = 0;
};
BOOST_DESCRIBE_STRUCT(Popup2RecordDesc, (), (Captions, Picture, OffsetY))

struct PopupConfig
{
    std::string Name;
    PopupKind Kind = PopupKind::Simple;

    // Simple
    std::vector<PopupRecordDesc> FrameList;
    std::string Back;
    Lanternfold::LocalizationType LocalizationType = Lanternfold::LocalizationType::Episode;

    // Timed
    std::vector<Popup2RecordDesc> Frames;
    float DelayTimer = 0;
    float AppearTimer = 0;
    float DisappearTimer = 0;
};
BOOST_DESCRIBE_STRUCT(PopupConfig, (),
                      (Name, Kind, FrameList, Back, LocalizationType, Frames, DelayTimer, AppearTimer, DisappearTimer))
}
