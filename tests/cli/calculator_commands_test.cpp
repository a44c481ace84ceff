// tamsu-cli quadratic, cfai and permeability print exactly what the calculator windows show,
// and refuse command lines they cannot use.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/cli_runner.h"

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
