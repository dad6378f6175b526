#pragma once
// The largest file this process may write, for as long as the object lives: a write beyond it
// fails with "File too large" part of the way through, as a full disk would fail it. POSIX
// systems have such a limit; Windows has none, and there Active() is false.

#include <cstdint>
#include <memory>

namespace quorvel {

class TFileSizeLimit {
public:
    explicit TFileSizeLimit(std::uint64_t bytes);
    ~TFileSizeLimit();
    TFileSizeLimit(const TFileSizeLimit&) = delete;
    TFileSizeLimit& operator=(const TFileSizeLimit&) = delete;

    bool Active() const { return active_; }

    struct TPrevious;

private:
    std::unique_ptr<TPrevious> previous_;
    bool active_ = false;
};

} // namespace quorvel
