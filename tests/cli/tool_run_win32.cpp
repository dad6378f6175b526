/*
 * Starts the tool as a child process and waits for it to end. RunTool joins the UTF-8 arguments
 * into one quoted wide command line, opens the three stream files as inheritable handles for the
 * child, and returns its exit status, or -1 when no process was started.
 */
#include "tests/cli/tool_run_fixture.h"

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

namespace quorvel::testing {

namespace {

std::wstring Wide(const std::string& utf8) {
    // MultiByteToWideChar fails on a length of zero, so an empty argument returns here. Otherwise
    // the first call measures and the second fills the string.
    if (utf8.empty()) return {};
    const int size = ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), int(utf8.size()), nullptr, 0);
    std::wstring wide(std::size_t(size), L'\0');
    ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), int(utf8.size()), wide.data(), size);
    return wide;
}

// One argument as the C runtime splits a command line again: in quotes, with each run of
// backslashes before a quote doubled.
std::wstring Quoted(const std::wstring& argument) {
    std::wstring quoted = L"\"";
    std::size_t backslashes = 0;
    for (const wchar_t c : argument) {
        if (c == L'\\') {
            ++backslashes;
            continue;
        }
        // One backslash before a quote becomes 2 * 1 + 1 = 3, read back as one backslash and a
        // literal quote; before any other character the run stays as it was.
        quoted.append(c == L'"' ? 2 * backslashes + 1 : backslashes, L'\\');
        backslashes = 0;
        quoted += c;
    }
    // These stand before the closing quote: undoubled, an odd number of them would make that quote
    // part of the argument.
    quoted.append(2 * backslashes, L'\\');
    return quoted += L'"';
}

HANDLE Inheritable(const std::filesystem::path& path, bool writing) {
    SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
    return ::CreateFileW(path.c_str(), writing ? GENERIC_WRITE : GENERIC_READ,
                         FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, &inherit,
                         writing ? CREATE_ALWAYS : OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
}

} // namespace

// Started by the system itself, with no shell between: there is none to set a limit.
int RunTool(const std::vector<std::string>& args, const TRedirects& redirects,
            const std::filesystem::path& out, const std::filesystem::path& err) {
    EXPECT_TRUE(redirects.Shell.empty()) << "Windows has no shell to run " << redirects.Shell;
    // CreateProcessW may write into its command line, so it needs a modifiable string.
    std::wstring command = Quoted(Wide(QUORVEL_RUN_PATH));
    for (const std::string& a : args) command += L" " + Quoted(Wide(a));
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = Inheritable(redirects.StdinFrom, false);
    startup.hStdOutput = Inheritable(out, true);
    startup.hStdError = Inheritable(err, true);
    PROCESS_INFORMATION process{};
    const bool started = ::CreateProcessW(nullptr, command.data(), nullptr, nullptr, TRUE, 0,
                                          nullptr, nullptr, &startup, &process);
    // The child holds its own inherited copies, so these are closed whether or not it started.
    for (const HANDLE h : {startup.hStdInput, startup.hStdOutput, startup.hStdError})
        if (h != INVALID_HANDLE_VALUE) ::CloseHandle(h);
    if (!started) {
        ADD_FAILURE() << "the tool did not start: error " << ::GetLastError();
        return -1;
    }
    ::WaitForSingleObject(process.hProcess, INFINITE);
    DWORD status = 0;
    ::GetExitCodeProcess(process.hProcess, &status);
    ::CloseHandle(process.hThread);
    ::CloseHandle(process.hProcess);
    return int(status);
}

} // namespace quorvel::testing
