// libFuzzer target for the number text: the reader must accept or reject any text cleanly, and
// whatever value it gives must survive write, read, write unchanged. The first eight bytes also
// serve as a double for the writer's round trip.
#include "core/Errors.h"
#include "core/NumberText.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string_view>

namespace {

void RoundTrip(double value, char separator)
{
    if (!std::isfinite(value))
        return;
    const std::string first = FloatToStr(value, separator);
    const double back = StrToFloat(first, separator); // must not throw
    if (FloatToStr(back, separator) != first)
        std::abort();
    if (value != 0 && std::fabs(back - value) > std::fabs(value) * 1e-14)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char *>(data), size);
    for (char separator : {'.', ','}) {
        try {
            const double value = StrToFloat(text, separator);
            if (!std::isfinite(value))
                std::abort();
            RoundTrip(value, separator);
        } catch (const EConvertError &error) {
            const std::string expected =
                "'" + std::string(text) + "' is not a valid floating point value";
            // The message is a C string: a text with a zero byte shows up to it.
            if (std::strcmp(expected.c_str(), error.what()) != 0)
                std::abort();
        }
    }
    if (size >= sizeof(double)) {
        double value;
        std::memcpy(&value, data, sizeof value);
        RoundTrip(value, '.');
        RoundTrip(value, ',');
    }
    return 0;
}
