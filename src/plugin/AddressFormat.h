#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace plugin {

/// The address column of a hex dump, described in the manner of printf: "%05X". The description comes from the caller,
/// so it is interpreted here and never handed to the C library.
class AddressFormat {
public:
    /// A format has 3 to 5 characters: "%", anything, the digit that is the column's width, and one of d, D, x and X.
    /// It must be one conversion by such a letter, narrower than 100 characters, or "%%", followed by plain text.
    static std::optional<AddressFormat> parse(std::string_view format);

    int columnWidth() const { return m_columnWidth; }

    /// The first `columnWidth` characters of the printed address; one that is shorter is followed by NUL and spaces.
    std::string column(int32_t address) const;

private:
    bool hasFlag(char flag) const { return m_flags.find(flag) != std::string::npos; }
    std::string digitsOf(int32_t address) const;
    std::string prefixOf(int32_t address) const;
    std::string converted(int32_t address) const;

    std::string m_flags;
    size_t m_fieldWidth = 0;
    std::optional<size_t> m_precision;
    char m_conversion = 'd';
    std::string m_tail;
    int m_columnWidth = 0;
};

} // namespace plugin
