/*
 * Runs three calculator subcommands. Each reads its options through OptionValues and reports the
 * first unreadable one before computing anything. It then hands the numbers to the calculators
 * core and prints the core's texts as fields, passing the computed number with each text so that
 * --json output carries it at full precision.
 */
#include "app/cli/command_line.h"
#include "app/cli/commands.h"
#include "calculators/cohesion.h"
#include "calculators/permeability.h"
#include "calculators/quadratic.h"

namespace cli {

int RunQuadratic(const CommandSpec&, const Arguments& arguments) {
    OptionValues values(arguments);
    const double a = values.Double("a");
    const double b = values.Double("b");
    const double c = values.Double("c");
    // Every option is read before this check, so the first bad one in reading order is reported,
    // with exit status 1.
    if (values.failed()) return values.Report();
    // The window refuses a = 0 and keeps its fields, so this is a refused value here too.
    const auto roots = calculators::SolveQuadratic(a, b, c);
    // The refusal is attributed to --a and quotes its text as given, or its default when it is
    // absent.
    if (!roots) return Fail("--a \"" + arguments.Value("a") + "\": " + roots.error());
    const calculators::QuadraticTexts texts = calculators::ShowQuadratic(*roots);
    PrintField("x1", texts.x1, roots->x1);
    PrintField("x2", texts.x2, roots->x2);
    PrintField("message", texts.message);
    return 0;
}

int RunCfai(const CommandSpec&, const Arguments& arguments) {
    OptionValues values(arguments);
    const float qu = values.Single("qu");
    const float slope = values.Single("slope");
    if (values.failed()) return values.Report();
    const auto result = calculators::CohesionAndFriction(qu, slope);
    // A refusal from the core is reported against --slope, quoting that option's text.
    if (!result) return Fail("--slope \"" + arguments.Value("slope") + "\": " + result.error());
    const calculators::CohesionTexts texts = calculators::ShowCohesion(*result);
    // A single widens to a double exactly: the values are the core's own.
    PrintField("cohesion", texts.cohesion, result->cohesion);
    PrintField("friction-angle", texts.frictionAngle, result->frictionAngle);
    // The message field is printed only when the core gives one; quadratic always prints it.
    if (!texts.message.empty()) PrintField("message", texts.message);
    return 0;
}

int RunPermeability(const CommandSpec&, const Arguments& arguments) {
    OptionValues values(arguments);
    const calculators::PermeabilityInput input{values.Single("viscosity"),
                                               values.Single("flow-rate"), values.Single("dp"),
                                               values.Single("dx"), values.Single("diameter")};
    if (values.failed()) return values.Report();
    // The option names are passed in the same order as the input's five fields, and the core's
    // error is reported as it stands, with no option prefix added here.
    const auto result = calculators::Permeability(
        input, {"--viscosity", "--flow-rate", "--dp", "--dx", "--diameter"});
    if (!result) return Fail(result.error());
    PrintField("permeability", calculators::ShowPermeability(*result).permeability, *result);
    return 0;
}

}  // namespace cli
