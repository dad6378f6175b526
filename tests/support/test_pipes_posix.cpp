/*
 * Puts another program's end on a FIFO, played by a thread or, for the plain reader, by the FIFO's
 * own buffer. The constructors make the FIFO and open it or start the thread that will; the
 * destructors stop and join any thread before they delete the FIFO. State sits on the heap, so a
 * thread can keep a plain pointer to it until the join. Two of the writers open their FIFO for
 * reading and writing, which frees them from waiting for a reader, while the late writer opens it
 * for writing only and does wait.
 */
#include "tests/support/test_pipes.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <mutex>
#include <thread>

namespace quorvel::testing {

namespace fs = std::filesystem;

namespace {

// A new FIFO in `folder`, named like a pattern file.
fs::path MakeFifo(const fs::path& folder) {
    // Names are tried in turn, pipe1, pipe2 and so on, so several pipes can share a folder. Only a
    // name already taken leads to the next one; another error fails the test and ends the search.
    for (int n = 1;; ++n) {
        const fs::path pipe = folder / ("pipe" + std::to_string(n) + ".quorvel");
        if (::mkfifo(pipe.c_str(), 0600) == 0) return pipe;
        if (errno != EEXIST) {
            ADD_FAILURE() << "cannot make a FIFO in " << folder;
            return pipe;
        }
    }
}

} // namespace

struct TPipeWriter::TState {
    fs::path Path;
    std::string Bytes;
    int Fd = -1;
    // Set by the destructor and read by the thread between writes, hence atomic.
    std::atomic<bool> Done = false;
    std::thread Thread;

    void Write(std::size_t pauseAt) {
        std::size_t written = 0;
        bool paused = false;
        while (written < Bytes.size() && !Done) {
            if (!paused && written == pauseAt) {
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
                paused = true;
            }
            // Before the pause a write may not go past pauseAt, so `written` lands on it exactly.
            // With 10 bytes and pauseAt 4, bytes 0 to 3 go out, the thread sleeps, then 4 to 9
            // follow. The default pauseAt is beyond any length, so there is no pause.
            const std::size_t end = paused ? Bytes.size() : std::min(pauseAt, Bytes.size());
            const ssize_t n = ::write(Fd, Bytes.data() + written, end - written);
            if (n > 0) {
                written += std::size_t(n);
            } else {
                // The FIFO is full. Waiting at most 10 ms for room lets the loop notice Done even
                // when nobody reads.
                pollfd room{Fd, POLLOUT, 0};
                ::poll(&room, 1, 10);
            }
        }
    }
};

// Opened for reading and writing, the FIFO has a writer before any reader comes.
TPipeWriter::TPipeWriter(const fs::path& folder, std::string bytes, std::size_t pauseAt)
    : state_(std::make_unique<TState>()) {
    state_->Path = MakeFifo(folder);
    state_->Bytes = std::move(bytes);
    // Holding the read end as well also means that a reader's leaving raises no SIGPIPE here.
    // O_NONBLOCK keeps a full FIFO from trapping the thread in write, where it could not see Done.
    state_->Fd = ::open(state_->Path.c_str(), O_RDWR | O_NONBLOCK);
    EXPECT_GE(state_->Fd, 0);
    state_->Thread = std::thread([state = state_.get(), pauseAt] { state->Write(pauseAt); });
}

TPipeWriter::~TPipeWriter() {
    state_->Done = true;
    state_->Thread.join();
    ::close(state_->Fd);
    fs::remove(state_->Path);
}

const fs::path& TPipeWriter::Path() const {
    return state_->Path;
}

struct TTricklingPipeWriter::TState {
    fs::path Path;
    std::string Bytes;
    int Fd = -1;
    std::atomic<bool> Stop = false, Feeding = true;
    std::thread Thread;

    void Feed() {
        const auto end = std::chrono::steady_clock::now() + FeedsFor;
        // Ten bytes go out as 4, 4 and 2. So small a write to a FIFO is taken whole or not at all,
        // which is why `at` can step by 4 without looking at the count.
        for (std::size_t at = 0;
             at < Bytes.size() && !Stop && std::chrono::steady_clock::now() < end; at += 4) {
            // On this non-blocking descriptor a full FIFO is an error too, and ends the feeding.
            if (::write(Fd, Bytes.data() + at, std::min<std::size_t>(4, Bytes.size() - at)) < 0)
                break;
            std::this_thread::sleep_for(Pause);
        }
        Feeding = false;
    }
};

TTricklingPipeWriter::TTricklingPipeWriter(const fs::path& folder, std::string bytes)
    : state_(std::make_unique<TState>()) {
    state_->Path = MakeFifo(folder);
    state_->Bytes = std::move(bytes);
    state_->Fd = ::open(state_->Path.c_str(), O_RDWR | O_NONBLOCK);
    EXPECT_GE(state_->Fd, 0);
    state_->Thread = std::thread([state = state_.get()] { state->Feed(); });
}

TTricklingPipeWriter::~TTricklingPipeWriter() {
    // The thread looks at Stop between chunks, so the join can take about one Pause.
    state_->Stop = true;
    state_->Thread.join();
    ::close(state_->Fd);
    fs::remove(state_->Path);
}

const fs::path& TTricklingPipeWriter::Path() const {
    return state_->Path;
}

bool TTricklingPipeWriter::Feeding() const {
    return state_->Feeding;
}

// The read end is open from the start, so a writer that opens without waiting finds a reader.
// A FIFO holds far more than one saved board, so no thread is needed to take it.
struct TPipeReader::TState {
    fs::path Path;
    int Fd = -1;
};

TPipeReader::TPipeReader(const fs::path& folder) : state_(std::make_unique<TState>()) {
    state_->Path = MakeFifo(folder);
    // Without O_NONBLOCK this open would wait for a writer.
    state_->Fd = ::open(state_->Path.c_str(), O_RDONLY | O_NONBLOCK);
    EXPECT_GE(state_->Fd, 0);
}

TPipeReader::~TPipeReader() {
    ::close(state_->Fd);
    fs::remove(state_->Path);
}

const fs::path& TPipeReader::Path() const {
    return state_->Path;
}

std::string TPipeReader::Received() {
    std::string received;
    char chunk[4096];
    // Nothing here waits. The loop ends on 0, when no writer is left, and on -1, when one is still
    // open but the FIFO is empty, so call it after the writers have closed.
    for (ssize_t n; (n = ::read(state_->Fd, chunk, sizeof chunk)) > 0;)
        received.append(chunk, std::size_t(n));
    return received;
}

struct TLatePipeWriter::TState {
    fs::path Path;
    std::string Bytes;
    std::mutex Mutex;
    std::condition_variable Stopping;
    bool Stop = false;
    std::thread Thread;

    void Write(std::chrono::milliseconds delay) {
        {
            std::unique_lock lock(Mutex);
            // True means that Stop was set, even before the wait began; false means that the delay
            // ran out and the writing is due.
            if (Stopping.wait_for(lock, delay, [this] { return Stop; })) return;
        }
        // A reader that has gone makes the write fail, not the test program end.
        sigset_t pipeSignal;
        sigemptyset(&pipeSignal);
        sigaddset(&pipeSignal, SIGPIPE);
        // The mask covers this thread alone, so the rest of the test program keeps its handling of
        // the signal.
        pthread_sigmask(SIG_BLOCK, &pipeSignal, nullptr);
        const int fd = ::open(Path.c_str(), O_WRONLY);
        if (fd < 0) return;
        for (std::size_t at = 0; at < Bytes.size();) {
            const ssize_t n = ::write(fd, Bytes.data() + at, Bytes.size() - at);
            if (n <= 0) break;
            at += std::size_t(n);
        }
        ::close(fd);
    }
};

TLatePipeWriter::TLatePipeWriter(const fs::path& folder, std::string bytes,
                                 std::chrono::milliseconds delay)
    : state_(std::make_unique<TState>()) {
    state_->Path = MakeFifo(folder);
    state_->Bytes = std::move(bytes);
    state_->Thread = std::thread([state = state_.get(), delay] { state->Write(delay); });
}

TLatePipeWriter::~TLatePipeWriter() {
    {
        // Setting Stop under the lock keeps the notification from falling between the thread's
        // check of Stop and its sleep.
        const std::lock_guard lock(state_->Mutex);
        state_->Stop = true;
    }
    state_->Stopping.notify_one();
    // A reader of its own lets through a writer that is still waiting for one.
    const int reader = ::open(state_->Path.c_str(), O_RDONLY | O_NONBLOCK);
    // The reader stays open until the join, for the thread may reach its own open only now. It
    // takes no bytes, which is why they have to fit into the pipe.
    state_->Thread.join();
    ::close(reader);
    fs::remove(state_->Path);
}

const fs::path& TLatePipeWriter::Path() const {
    return state_->Path;
}

// The writer hangs up at the first reader; a second reader would find none.
struct TSilentPipe::TState {
    // With no bytes and no delay the thread opens the FIFO, writes nothing and closes it at once.
    explicit TState(const fs::path& folder) : Writer(folder, "", std::chrono::milliseconds(0)) {}
    TLatePipeWriter Writer;
};

TSilentPipe::TSilentPipe(const fs::path& folder) : state_(std::make_unique<TState>(folder)) {}

TSilentPipe::~TSilentPipe() = default;

const fs::path& TSilentPipe::Path() const {
    return state_->Writer.Path();
}

} // namespace quorvel::testing
