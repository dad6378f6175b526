#include "patterns/pattern_reader.h"

#include "patterns/pattern_error.h"
#include "patterns/pattern_layout.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cerrno>
#include <fcntl.h>
#include <optional>
#include <poll.h>
#include <sys/types.h>
#include <unistd.h>

namespace quorvel {
namespace {

static_assert(sizeof(off_t) >= 8, "record positions need 64-bit file offsets");

// How long a pipe may stay silent before reading it counts as failed.
constexpr int PipeWaitMilliseconds = 1000;

// The file as a buffered stream of records; closed on every way out. It is opened without
// blocking, so that opening a named pipe with no writer cannot freeze the program (it reads as
// an empty file); a pipe whose writer falls silent is waited for a moment, then given up.
class TRecordReader {
public:
    explicit TRecordReader(const std::filesystem::path& path)
        : Path(path), Descriptor(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)) {
        if (Descriptor < 0) ThrowFileError("open", path, errno);
    }
    ~TRecordReader() { ::close(Descriptor); }
    TRecordReader(const TRecordReader&) = delete;
    TRecordReader& operator=(const TRecordReader&) = delete;

    // Reads up to `count` whole records (at most one column) and returns how many it got:
    // fewer at the end of the file, where 1..3 bytes left over never form a record, and where
    // reading failed. ThrowIfFailed reports such a failure once the records before it are used.
    std::size_t Read(std::int32_t* records, std::size_t count) {
        assert(count <= BoardRows);
        std::size_t got = 0;
        while (got < count && Fill(RecordBytes)) {
            TRecordBytes bytes;
            std::copy_n(Buffer.begin() + Begin, RecordBytes, bytes.begin());
            Begin += RecordBytes;
            records[got++] = DecodeRecord(bytes);
        }
        return got;
    }

    void ThrowIfFailed() const {
        if (Failure) ThrowFileError("read", Path, *Failure);
    }

    bool Next(std::int32_t& value) {
        const bool got = Read(&value, 1) == 1;
        ThrowIfFailed();
        return got;
    }

    std::int32_t NextHeaderRecord() {
        std::int32_t value;
        if (!Next(value)) throw TPatternFileError(ReadBeyondEndOfFile);
        return value;
    }

    // A position past the end is allowed; the next read then finds the end.
    void SeekRecord(std::int64_t record) {
        if (::lseek(Descriptor, static_cast<off_t>(record * RecordBytes), SEEK_SET) < 0)
            ThrowFileError("read", Path, errno);
        Begin = End = 0;
    }

private:
    // Makes at least `bytes` bytes available in the buffer; false at the end of the file or
    // after a failure.
    bool Fill(std::size_t bytes) {
        while (End - Begin < bytes) {
            if (Failure) return false;
            if (Begin > 0) {
                std::copy(Buffer.begin() + Begin, Buffer.begin() + End, Buffer.begin());
                End -= Begin;
                Begin = 0;
            }
            const ssize_t n = ::read(Descriptor, Buffer.data() + End, Buffer.size() - End);
            if (n > 0) {
                End += static_cast<std::size_t>(n);
            } else if (n == 0) {
                return false;
            } else if (errno == EAGAIN) {
                pollfd waiting{Descriptor, POLLIN, 0};
                const int ready = ::poll(&waiting, 1, PipeWaitMilliseconds);
                if (ready == 0) Failure = EAGAIN;
                if (ready < 0 && errno != EINTR) Failure = errno;
            } else if (errno != EINTR) {
                Failure = errno;
            }
        }
        return true;
    }

    std::filesystem::path Path;
    int Descriptor;
    std::array<unsigned char, 4096> Buffer;
    std::size_t Begin = 0, End = 0;
    std::optional<int> Failure; // errno of a failed read
};

void ReadCells(TRecordReader& file, std::int32_t maxX, std::int32_t maxY,
               const TPatternPaintColours& colours, TBoard& board, const TAgePalette& palette,
               TCellPaintSink& sink) {
    // Only the part of the file's rectangle that lies on the board is read. Columns longer than
    // the board's are read up to row 82 and the rest is skipped by seeking, so that the next
    // column starts where the file puts it.
    const int lastX = std::min<std::int32_t>(maxX, BoardMaxX);
    const int lastY = std::min<std::int32_t>(maxY, BoardMaxY);
    const bool longColumns = maxY > BoardMaxY;
    if (lastY < BoardMinY) return;
    const auto rows = static_cast<std::size_t>(lastY - BoardMinY + 1);
    std::array<std::int32_t, BoardRows> column;
    for (int x = BoardMinX; x <= lastX; ++x) {
        if (longColumns) file.SeekRecord(CellRecordIndex(x, BoardMinY, maxY));
        const std::size_t got = file.Read(column.data(), rows);
        for (std::size_t i = 0; i < got; ++i) {
            const int y = BoardMinY + static_cast<int>(i);
            const std::int32_t v = column[i];
            board.Cells(x, y) = v;
            if (v > 0)
                sink.PaintCell(x, y, colours.ColourMode ? palette[v] : colours.CellColour);
            else if (v == 0)
                sink.PaintCell(x, y, colours.BackgroundColour);
        }
        file.ThrowIfFailed();
        if (got < rows) return; // the file ended
    }
}

} // namespace

void ReadPattern(const std::filesystem::path& path, TPatternTarget& target, TBoard& board,
                 const TAgePalette& palette, TCellPaintSink& sink) {
    TRecordReader file(path);
    std::int32_t maxX;
    if (!file.Next(maxX)) return;
    const std::int32_t maxY = file.NextHeaderRecord();
    for (int s = 0; s < RuleSliderCount; ++s)
        target.SetRulePosition(static_cast<TRuleSlider>(s), file.NextHeaderRecord());
    for (int f = 0; f < PatternFlagCount; ++f)
        target.SetFlag(static_cast<TPatternFlag>(f), file.NextHeaderRecord() == FlagChecked);
    ReadCells(file, maxX, maxY, target.CurrentPaintColours(), board, palette, sink);
}

} // namespace quorvel
