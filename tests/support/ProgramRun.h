#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <tuple>

namespace test {

/// Holds the states `States` around each test of a binary, as a program's application object holds them for its run.
/// A program object that a test makes brings its own, which are current while it lives.
template <typename... States>
class ProgramRun : public testing::Environment {
public:
    void SetUp() override { m_states = std::make_unique<std::tuple<States...>>(); }
    void TearDown() override { m_states.reset(); }

private:
    std::unique_ptr<std::tuple<States...>> m_states;
};

} // namespace test
