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
    // Pictures and pattern files go through the standard streams byte for byte.
    quorvel::UseStandardStreamsAsBytes();
    const std::vector<std::string> given = quorvel::ProgramArguments(argc, argv);
    const std::vector<std::string_view> args(given.begin(), given.end());
#ifdef QUORVEL_CLI_PNG
    const quorvel::TPngEncoder encodePng = quorvel::EncodePng;
#else
    const quorvel::TPngEncoder encodePng = nullptr;
#endif
    return quorvel::RunTool(args, std::cin, std::cout, std::cerr, encodePng);
}
