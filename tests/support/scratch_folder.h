#pragma once
// A fresh folder under the system's temporary folder, removed with everything in it at the end.
// The benchmarks and the pattern tests write their files there.

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace quorvel {

class TScratchFolder {
public:
    TScratchFolder() {
        std::string name = std::filesystem::temp_directory_path() / "quorvel-XXXXXX";
        if (!mkdtemp(name.data())) throw std::runtime_error("cannot create " + name);
        Path = name;
    }
    ~TScratchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(Path, ignored);
    }
    TScratchFolder(const TScratchFolder&) = delete;
    TScratchFolder& operator=(const TScratchFolder&) = delete;

    std::filesystem::path operator/(const std::filesystem::path& name) const { return Path / name; }

    std::filesystem::path Path;
};

} // namespace quorvel
