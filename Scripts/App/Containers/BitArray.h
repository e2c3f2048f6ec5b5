// Flags packed into bits.
#pragma once

#include <cstdint>
#include <vector>

namespace Lanternfold
{
// 32 flags in one integer. Indices wrap around.
class BitArray32
{
public:
    explicit BitArray32(std::int32_t data = 0) : _Data(static_cast<std::uint32_t>(data)) {}

    bool Get(int index) const { return (_Data & Mask(index)) != 0; }
    void Set(int index, bool value) { _Data = value ? _Data | Mask(index) : _Data & ~Mask(index); }

    std::int32_t Data() const { return static_cast<std::int32_t>(_Data); }
    void SetData(std::int32_t data) { _Data = static_cast<std::uint32_t>(data); }

private:
    static std::uint32_t Mask(int index) { return 1u << (index & 31); }

    std::uint32_t _Data;
};

// Any number of flags, all clear at first: an item's hit mask has one for each point of its rectangle.
class BitArrayN
{
public:
    explicit BitArrayN(int length = 0) : _Length(length), _Data((length + 31) / 32) {}

    bool Get(int index) const { return _Data.at(index / 32).Get(index); }
    void Set(int index, bool value) { _Data.at(index / 32).Set(index, value); }

    int Length() const { return _Length; }

private:
    int _Length;
    std::vector<BitArray32> _Data;
};
}
