#pragma once

#include <functional>
#include <string>
#include <vector>

namespace bench {

/// The same work done by our code and by a peer.
struct Comparison {
    std::string name;
    std::function<void()> ours;
    std::function<void()> peer;
};

/// Times both sides in alternating rounds and takes the least processor time of each. Prints "NAME RATIO", the peer's
/// time over ours, on standard output, and the times on standard error.
void run(const std::vector<Comparison>& comparisons);

} // namespace bench
