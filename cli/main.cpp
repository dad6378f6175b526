#include "cli/tool.h"
#include "patterns/file_access.h"

#ifdef QUORVEL_CLI_PNG
#include "cli/png_file.h"
#endif

#include <iostream>
#include <vector>

int main(int argc, char** argv) {
    // Ctrl+C or a kill during a save leaves no work file behind.
    quorvel::RemoveWorkFileOnInterrupt();
    const std::vector<std::string_view> args(argv + 1, argv + argc);
#ifdef QUORVEL_CLI_PNG
    const quorvel::TPngWriter writePng = quorvel::WritePng;
#else
    const quorvel::TPngWriter writePng = nullptr;
#endif
    return quorvel::RunTool(args, std::cout, std::cerr, writePng);
}
