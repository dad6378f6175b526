#pragma once
// Where pattern files meet the operating system, and nowhere else. The reader takes its bytes
// from a byte source (a named file or bytes in memory); the writer replaces a file whole or not
// at all. Every failure throws TPatternFileError with the text the error box shows:
// `Cannot <open|read|create|write> file "<path>". <the system's reason>`.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace quorvel {

// Bytes in order from the start of an input, read once.
class TByteSource {
public:
    virtual ~TByteSource() = default;
    // Copies up to `buffer.size()` (at least 1) bytes into `buffer` and returns how many; 0 only
    // at the end of the input. Throws TPatternFileError when the input cannot be read; the bytes
    // returned before stay valid.
    virtual std::size_t Read(std::span<unsigned char> buffer) = 0;
    // Passes over the next `count` bytes without returning them. Passing the end is allowed; the
    // next Read then returns 0. Throws as Read does.
    virtual void Skip(std::uint64_t count) = 0;
};

// A named file, open for the lifetime of the object.
// - It is opened without blocking, so that a named pipe with no writer cannot freeze the
//   program.
// - A pipe is read as `cat` reads it: a writer that opens it later is waited for, and it ends
//   when its writer closes it. It is given ReadDeadlineMilliseconds in all, counted from the
//   opening, however late its writer comes and however it spaces its bytes: past that, reading
//   fails with the system's "Resource temporarily unavailable". A file on a disk never waits.
// - Skip seeks where the file can seek, so a sparse file of any size costs only the bytes read;
//   where it cannot (pipes), the skipped bytes are read and dropped.
// - On Windows the names the system keeps for devices (NUL, CON, COM1, also with an extension
//   such as "nul.quorvel") name those devices, as /dev/null does elsewhere. The console is
//   refused at the first read, since reading it would wait for somebody typing.
class TFileSource final : public TByteSource {
public:
    static constexpr int ReadDeadlineMilliseconds = 3000;

    // Throws `Cannot open file ...` when the file cannot be opened for reading.
    explicit TFileSource(const std::filesystem::path& path);
    ~TFileSource() override;
    TFileSource(const TFileSource&) = delete;
    TFileSource& operator=(const TFileSource&) = delete;

    std::size_t Read(std::span<unsigned char> buffer) override;
    void Skip(std::uint64_t count) override;

private:
    struct TSystemFile; // the open file as the platform holds it

    std::filesystem::path path_; // as the user named it, for the messages
    std::unique_ptr<TSystemFile> file_;
};

// Bytes the caller keeps alive while the source is used; reading them never fails.
class TMemorySource final : public TByteSource {
public:
    explicit TMemorySource(std::span<const unsigned char> bytes) : bytes_(bytes) {}

    std::size_t Read(std::span<unsigned char> buffer) override;
    void Skip(std::uint64_t count) override;

private:
    std::span<const unsigned char> bytes_; // what is still to come
};

// Makes `bytes` the contents of the file `path`, all of them or none:
// - they are written to a work file in the same folder, synced, and only then put in the place
//   of `path`, so a failure at any point leaves the old file as it was. The work file has no
//   name while it is written where the file system allows it, so that even a killed program
//   leaves nothing behind; elsewhere it is a hidden ".quorvel-XXXXXX", removed on every failure
//   and, in a program that asked for it (RemoveWorkFileOnInterrupt), on an interrupt;
// - a file the user may not write to is refused (`Cannot create file ...`), although replacing
//   it would need only the folder's permission;
// - an existing file keeps its owner, group and permission bits; a new one gets those a newly
//   created file gets;
// - an existing file is written in place, after room for the new bytes is reserved, when
//   replacing it would change what it is: when it has further names (hard links), which would
//   go on showing the old bytes; when its owner or group cannot be given to a new file; when the
//   folder takes no new file. A failure part of the way through the writing can then leave it
//   damaged, which a replace never does;
// - a symbolic link is followed and the file it names is replaced;
// - a device or a named pipe is written as it stands, never replaced: a full device or a pipe
//   nobody reads gives an error and the node stays;
// - on Windows the attributes a user sets (hidden, system, not indexed) and the creation time
//   stand for the owner and the permission bits: an existing file hands them on, and a file
//   marked read-only is refused like one the user may not write.
// Messages name `path` as given.
void ReplaceFile(const std::filesystem::path& path, std::span<const unsigned char> bytes);

// From now on an interrupt (SIGINT, SIGTERM, or their kind where the platform has no signals)
// that comes while ReplaceFile holds a named work file removes it before the program ends as
// the interrupt would end it. For a program with no handling of its own for these signals.
void RemoveWorkFileOnInterrupt();

// A name given as UTF-8 text (an argument, a message) as a path, whatever the system's own
// encoding of names: a narrow name on Windows would pass through the ANSI code page.
std::filesystem::path PathOfName(std::string_view utf8);

// The program's arguments after its own name, in UTF-8: as given on POSIX systems; on Windows
// from the wide command line, since the narrow one has passed through the ANSI code page,
// which holds few scripts.
std::vector<std::string> ProgramArguments(int argc, char** argv);

// Makes the standard streams carry bytes as they are. Windows would otherwise write each "\n" as
// "\r\n" and read "\r\n" back as "\n", which spoils a picture or a pattern file sent through
// them; elsewhere they carry bytes already. For a program that reads or writes files there.
void UseStandardStreamsAsBytes();

} // namespace quorvel
