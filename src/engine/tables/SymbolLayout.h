#pragma once

#include <vector>

namespace engine {

/// The geometry of one version: its function patterns, and the path of the message through the modules they leave.
class SymbolLayout {
public:
    struct Position {
        int x;
        int y;
    };

    /// `version` is from 1 to 40.
    explicit SymbolLayout(int version);

    int side() const { return m_side; }

    /// Whether the module is dark in every symbol of the version.
    bool isFixedDark(Position position) const { return at(position) == Module::Dark; }

    /// The module of each bit of the final message, the remainder bits last.
    std::vector<Position> placementOrder() const;

    /// The modules of the second copy of the format information, most significant bit first.
    std::vector<Position> secondFormatCopy() const;

private:
    enum class Module { Free, Light, Dark };

    Module at(Position position) const { return m_modules[position.x + m_side * position.y]; }
    void reserve(Position position, bool dark);

    void addFinder(Position corner);
    void addAlignmentPatterns(int version);
    void addTimingPatterns();
    void addFormatAreas();
    void addVersionInformation(int version);

    int m_side;
    std::vector<Module> m_modules;
};

} // namespace engine
