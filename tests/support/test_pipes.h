#pragma once
// Named pipes with another program at the other end, as the system makes them: a FIFO in the
// given folder, or on Windows a pipe of the system's pipe namespace served by a thread. Each
// object owns its pipe and removes it when it goes.

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>

namespace quorvel::testing {

// A pipe a program writes into, open before the reader comes. A thread writes `bytes` as fast as
// the reader takes them, pausing once for a moment after `pauseAt` bytes, and keeps its end open
// until the object goes: a reader that wants more than `bytes` waits for it.
class TPipeWriter {
public:
    TPipeWriter(const std::filesystem::path& folder, std::string bytes,
                std::size_t pauseAt = std::string::npos);
    ~TPipeWriter();
    TPipeWriter(const TPipeWriter&) = delete;
    TPipeWriter& operator=(const TPipeWriter&) = delete;

    const std::filesystem::path& Path() const;

    struct TState;

private:
    std::unique_ptr<TState> state_;
};

// A program that feeds a pipe slowly: a few bytes at a time with a pause after each, for far
// longer than any reader should wait. A reader that gives up while the writer is still feeding
// was limited by its own deadline and not by the writer falling silent.
class TTricklingPipeWriter {
public:
    static constexpr auto Pause = std::chrono::milliseconds(100);
    static constexpr auto FeedsFor = std::chrono::seconds(30);

    // The writing end is open before any reader comes, as a program writing into a pipe has it.
    TTricklingPipeWriter(const std::filesystem::path& folder, std::string bytes);
    ~TTricklingPipeWriter();
    TTricklingPipeWriter(const TTricklingPipeWriter&) = delete;
    TTricklingPipeWriter& operator=(const TTricklingPipeWriter&) = delete;

    const std::filesystem::path& Path() const;
    // True until all bytes are written or FeedsFor has passed; the pipe stays open after.
    bool Feeding() const;

    struct TState;

private:
    std::unique_ptr<TState> state_;
};

// A pipe a program reads from: a thread takes everything written into it.
class TPipeReader {
public:
    explicit TPipeReader(const std::filesystem::path& folder);
    ~TPipeReader();
    TPipeReader(const TPipeReader&) = delete;
    TPipeReader& operator=(const TPipeReader&) = delete;

    const std::filesystem::path& Path() const;
    // What the writers sent, once the last of them has closed the pipe.
    std::string Received();

    struct TState;

private:
    std::unique_ptr<TState> state_;
};

#ifndef _WIN32
// A program started after the reader, as in `quorvel-run pipe 5 & producer > pipe`: after
// `delay` it opens the FIFO for writing (waiting for a reader if none is there yet), writes
// `bytes`, which fit into the pipe, and closes it. A writer not yet there when the object goes
// never comes. Windows has no such pipe: there a pipe exists only while its server is there.
class TLatePipeWriter {
public:
    TLatePipeWriter(const std::filesystem::path& folder, std::string bytes,
                    std::chrono::milliseconds delay);
    ~TLatePipeWriter();
    TLatePipeWriter(const TLatePipeWriter&) = delete;
    TLatePipeWriter& operator=(const TLatePipeWriter&) = delete;

    const std::filesystem::path& Path() const;

    struct TState;

private:
    std::unique_ptr<TState> state_;
};
#endif

// A pipe whose writer sends nothing: a FIFO whose writer hangs up as soon as a reader opens it,
// or on Windows a pipe whose server hangs up as soon as somebody connects. It reads as empty and
// takes no bytes.
class TSilentPipe {
public:
    explicit TSilentPipe(const std::filesystem::path& folder);
    ~TSilentPipe();
    TSilentPipe(const TSilentPipe&) = delete;
    TSilentPipe& operator=(const TSilentPipe&) = delete;

    const std::filesystem::path& Path() const;

    struct TState;

private:
    std::unique_ptr<TState> state_;
};

} // namespace quorvel::testing
