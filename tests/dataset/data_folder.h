#pragma once

#include <gtest/gtest.h>

#include <filesystem>

// The data-set tests run in the program's data folder, as the program does, so the paths they
// check are the program's own.
class InDataFolder : public testing::Test {
protected:
    void SetUp() override
    {
        previous = std::filesystem::current_path();
        std::filesystem::current_path(TAVLORA_TEST_DATA_DIR);
    }
    void TearDown() override { std::filesystem::current_path(previous); }

private:
    std::filesystem::path previous;
};
