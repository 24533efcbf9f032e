/*
 * Prints an address in the manner of printf without calling it. `parse` checks a format and splits
 * it into flags, field width, precision, conversion and tail. `column` then has `converted` join
 * prefix, digits and padding, adds the tail, and cuts or fills the text to the column width. With
 * "%05X" the address 26 prints as "0001A".
 */
#include "plugin/AddressFormat.h"

#include <algorithm>
#include <charconv>

namespace plugin {
namespace {

constexpr std::string_view kDigits = "0123456789";
constexpr std::string_view kFlags = "#0-+ ";
constexpr std::string_view kConversions = "dDxX";
constexpr size_t kWidestField = 99;

bool isOneOf(char character, std::string_view set)
{
    return set.find(character) != std::string_view::npos;
}

/// Removes the leading characters that are in `set`, and gives them.
std::string_view take(std::string_view& text, std::string_view set)
{
    const std::string_view taken = text.substr(0, text.find_first_not_of(set));
    text.remove_prefix(taken.size());
    return taken;
}

size_t takeNumber(std::string_view& text)
{
    // No digits give 0, as after the point in "%.d5d". A format of at most 5 characters is too
    // short for an overflow.
    size_t number = 0;
    for (const char digit : take(text, kDigits))
        number = number * 10 + (digit - '0');
    return number;
}

size_t shortfall(size_t size, size_t wanted)
{
    // Stays at zero where an unsigned subtraction would wrap: size 7 with 5 wanted gives 0.
    return wanted - std::min(size, wanted);
}

} // namespace

std::optional<AddressFormat> AddressFormat::parse(std::string_view format)
{
    if (format.size() < 3 || format.size() > 5 || format.front() != '%' || !isOneOf(format.back(), kConversions))
        return std::nullopt;
    // This digit can serve twice: in "%12d" the field is 12 wide but the column only 2.
    const char widthDigit = format[format.size() - 2];
    if (!isOneOf(widthDigit, kDigits))
        return std::nullopt;

    AddressFormat parsed;
    parsed.m_columnWidth = widthDigit - '0';
    std::string_view rest = format.substr(1);
    parsed.m_flags = take(rest, kFlags);
    parsed.m_fieldWidth = takeNumber(rest);
    if (rest.starts_with('.')) {
        rest.remove_prefix(1);
        parsed.m_precision = takeNumber(rest);
    }
    // `rest` cannot be empty here: the format ends in a conversion letter, which none of the steps
    // above takes.
    parsed.m_conversion = rest.front();
    parsed.m_tail = rest.substr(1);

    const bool known = isOneOf(parsed.m_conversion, kConversions) || format.starts_with("%%");
    if (!known || parsed.m_fieldWidth > kWidestField || isOneOf('%', parsed.m_tail))
        return std::nullopt;
    return parsed;
}

std::string AddressFormat::column(int32_t address) const
{
    // The NUL ends a text that is too short: "%%5d" gives "%5d", NUL and a space. A longer text
    // loses its end, so 0x123456 under "%05X" gives "12345".
    std::string text = converted(address) + m_tail + '\0';
    text.resize(m_columnWidth, ' ');
    return text;
}

std::string AddressFormat::digitsOf(int32_t address) const
{
    if (address == 0 && m_precision == 0U)
        return {};
    // The longest number, "-2147483648", takes 11 characters.
    char area[16];
    std::string digits(area, std::to_chars(area, std::end(area), address, isOneOf(m_conversion, "xX") ? 16 : 10).ptr);
    if (m_conversion == 'X')
        std::ranges::transform(digits, digits.begin(),
                               [](char digit) { return digit >= 'a' ? digit - 'a' + 'A' : digit; });
    return digits.insert(0, shortfall(digits.size(), m_precision.value_or(0)), '0');
}

std::string AddressFormat::prefixOf(int32_t address) const
{
    if (isOneOf(m_conversion, "xX"))
        return hasFlag('#') && address != 0 ? std::string{'0', m_conversion} : std::string();
    return hasFlag('+') ? "+" : hasFlag(' ') ? " " : "";
}

std::string AddressFormat::converted(int32_t address) const
{
    if (m_conversion == '%')
        return "%";
    const std::string prefix = prefixOf(address);
    const std::string digits = digitsOf(address);
    const size_t padding = shortfall(prefix.size() + digits.size(), m_fieldWidth);
    if (hasFlag('-'))
        return prefix + digits + std::string(padding, ' ');
    // Zeros go between prefix and digits, so 26 under "%#06x" gives "0x001a". A minus flag or a
    // precision overrides them.
    if (hasFlag('0') && !m_precision)
        return prefix + std::string(padding, '0') + digits;
    return std::string(padding, ' ') + prefix + digits;
}

} // namespace plugin
