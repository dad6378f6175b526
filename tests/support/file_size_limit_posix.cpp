#include "tests/support/file_size_limit.h"

#include <csignal>
#include <sys/resource.h>

namespace quorvel {

struct TFileSizeLimit::TPrevious {
    rlimit Limit{};
    void (*Signal)(int) = nullptr;
};

// The write fails instead of raising SIGXFSZ, which would end the process.
TFileSizeLimit::TFileSizeLimit(std::uint64_t bytes) : previous_(std::make_unique<TPrevious>()) {
    previous_->Signal = std::signal(SIGXFSZ, SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &previous_->Limit);
    rlimit limited = previous_->Limit;
    limited.rlim_cur = rlim_t(bytes);
    active_ = setrlimit(RLIMIT_FSIZE, &limited) == 0;
}

TFileSizeLimit::~TFileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &previous_->Limit);
    std::signal(SIGXFSZ, previous_->Signal);
}

} // namespace quorvel
