#include "patterns/pattern_reader.h"

#include "patterns/pattern_error.h"
#include "patterns/pattern_layout.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <memory>
#include <optional>
#include <sys/types.h>
#include <unistd.h>

namespace quorvel {
namespace {

static_assert(sizeof(off_t) >= 8, "record positions need 64-bit file offsets");

// The file as a buffered stream of records, read a column at a time; closed on every way out.
class TRecordReader {
public:
    explicit TRecordReader(const std::filesystem::path& path) : Path(path), File(Open(path)) {}

    // Reads up to `count` whole records (at most one column) and returns how many it got:
    // fewer at the end of the file, where 1..3 bytes left over never form a record, and where
    // reading failed. ThrowIfFailed reports such a failure once the records before it are used.
    std::size_t Read(std::int32_t* records, std::size_t count) {
        assert(count <= BoardRows);
        std::array<TRecordBytes, BoardRows> bytes;
        static_assert(sizeof(bytes) == BoardRows * RecordBytes);
        const std::size_t got = std::fread(bytes.data(), RecordBytes, count, File.get());
        if (got < count && std::ferror(File.get())) Failure = errno;
        for (std::size_t i = 0; i < got; ++i) records[i] = DecodeRecord(bytes[i]);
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
        if (fseeko(File.get(), static_cast<off_t>(record * RecordBytes), SEEK_SET) != 0)
            ThrowFileError("read", Path, errno);
    }

private:
    // Opened without blocking, so that a named pipe with no writer reads as an empty file
    // instead of freezing the program; regular files read as ever.
    static std::FILE* Open(const std::filesystem::path& path) {
        const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) ThrowFileError("open", path, errno);
        std::FILE* file = ::fdopen(fd, "rb");
        if (!file) {
            const int error = errno;
            ::close(fd);
            ThrowFileError("open", path, error);
        }
        return file;
    }

    struct TCloser {
        void operator()(std::FILE* f) const { std::fclose(f); }
    };

    std::filesystem::path Path;
    std::unique_ptr<std::FILE, TCloser> File;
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
