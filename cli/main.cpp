#include "cli/tool.h"

#ifdef QUORVEL_CLI_PNG
#include "cli/png_file.h"
#endif

#include <iostream>
#include <vector>

int main(int argc, char** argv) {
    const std::vector<std::string_view> args(argv + 1, argv + argc);
#ifdef QUORVEL_CLI_PNG
    const quorvel::TPngWriter writePng = quorvel::WritePng;
#else
    const quorvel::TPngWriter writePng = nullptr;
#endif
    return quorvel::RunTool(args, std::cout, std::cerr, writePng);
}
