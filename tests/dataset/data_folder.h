#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

// The data-set tests run in the program's data folder, as the program does, so the paths they
// check are the program's own. TAVLORA_TEST_DATA names another data folder (a picture set
// being drawn, say).
class InDataFolder : public testing::Test {
protected:
    void SetUp() override
    {
        previous = std::filesystem::current_path();
        const char* other = std::getenv("TAVLORA_TEST_DATA");
        std::filesystem::current_path(other != nullptr ? other : TAVLORA_TEST_DATA_DIR);
    }
    void TearDown() override { std::filesystem::current_path(previous); }

private:
    std::filesystem::path previous;
};
