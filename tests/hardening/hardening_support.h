#pragma once
// What the hardening tests share: a record of every file under a folder (bytes and
// modification time) to show that nothing changed, the texts of every field of a window, and
// the checks that no field shows "inf" or "nan". The scratch folder is the one of all tests.

#include <QCoreApplication>
#include <QDir>
#include <QLineEdit>
#include <QMap>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QString>
#include <QWidget>
#include <chrono>
#include <filesystem>
#include <map>
#include <string>

#include "tests/support/scratch_dir.h"
#include "tests/support/window_driver.h"
#include "tests/support/window_test.h"
#include "toolkit/notice.h"

namespace hardening {

namespace fs = std::filesystem;

inline QString Q(const std::string& text) { return QString::fromStdString(text); }
inline QString Q(const fs::path& path) { return QString::fromStdString(path.string()); }

using testing_support::ReadFile;
using testing_support::ScratchDir;
using testing_support::WriteFile;

// Every folder and file under a folder, files with their bytes and modification time. A
// folder's own time is left out: a plot file is written beside its target and renamed, so a
// refused write may leave the folder's time changed though all its files stay as they were.
struct FileState {
    bool folder = false;
    std::string bytes;
    fs::file_time_type modified;
    bool operator==(const FileState&) const = default;
};
using FileTree = std::map<std::string, FileState>;

inline FileTree Snapshot(const fs::path& root) {
    FileTree tree;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        FileState state;
        state.folder = entry.is_directory();
        if (!state.folder) {
            state.bytes = ReadFile(entry.path());
            state.modified = fs::last_write_time(entry.path());
        }
        tree.emplace(entry.path().string(), std::move(state));
    }
    return tree;
}

// The difference between two records of a folder, for a failure message; empty when equal.
inline QString Difference(const FileTree& before, const FileTree& after) {
    QStringList lines;
    for (const auto& [path, state] : before) {
        const auto it = after.find(path);
        if (it == after.end()) {
            lines << "removed: " + Q(path);
        } else if (it->second.bytes != state.bytes) {
            lines << "contents changed: " + Q(path);
        } else if (it->second.modified != state.modified) {
            lines << "modification time changed: " + Q(path);
        }
    }
    for (const auto& [path, state] : after) {
        if (!before.count(path)) lines << "new: " + Q(path);
    }
    return lines.join('\n');
}

// The texts of the window's own one-line and multi-line fields, by name.
using FieldTexts = QMap<QString, QString>;

inline FieldTexts Fields(QWidget* window) {
    FieldTexts texts;
    for (QLineEdit* field : window->findChildren<QLineEdit*>()) {
        if (field->window() == window && !field->objectName().isEmpty()) {
            texts.insert(field->objectName(), field->text());
        }
    }
    for (QPlainTextEdit* box : window->findChildren<QPlainTextEdit*>()) {
        if (box->window() == window && !box->objectName().isEmpty()) {
            texts.insert(box->objectName(), box->toPlainText());
        }
    }
    return texts;
}

// The fields whose texts differ, for a failure message.
inline QString ChangedFields(const FieldTexts& before, const FieldTexts& after) {
    QStringList changed;
    for (auto it = before.cbegin(); it != before.cend(); ++it) {
        const QString now = after.value(it.key());
        if (now != it.value()) {
            changed << QStringLiteral("%1: \"%2\" became \"%3\"")
                           .arg(it.key(), it.value().left(80), now.left(80));
        }
    }
    return changed.join("; ");
}

// "inf", "infinity" or "nan" as a word, in any case: what a non-finite number looks like in
// text ("-inf", "NaN", "1.#INF"). Words that merely contain the letters do not count.
inline bool ShowsNonFinite(const QString& text) {
    static const QRegularExpression pattern(QStringLiteral("\\b(inf(inity)?|nan)\\b"),
                                            QRegularExpression::CaseInsensitiveOption);
    return pattern.match(text).hasMatch();
}

// The first field of any window, or notice, that shows a non-finite number; empty if none.
inline QString FieldShowingNonFinite() {
    for (QWidget* top : QApplication::topLevelWidgets()) {
        for (QLineEdit* field : top->findChildren<QLineEdit*>()) {
            if (ShowsNonFinite(field->text())) return top->objectName() + "." + field->objectName();
        }
        for (QPlainTextEdit* box : top->findChildren<QPlainTextEdit*>()) {
            if (ShowsNonFinite(box->toPlainText()))
                return top->objectName() + "." + box->objectName();
        }
        if (ShowsNonFinite(toolkit::NoticeText(top))) return top->objectName() + " notice";
    }
    return {};
}

// Closes the window's notice, so that the next press shows a fresh one or none.
inline void DismissNotice(QWidget* window) {
    if (auto* box =
            window->findChild<QMessageBox*>(QStringLiteral("notice"), Qt::FindDirectChildrenOnly)) {
        box->close();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace hardening
