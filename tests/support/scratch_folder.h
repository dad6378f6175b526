#pragma once
// A fresh folder under the system's temporary folder, removed with everything in it at the end.
// The benchmarks and the pattern tests write their files there.

#include <filesystem>
#include <random>
#include <stdexcept>
#include <string>

namespace quorvel {

class TScratchFolder {
public:
    TScratchFolder() {
        const std::filesystem::path base = std::filesystem::temp_directory_path();
        std::random_device random;
        for (int attempt = 0; attempt < 100; ++attempt) {
            const std::filesystem::path name = base / ("quorvel-" + std::to_string(random()));
            std::error_code error;
            if (std::filesystem::create_directory(name, error)) {
                Path = name;
                return;
            }
            if (error) throw std::runtime_error("cannot create " + name.string());
        }
        throw std::runtime_error("no unused folder name under " + base.string());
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
