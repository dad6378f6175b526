#pragma once
// What the writer's tests on every platform share: a scratch folder with a target in it and the
// means to look at what a save left there.

#include "core/board.h"
#include "tests/support/pattern_test_files.h"
#include "tests/support/scratch_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace quorvel {

namespace fs = std::filesystem;

// A name in UTF-8, whatever the system's own encoding of names.
inline std::string Utf8(const fs::path& path) {
    const std::u8string name = path.u8string();
    return {name.begin(), name.end()};
}

inline void WriteText(const fs::path& path, const std::string& text) {
    std::ofstream(path) << text;
}

inline std::string ReadText(const fs::path& path) {
    const std::vector<unsigned char> bytes = testing::ReadBytes(path);
    return {bytes.begin(), bytes.end()};
}

class PatternWriterTest : public ::testing::Test {
protected:
    // Everything in the scratch folder, so that a temporary file left behind shows.
    std::vector<std::string> FolderEntries() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder.Path))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    TScratchFolder folder;
    const fs::path file = folder / "board.quorvel";
    TBoard board;
};

} // namespace quorvel
