/*
 * Plays the other program's end of a named pipe with a server thread. TServedPipe owns the pipe,
 * two events and the thread; the classes of the header add a state and a serving function that
 * first connects and then transfers. All pipe traffic is overlapped, so that a wait for the client
 * can also be ended by the stop event. A serving function may return while the pipe handle stays
 * open, so a client that wants more data keeps waiting until the object goes.
 */
#include "tests/support/test_pipes.h"

#include <gtest/gtest.h>

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace quorvel::testing {

namespace fs = std::filesystem;

namespace {

// One instance of a pipe in the system's namespace, named after the test's scratch folder so
// that tests running at once never meet, and a thread serving it until the object goes.
class TServedPipe {
public:
    TServedPipe(const fs::path& folder, DWORD direction) {
        // The loop goes on to the next number while the name is taken.
        // FILE_FLAG_FIRST_PIPE_INSTANCE makes the creation fail for a name that already exists,
        // instead of joining somebody else's pipe; other errors fail the test.
        for (int n = 1; pipe_ == INVALID_HANDLE_VALUE; ++n) {
            path_ = LR"(\\.\pipe\)" + folder.filename().wstring() + L"-" + std::to_wstring(n);
            pipe_ = ::CreateNamedPipeW(
                path_.c_str(), direction | FILE_FLAG_OVERLAPPED | FILE_FLAG_FIRST_PIPE_INSTANCE,
                PIPE_TYPE_BYTE | PIPE_WAIT | PIPE_REJECT_REMOTE_CLIENTS, 1, 4096, 4096, 0, nullptr);
            if (pipe_ == INVALID_HANDLE_VALUE && ::GetLastError() != ERROR_ACCESS_DENIED &&
                ::GetLastError() != ERROR_PIPE_BUSY) {
                ADD_FAILURE() << "cannot make a pipe: error " << ::GetLastError();
                return;
            }
        }
    }
    // The thread uses all three handles, so it is joined before they are closed.
    ~TServedPipe() {
        Stop();
        ::CloseHandle(pipe_);
        ::CloseHandle(io_);
        ::CloseHandle(stop_);
    }

    template <typename TServe> void Start(TServe serve) { thread_ = std::thread(std::move(serve)); }
    // Cuts short whatever the thread is waiting for. After Join the thread is no longer joinable,
    // so the destructor can still call this.
    void Stop() {
        ::SetEvent(stop_);
        if (thread_.joinable()) thread_.join();
    }
    // Waits for the serving function to end by itself, without the stop event: it blocks for as
    // long as the client stays away or keeps the pipe open.
    void Join() {
        if (thread_.joinable()) thread_.join();
    }

    const fs::path& Path() const { return path_; }
    HANDLE Pipe() const { return pipe_; }

    // Waits for a client; false when the object goes first.
    bool Connect() {
        OVERLAPPED io = Fresh();
        if (::ConnectNamedPipe(pipe_, &io)) return true;
        // A client that opened the pipe before this call is reported as ERROR_PIPE_CONNECTED,
        // which is a success here. ERROR_IO_PENDING means that nobody has come yet.
        return ::GetLastError() == ERROR_PIPE_CONNECTED ||
               (::GetLastError() == ERROR_IO_PENDING && Finish(io, nullptr));
    }
    // Moves up to `size` bytes; false once the client hung up or the object goes.
    bool Transfer(bool writing, void* data, DWORD size, DWORD* moved) {
        OVERLAPPED io = Fresh();
        const BOOL done = writing ? ::WriteFile(pipe_, data, size, nullptr, &io)
                                  : ::ReadFile(pipe_, data, size, nullptr, &io);
        // An operation that completed at once also signals its event, so it goes through Finish
        // like a pending one and gets its byte count there.
        if (!done && ::GetLastError() != ERROR_IO_PENDING) return false;
        return Finish(io, moved);
    }
    bool Stopping() const { return ::WaitForSingleObject(stop_, 0) == WAIT_OBJECT_0; }

private:
    // The one event serves every operation, so a pipe can have only one under way at a time. It is
    // reset first, or the signal of the last operation would end the next wait early.
    OVERLAPPED Fresh() {
        OVERLAPPED io{};
        ::ResetEvent(io_);
        io.hEvent = io_;
        return io;
    }
    bool Finish(OVERLAPPED& io, DWORD* moved) {
        const HANDLE events[] = {io_, stop_};
        // When both events are set the lower index is reported, so a finished operation wins over
        // the stop.
        if (::WaitForMultipleObjects(2, events, FALSE, INFINITE) != WAIT_OBJECT_0)
            ::CancelIoEx(pipe_, &io);
        DWORD bytes = 0;
        // The last argument makes this wait until the operation has really ended, cancelled or
        // not. The system writes into `io` and the caller's buffer until then, and both may be on
        // the stack.
        const bool done = ::GetOverlappedResult(pipe_, &io, &bytes, TRUE);
        if (moved) *moved = bytes;
        return done;
    }

    fs::path path_;
    HANDLE pipe_ = INVALID_HANDLE_VALUE;
    HANDLE io_ = ::CreateEventW(nullptr, TRUE, FALSE, nullptr);
    // A manual-reset event stays set, so after Stop later waits on it end as well.
    HANDLE stop_ = ::CreateEventW(nullptr, TRUE, FALSE, nullptr);
    std::thread thread_;
};

} // namespace

struct TPipeWriter::TState {
    TState(const fs::path& folder) : Served(folder, PIPE_ACCESS_OUTBOUND) {}
    TServedPipe Served;
    std::string Bytes;
};

TPipeWriter::TPipeWriter(const fs::path& folder, std::string bytes, std::size_t pauseAt)
    : state_(std::make_unique<TState>(folder)) {
    state_->Bytes = std::move(bytes);
    state_->Served.Start([state = state_.get(), pauseAt] {
        if (!state->Served.Connect()) return;
        std::size_t written = 0;
        while (written < state->Bytes.size()) {
            // Writes before the pause end at pauseAt, so `written` meets it exactly: 10 bytes with
            // pauseAt 4 go out as 4, a pause, then 6. With the default pauseAt the test is never
            // true.
            if (written == pauseAt) ::Sleep(50);
            const std::size_t end =
                written < pauseAt ? std::min(pauseAt, state->Bytes.size()) : state->Bytes.size();
            DWORD moved = 0;
            if (!state->Served.Transfer(true, state->Bytes.data() + written, DWORD(end - written),
                                        &moved))
                return;
            written += moved;
        }
    });
}

TPipeWriter::~TPipeWriter() = default;

const fs::path& TPipeWriter::Path() const {
    return state_->Served.Path();
}

struct TTricklingPipeWriter::TState {
    TState(const fs::path& folder) : Served(folder, PIPE_ACCESS_OUTBOUND) {}
    TServedPipe Served;
    std::string Bytes;
    std::atomic<bool> Feeding = true;
};

TTricklingPipeWriter::TTricklingPipeWriter(const fs::path& folder, std::string bytes)
    : state_(std::make_unique<TState>(folder)) {
    state_->Bytes = std::move(bytes);
    state_->Served.Start([state = state_.get()] {
        // The time runs from here, so a wait for the client uses it up too.
        const auto end = std::chrono::steady_clock::now() + FeedsFor;
        if (state->Served.Connect())
            for (std::size_t at = 0; at < state->Bytes.size() && !state->Served.Stopping() &&
                                     std::chrono::steady_clock::now() < end;
                 at += 4) {
                DWORD moved = 0;
                if (!state->Served.Transfer(
                        true, state->Bytes.data() + at,
                        DWORD(std::min<std::size_t>(4, state->Bytes.size() - at)), &moved))
                    break;
                ::Sleep(DWORD(Pause.count()));
            }
        // Reached as well when no client came, so Feeding does not stay true after the thread has
        // given up.
        state->Feeding = false;
    });
}

TTricklingPipeWriter::~TTricklingPipeWriter() = default;

const fs::path& TTricklingPipeWriter::Path() const {
    return state_->Served.Path();
}

bool TTricklingPipeWriter::Feeding() const {
    return state_->Feeding;
}

struct TPipeReader::TState {
    TState(const fs::path& folder) : Served(folder, PIPE_ACCESS_INBOUND) {}
    TServedPipe Served;
    std::string Received;
};

TPipeReader::TPipeReader(const fs::path& folder) : state_(std::make_unique<TState>(folder)) {
    // Serves a single client. The loop ends when a read fails because the client has closed its
    // end.
    state_->Served.Start([state = state_.get()] {
        if (!state->Served.Connect()) return;
        char chunk[4096];
        DWORD moved = 0;
        while (state->Served.Transfer(false, chunk, sizeof chunk, &moved))
            state->Received.append(chunk, moved);
    });
}

TPipeReader::~TPipeReader() = default;

const fs::path& TPipeReader::Path() const {
    return state_->Served.Path();
}

std::string TPipeReader::Received() {
    // The join also orders the two threads: the string is read after the last append to it. A
    // later call finds nothing to join and returns the same text.
    state_->Served.Join();
    return state_->Received;
}

struct TSilentPipe::TState {
    // Duplex, so that a client may open the pipe for reading or for writing.
    TState(const fs::path& folder) : Served(folder, PIPE_ACCESS_DUPLEX) {}
    TServedPipe Served;
};

TSilentPipe::TSilentPipe(const fs::path& folder) : state_(std::make_unique<TState>(folder)) {
    // Disconnecting frees the one instance for the next client, so this pipe hangs up on any
    // number of them in turn, until the stop event makes Connect return false.
    state_->Served.Start([state = state_.get()] {
        while (state->Served.Connect()) ::DisconnectNamedPipe(state->Served.Pipe());
    });
}

TSilentPipe::~TSilentPipe() = default;

const fs::path& TSilentPipe::Path() const {
    return state_->Served.Path();
}

} // namespace quorvel::testing
