/*
 * Decodes a binary settings property into maps of integers and strings. ParseXSettings walks the
 * bytes once from front to back through a Fields cursor, which converts the byte order and refuses
 * a read that would pass the end. The first refusal ends the walk, and the settings gathered until
 * then are returned. The calls must follow the layout exactly, since each read starts where the
 * last one stopped.
 */
#include "core/XSettings.h"

#include <cstdint>

namespace {

// A reader of the property's fields, each aligned as the format lays them out.
class Fields
{
public:
    Fields(std::string_view bytes, bool bigEndian) : bytes_(bytes), bigEndian_(bigEndian) {}

    bool Card8(std::uint8_t &value) { return Read(1, value); }
    bool Card16(std::uint16_t &value) { return Read(2, value); }
    bool Card32(std::uint32_t &value) { return Read(4, value); }
    bool Skip(std::size_t count)
    {
        // at_ never exceeds the size, so this subtraction cannot wrap, as a comparison with at_ +
        // count could.
        if (bytes_.size() - at_ < count)
            return false;
        at_ += count;
        return true;
    }
    // A text of the given length, padded to a multiple of four bytes.
    bool Text(std::size_t length, std::string &text)
    {
        const std::size_t padded = (length + 3) / 4 * 4;
        // A length of 5 occupies 8 bytes. Where size_t has 32 bits, rounding up a huge length
        // wraps to a small number, which the first test catches.
        if (length > padded || bytes_.size() - at_ < padded)
            return false;
        text.assign(bytes_.substr(at_, length));
        at_ += padded;
        return true;
    }

private:
    template <class T> bool Read(std::size_t size, T &value)
    {
        if (bytes_.size() - at_ < size)
            return false;
        std::uint32_t v = 0;
        for (std::size_t i = 0; i < size; ++i) {
            const auto byte = std::uint32_t(static_cast<unsigned char>(bytes_[at_ + i]));
            // The bytes 01 02 give 0x0102 in big-endian order and 0x0201 in little-endian order.
            v |= bigEndian_ ? byte << (8 * (size - 1 - i)) : byte << (8 * i);
        }
        at_ += size;
        value = T(v);
        return true;
    }

    std::string_view bytes_;
    bool bigEndian_;
    std::size_t at_ = 0;
};

enum Type : std::uint8_t { Integer = 0, String = 1, Color = 2 };

} // namespace

XSettings ParseXSettings(std::string_view bytes)
{
    XSettings settings;
    if (bytes.empty())
        return settings;
    // The first byte is the byte order: LSBFirst (0) or MSBFirst (1), as X11 names them.
    Fields in(bytes, bytes.front() == 1);
    std::uint32_t serial = 0, count = 0;
    if (!in.Skip(4) || !in.Card32(serial) || !in.Card32(count))
        return settings;
    for (std::uint32_t n = 0; n < count; ++n) {
        std::uint8_t type = 0;
        std::uint16_t nameLength = 0;
        std::string name;
        std::uint32_t changed = 0;
        // The conditions run left to right and each advances the cursor, so their order is the
        // layout; changed is read only to get past it.
        if (!in.Card8(type) || !in.Skip(1) || !in.Card16(nameLength) ||
            !in.Text(nameLength, name) || !in.Card32(changed))
            return settings;
        if (type == Integer) {
            std::uint32_t value = 0;
            if (!in.Card32(value))
                return settings;
            // Going through a signed 32-bit value turns 0xFFFFFFFF into -1. A name that occurs
            // twice keeps its later value.
            settings.integers[name] = static_cast<int>(static_cast<std::int32_t>(value));
        } else if (type == String) {
            std::uint32_t length = 0;
            std::string value;
            if (!in.Card32(length) || !in.Text(length, value))
                return settings;
            settings.strings[name] = value;
        } else if (type == Color) {
            if (!in.Skip(8))
                return settings;
        } else {
            // An entry does not state its own size, so after an unknown type the next entry's
            // start cannot be found.
            return settings;
        }
    }
    return settings;
}
