// Fuzzes the stored values' text forms: the strict integer conversion against a
// conversion of its own (the grammar checked by hand, the value by std::from_chars),
// the flag rule, and the limits brought into their range.
#include "app/runbolterror.h"
#include "app/settingsstore.h"
#include "check.h"
#include "gameplay/flags.h"

#include <QByteArray>
#include <QString>

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>

namespace {

// Blanks, then an optional sign, then one or more decimal digits and nothing else, in
// the range of a 32-bit integer.
std::optional<int> referenceInteger(const QString &text)
{
    std::string ascii;
    for (const QChar c : text) {
        if (c.unicode() > 0x7F)
            return std::nullopt; // no blank, sign or digit lies outside ASCII
        ascii += char(c.unicode());
    }
    std::size_t i = ascii.find_first_not_of(' ');
    if (i == std::string::npos)
        return std::nullopt;
    bool negative = false;
    if (ascii[i] == '+' || ascii[i] == '-') {
        negative = ascii[i] == '-';
        ++i;
    }
    const std::string digits = ascii.substr(i);
    if (digits.empty() || digits.find_first_not_of("0123456789") != std::string::npos)
        return std::nullopt;
    const std::string signedDigits = (negative ? "-" : "") + digits;
    int value = 0;
    const char *end = signedDigits.data() + signedDigits.size();
    const auto [at, error] = std::from_chars(signedDigits.data(), end, value);
    if (error != std::errc() || at != end)
        return std::nullopt;
    return value;
}

std::optional<int> converted(const QString &text)
{
    try {
        return StrToInt(text);
    } catch (const RunboltError &error) {
        FUZZ_CHECK(error.message() ==
                   QStringLiteral("'%1' is not a valid integer value").arg(text));
        return std::nullopt;
    }
}

void checkText(const QString &text)
{
    const std::optional<int> expected = referenceInteger(text);
    FUZZ_CHECK(converted(text) == expected);
    if (expected) {
        FUZZ_CHECK(limitPosition(text) == std::clamp(*expected, LimitMinimum, LimitMaximum));
        // Written back, the number reads the same and its text is digits only.
        FUZZ_CHECK(StrToInt(IntToStr(*expected)) == *expected);
    }
    FUZZ_CHECK(flagIsOn(text) == (text == QLatin1String("1")));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const char *bytes = reinterpret_cast<const char *>(data);
    // The same bytes as three kinds of text: one character per byte, UTF-8 (with its
    // replacement characters) and UTF-16 (digits, blanks and signs from beyond ASCII).
    checkText(QString::fromLatin1(bytes, qsizetype(size)));
    checkText(QString::fromUtf8(bytes, qsizetype(size)));
    QString wide(qsizetype(size / 2), Qt::Uninitialized);
    std::memcpy(wide.data(), bytes, size / 2 * 2);
    checkText(wide);

    if (size >= sizeof(std::int32_t)) {
        std::int32_t number = 0;
        std::memcpy(&number, bytes, sizeof number);
        FUZZ_CHECK(StrToInt(IntToStr(number)) == number);
        FUZZ_CHECK(IntToStr(number) == QString::number(number));
        FUZZ_CHECK(limitText(number) == IntToStr(number));
    }
    for (const bool on : {false, true})
        FUZZ_CHECK(flagIsOn(flagText(on)) == on);
    return 0;
}
