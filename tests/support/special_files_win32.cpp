/*
 * Recognises devices and makes sparse files through Win32 calls, with a refusal by the system
 * returned as false and the kinds of device that Windows lacks answered by fixed results.
 */
#include "tests/support/special_files.h"

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <winioctl.h>

namespace quorvel {

std::filesystem::path NullDevice() {
    return "NUL";
}

std::optional<std::filesystem::path> ZeroDevice() {
    return std::nullopt;
}

bool MakeFullDevice(const std::filesystem::path&) {
    return false;
}

bool IsDevice(const std::filesystem::path& path) {
    // Access 0 asks for neither reading nor writing, which is enough to query the type of what was
    // opened.
    const HANDLE file = ::CreateFileW(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                      OPEN_EXISTING, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE) return false;
    const bool device = ::GetFileType(file) == FILE_TYPE_CHAR;
    ::CloseHandle(file);
    return device;
}

// The file is marked sparse before it is given its length, or the system would allocate it all.
bool WriteSparse(const std::filesystem::path& path, std::uint64_t bytes,
                 const std::vector<std::pair<std::uint64_t, std::string>>& runs) {
    const HANDLE file = ::CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                      FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return false;
    DWORD returned = 0;
    bool done =
        ::DeviceIoControl(file, FSCTL_SET_SPARSE, nullptr, 0, nullptr, 0, &returned, nullptr) != 0;
    FILE_END_OF_FILE_INFO end{};
    end.EndOfFile.QuadPart = LONGLONG(bytes);
    done = done && ::SetFileInformationByHandle(file, FileEndOfFileInfo, &end, sizeof end);
    for (const auto& [offset, data] : runs) {
        // The handle is not an overlapped one, so this structure just carries the place to write
        // at, split in two halves: offset 0x100000002 becomes Offset 2 and OffsetHigh 1.
        OVERLAPPED at{};
        at.Offset = DWORD(offset);
        at.OffsetHigh = DWORD(offset >> 32);
        DWORD written = 0;
        done = done && ::WriteFile(file, data.data(), DWORD(data.size()), &written, &at) &&
               written == data.size();
    }
    // The close comes first so that the handle goes even after a failed step.
    return ::CloseHandle(file) && done;
}

} // namespace quorvel
