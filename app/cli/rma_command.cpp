#include <iostream>

#include "app/cli/command_line.h"
#include "app/cli/commands.h"
#include "numtext/number_format.h"
#include "regression/reduced_major_axis.h"

namespace cli {

namespace {
const CommandSpec kSpec{
    "rma",
    "Reduced-major-axis regression Y = a X + b of two columns of a table file. Prints\n"
    "columns (the values per line), a, b and r as the window rma shows them.",
    "FILE",
    {{"x", "N", "column of x", "1"},
     {"y", "N", "column of y", "2"},
     {"log-x", "", "use log10 of x (rows with x > 0)", ""},
     {"log-y", "", "use log10 of y (rows with y > 0)", ""}}};
}  // namespace

int RunRma(Words words) {
    int exitCode = 0;
    const auto arguments = ParseArguments(kSpec, words, exitCode);
    if (!arguments) return exitCode;
    if (arguments->positionals().size() != 1) {
        std::cerr << "tamsu-cli rma: give exactly one table FILE\n" << Usage(kSpec);
        return 2;
    }
    OptionValues values(*arguments);
    regression::RmaInput input;
    input.xColumn = values.Integer("x");
    input.yColumn = values.Integer("y");
    input.logX = arguments->Has("log-x");
    input.logY = arguments->Has("log-y");
    if (values.failed()) return values.Report();

    const auto table = regression::LoadPointTable(arguments->positionals().front());
    if (!table) return Fail(table.error());
    const auto fit = regression::FitReducedMajorAxis(*table, input);
    if (!fit) return Fail(fit.error());
    const regression::RmaTexts texts = regression::FormatRmaFit(*fit);
    PrintField("columns", numtext::NumberToText(static_cast<std::int16_t>(table->columnCount)));
    PrintField("a", texts.a);
    PrintField("b", texts.b);
    PrintField("r", texts.r);
    return 0;
}

}  // namespace cli
