#pragma once
// Runs the built tamsu-cli in a test and collects what it prints. Tests that use it are
// registered with the CLI flag of tamsu_add_test, which passes the binary's path.

#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStringList>
#include <initializer_list>
#include <optional>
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

// The number under "values" of a --json object (the first line of `out`), or none.
inline std::optional<double> JsonValue(const std::string& out, const char* name) {
    const std::string line = out.substr(0, out.find('\n'));
    const QJsonObject values = QJsonDocument::fromJson(QByteArray::fromStdString(line))
                                   .object()
                                   .value(QStringLiteral("values"))
                                   .toObject();
    const QJsonValue value = values.value(QString::fromUtf8(name));
    if (!value.isDouble()) return std::nullopt;
    return value.toDouble();
}

}  // namespace testing_support
