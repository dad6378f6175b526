#include "patterns/file_access.h"

#include "patterns/file_access_common.h"
#include "patterns/pattern_error.h"

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <shellapi.h>
// windows.h spells ReplaceFileW as ReplaceFile; the name here is this layer's own function.
#undef ReplaceFile

#include <cstdio>
#include <fcntl.h>
#include <io.h>
#include <random>
#include <string>
#include <string_view>

namespace quorvel {

namespace fs = std::filesystem;

namespace {

std::string Utf8(std::wstring_view text) {
    if (text.empty()) return {};
    const int size = ::WideCharToMultiByte(CP_UTF8, 0, text.data(), int(text.size()), nullptr, 0,
                                           nullptr, nullptr);
    std::string utf8(std::size_t(size), '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, text.data(), int(text.size()), utf8.data(), size, nullptr,
                          nullptr);
    return utf8;
}

// The system's own text, for the errors the table below does not word.
std::string SystemText(DWORD error) {
    wchar_t* text = nullptr;
    const DWORD flags =
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS;
    const DWORD length =
        ::FormatMessageW(flags, nullptr, error, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    std::wstring_view message(text, length);
    while (!message.empty() && (message.back() == L'.' || iswspace(message.back())))
        message.remove_suffix(1);
    std::string result = message.empty() ? "Error " + std::to_string(error) : Utf8(message);
    ::LocalFree(text);
    return result;
}

// An existing folder above `path` that is no folder: what a path through a file names.
bool PassesThroughAFile(const fs::path& path) {
    for (fs::path up = path.parent_path(); !up.empty() && up != up.parent_path();
         up = up.parent_path()) {
        const DWORD attributes = ::GetFileAttributesW(up.c_str());
        if (attributes != INVALID_FILE_ATTRIBUTES)
            return (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
    }
    return false;
}

// The same failures read the same on every platform: the common errors are worded as the POSIX
// layer's standard texts word them, and only the rest in the system's words.
std::string ReasonFor(DWORD error, const fs::path& path) {
    switch (error) {
    case ERROR_PATH_NOT_FOUND:
        if (PassesThroughAFile(path)) return "Not a directory";
        [[fallthrough]];
    case ERROR_FILE_NOT_FOUND:
    case ERROR_INVALID_DRIVE:
    case ERROR_BAD_NETPATH:
    case ERROR_BAD_NET_NAME:
        return "No such file or directory";
    case ERROR_DIRECTORY:
        return "Not a directory";
    case ERROR_ACCESS_DENIED:
    case ERROR_PRIVILEGE_NOT_HELD:
        return "Permission denied";
    case ERROR_WRITE_PROTECT:
        return "Read-only file system";
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
    case ERROR_PIPE_BUSY:
    case ERROR_BUSY:
        return "Device or resource busy";
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
        return "No space left on device";
    case ERROR_FILENAME_EXCED_RANGE:
        return "File name too long";
    case ERROR_INVALID_NAME:
    case ERROR_BAD_PATHNAME:
    case ERROR_INVALID_PARAMETER:
        return "Invalid argument";
    case ERROR_FILE_EXISTS:
    case ERROR_ALREADY_EXISTS:
        return "File exists";
    case ERROR_NOT_SAME_DEVICE:
        return "Invalid cross-device link";
    case ERROR_BROKEN_PIPE:
    case ERROR_NO_DATA:
        return "Broken pipe";
    case ERROR_TOO_MANY_OPEN_FILES:
        return "Too many open files";
    case ERROR_NOT_ENOUGH_MEMORY:
    case ERROR_OUTOFMEMORY:
        return "Cannot allocate memory";
    case ERROR_NOT_READY:
    case ERROR_DEV_NOT_EXIST:
        return "No such device";
    case ERROR_CRC:
    case ERROR_READ_FAULT:
    case ERROR_WRITE_FAULT:
    case ERROR_IO_DEVICE:
        return "Input/output error";
    case WAIT_TIMEOUT:
        return "Resource temporarily unavailable";
    default:
        return SystemText(error);
    }
}

[[noreturn]] void ThrowSystemError(const char* action, const fs::path& path, DWORD error) {
    ThrowFileError(action, path, ReasonFor(error, path));
}

// The name to hand the system: absolute, and past the old 260-character limit where it is that
// long. The system resolves a device name (NUL, CON, "nul.quorvel") to "\\.\NUL" here; such a
// name and one given in the "\\?\" form are kept as they are.
std::wstring SystemPath(const fs::path& path) {
    const std::wstring& given = path.native();
    DWORD size = ::GetFullPathNameW(given.c_str(), 0, nullptr, nullptr);
    if (size == 0) return given;
    std::wstring full(size, L'\0');
    size = ::GetFullPathNameW(given.c_str(), size, full.data(), nullptr);
    full.resize(size);
    if (full.size() < MAX_PATH - 12 || full.starts_with(LR"(\\?\)") || full.starts_with(LR"(\\.\)"))
        return full;
    if (full.starts_with(LR"(\\)")) return LR"(\\?\UNC\)" + full.substr(2);
    return LR"(\\?\)" + full;
}

bool IsFolder(const std::wstring& path) {
    const DWORD attributes = ::GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool IsConsole(HANDLE file) {
    DWORD mode = 0;
    return ::GetConsoleMode(file, &mode) != 0;
}

class THandle {
public:
    explicit THandle(HANDLE handle = INVALID_HANDLE_VALUE) : handle_(handle) {}
    ~THandle() {
        if (Valid()) ::CloseHandle(handle_);
    }
    THandle(const THandle&) = delete;
    THandle& operator=(const THandle&) = delete;
    THandle& operator=(HANDLE handle) {
        if (Valid()) ::CloseHandle(handle_);
        handle_ = handle;
        return *this;
    }

    bool Valid() const { return handle_ != INVALID_HANDLE_VALUE; }
    HANDLE Get() const { return handle_; }
    // Closing reports the last write errors that some file systems hold back until then.
    bool Close() {
        const bool closed = ::CloseHandle(handle_) != 0;
        handle_ = INVALID_HANDLE_VALUE;
        return closed;
    }

private:
    HANDLE handle_;
};

struct TTransfer {
    DWORD Bytes = 0;
    DWORD Error = ERROR_SUCCESS; // WAIT_TIMEOUT when the deadline passed first
};

// One read or write on a handle opened for overlapped use, waited for up to `milliseconds`
// and cancelled then. The bytes it moved before the cancel take effect count.
TTransfer Transfer(HANDLE file, bool writing, void* data, DWORD size, std::uint64_t offset,
                   DWORD milliseconds) {
    OVERLAPPED io{};
    io.Offset = DWORD(offset);
    io.OffsetHigh = DWORD(offset >> 32);
    const BOOL done = writing ? ::WriteFile(file, data, size, nullptr, &io)
                              : ::ReadFile(file, data, size, nullptr, &io);
    TTransfer result;
    if (!done && ::GetLastError() != ERROR_IO_PENDING) return {0, ::GetLastError()};
    if (::GetOverlappedResultEx(file, &io, &result.Bytes, milliseconds, FALSE)) return result;
    result.Error = ::GetLastError();
    if (result.Error == WAIT_TIMEOUT) {
        ::CancelIoEx(file, &io);
        if (::GetOverlappedResult(file, &io, &result.Bytes, TRUE)) return {result.Bytes};
        result.Error =
            ::GetLastError() == ERROR_OPERATION_ABORTED ? WAIT_TIMEOUT : ::GetLastError();
    }
    return result;
}

// The end of the input as the kinds of file tell it: past the end of a file, a pipe whose
// writer is gone.
bool IsEndOfInput(DWORD error) {
    return error == ERROR_HANDLE_EOF || error == ERROR_BROKEN_PIPE ||
           error == ERROR_PIPE_NOT_CONNECTED;
}

} // namespace

struct TFileSource::TSystemFile {
    THandle File;
    ULONGLONG Deadline = 0; // on the system's tick count, in milliseconds
    bool Disk = false;      // a file on a disk: read at Position, never waited out
    bool Console = false;   // reading it would wait for somebody typing
    std::uint64_t Position = 0;
};

TFileSource::TFileSource(const fs::path& path)
    : path_(path), file_(std::make_unique<TSystemFile>()) {
    const std::wstring name = SystemPath(path);
    file_->Deadline = ::GetTickCount64() + ReadDeadlineMilliseconds;
    file_->File = ::CreateFileW(name.c_str(), GENERIC_READ,
                                FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                OPEN_EXISTING, FILE_FLAG_OVERLAPPED, nullptr);
    if (!file_->File.Valid()) {
        const DWORD error = ::GetLastError();
        // A folder cannot be opened as a file here; elsewhere it opens and then cannot be read.
        if (error == ERROR_ACCESS_DENIED && IsFolder(name))
            ThrowFileError("read", path_, "Is a directory");
        ThrowSystemError("open", path_, error);
    }
    file_->Disk = ::GetFileType(file_->File.Get()) == FILE_TYPE_DISK;
    file_->Console = !file_->Disk && IsConsole(file_->File.Get());
}

TFileSource::~TFileSource() = default;

std::size_t TFileSource::Read(std::span<unsigned char> buffer) {
    if (file_->Console) ThrowSystemError("read", path_, WAIT_TIMEOUT);
    const DWORD size = DWORD(std::min<std::size_t>(buffer.size(), 1u << 20));
    // One deadline for the whole read: a writer that trickles its bytes in cannot keep the
    // program waiting longer than one that falls silent.
    const ULONGLONG now = ::GetTickCount64();
    const DWORD wait =
        file_->Disk ? INFINITE : DWORD(file_->Deadline > now ? file_->Deadline - now : 0);
    const TTransfer got =
        Transfer(file_->File.Get(), false, buffer.data(), size, file_->Position, wait);
    if (got.Error != ERROR_SUCCESS && !IsEndOfInput(got.Error))
        ThrowSystemError("read", path_, got.Error);
    file_->Position += got.Bytes;
    return got.Bytes;
}

void TFileSource::Skip(std::uint64_t count) {
    if (file_->Disk) {
        file_->Position += count; // reads name their offset: past the end they find the end
        return;
    }
    SkipByReading(*this, count);
}

namespace {

// The process's one work file while it has one, for the console's interrupt handler, which runs
// on a thread of its own: the lock keeps it from meeting half a name, or a name whose file is
// already in place.
SRWLOCK workFileLock = SRWLOCK_INIT;
std::wstring* interruptedName = nullptr; // owned by the work file that set it

BOOL WINAPI RemoveWorkFileAndEnd(DWORD) {
    ::AcquireSRWLockExclusive(&workFileLock);
    if (interruptedName) ::DeleteFileW(interruptedName->c_str());
    ::ReleaseSRWLockExclusive(&workFileLock);
    return FALSE; // the next handler, in the end the system's, ends the process
}

void RememberName(std::wstring* name) {
    ::AcquireSRWLockExclusive(&workFileLock);
    interruptedName = name;
    ::ReleaseSRWLockExclusive(&workFileLock);
}

// A unique file beside the target, removed again unless it was moved into place.
class TWorkFile {
public:
    // On failure Valid() is false and Error() says why.
    explicit TWorkFile(const fs::path& target) {
        std::random_device random;
        const fs::path folder = target.parent_path();
        for (int attempt = 0; attempt < 100; ++attempt) {
            name_ = SystemPath(folder / UniqueName(random));
            ::AcquireSRWLockExclusive(&workFileLock);
            file_ = ::CreateFileW(name_.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                  FILE_ATTRIBUTE_NORMAL, nullptr);
            error_ = ::GetLastError();
            if (file_.Valid()) interruptedName = &name_;
            ::ReleaseSRWLockExclusive(&workFileLock);
            if (file_.Valid() || (error_ != ERROR_FILE_EXISTS && error_ != ERROR_ALREADY_EXISTS))
                return;
        }
    }
    ~TWorkFile() {
        if (file_.Valid()) file_.Close();
        if (!placed_ && !name_.empty()) ::DeleteFileW(name_.c_str());
        if (interruptedName == &name_) RememberName(nullptr);
    }
    TWorkFile(const TWorkFile&) = delete;
    TWorkFile& operator=(const TWorkFile&) = delete;

    bool Valid() const { return file_.Valid(); }
    DWORD Error() const { return error_; }
    HANDLE Handle() const { return file_.Get(); }
    bool Close() { return file_.Close(); }
    // Puts the file in the target's place in one step: the old file stays whole until then.
    bool MoveTo(const std::wstring& target) {
        ::AcquireSRWLockExclusive(&workFileLock);
        placed_ = ::MoveFileExW(name_.c_str(), target.c_str(),
                                MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
        if (placed_) interruptedName = nullptr;
        ::ReleaseSRWLockExclusive(&workFileLock);
        return placed_;
    }

private:
    // Marked as a work file by its leading dot, and short, so that any name the folder accepts
    // for the target can be saved.
    static std::wstring UniqueName(std::random_device& random) {
        static constexpr wchar_t Letters[] = L"abcdefghijklmnopqrstuvwxyz0123456789";
        std::wstring name = L".quorvel-";
        for (int i = 0; i < 6; ++i) name += Letters[random() % (std::size(Letters) - 1)];
        return name;
    }

    std::wstring name_;
    THandle file_;
    DWORD error_ = ERROR_SUCCESS;
    bool placed_ = false;
};

bool WriteAll(HANDLE file, std::span<const unsigned char> bytes) {
    while (!bytes.empty()) {
        DWORD written = 0;
        const DWORD chunk = DWORD(std::min<std::size_t>(bytes.size(), 1u << 20));
        if (!::WriteFile(file, bytes.data(), chunk, &written, nullptr)) return false;
        if (written == 0) {
            ::SetLastError(ERROR_WRITE_FAULT); // no progress and no reason given
            return false;
        }
        bytes = bytes.subspan(written);
    }
    return true;
}

// Writes all of `bytes` from `offset` on through a handle opened for overlapped use, waiting up
// to `milliseconds` for each part; false with the reason as the last error.
bool TransferAll(HANDLE file, std::span<const unsigned char> bytes, std::uint64_t offset,
                 DWORD milliseconds) {
    while (!bytes.empty()) {
        const DWORD chunk = DWORD(std::min<std::size_t>(bytes.size(), 1u << 20));
        const TTransfer put = Transfer(file, true, const_cast<unsigned char*>(bytes.data()), chunk,
                                       offset, milliseconds);
        if (put.Error == ERROR_SUCCESS && put.Bytes == 0) ::SetLastError(ERROR_WRITE_FAULT);
        if (put.Error != ERROR_SUCCESS) ::SetLastError(put.Error);
        if (put.Error != ERROR_SUCCESS || put.Bytes == 0) return false;
        bytes = bytes.subspan(put.Bytes);
        offset += put.Bytes;
    }
    return true;
}

// A device or a pipe takes the bytes through the handle that found it to be one. A pipe whose
// reader does not take them within the reading deadline fails the save instead of hanging it.
void WriteToNode(HANDLE device, const fs::path& path, std::span<const unsigned char> bytes) {
    const bool written = IsConsole(device)
                             ? WriteAll(device, bytes)
                             : TransferAll(device, bytes, 0, TFileSource::ReadDeadlineMilliseconds);
    if (!written) ThrowSystemError("write", path, ::GetLastError());
}

bool SetEndOfFile(HANDLE file, std::uint64_t size) {
    FILE_END_OF_FILE_INFO end{};
    end.EndOfFile.QuadPart = LONGLONG(size);
    return ::SetFileInformationByHandle(file, FileEndOfFileInfo, &end, sizeof end) != 0;
}

// The old way, for a file that a replace would change into another. The room the new bytes
// need is reserved first, and the part beyond the old end is written before the old bytes are
// touched, so that a full disk refuses the save with the old file as it was.
void OverwriteInPlace(HANDLE file, const fs::path& path, std::span<const unsigned char> bytes) {
    LARGE_INTEGER oldSize{};
    bool ok = ::GetFileSizeEx(file, &oldSize) != 0;
    FILE_ALLOCATION_INFO room{};
    room.AllocationSize.QuadPart = LONGLONG(bytes.size());
    // Where reserving is unsupported the file system finds the room as it writes.
    if (ok) ::SetFileInformationByHandle(file, FileAllocationInfo, &room, sizeof room);
    const std::size_t kept = std::min<std::size_t>(bytes.size(), std::size_t(oldSize.QuadPart));
    if (ok && kept < bytes.size()) {
        ok = TransferAll(file, bytes.subspan(kept), kept, INFINITE);
        if (!ok) {
            const DWORD error = ::GetLastError();
            SetEndOfFile(file, std::uint64_t(oldSize.QuadPart)); // the old bytes were never touched
            ::SetLastError(error);
        }
    }
    ok = ok && TransferAll(file, bytes.first(kept), 0, INFINITE) &&
         SetEndOfFile(file, bytes.size()) && ::FlushFileBuffers(file);
    if (!ok) ThrowSystemError("write", path, ::GetLastError());
}

// A link is followed, so that saving through it replaces the file it names, not the link:
// the file's own name is the one the system reached through `existing`.
std::wstring ResolvedTarget(HANDLE existing, const std::wstring& target) {
    std::wstring resolved(MAX_PATH, L'\0');
    for (;;) {
        const DWORD size = ::GetFinalPathNameByHandleW(existing, resolved.data(),
                                                       DWORD(resolved.size()), VOLUME_NAME_DOS);
        if (size == 0) return target;
        const bool fits = size < resolved.size();
        resolved.resize(size);
        if (fits) return resolved;
    }
}

// What an existing file hands on to the one that replaces it: the marks a user sets (hidden,
// system, not indexed) and its creation time, the counterpart of the permission bits elsewhere.
// Its access rights are those the folder gives every new file.
FILE_BASIC_INFO InheritedInfo(HANDLE existing) {
    FILE_BASIC_INFO kept{};
    if (!::GetFileInformationByHandleEx(existing, FileBasicInfo, &kept, sizeof kept)) return {};
    kept.FileAttributes &= FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_ARCHIVE |
                           FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;
    kept.LastAccessTime = kept.LastWriteTime = kept.ChangeTime = LARGE_INTEGER{}; // left as set
    return kept;
}

bool HasFurtherNames(HANDLE existing) {
    BY_HANDLE_FILE_INFORMATION info{};
    return ::GetFileInformationByHandle(existing, &info) && info.nNumberOfLinks > 1;
}

} // namespace

void ReplaceFile(const fs::path& path, std::span<const unsigned char> bytes) {
    std::wstring target = SystemPath(path);
    const DWORD attributes = ::GetFileAttributesW(target.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY))
        ThrowFileError("write", path, "Is a directory");
    // The read-only mark refuses even administrators. Opening for writing asks what replacing
    // the file would not: may the user write it, and is it a device or a pipe.
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY))
        ThrowSystemError("create", path, ERROR_ACCESS_DENIED);
    THandle existing(::CreateFileW(target.c_str(), GENERIC_WRITE,
                                   FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                   OPEN_EXISTING, FILE_FLAG_OVERLAPPED, nullptr));
    const DWORD openError = existing.Valid() ? ERROR_SUCCESS : ::GetLastError();
    if (openError != ERROR_SUCCESS && openError != ERROR_FILE_NOT_FOUND &&
        openError != ERROR_PATH_NOT_FOUND)
        ThrowSystemError("create", path, openError);
    if (existing.Valid() && ::GetFileType(existing.Get()) != FILE_TYPE_DISK)
        return WriteToNode(existing.Get(), path, bytes);
    // Every name of a file with hard links is to show the new pattern.
    if (existing.Valid() && HasFurtherNames(existing.Get()))
        return OverwriteInPlace(existing.Get(), path, bytes);
    FILE_BASIC_INFO inherited{};
    if (existing.Valid()) {
        target = ResolvedTarget(existing.Get(), target);
        inherited = InheritedInfo(existing.Get());
    }

    TWorkFile work(target);
    if (!work.Valid()) {
        // The folder takes no new file, the file itself may be written.
        if (existing.Valid() && work.Error() == ERROR_ACCESS_DENIED)
            return OverwriteInPlace(existing.Get(), path, bytes);
        ThrowSystemError("create", path, work.Error());
    }
    existing.Close();
    if (inherited.FileAttributes != 0 || inherited.CreationTime.QuadPart != 0)
        ::SetFileInformationByHandle(work.Handle(), FileBasicInfo, &inherited, sizeof inherited);
    if (!WriteAll(work.Handle(), bytes) || !::FlushFileBuffers(work.Handle()) || !work.Close() ||
        !work.MoveTo(target))
        ThrowSystemError("write", path, ::GetLastError());
}

void RemoveWorkFileOnInterrupt() {
    ::SetConsoleCtrlHandler(RemoveWorkFileAndEnd, TRUE);
}

void UseStandardStreamsAsBytes() {
    for (FILE* stream : {stdin, stdout, stderr}) _setmode(_fileno(stream), _O_BINARY);
}

std::vector<std::string> ProgramArguments(int, char**) {
    int count = 0;
    wchar_t** wide = ::CommandLineToArgvW(::GetCommandLineW(), &count);
    std::vector<std::string> arguments;
    for (int i = 1; wide && i < count; ++i) arguments.push_back(Utf8(wide[i]));
    ::LocalFree(wide);
    return arguments;
}

} // namespace quorvel
