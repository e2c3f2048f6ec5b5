// The oil store's lock: discs of card suits in four colours. Each shows two opposite signs, and no two of all the signs
// shown may be alike.
#pragma once

#include "Engine/Serialization/Fields.h"
#include "Scripts/Minigames/Minigame.h"
#include "Scripts/Minigames/Pieces.h"

namespace Lanternfold
{
// Spades, clubs, diamonds and hearts.
enum class Episode_12_PartType
{
    Pike,
    Tref,
    Bubna,
    Heart
};
BOOST_DESCRIBE_ENUM(Episode_12_PartType, Pike, Tref, Bubna, Heart)

enum class Episode_12_PartColor
{
    Black,
    Green,
    Yellow,
    Red
};
BOOST_DESCRIBE_ENUM(Episode_12_PartColor, Black, Green, Yellow, Red)

struct Episode_12_PartDesc
{
    Episode_12_PartType Type{};
    Episode_12_PartColor Color{};

    // "Heart_Red"
    std::string ToText() const { return EnumName(Type) + "_" + EnumName(Color); }
    static std::optional<Episode_12_PartDesc> FromText(std::string_view text);
    bool operator==(const Episode_12_PartDesc&) const = default;
};

class Episode_12_Part : public TurnedPiece
{
public:
    static constexpr float AnimTime = 1;

    // Sign k is shown when the disc is turned by k steps.
    std::vector<Episode_12_PartDesc> Sings;
    // The disc has settled.
    Event<> CompletedEvent;

    float StepAngle() const { return 360.0f / float(Sings.size()); }
    int Offset() const { return _Offset; }
    std::array<Episode_12_PartDesc, 2> SingsAt(int offset) const;
    // They change when the disc is let go, before it has settled.
    std::array<Episode_12_PartDesc, 2> CurrentSings() const { return SingsAt(_Offset); }

    void OnBeginDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

private:
    void TurnBy(float degrees) override { Owner()->Angle = Repeat(Owner()->Angle + degrees, 360); }

    int _Offset = 0;
};

class Minigame_Episode_12 : public Minigame
{
public:
    std::vector<Ref<Episode_12_Part>> Parts;

protected:
    void OnCreated() override;

private:
    void Check();

    bool _Win = false;
};
}
