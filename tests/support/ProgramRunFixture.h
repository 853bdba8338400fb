#pragma once

#include <gtest/gtest.h>

#include <string>

// A fresh folder for one test's program runs: a script file, a trace file
// and a save folder inside it, removed afterwards.
class ProgramRunFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    std::string folder, script, trace, save;
};
