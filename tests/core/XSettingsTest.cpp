/*
 * Builds XSETTINGS property bytes by hand and checks what ParseXSettings makes of them. Property
 * writes the header in its constructor and lets further calls be chained, so the count announced
 * at the start is independent of the settings that follow. That is what allows damaged input: the
 * count can be too high, raw bytes can be added, and the end can be cut off.
 */
#include "core/XSettings.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

// Writes a property as an XSETTINGS manager does, in either byte order.
class Property
{
public:
    // The header is 12 bytes: the order flag, three of padding, a serial and the count.
    explicit Property(bool bigEndian, std::uint32_t count) : big_(bigEndian)
    {
        bytes_ += char(bigEndian ? 1 : 0);
        bytes_.append(3, '\0');
        Card(4, 7); // serial
        Card(4, count);
    }
    Property &Integer(const std::string &name, std::int32_t value)
    {
        Head(0, name);
        Card(4, std::uint32_t(value));
        return *this;
    }
    Property &String(const std::string &name, const std::string &value)
    {
        Head(1, name);
        Card(4, std::uint32_t(value.size()));
        Padded(value);
        return *this;
    }
    // A colour's value is four 16-bit channels, 8 bytes, which a reader must step over to find the
    // next setting.
    Property &Color(const std::string &name)
    {
        Head(2, name);
        bytes_.append(8, '\x7f');
        return *this;
    }
    Property &Raw(const std::string &bytes)
    {
        bytes_ += bytes;
        return *this;
    }
    std::string Cut(std::size_t drop) const { return bytes_.substr(0, bytes_.size() - drop); }
    const std::string &Bytes() const { return bytes_; }

private:
    void Card(int size, std::uint32_t v)
    {
        // The value 11 in two bytes is 0b 00 with the low byte first and 00 0b with the high byte
        // first.
        for (int i = 0; i < size; ++i)
            bytes_ += char(big_ ? v >> (8 * (size - 1 - i)) : v >> (8 * i));
    }
    void Padded(const std::string &text)
    {
        bytes_ += text;
        // The outer remainder turns 4 into 0 for text that already fits: 4 characters get no
        // padding, 11 get one byte, 18 get two.
        bytes_.append((4 - text.size() % 4) % 4, '\0');
    }
    void Head(std::uint8_t type, const std::string &name)
    {
        bytes_ += char(type);
        bytes_ += '\0';
        Card(2, std::uint32_t(name.size()));
        Padded(name);
        Card(4, 3); // last change serial
    }

    bool big_;
    std::string bytes_;
};

TEST(XSettings, ReadsIntegersAndStringsInEitherByteOrder)
{
    for (const bool big : {false, true}) {
        // The chained calls return a reference to the temporary; the move takes its bytes before
        // it ends with this statement.
        const Property p = std::move(Property(big, 4)
                                         .Integer("Net/EnableEventSounds", 0)
                                         .Color("Gtk/Color")
                                         .String("Net/SoundThemeName", "freedesktop")
                                         .Integer("Xft/DPI", -1));
        const XSettings s = ParseXSettings(p.Bytes());
        EXPECT_EQ(s.integers.at("Net/EnableEventSounds"), 0) << big;
        EXPECT_EQ(s.strings.at("Net/SoundThemeName"), "freedesktop") << big;
        EXPECT_EQ(s.integers.at("Xft/DPI"), -1) << big;
        EXPECT_EQ(s.integers.count("Gtk/Color") + s.strings.count("Gtk/Color"), 0u) << big;
    }
}

TEST(XSettings, ABrokenPropertyKeepsWhatCameBefore)
{
    const Property whole = std::move(Property(false, 2)
                                         .Integer("Net/EnableEventSounds", 1)
                                         .String("Net/SoundThemeName", "Yaru"));
    struct Case
    {
        const char *name;
        std::string bytes;
        bool sounds, theme;
    };
    // A count above what is present must keep what was read up to the end of the bytes. The raw
    // header needs an explicit length because its zero bytes would end a C string; it claims a
    // name of 65535 characters.
    const Case cases[] = {
        {"whole", whole.Bytes(), true, true},
        {"the last string cut short", whole.Cut(2), true, false},
        {"only the header", whole.Bytes().substr(0, 12), false, false},
        {"the header cut", whole.Bytes().substr(0, 7), false, false},
        {"empty", "", false, false},
        {"more settings announced than there are",
         Property(false, 9).Integer("Net/EnableEventSounds", 1).Bytes(), true, false},
        {"an unknown type stops the reading",
         Property(false, 2).Integer("Net/EnableEventSounds", 1).Raw("\x05").Bytes(), true, false},
        {"a name longer than the property",
         Property(false, 1).Raw(std::string("\0\0\xff\xff", 4)).Bytes(), false, false},
    };
    for (const Case &c : cases) {
        const XSettings s = ParseXSettings(c.bytes);
        EXPECT_EQ(s.integers.count("Net/EnableEventSounds") == 1, c.sounds) << c.name;
        EXPECT_EQ(s.strings.count("Net/SoundThemeName") == 1, c.theme) << c.name;
    }
}

} // namespace
