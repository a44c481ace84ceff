// tamsu-cli quadratic, cfai and permeability print exactly what the calculator windows show,
// and refuse command lines they cannot use.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "tests/support/cli_runner.h"

using testing_support::JsonValue;
using testing_support::RunCli;

namespace {

TEST(QuadraticCommand, PrintsTheWindowTexts) {
    const auto run = RunCli({"quadratic", "--a", "1", "--b", "1", "--c", "-1"});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out, "x1\t0.61803\nx2\t-1.61803\nmessage\tSolved.\n");
    const auto none = RunCli({"quadratic", "--a", "1", "--b", "0", "--c", "1"});
    EXPECT_EQ(none.out, "x1\t0.00000\nx2\t0.00000\nmessage\tCan't solve.\n");
}

TEST(CfaiCommand, PrintsTheWindowTextsOrRefuses) {
    const auto run = RunCli({"cfai", "--qu", "100", "--slope", "3"});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out, "cohesion\t28.87\nfriction-angle\t30.00\n");
    const auto refused = RunCli({"cfai", "--qu", "100", "--slope", "-1"});
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_EQ(refused.out, "");
    EXPECT_NE(refused.err.find("--slope \"-1\""), std::string::npos) << refused.err;
    // A slope below 1 still gives its numbers, with a line that says what they mean.
    const auto negative = RunCli({"cfai", "--qu", "10", "--slope", "0.5"});
    EXPECT_EQ(negative.exitCode, 0);
    EXPECT_EQ(negative.out,
              "cohesion\t7.07\nfriction-angle\t-19.47\n"
              "message\tslope below 1 gives a negative friction angle\n");
}

TEST(PermeabilityCommand, UsesTheWindowsDefaultViscosity) {
    const auto run =
        RunCli({"permeability", "--flow-rate", "1", "--dp", "1", "--dx", "5", "--diameter", "5"});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out, "permeability\t3.777277E-16\n");
}

// --json "values" carry the core's numbers, not the texts read back: each has digits that its
// text drops. By hand: x1 of x² + x − 1 is (√5 − 1) / 2; the cohesion of qu 100, k 3 is
// 100 (1 − sin 30°) / (2 cos 30°) = 50 / √3, held in single precision (6e-6 relative);
// the permeability of the first worked case is μQL / (Δp A) =
// 0.89e-3 · (1e-6 / 60) · 0.05 / (1e6 · π 0.025²), in single precision too.
TEST(CalculatorCli, JsonValuesKeepTheDigitsTheTextsDrop) {
    const auto quadratic = RunCli({"quadratic", "--a", "1", "--b", "1", "--c", "-1", "--json"});
    ASSERT_EQ(quadratic.exitCode, 0) << quadratic.err;
    EXPECT_NEAR(JsonValue(quadratic.out, "x1").value(), (std::sqrt(5.0) - 1) / 2, 1e-15);
    EXPECT_NEAR(JsonValue(quadratic.out, "x2").value(), -(std::sqrt(5.0) + 1) / 2, 1e-15);

    const auto cfai = RunCli({"cfai", "--qu", "100", "--slope", "3", "--json"});
    ASSERT_EQ(cfai.exitCode, 0) << cfai.err;
    const double cohesion = JsonValue(cfai.out, "cohesion").value();
    EXPECT_NEAR(cohesion, 50 / std::sqrt(3.0), 1e-5);
    EXPECT_GT(std::fabs(cohesion - 28.87), 1e-3);  // not the text "28.87" read back
    EXPECT_NEAR(JsonValue(cfai.out, "friction-angle").value(), 30, 1e-4);

    const auto permeability = RunCli({"permeability", "--flow-rate", "1", "--dp", "1", "--dx", "5",
                                      "--diameter", "5", "--json"});
    ASSERT_EQ(permeability.exitCode, 0) << permeability.err;
    const double pi = 3.14159265358979;
    const double exact = 0.89e-3 * (1e-6 / 60) * 0.05 / (1e6 * pi * 0.025 * 0.025);
    const double k = JsonValue(permeability.out, "permeability").value();
    EXPECT_NEAR(k / exact, 1, 1e-6);
    EXPECT_NE(k, 3.777277e-16);  // seven digits are the text's, not the value's
}

struct CliErrorCase {
    std::vector<std::string> arguments;
    int exitCode;
    const char* inError;  // a piece of what standard error must say
};

const CliErrorCase kCliErrorCases[] = {
    {{"quadratic", "--a", "abc", "--b", "1", "--c", "1"}, 1, "--a: \"abc\""},
    {{"quadratic", "--b", "1", "--c", "1"}, 1, "--a"},
    {{"cfai", "--qu", "1,5", "--slope", "2"}, 1, "--qu: \"1,5\""},
    {{"cfai", "--qu", "3.5e38", "--slope", "2"},
     1,
     "--qu: \"3.5e38\" is out of range for single precision"},
    {{"permeability", "--flow-rate", "1", "--dp", "1e999", "--dx", "5", "--diameter", "5"},
     1,
     "--dp: \"1e999\""},
    {{"permeability", "--flow-rate", "1", "--dp", "-1", "--dx", "5", "--diameter", "5"},
     1,
     "--dp must be greater than 0."},
    {{"permeability", "--flow-rate", "-1", "--dp", "1", "--dx", "5", "--diameter", "5"},
     1,
     "--flow-rate must not be negative"},
    {{"quadratic", "--a", "0", "--b", "2", "--c", "1"}, 1, "--a \"0\": Can't solve: a is 0"},
    {{"quadratic", "--a", "1", "--bogus", "2"}, 2, "usage: tamsu-cli quadratic"},
    {{"quadratic", "--a"}, 2, "needs a value"},
    {{"nosuchtool"}, 2, "unknown command"},
};

TEST(CalculatorCli, BadCommandLines) {
    for (const CliErrorCase& c : kCliErrorCases) {
        const auto run = RunCli(c.arguments);
        SCOPED_TRACE(c.arguments.front());
        EXPECT_EQ(run.exitCode, c.exitCode);
        EXPECT_EQ(run.out, "");
        EXPECT_NE(run.err.find(c.inError), std::string::npos) << run.err;
    }
}

TEST(CalculatorCli, HelpAtEveryLevel) {
    for (const std::vector<std::string>& arguments : {std::vector<std::string>{"--help"},
                                                      {"quadratic", "--help"},
                                                      {"cfai", "--help"},
                                                      {"permeability", "--help"},
                                                      {"sig2", "--help"}}) {
        const auto run = RunCli(arguments);
        EXPECT_EQ(run.exitCode, 0);
        EXPECT_NE(run.out.find("usage: tamsu-cli"), std::string::npos) << run.out;
    }
}

}  // namespace
