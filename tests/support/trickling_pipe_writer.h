#pragma once
// A program that feeds a named pipe slowly: a few bytes at a time with a pause after each, for
// far longer than any reader should wait. A reader that gives up while the writer is still
// feeding was limited by its own deadline and not by the writer falling silent.

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

namespace quorvel::testing {

class TTricklingPipeWriter {
public:
    static constexpr auto Pause = std::chrono::milliseconds(100);
    static constexpr auto FeedsFor = std::chrono::seconds(30);

    // Opens the writing end before any reader comes, as a program writing into a pipe does.
    TTricklingPipeWriter(const std::filesystem::path& pipe, std::string bytes)
        : bytes_(std::move(bytes)), fd_(::open(pipe.c_str(), O_RDWR | O_NONBLOCK)) {
        thread_ = std::thread([this] { Feed(); });
    }
    ~TTricklingPipeWriter() {
        stop_ = true;
        thread_.join();
        ::close(fd_);
    }
    TTricklingPipeWriter(const TTricklingPipeWriter&) = delete;
    TTricklingPipeWriter& operator=(const TTricklingPipeWriter&) = delete;

    bool Opened() const { return fd_ >= 0; }
    // True until all bytes are written or FeedsFor has passed; the pipe stays open after.
    bool Feeding() const { return feeding_; }

private:
    void Feed() {
        const auto end = std::chrono::steady_clock::now() + FeedsFor;
        for (std::size_t at = 0;
             at < bytes_.size() && !stop_ && std::chrono::steady_clock::now() < end; at += 4) {
            if (::write(fd_, bytes_.data() + at, std::min<std::size_t>(4, bytes_.size() - at)) < 0)
                break;
            std::this_thread::sleep_for(Pause);
        }
        feeding_ = false;
    }

    std::string bytes_;
    int fd_;
    std::atomic<bool> stop_ = false, feeding_ = true;
    std::thread thread_;
};

} // namespace quorvel::testing
