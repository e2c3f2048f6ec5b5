/*
 * Builds the puzzles whose pieces are moved to a place: keys, fragments of a letter or a
 * headlight, weights and gears. Each overload adds the puzzle's script to the table, makes a
 * picture for each entry of the board, gives it a part script and appends that to the puzzle. The
 * number of parts appended so far serves as the next one's number in names of pictures or nodes,
 * so a part has to be appended last.
 */
#include "Scenes/Minigames/Puzzles.h"

#include "Engine/Animation/Tween.h"
#include "Scripts/Minigames/Puzzles/DropMinigame.h"
#include "Scripts/Minigames/Puzzles/Minigame_Episode_10.h"
#include "Scripts/Minigames/Puzzles/Minigame_Episode_7.h"

namespace Lanternfold
{
namespace
{
// Part needs the fields Picture and Target. A fragment starts at Home, and Target is handed on for
// the script to use.
template <class Part>
void BuildFragments(Node table, const std::string& folder, const std::vector<FragmentEntry>& entries)
{
    const auto puzzle = table->Add<DropMinigame<Part>>();
    for (const FragmentEntry& entry : entries)
    {
        // The first entry finds Parts empty and takes fragment_0, the next fragment_1, so the
        // order of entries in the file has to match the numbers of the art.
        const auto picture =
            PutShape(table, Format("{0}/fragment_{1}", folder, puzzle->Parts.size()), entry.Home, entry.Outline);
        // The word "template" is required: the type of picture depends on Part by way of puzzle,
        // and without it the "<" would be read as a comparison.
        const Ref<Part> part = picture.template With<Part>();
        part->Picture = picture;
        part->Target = entry.Target;
        puzzle->Parts.push_back(part);
    }
}

Ref<Episode_7_Bowl> BuildBowl(Node table, const char* name, const std::vector<int>& masses)
{
    constexpr float Spacing = 82;
    const auto bowl = Kit::Box(table, name).Size(0).At(Anchor::Center).With<Episode_7_Bowl>();
    Put(bowl, "Scales/bowl", {0, 120});
    // Centres the row of weights on the bowl: three of them stand at -82, 0 and 82, two at -41 and
    // 41.
    float x = -Spacing * float(masses.size() - 1) / 2;
    for (const int mass : masses)
    {
        // The mass also names the picture, so each mass used in a board needs art of its own.
        const auto weight = PutPiece(bowl, Format("Scales/weight_{0}", mass), {x, 62}).With<Episode_7_Weight>();
        weight->Weight = mass;
        bowl->Weights.push_back(weight);
        x += Spacing;
    }
    return bowl;
}
}

void BuildBoard(Node table, const KeysBoard& board)
{
    const auto puzzle = table->Add<Minigame_Episode_2>();
    // One parent for the locks, added before the first key, so that they all precede the keys
    // among the table's children.
    const Node locks = Kit::Box(table, "Locks");
    for (const KeyEntry& entry : board.Keys)
    {
        const Vec2 keyhole{0, -42};
        const auto picture = PutPiece(table, Format("Keys/key_{0}", puzzle->Parts.size()), entry.Home);
        const auto key = picture.With<Key>();
        key->Picture = picture;
        key->Lock = Put(locks, Format("Keys/lock_{0}", puzzle->Parts.size()), entry.Lock);
        // Both pictures hang on the lock at the same keyhole, so they follow the lock and one can
        // stand in for the other.
        key->KeyA = Put(key->Lock, "Keys/inserted", keyhole);
        key->KeyB = Put(key->Lock, "Keys/turned", keyhole);
        puzzle->Parts.push_back(key);
    }
}

void BuildBoard(Node table, const LetterBoard& board)
{
    BuildFragments<Episode_5_Part>(table, "Letter", board.Parts);
}

void BuildBoard(Node table, const HeadlightBoard& board)
{
    BuildFragments<Episode_9_Part>(table, "Headlight", board.Parts);
}

void BuildBoard(Node table, const ScalesBoard& board)
{
    constexpr float Arm = 255;
    const auto puzzle = table->Add<Minigame_Episode_7>();
    const Node beam = Put(table, "Scales/beam", {0, 160});
    const Node left = (puzzle->BowlLeft = BuildBowl(table, "Left", board.Left))->Owner();
    const Node right = (puzzle->BowlRight = BuildBowl(table, "Right", board.Right))->Owner();
    // Heights are asked for only now, when the puzzle holds both bowls.
    left->Position = {-Arm, puzzle->RestingHeight(puzzle->BowlLeft)};
    right->Position = {Arm, puzzle->RestingHeight(puzzle->BowlRight)};

    // The bowls move straight up and down, so the beam stretches a little to keep hold of their chains.
    beam->Add<Linkage>([beam, left, right] {
        // Level bowls are 510 apart, which gives angle 0 and scale 1. With the right one 100
        // higher the span is about 519.7 long, so the scale is 1.019. The divisor stays at twice
        // Arm as long as the bowls move only vertically.
        const Vec2 span = right->Position - left->Position;
        beam->Angle = SignedAngle({1, 0}, span);
        beam->Scale.x = glm::length(span) / span.x;
    });
}

void BuildBoard(Node table, const GearsBoard& board)
{
    const auto puzzle = table->Add<Minigame_Episode_10>();
    puzzle->DisabledPivots = board.DisabledPivots;
    for (const Vec2 position : board.Pivots)
        puzzle->Pivots.push_back(table->AddChild(Format("Pivot{0}", puzzle->Pivots.size()))->SetPosition(position));

    for (const GearEntry& entry : board.Parts)
    {
        const auto radius = float(entry.Radius);
        // Made at the table's centre, with only the pivots' numbers handed on. The outline reaches
        // 6 beyond the radius, so a finger can also take the gear just outside it.
        const auto gear = PutDisc(table, Format("Gears/gear_{0}", entry.Radius), {0, 0}, radius + 6)
                              .Named(Format("Gear{0}", puzzle->Parts.size()))
                              .With<Episode_10_Part>();
        gear->DefaultPivot = entry.DefaultPivot;
        gear->TargetPivots = entry.TargetPivots;
        puzzle->Parts.push_back(gear);

        // The mended winch runs: neighbours turn against each other, and small gears faster.
        puzzle->CompletedEvent.Add(puzzle, [gear, radius] {
            // Dividing one travel by the radius gives all rims the same speed: a gear of radius
            // 100 turns by 200 while one of 50 turns by 400. The direction comes from Index()
            // being even or odd, read when the puzzle is completed.
            const float travel = gear->Index() % 2 == 0 ? 20000 : -20000;
            Tween::Angle(gear, travel / radius, {.Seconds = 3.5f, .Shape = Ease::InOutSine});
        });
    }
}
}
