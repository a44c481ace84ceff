#pragma once
// Runs the built tamsu-cli in a test and collects what it prints. Tests that use it are
// registered with the CLI flag of tamsu_add_test, which passes the binary's path.

#include <QProcess>
#include <QStringList>
#include <initializer_list>
#include <string>
#include <vector>

namespace testing_support {

struct CliRun {
    int exitCode = -1;
    std::string out;
    std::string err;
};

inline CliRun RunCli(const std::vector<std::string>& arguments) {
    QStringList list;
    for (const std::string& argument : arguments) list << QString::fromStdString(argument);
    QProcess process;
    process.start(QStringLiteral(TAMSU_CLI_PATH), list);
    process.waitForFinished(120000);
    CliRun run;
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.out = process.readAllStandardOutput().toStdString();
    run.err = process.readAllStandardError().toStdString();
    return run;
}

}  // namespace testing_support
