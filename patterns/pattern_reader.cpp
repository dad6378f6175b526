#include "patterns/pattern_reader.h"

#include "patterns/file_access.h"
#include "patterns/pattern_error.h"
#include "patterns/pattern_layout.h"

#include <algorithm>
#include <array>
#include <cassert>

namespace quorvel {
namespace {

// The source as a stream of records. It asks the source for no more bytes than the records the
// caller says it is about to take, so a huge file costs only what its header asks for.
class TRecordReader {
public:
    explicit TRecordReader(TByteSource& source) : source_(source) {}

    // Takes the next record; false at the end of the input, where 1..3 bytes left over never
    // form a record. `ahead` (at least 1) is how many records the caller takes in a row from
    // here, this one included.
    bool Next(std::int32_t& value, std::uint64_t ahead) {
        if (end_ - begin_ < RecordBytes && !Fill(ahead)) return false;
        TRecordBytes bytes;
        std::copy_n(buffer_.begin() + begin_, RecordBytes, bytes.begin());
        begin_ += RecordBytes;
        value = DecodeRecord(bytes);
        return true;
    }

    std::int32_t NextHeaderRecord(int record) {
        std::int32_t value;
        if (!Next(value, HeaderRecordCount - record)) throw TPatternFileError(ReadBeyondEndOfFile);
        return value;
    }

    void SkipRecords(std::uint64_t count) {
        const std::uint64_t bytes = count * RecordBytes;
        const std::size_t buffered = end_ - begin_;
        if (bytes <= buffered) {
            begin_ += static_cast<std::size_t>(bytes);
            return;
        }
        begin_ = end_ = 0;
        source_.Skip(bytes - buffered);
    }

private:
    // Makes one whole record available; false at the end of the input.
    bool Fill(std::uint64_t ahead) {
        assert(ahead >= 1);
        std::copy(buffer_.begin() + begin_, buffer_.begin() + end_, buffer_.begin());
        end_ -= begin_;
        begin_ = 0;
        const auto wanted =
            static_cast<std::size_t>(std::min<std::uint64_t>(ahead * RecordBytes, buffer_.size()));
        while (end_ < RecordBytes) {
            const std::size_t got = source_.Read(std::span(buffer_).subspan(end_, wanted - end_));
            if (got == 0) return false;
            end_ += got;
        }
        return true;
    }

    TByteSource& source_;
    std::array<unsigned char, 4096> buffer_;
    std::size_t begin_ = 0, end_ = 0;
};

void ReadCells(TRecordReader& file, std::int32_t maxX, std::int32_t maxY,
               const TPatternPaintColours& colours, TBoard& board, const TAgePalette& palette,
               TCellPaintSink& sink) {
    // Only the part of the file's rectangle that lies on the board is read. Columns longer than
    // the board's are read up to row 82 and the rest of each is skipped, so that the next column
    // starts where the file puts it; columns beyond 100 are never reached.
    const int lastX = std::min<std::int32_t>(maxX, BoardMaxX);
    const int lastY = std::min<std::int32_t>(maxY, BoardMaxY);
    if (lastX < BoardMinX || lastY < BoardMinY) return;
    const int rows = lastY - BoardMinY + 1;
    const std::uint64_t surplus = maxY > BoardMaxY ? std::uint64_t(maxY - BoardMaxY) : 0;
    for (int x = BoardMinX; x <= lastX; ++x) {
        if (x > BoardMinX) file.SkipRecords(surplus);
        // Without a surplus the rest of the rectangle follows in one run.
        const std::uint64_t laterColumns = surplus == 0 ? std::uint64_t(lastX - x) * rows : 0;
        for (int i = 0; i < rows; ++i) {
            std::int32_t v;
            if (!file.Next(v, laterColumns + std::uint64_t(rows - i))) return; // the file ended
            const int y = BoardMinY + i;
            board.Cells(x, y) = v;
            if (v > 0)
                sink.PaintCell(
                    x, y, LivingCellColour(v, colours.ColourMode, colours.CellColour, palette));
            else if (v == 0)
                sink.PaintCell(x, y, colours.BackgroundColour);
        }
    }
}

} // namespace

void ReadPattern(TByteSource& source, TPatternTarget& target, TBoard& board,
                 const TAgePalette& palette, TCellPaintSink& sink) {
    TRecordReader file(source);
    std::int32_t maxX;
    if (!file.Next(maxX, HeaderRecordCount)) return;
    const std::int32_t maxY = file.NextHeaderRecord(MaxYRecord);
    for (int s = 0; s < RuleSliderCount; ++s) {
        const auto which = static_cast<TRuleSlider>(s);
        target.SetRulePosition(which, file.NextHeaderRecord(RuleRecord(which)));
    }
    for (int f = 0; f < PatternFlagCount; ++f) {
        const auto which = static_cast<TPatternFlag>(f);
        target.SetFlag(which, file.NextHeaderRecord(FlagRecord(which)) == FlagChecked);
    }
    ReadCells(file, maxX, maxY, target.CurrentPaintColours(), board, palette, sink);
}

void ReadPattern(const std::filesystem::path& path, TPatternTarget& target, TBoard& board,
                 const TAgePalette& palette, TCellPaintSink& sink) {
    TFileSource file(path);
    ReadPattern(file, target, board, palette, sink);
}

} // namespace quorvel
