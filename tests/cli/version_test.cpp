// --version of both programs: one line, "tamsu VERSION" and, for a build from a git checkout,
// the commit in brackets; the launcher answers it without a window system.

#include <gtest/gtest.h>

#include <QProcess>
#include <regex>
#include <string>

#include "tests/support/cli_runner.h"

namespace {

std::string RunLauncherVersion() {
    QProcess process;
    // No display at all: --version must not need one.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(TAMSU_GUI_PATH), {QStringLiteral("--version")});
    process.waitForFinished(60000);
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    return process.readAllStandardOutput().toStdString();
}

TEST(Version, BothProgramsPrintTheSameOneLineText) {
    const testing_support::CliRun cli = testing_support::RunCli({"--version"});
    ASSERT_EQ(cli.exitCode, 0) << cli.err;
    EXPECT_EQ(cli.err, "");
    // "tamsu 0.1" or "tamsu 0.1 (648d369-dirty)", "tamsu 0.1 (v0.1-3-g648d369)".
    const std::regex form(
        "tamsu " +
        std::regex_replace(std::string(TAMSU_PROJECT_VERSION), std::regex("\\."), "\\.") +
        "( \\([A-Za-z0-9._+-]+\\))?\n");
    EXPECT_TRUE(std::regex_match(cli.out, form)) << cli.out;
    EXPECT_EQ(RunLauncherVersion(), cli.out);
}

}  // namespace
