/*
 * Puts the pictures of a board on its table, centred on a position and at their native size. The
 * four public helpers all end in Place and differ in what a finger can take: nothing extra, the
 * image, or the inside of an outline, which OutlinedImage tests.
 */
#include "Scenes/Minigames/Puzzles.h"

namespace Lanternfold
{
namespace
{
class OutlinedImage : public Image
{
public:
    OutlinedImage(Sprite picture, std::vector<Vec2> outline) : Image(std::move(picture)), _Outline(std::move(outline))
    {
        RaycastTarget = true;
    }

    // Inside when a ray to the right crosses the outline an odd number of times.
    bool Hits(Vec2 point, const Rect&) const override
    {
        // An outline without points is never hit.
        bool inside = false;
        for (std::size_t i = 0; i < _Outline.size(); ++i)
        {
            const Vec2 a = _Outline[i];
            const Vec2 b = _Outline[(i + 1) % _Outline.size()];
            // Counting one end of an edge but not the other makes a ray through a corner cross
            // once, not twice. Level edges fail the first test, so the division never meets a
            // zero.
            if ((a.y > point.y) != (b.y > point.y) && point.x < Lerp(a.x, b.x, (point.y - a.y) / (b.y - a.y)))
                inside = !inside;
        }
        return inside;
    }

private:
    std::vector<Vec2> _Outline;
};

template <class T, class... Args>
Kit::Piece<Image> Place(Node parent, const std::string& picture, Vec2 position, Args&&... args)
{
    const Sprite sprite("Art/Minigames/" + picture);
    const Node object = parent->AddChild(sprite.Name())->Place(Anchor::Center, position, sprite.NativeSize());
    return Ref<Image>(object->Add<T>(sprite, std::forward<Args>(args)...));
}
}

Kit::Piece<Image> Put(Node parent, const std::string& picture, Vec2 position)
{
    return Place<Image>(parent, picture, position);
}

Kit::Piece<Image> PutPiece(Node parent, const std::string& picture, Vec2 position)
{
    const auto piece = Put(parent, picture, position);
    piece->RaycastTarget = true;
    return piece;
}

Kit::Piece<Image> PutShape(Node parent, const std::string& picture, Vec2 position, std::vector<Vec2> outline)
{
    return Place<OutlinedImage>(parent, picture, position, std::move(outline));
}

Kit::Piece<Image> PutDisc(Node parent, const std::string& picture, Vec2 position, float radius)
{
    std::vector<Vec2> outline;
    // Gives 24 corners. The straight sides between them come slightly inside the circle, to about
    // 99.1 for a radius of 100.
    for (int degrees = 0; degrees < 360; degrees += 15)
        outline.push_back(Rotated({radius, 0}, float(degrees)));
    return PutShape(parent, picture, position, std::move(outline));
}

Vec2 CellCenter(const GridBoard& grid, int index)
{
    // Rows go down while y grows upwards, hence the minus. With 4 columns, index 6 is column 2 of
    // row 1: two steps right and one down from Origin. Columns must not be 0.
    return grid.Origin + grid.Step * Vec2(index % grid.Columns, -(index / grid.Columns));
}
}
