/*
 * Carries out one command of the tool from arguments to exit status. The arguments are parsed, the
 * input is loaded onto a board, the output is checked against the input, and then the board is
 * drawn, converted or stepped before it is written. Each step reports failure by throwing, and a
 * single place at the outside turns exceptions into a message and status 2. The kind found for the
 * input is carried along because it can decide the kind of the output.
 */
#include "cli/tool.h"

#include "cli/headless_run.h"
#include "cli/rle_conversion.h"
#include "cli/tool_arguments.h"
#include "cli/tool_error.h"
#include "cli/tool_input.h"
#include "cli/tool_output.h"
#include "patterns/pattern_writer.h"

#include <exception>
#include <string>

namespace quorvel {
namespace {

constexpr int ExitFailure = 2;

constexpr char Usage[] =
    "usage: quorvel-run INPUT GENERATIONS [OUTPUT] | --to-rle INPUT OUTPUT.rle | --from-rle "
    "INPUT.rle OUTPUT.quorvel | --png INPUT OUTPUT.png, with [--at X,Y] [--substitute-rule] "
    "for RLE input (GENERATIONS a whole number of at least 1, - for standard input or output)";

constexpr char Help[] =
    "quorvel-run INPUT GENERATIONS [OUTPUT]\n"
    "    run the pattern GENERATIONS steps without a window, print\n"
    "    generations=N live=L born=B generation=G ns_per_step=T and save the result to\n"
    "    OUTPUT: RLE when its name ends in .rle, else a pattern file\n"
    "quorvel-run --to-rle INPUT OUTPUT.rle\n"
    "    write the living cells of the inner range as RLE, on the bounded plane :P104,86\n"
    "quorvel-run --from-rle INPUT.rle OUTPUT.quorvel\n"
    "    put an RLE pattern on an empty board and save it as a pattern file\n"
    "quorvel-run --png INPUT OUTPUT.png\n"
    "    draw the board as the window shows it at cell size 10\n"
    "\n"
    "INPUT is a pattern file or RLE, told apart by what it begins with; - reads standard\n"
    "input, and an OUTPUT of - writes standard output (the run's line then goes to standard\n"
    "error). Options, anywhere among the arguments, for RLE input:\n"
    "  --at X,Y           put the pattern's top-left cell on board cell X,Y (default: centred\n"
    "                     on the window's view)\n"
    "  --substitute-rule  play a rule this program cannot play (Generations, non-totalistic,\n"
    "                     more than one birth count, Larger than Life) as the start rule\n"
    "                     B3/S23 instead of failing\n"
    "--help prints this text, --version the version.\n";

// What the run form writes: for "-" the input's own kind, else what the name ends in.
TFileKind RunOutputKind(const std::string& output, TFileKind inputKind) {
    return output == "-" ? inputKind : KindOfOutputName(output);
}

// The three conversion forms fix their kind whatever the output is called: --to-rle writes RLE
// even to a name ending in .txt. The default branch serves the run form and dereferences Output,
// so callers must check that there is one.
TFileKind OutputKind(const TToolCommand& command, TFileKind inputKind) {
    switch (command.Form) {
    case TToolForm::ToRle:
        return TFileKind::Rle;
    case TToolForm::Png:
        return TFileKind::Png;
    case TToolForm::FromRle:
        return TFileKind::PatternFile;
    default:
        return RunOutputKind(*command.Output, inputKind);
    }
}

// Every kind except RLE is encoded as a pattern file here, so PNG must be dealt with before this
// is called, as Run does.
std::vector<unsigned char> Encoded(TFileKind kind, const TLoadedPattern& pattern,
                                   std::ostream& notes) {
    if (kind == TFileKind::Rle) {
        const std::string rle = BoardAsRle(pattern.Board, pattern.Settings, notes);
        return {rle.begin(), rle.end()};
    }
    return EncodePattern(pattern.Settings, pattern.Board);
}

void Run(std::span<const std::string_view> args, std::istream& in, std::ostream& out,
         std::ostream& err, TPngEncoder encodePng) {
    const TToolCommand command = ParseToolArguments(args);
    if (command.Form == TToolForm::Help)
        return WriteToStream(out, Help, "Cannot write to standard output.");
    // The version macro has to be a string literal, because it is joined to its neighbours at
    // compile time.
    if (command.Form == TToolForm::Version)
        return WriteToStream(out, "quorvel-run " QUORVEL_VERSION "\n",
                             "Cannot write to standard output.");
    // Tested before the input is opened, so that a build without an encoder fails at once instead
    // of first waiting for standard input.
    if (command.Form == TToolForm::Png && !encodePng)
        throw TToolError("this build has no PNG support (it was built without Qt)");

    // Only --from-rle forces the RLE reading; the other forms let the first bytes decide. Notes
    // about the conversion go to standard error, which keeps standard output free for the board or
    // the figures.
    TToolInput input = ReadToolInput(command.Input, in, command.Form == TToolForm::FromRle,
                                     {command.At, command.SubstituteRule}, err);
    // The run form without an output writes nothing.
    const TFileKind outputKind = command.Output ? OutputKind(command, input.Kind) : input.Kind;
    // Done before any stepping, so that a refused output does not cost the user a long run.
    if (command.Output)
        RefuseReplacingTheInput(command.Input, input.Kind, *command.Output, outputKind);

    // Draws the board as loaded, with no generation stepped, in the colours the input left behind.
    if (command.Form == TToolForm::Png) {
        const TBoardPicture picture = DrawBoardPicture(input.Pattern.Board, input.Pattern.Colours);
        WriteToolOutput(*command.Output, encodePng(picture), out);
        return;
    }
    // What remains besides the run form is the two conversions, which write the loaded board
    // unstepped.
    if (command.Form != TToolForm::Run) {
        WriteToolOutput(*command.Output, Encoded(outputKind, input.Pattern, err), out);
        return;
    }
    const TRunFigures figures = RunPattern(input.Pattern, command.Generations);
    // The board is saved before the figures are printed, so a save that throws leaves no figures
    // line suggesting success.
    if (command.Output)
        WriteToolOutput(*command.Output, Encoded(outputKind, input.Pattern, err), out);
    const std::string line = FiguresLine(figures) + "\n";
    // An absent output compares unequal to "-", so a run without one prints to standard output.
    // With "-" that stream already holds the board's bytes, and a line of text after them would
    // corrupt the result.
    if (command.Output == "-") {
        WriteToStream(err, line, "Cannot write the figures to standard error.");
    } else {
        WriteToStream(out, line, "Cannot write the figures to standard output.");
    }
}

} // namespace

int RunTool(std::span<const std::string_view> args, std::istream& in, std::ostream& out,
            std::ostream& err, TPngEncoder encodePng) {
    try {
        Run(args, in, out, err, encodePng);
        return 0;
    } catch (const TUsageError&) {
        // This handler must stand before the general one, since TUsageError is itself a
        // std::exception and would otherwise be reported by its what() text instead of the usage
        // line.
        err << Usage << "\n";
    } catch (const std::exception& e) {
        // Standard error may have failed with the figures; the message is tried all the same.
        err.clear();
        err << "quorvel-run: " << e.what() << "\n";
    }
    return ExitFailure;
}

} // namespace quorvel
