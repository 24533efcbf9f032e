#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

struct TableFile {
    std::string name;
    std::vector<std::uint8_t> bytes;
};

/// Every table file that the engine reads: Reed-Solomon rows, then the frame and the placements of each version.
std::vector<TableFile> produceTableFiles();

} // namespace engine
