#pragma once
// The file a replace is written to before it takes the place of its target (see ReplaceFile).

#include <filesystem>
#include <string>

namespace quorvel {

class TWorkFile {
public:
    // An empty work file in `folder`, owner-only until given its bits. Where the file system
    // allows it the file has no name until it takes the target's place, so nothing of it
    // outlives the process; elsewhere it is a hidden file, removed by the destructor and, once
    // RemoveWorkFileOnInterrupt has been called, by SIGINT and SIGTERM. On failure Fd() is
    // below 0 and errno says why.
    explicit TWorkFile(const std::filesystem::path& folder);
    ~TWorkFile();
    TWorkFile(const TWorkFile&) = delete;
    TWorkFile& operator=(const TWorkFile&) = delete;

    int Fd() const { return descriptor_; }

    // Puts the written file in the place of `target`, replacing what is there, and closes it:
    // closing reports the last write errors that some file systems hold back until then.
    // 0, or -1 with errno, and then the file is removed by the destructor.
    int Replace(const std::filesystem::path& target);

private:
    void Unnamed(const std::filesystem::path& folder);
    void Named(const std::filesystem::path& folder);
    int LinkBeside();
    int Close();

    std::filesystem::path folder_;
    std::string name_; // empty while the file has no name
    int descriptor_ = -1;
    bool placed_ = false;
};

} // namespace quorvel
