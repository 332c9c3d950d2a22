#include "decimalnumber.h"

#include <charconv>
#include <string>
#include <system_error>

namespace zindle {

namespace {

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// Appends the run of digits starting at i to out and moves i past it.
qsizetype takeDigits(const QString &text, qsizetype &i, std::string &out)
{
    const qsizetype start = i;
    while (i < text.size() && isDigit(text.at(i)))
        out.push_back(static_cast<char>(text.at(i++).unicode()));
    return i - start;
}

} // namespace

std::optional<TDecimalNumber> readDecimalNumber(const QString &text)
{
    qsizetype i = 0;
    while (i < text.size() && text.at(i) == u' ')
        ++i;
    // A normalised copy for std::from_chars, which takes neither blanks nor a
    // plus sign nor a number without digits in front of the point; it is also
    // independent of the locale, unlike strtof.
    std::string normalised;
    if (i < text.size() && (text.at(i) == u'+' || text.at(i) == u'-')) {
        if (text.at(i) == u'-')
            normalised.push_back('-');
        ++i;
        if (i == text.size())
            return std::nullopt;
    }
    if (i == text.size())
        return std::nullopt;
    if (takeDigits(text, i, normalised) == 0)
        normalised.push_back('0');
    if (i < text.size() && text.at(i) == u'.') {
        ++i;
        normalised.push_back('.');
        takeDigits(text, i, normalised);
    }
    if (i < text.size() && (text.at(i) == u'e' || text.at(i) == u'E')) {
        ++i;
        normalised.push_back('e');
        if (i < text.size() && (text.at(i) == u'+' || text.at(i) == u'-'))
            normalised.push_back(static_cast<char>(text.at(i++).unicode()));
        if (takeDigits(text, i, normalised) == 0)
            return std::nullopt;
    }
    if (i != text.size())
        return std::nullopt;

    TDecimalNumber number;
    const char *end = normalised.data() + normalised.size();
    const auto [ptr, ec] = std::from_chars(normalised.data(), end, number.value);
    if (ec != std::errc() || ptr != end)
        return std::nullopt;
    return number;
}

} // namespace zindle
