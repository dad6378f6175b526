// Starts the real Quorvel.exe on Windows (here: under Wine on Xvfb) and uses it as a user would,
// through the system's own input queue: it must show its window at (0, 0) with the silver board,
// a click must put a cell, K must step, Ctrl+S must save exactly the board quorvel-run computes
// from the same start, and Esc must end it.
// Usage: quorvel-win32-smoke QUORVEL.EXE QUORVEL-RUN.EXE SCRATCH-FOLDER

#include <windows.h>

#include <dwmapi.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr COLORREF Silver = RGB(192, 192, 192);
// Three screen points 10 pixels apart, the width of a cell on a 1024-pixel screen: three
// neighbouring cells of one row, well inside the board.
constexpr POINT Clicks[] = {{300, 300}, {310, 300}, {320, 300}};
constexpr std::size_t PatternFileSize = 37376;

struct TFailure {
    std::string What;
};

[[noreturn]] void Fail(const std::string& what) {
    throw TFailure{what};
}

// Polls `done` every 100 ms for up to `milliseconds`.
template <class Condition> bool WaitFor(DWORD milliseconds, Condition done) {
    for (DWORD waited = 0; waited < milliseconds; waited += 100) {
        if (done()) return true;
        Sleep(100);
    }
    return done();
}

// The whole screen as 32-bit pixels, top row first.
class TScreenShot {
public:
    TScreenShot() {
        width_ = GetSystemMetrics(SM_CXSCREEN);
        height_ = GetSystemMetrics(SM_CYSCREEN);
        HDC screen = GetDC(nullptr);
        HDC memory = CreateCompatibleDC(screen);
        BITMAPINFO info{};
        info.bmiHeader.biSize = sizeof(info.bmiHeader);
        info.bmiHeader.biWidth = width_;
        info.bmiHeader.biHeight = -height_;
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        info.bmiHeader.biCompression = BI_RGB;
        void* bits = nullptr;
        HBITMAP bitmap = CreateDIBSection(memory, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
        HGDIOBJ old = SelectObject(memory, bitmap);
        BitBlt(memory, 0, 0, width_, height_, screen, 0, 0, SRCCOPY);
        GdiFlush();
        const auto* pixels = static_cast<const std::uint32_t*>(bits);
        pixels_.assign(pixels, pixels + std::size_t(width_) * std::size_t(height_));
        SelectObject(memory, old);
        DeleteObject(bitmap);
        DeleteDC(memory);
        ReleaseDC(nullptr, screen);
    }

    COLORREF At(int x, int y) const {
        const std::uint32_t p = pixels_[std::size_t(y) * std::size_t(width_) + std::size_t(x)];
        return RGB((p >> 16) & 0xff, (p >> 8) & 0xff, p & 0xff);
    }
    // As a 32-bit BMP file, for a look at what went wrong.
    void Save(const std::filesystem::path& path) const {
        BITMAPINFOHEADER info{};
        info.biSize = sizeof(info);
        info.biWidth = width_;
        info.biHeight = -height_;
        info.biPlanes = 1;
        info.biBitCount = 32;
        info.biCompression = BI_RGB;
        const DWORD pixelBytes = DWORD(pixels_.size() * sizeof(std::uint32_t));
        BITMAPFILEHEADER file{};
        file.bfType = 0x4d42; // "BM"
        file.bfOffBits = sizeof(file) + sizeof(info);
        file.bfSize = file.bfOffBits + pixelBytes;
        std::ofstream out(path, std::ios::binary);
        out.write(reinterpret_cast<const char*>(&file), sizeof(file));
        out.write(reinterpret_cast<const char*>(&info), sizeof(info));
        out.write(reinterpret_cast<const char*>(pixels_.data()), pixelBytes);
    }

private:
    int width_;
    int height_;
    std::vector<std::uint32_t> pixels_;
};

// The board panel is 855 pixels wide from the window's left edge and silver after start-up.
bool ShowsTheBoard(const TScreenShot& shot) {
    int silver = 0;
    for (int x = 20; x < 800; x += 20)
        for (int y = 60; y < 600; y += 20) silver += shot.At(x, y) == Silver;
    return silver > 39 * 27 * 9 / 10;
}

void Send(std::vector<INPUT> inputs) {
    if (SendInput(UINT(inputs.size()), inputs.data(), sizeof(INPUT)) != inputs.size())
        Fail("SendInput refused the input");
    Sleep(300);
}

INPUT Key(WORD virtualKey, bool up) {
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = virtualKey;
    input.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
    return input;
}

void Press(WORD virtualKey) {
    Send({Key(virtualKey, false), Key(virtualKey, true)});
}

void PressWithControl(WORD virtualKey) {
    Send({Key(VK_CONTROL, false), Key(virtualKey, false), Key(virtualKey, true),
          Key(VK_CONTROL, true)});
}

// Each character as the keyboard types it: its key, with Shift where the layout needs it.
void Type(const std::wstring& text) {
    std::vector<INPUT> inputs;
    for (wchar_t c : text) {
        const SHORT key = VkKeyScanW(c);
        if (key == -1) Fail("the keyboard layout has no key for a character of the file name");
        const bool shift = (key >> 8) & 1;
        if (shift) inputs.push_back(Key(VK_SHIFT, false));
        inputs.push_back(Key(WORD(key & 0xff), false));
        inputs.push_back(Key(WORD(key & 0xff), true));
        if (shift) inputs.push_back(Key(VK_SHIFT, true));
    }
    Send(inputs);
}

void Click(POINT at) {
    // Absolute coordinates run from 0 to 65535 across the screen.
    const LONG x = LONG(at.x * 65535 / (GetSystemMetrics(SM_CXSCREEN) - 1));
    const LONG y = LONG(at.y * 65535 / (GetSystemMetrics(SM_CYSCREEN) - 1));
    std::vector<INPUT> inputs(3);
    for (INPUT& input : inputs) {
        input.type = INPUT_MOUSE;
        input.mi.dx = x;
        input.mi.dy = y;
    }
    inputs[0].mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
    inputs[1].mi.dwFlags = MOUSEEVENTF_LEFTDOWN | MOUSEEVENTF_ABSOLUTE;
    inputs[2].mi.dwFlags = MOUSEEVENTF_LEFTUP | MOUSEEVENTF_ABSOLUTE;
    Send(inputs);
}

std::vector<unsigned char> ReadAll(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::int32_t Record(const std::vector<unsigned char>& file, std::size_t index) {
    std::uint32_t value = 0;
    for (int byte = 3; byte >= 0; --byte) value = value << 8 | file[4 * index + std::size_t(byte)];
    return std::int32_t(value);
}

// A visible top-level window of the program other than its main window: the dialog it shows.
HWND DialogOf(HWND window) {
    struct TSearch {
        HWND Main;
        DWORD Process;
        HWND Found;
    } search{window, 0, nullptr};
    GetWindowThreadProcessId(window, &search.Process);
    EnumWindows(
        [](HWND candidate, LPARAM context) -> BOOL {
            auto& search = *reinterpret_cast<TSearch*>(context);
            DWORD process = 0;
            GetWindowThreadProcessId(candidate, &process);
            if (candidate == search.Main || process != search.Process ||
                !IsWindowVisible(candidate))
                return TRUE;
            search.Found = candidate;
            return FALSE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.Found;
}

// Ctrl+S, then the file name typed into the save dialog and Enter; the dialog must close and
// leave a whole pattern file.
std::vector<unsigned char> SaveThroughDialog(HWND window, const std::filesystem::path& path) {
    PressWithControl('S');
    HWND dialog = nullptr;
    if (!WaitFor(5000, [&] { return (dialog = DialogOf(window)) != nullptr; }))
        Fail("Ctrl+S opened no dialog");
    if (!WaitFor(5000, [&] { return GetForegroundWindow() == dialog; }))
        Fail("the save dialog did not become the active window");
    Sleep(500); // the dialog's name field takes the focus once the dialog is up
    Type(path.wstring());
    Press(VK_RETURN);
    if (!WaitFor(5000, [&] { return !IsWindow(dialog) || !IsWindowVisible(dialog); }))
        Fail("the save dialog did not close after the name and Enter");
    // The save follows the dialog's closing; it is in place once the file opens whole.
    std::vector<unsigned char> file;
    if (!WaitFor(5000, [&] { return (file = ReadAll(path)).size() == PatternFileSize; }))
        Fail("the saved file has " + std::to_string(file.size()) + " bytes instead of 37376");
    return file;
}

// The living cells of a saved board, as record numbers.
std::vector<std::size_t> LivingRecords(const std::vector<unsigned char>& file) {
    std::vector<std::size_t> living;
    for (std::size_t index = 16; index < file.size() / 4; ++index)
        if (Record(file, index) != 0) living.push_back(index);
    return living;
}

DWORD RunAndWait(std::wstring commandLine) {
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                        &startup, &process))
        Fail("cannot start quorvel-run");
    WaitForSingleObject(process.hProcess, 30000);
    DWORD code = 1;
    GetExitCodeProcess(process.hProcess, &code);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return code;
}

std::wstring Quoted(const std::filesystem::path& path) {
    return L"\"" + path.wstring() + L"\"";
}

class TProgram {
public:
    explicit TProgram(const std::filesystem::path& exe, const std::filesystem::path& folder) {
        std::wstring commandLine = Quoted(exe);
        STARTUPINFOW startup{};
        startup.cb = sizeof(startup);
        if (!CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                            folder.c_str(), &startup, &process_))
            Fail("Quorvel.exe did not start");
    }
    ~TProgram() {
        if (Running()) TerminateProcess(process_.hProcess, 1);
        CloseHandle(process_.hThread);
        CloseHandle(process_.hProcess);
    }
    TProgram(const TProgram&) = delete;
    TProgram& operator=(const TProgram&) = delete;

    bool Running() const { return WaitForSingleObject(process_.hProcess, 0) == WAIT_TIMEOUT; }
    DWORD ExitCode() const {
        DWORD code = 0;
        GetExitCodeProcess(process_.hProcess, &code);
        return code;
    }
    DWORD Id() const { return process_.dwProcessId; }

private:
    PROCESS_INFORMATION process_{};
};

// The program's main window: the visible top-level window titled "Quorvel 2.0" of its process.
HWND MainWindow(const TProgram& program) {
    HWND window = FindWindowW(nullptr, L"Quorvel 2.0");
    DWORD owner = 0;
    if (window) GetWindowThreadProcessId(window, &owner);
    return owner == program.Id() && IsWindowVisible(window) ? window : nullptr;
}

void Run(const std::filesystem::path& exe, const std::filesystem::path& tool,
         const std::filesystem::path& folder) {
    if (GetSystemMetrics(SM_CXSCREEN) != 1024 || GetSystemMetrics(SM_CYSCREEN) != 768)
        Fail("expected a 1024x768 screen");
    std::filesystem::create_directories(folder);
    for (const char* name : {"clicked.quorvel", "stepped.quorvel", "expected.quorvel"})
        std::filesystem::remove(folder / name);

    TProgram program(exe, folder);
    HWND window = nullptr;
    if (!WaitFor(30000, [&] { return (window = MainWindow(program)) != nullptr; }))
        Fail("no window titled \"Quorvel 2.0\" showed");
    if (!WaitFor(10000, [] { return ShowsTheBoard(TScreenShot()); }))
        Fail("the silver board never showed");
    // The frame as seen: the compositor's visible bounds, without Windows 10's invisible resize
    // borders; where none tells them (Wine), the window rectangle, all of it drawn.
    RECT frame{};
    if (FAILED(DwmGetWindowAttribute(window, DWMWA_EXTENDED_FRAME_BOUNDS, &frame, sizeof(frame))))
        GetWindowRect(window, &frame);
    if (frame.left != 0 || frame.top != 0)
        Fail("the window's outer top-left corner is at (" + std::to_string(frame.left) + ", " +
             std::to_string(frame.top) + "), not at (0, 0)");
    SetForegroundWindow(window);
    Sleep(300);

    // One click at a time, each awaited on the screen: a burst sent before the program has
    // painted the first would be checked against a picture that is not yet drawn.
    for (POINT at : Clicks) {
        Click(at);
        if (!WaitFor(5000, [&] { return TScreenShot().At(at.x, at.y) != Silver; }))
            Fail("a click on the board put no cell there");
    }

    const std::filesystem::path before = folder / "clicked.quorvel";
    const std::vector<std::size_t> living = LivingRecords(SaveThroughDialog(window, before));
    // Three cells of one row: one column (88 records) apart in the file's x-major order.
    if (living.size() != 3 || living[1] != living[0] + 88 || living[2] != living[1] + 88)
        Fail("the saved board does not hold the three clicked cells of one row");

    Press('K');
    const std::filesystem::path after = folder / "stepped.quorvel";
    const std::vector<unsigned char> stepped = SaveThroughDialog(window, after);
    const std::filesystem::path expected = folder / "expected.quorvel";
    if (RunAndWait(Quoted(tool) + L" " + Quoted(before) + L" 1 " + Quoted(expected)) != 0)
        Fail("quorvel-run failed on the saved board");
    if (stepped != ReadAll(expected))
        Fail("after K the saved board differs from one step of quorvel-run on the same board");

    Press(VK_ESCAPE);
    if (!WaitFor(10000, [&] { return !program.Running(); })) Fail("Esc did not end the program");
    if (program.ExitCode() != 0)
        Fail("the program ended with exit code " + std::to_string(program.ExitCode()));
}

} // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: quorvel-win32-smoke QUORVEL.EXE QUORVEL-RUN.EXE FOLDER\n");
        return 2;
    }
    const std::filesystem::path folder = std::filesystem::absolute(argv[3]);
    try {
        Run(std::filesystem::absolute(argv[1]), std::filesystem::absolute(argv[2]), folder);
    } catch (const TFailure& failure) {
        TScreenShot().Save(folder / "failure.bmp");
        std::fprintf(stderr, "%s (the screen then: %ls)\n", failure.What.c_str(),
                     (folder / "failure.bmp").c_str());
        return 1;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    std::printf("Quorvel.exe started, drew, stepped, saved and ended as a user expects\n");
    return 0;
}
