#include "tests/cli/tool_run_fixture.h"

#include <cstdlib>
#include <sys/wait.h>

namespace quorvel::testing {

// Through the shell, so that a test can have it set a limit first. Arguments are quoted for the
// shell; none of them holds a quote.
int RunTool(const std::vector<std::string>& args, const TRedirects& redirects,
            const std::filesystem::path& out, const std::filesystem::path& err) {
    std::string command = redirects.Shell + "'" QUORVEL_RUN_PATH "'";
    for (const std::string& a : args) command += " '" + a + "'";
    command +=
        " <'" + redirects.StdinFrom.string() + "' >'" + out.string() + "' 2>'" + err.string() + "'";
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

} // namespace quorvel::testing
