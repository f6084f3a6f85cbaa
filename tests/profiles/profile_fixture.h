#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "fakes/fake_services.h"
#include "fakes/temp_folder.h"

// A working folder with a language file (text 0 "Tavlora", 52 "Guide", 53 "Visitor"), the
// default profile folder, and a fake clock whose date the test sets.
class ProfileFolder : public testing::Test {
protected:
    void SetUp() override
    {
        std::string texts;
        for (int i = 0; i < 60; ++i) {
            texts += i == 0 ? "Tavlora" : i == 52 ? "Guide" : i == 53 ? "Visitor" : "text";
            texts += "\r\n";
        }
        folder.Write("data/lang/english.txt", texts);
        folder.MakeFolder("data/profiles");
        services.clock.unixSeconds = kDay1;
    }

    std::string ReadBytes(const std::string& relative) const
    {
        std::ifstream in(folder.Root() / relative, std::ios::binary);
        std::stringstream bytes;
        bytes << in.rdbuf();
        return bytes.str();
    }
    // The lines of a file written by the program: UTF-8 with a byte-order mark and CR LF.
    std::vector<std::string> Lines(const std::string& relative) const
    {
        std::string bytes = ReadBytes(relative);
        EXPECT_EQ(bytes.substr(0, 3), "\xEF\xBB\xBF") << relative;
        bytes.erase(0, 3);
        std::vector<std::string> lines;
        size_t start = 0;
        for (size_t end; (end = bytes.find("\r\n", start)) != std::string::npos; start = end + 2) {
            lines.push_back(bytes.substr(start, end - start));
        }
        EXPECT_EQ(start, bytes.size()) << relative << ": every line ends with CR LF";
        return lines;
    }

    static constexpr int64_t kDay1 = 1'797'000'000;  // noon, 12 December 2026 (UTC)
    static constexpr int64_t kOneDay = 86'400;

    CTempWorkingFolder folder;
    CFakeServices services;
};
