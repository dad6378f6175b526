#pragma once
// The tool's own byte sources: standard input, which is waited for as long as its writer takes,
// as a command-line tool's input is, and a source whose first bytes were read already.

#include "patterns/file_access.h"

#include <istream>
#include <string>

namespace quorvel {

class TStreamSource final : public TByteSource {
public:
    explicit TStreamSource(std::istream& stream) : stream_(stream) {}

    // Throws TToolError when the stream fails other than at its end.
    std::size_t Read(std::span<unsigned char> buffer) override;
    void Skip(std::uint64_t count) override;

private:
    std::istream& stream_;
};

// `head`, then whatever `rest` has after it.
class TResumedSource final : public TByteSource {
public:
    TResumedSource(std::string head, TByteSource& rest) : head_(std::move(head)), rest_(rest) {}

    std::size_t Read(std::span<unsigned char> buffer) override;
    void Skip(std::uint64_t count) override;

private:
    std::string head_;
    std::size_t taken_ = 0; // of head_
    TByteSource& rest_;
};

} // namespace quorvel
