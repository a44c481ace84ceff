// File faults met through the windows: plot files that cannot be written (a read-only folder,
// a folder of that name, a full disk, a file-size limit) and input files that cannot be read
// as data (removed after it was chosen, a folder, binary bytes, one enormous line). Every case
// must give a clear message, leave every existing file exactly as it was (bytes and
// modification time, no file left behind), keep the earlier results, never show "inf" or
// "nan", and leave the window working.
//
// The read-only folder and the full disk are real file systems: a small tmpfs mounted in a
// mount namespace of this process alone, which needs root. Root ignores permission bits, so
// a folder without write permission would not do; a read-only mount stops root as well.
// Without root the read-only folder is a folder without write permission, and the full disk
// is skipped; the file-size limit (RLIMIT_FSIZE with SIGXFSZ ignored, so that a write fails
// with EFBIG) runs everywhere. Should root be refused the mounts, the read-only target is a
// name under /proc, where no file can be created.

#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <QFile>
#include <QtTest>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <functional>
#include <memory>
#include <random>

#include "hardening_support.h"
#include "toolkit/file_dialog.h"
#include "toolkit/picture_box.h"

using namespace hardening;
using testing_support::Click;
using testing_support::OpenFromLauncher;
using testing_support::Type;

namespace {

// True when this process has mount points of its own (set up in main, before any thread).
bool gPrivateMounts = false;

void EnterPrivateMountNamespace() {
    if (::geteuid() != 0) return;
    if (::unshare(CLONE_NEWNS) != 0) return;
    // Nothing mounted here is seen outside, and it all goes when the process ends.
    if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) return;
    gPrivateMounts = true;
}

// A tmpfs mounted on a folder for the length of a test.
class TmpfsMount {
public:
    TmpfsMount(const fs::path& at, const char* options) : at_(at) {
        fs::create_directories(at);
        mounted_ =
            gPrivateMounts && ::mount("tamsu_hardening", at.c_str(), "tmpfs", 0, options) == 0;
    }
    ~TmpfsMount() {
        if (mounted_) ::umount2(at_.c_str(), MNT_DETACH);
    }
    TmpfsMount(const TmpfsMount&) = delete;
    TmpfsMount& operator=(const TmpfsMount&) = delete;

    bool mounted() const { return mounted_; }
    bool MakeReadOnly() {
        return ::mount("tamsu_hardening", at_.c_str(), "tmpfs", MS_REMOUNT | MS_RDONLY, nullptr) ==
               0;
    }

private:
    fs::path at_;
    bool mounted_ = false;
};

// Files written by this process may not grow beyond `bytes` while it lives; a write beyond
// fails with EFBIG instead of ending the process.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &saved_);
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limited = saved_;
        limited.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, previousHandler_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit saved_{};
    void (*previousHandler_)(int) = nullptr;
};

// Fills the file system that holds `folder` with one file until nothing more fits.
void FillUp(const fs::path& folder) {
    std::FILE* file = std::fopen((folder / "filler").c_str(), "wb");
    QVERIFY(file);
    std::setvbuf(file, nullptr, _IONBF, 0);
    const std::string block(512, 'x');
    while (std::fwrite(block.data(), 1, block.size(), file) == block.size()) {
    }
    for (char c = 'x'; std::fwrite(&c, 1, 1, file) == 1;) {
    }
    QCOMPARE(errno, ENOSPC);
    std::fclose(file);
}

void AnswerDialog(const fs::path& path) {
    const QString answer = Q(path);
    toolkit::FileDialog::SetTestAnswer([answer](const QString&) { return answer; });
}

// A window that reads an input file, and how a test drives it.
struct FileWindow {
    const char* launcherButton;
    const char* kind;
    const char* messageField;  // nullptr: the notice
    const char* fixture;       // a valid input in tests/hardening/data
    const char* extension;     // of its input files
    QStringList results;       // the fields that hold results; empty: every field
    // Puts `input` in as the user does it; for the plot-file windows `plot` is the plot file.
    std::function<void(QWidget*, const fs::path& input, const fs::path& plot)> choose;
    // The press that reads the input ("Go!", "Load file").
    const char* go;
    // After a valid run: the text of the message field, or empty for none.
    std::function<QString(const fs::path& plot)> success;
};

const FileWindow kInstron{"Command1",
                          "tamsumain",
                          "Text10",
                          "elastic_new_merlin.raw",
                          ".raw",
                          {"Text5", "Text6", "Text7", "Text8", "Text9"},
                          [](QWidget* window, const fs::path& input, const fs::path& plot) {
                              AnswerDialog(input);
                              Click(window, "Command1");  // "..." derives the plot-file name
                              Type(window, "Text2", Q(plot));
                          },
                          "Command3",
                          [](const fs::path& plot) { return Q(plot) + " was created"; }};

const FileWindow kTriaxial{"Command8",
                           "triaxial",
                           "Text10",
                           "elastic.dat",
                           ".dat",
                           {"Text5", "Text6", "Text7", "Text8", "Text9"},
                           [](QWidget* window, const fs::path& input, const fs::path& plot) {
                               AnswerDialog(input);
                               Click(window, "Command1");
                               AnswerDialog(plot);
                               Click(window, "Command2");
                           },
                           "Command3",
                           [](const fs::path&) { return QStringLiteral("Plot file was created"); }};

const FileWindow kLeast{"Command2",
                        "least1",
                        "Text12",
                        "least_line.txt",
                        ".txt",
                        {"Text1", "Text2", "Text3", "Text4", "Text5", "Text6", "Text7", "Text8",
                         "Text9", "Text10", "Text13", "Text14"},
                        [](QWidget* window, const fs::path& input, const fs::path&) {
                            AnswerDialog(input);
                            Click(window, "Command1");
                        },
                        "Command2",
                        [](const fs::path&) { return QString(); }};

// "Load file" asks for the file and reads it in one press: the dialog is answered when the
// press runs, so `choose` only prepares the answer.
const FileWindow kRma{"Command9",
                      "rma",
                      nullptr,
                      "rma_three_columns.txt",
                      ".txt",
                      {},
                      [](QWidget*, const fs::path& input, const fs::path&) { AnswerDialog(input); },
                      "Command3",
                      [](const fs::path&) { return QString(); }};

const FileWindow kFav{"Command10",
                      "fav",
                      nullptr,
                      "fav_grid_with_directions.txt",
                      ".txt",
                      {},
                      [](QWidget*, const fs::path& input, const fs::path&) { AnswerDialog(input); },
                      "Command3",
                      [](const fs::path&) { return QString(); }};

const FileWindow* const kFileWindows[] = {&kInstron, &kTriaxial, &kLeast, &kRma, &kFav};

struct Shown {
    FieldTexts fields;
    QString message;
    QImage picture;
};

Shown Press(QWidget* window, const FileWindow& spec, const char* button) {
    DismissNotice(window);
    Click(window, button);
    Shown shown;
    shown.fields = Fields(window);
    shown.message =
        spec.messageField ? shown.fields.value(spec.messageField) : toolkit::NoticeText(window);
    if (auto* picture = window->findChild<toolkit::PictureBox*>(QStringLiteral("Picture1"))) {
        shown.picture = picture->image();
    }
    return shown;
}

// The results that must survive a refused press.
FieldTexts Results(const FileWindow& spec, const FieldTexts& fields) {
    if (spec.results.isEmpty()) return fields;
    FieldTexts results;
    for (const QString& name : spec.results) results.insert(name, fields.value(name));
    return results;
}

// A valid run; returns what it showed.
Shown ValidRun(QWidget* window, const FileWindow& spec, const ScratchDir& dir,
               const std::string& plotName) {
    const fs::path input = dir.Copy(spec.fixture, std::string("valid") + spec.extension);
    spec.choose(window, input, dir / plotName);
    Shown shown = Press(window, spec, spec.go);
    if (spec.kind == QLatin1String("rma")) {
        Type(window, "Text10", "3");
        shown = Press(window, spec, "Command1");
    }
    return shown;
}

// Readable: no NUL or other control character but line ends and tabs.
bool Printable(const QString& text) {
    for (QChar c : text) {
        const bool control = c.unicode() < 0x20 || c.unicode() == 0x7F;
        if (control && c != '\n' && c != '\r' && c != '\t') return false;
    }
    return true;
}

void CheckMessage(const QString& message, const QString& mustName) {
    QVERIFY2(!message.isEmpty(), "no message");
    qInfo().noquote() << "message:" << message.left(300);
    QVERIFY2(message.contains(mustName),
             qPrintable(QStringLiteral("the message does not name %1: %2").arg(mustName, message)));
    QVERIFY2(message.size() <= 400, qPrintable(message.left(300)));
    QVERIFY2(Printable(message), qPrintable(message.left(300)));
    QVERIFY2(FieldShowingNonFinite().isEmpty(), qPrintable(FieldShowingNonFinite()));
}

}  // namespace

class FileFaultsTest : public testing_support::WindowTest {
    Q_OBJECT
private slots:
    void plotFileFaults_data();
    void plotFileFaults();
    void inputFileFaults_data();
    void inputFileFaults();
};

void FileFaultsTest::plotFileFaults_data() {
    QTest::addColumn<int>("windowIndex");
    QTest::addColumn<QString>("fault");
    for (int w : {0, 1}) {
        for (const char* fault : {"read-only folder", "folder", "full disk", "file-size limit"}) {
            QTest::addRow("%s: plot file in a %s", kFileWindows[w]->kind, fault) << w << fault;
        }
    }
}

void FileFaultsTest::plotFileFaults() {
    QFETCH(int, windowIndex);
    QFETCH(QString, fault);
    const FileWindow& spec = *kFileWindows[windowIndex];
    const std::string earlier = "an earlier plot file\r\n";

    ScratchDir dir;
    QWidget* window = OpenFromLauncher(spec.launcherButton, spec.kind);
    const Shown valid = ValidRun(window, spec, dir, "valid.plt");
    QCOMPARE(valid.message, spec.success(dir / "valid.plt"));

    fs::path target = dir / "run.plt";
    std::unique_ptr<TmpfsMount> mount;
    std::unique_ptr<FileSizeLimit> limit;
    if (fault == "read-only folder") {
        const fs::path folder = dir / "read-only";
        mount = std::make_unique<TmpfsMount>(folder, "size=1m");
        target = folder / "run.plt";
        if (mount->mounted()) {
            WriteFile(target, earlier);
            QVERIFY(mount->MakeReadOnly());
        } else if (::geteuid() != 0) {
            WriteFile(target, earlier);
            fs::permissions(
                folder, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                fs::perm_options::remove);
        } else {
            target = "/proc/tamsu_hardening_run.plt";
            qInfo("no mounts allowed: the read-only target is %s", target.c_str());
        }
    } else if (fault == "folder") {
        fs::create_directory(target);
        WriteFile(target / "inside.txt", "kept\n");
    } else if (fault == "full disk") {
        const fs::path folder = dir / "full";
        mount = std::make_unique<TmpfsMount>(folder, "size=64k");
        if (!mount->mounted()) QSKIP("a small tmpfs needs root and mount namespaces: skipped");
        target = folder / "run.plt";
        WriteFile(target, earlier);
        FillUp(folder);
    } else {
        WriteFile(target, earlier);
    }
    const FileTree before = Snapshot(dir.path());

    spec.choose(window, dir / (std::string("valid") + spec.extension), target);
    if (fault == "file-size limit") limit = std::make_unique<FileSizeLimit>(512);
    const Shown after = Press(window, spec, spec.go);
    limit.reset();

    CheckMessage(after.message, Q(target.string()));
    QVERIFY2(after.message.contains("was not written"), qPrintable(after.message));
    const QString changed = Difference(before, Snapshot(dir.path()));
    QVERIFY2(changed.isEmpty(), qPrintable(changed));
    // The reduction itself went well: its results are shown, the same as before.
    QCOMPARE(Results(spec, after.fields), Results(spec, valid.fields));

    // A plot file that can be written works again.
    spec.choose(window, dir / (std::string("valid") + spec.extension), dir / "again.plt");
    const Shown again = Press(window, spec, spec.go);
    QCOMPARE(again.message, spec.success(dir / "again.plt"));
    QCOMPARE(ReadFile(dir / "again.plt"), ReadFile(dir / "valid.plt"));
}

void FileFaultsTest::inputFileFaults_data() {
    QTest::addColumn<int>("windowIndex");
    QTest::addColumn<QString>("fault");
    for (int w = 0; w < int(std::size(kFileWindows)); ++w) {
        for (const char* fault :
             {"removed after it was chosen", "a folder", "binary", "one enormous line"}) {
            QTest::addRow("%s: input %s", kFileWindows[w]->kind, fault) << w << fault;
        }
    }
}

void FileFaultsTest::inputFileFaults() {
    QFETCH(int, windowIndex);
    QFETCH(QString, fault);
    const FileWindow& spec = *kFileWindows[windowIndex];
    const bool plotWindow = windowIndex < 2;

    ScratchDir dir;
    QWidget* window = OpenFromLauncher(spec.launcherButton, spec.kind);
    const Shown valid = ValidRun(window, spec, dir, "valid.plt");
    QCOMPARE(valid.message, spec.success(dir / "valid.plt"));

    const fs::path input = dir / (std::string("case") + spec.extension);
    const fs::path plot = dir / "case.plt";
    if (plotWindow) WriteFile(plot, "an earlier plot file\r\n");
    bool removedByTheDialog = false;
    if (fault == "removed after it was chosen") {
        dir.Copy(spec.fixture, input.filename().string());
        spec.choose(window, input, plot);
        if (spec.messageField) {
            fs::remove(input);  // between "..." and "Go!"
        } else {
            // "Load file" reads at once after the dialog: the file goes as the dialog closes.
            const QString answer = Q(input);
            toolkit::FileDialog::SetTestAnswer([answer](const QString&) {
                QFile::remove(answer);
                return answer;
            });
            removedByTheDialog = true;
        }
    } else {
        if (fault == "a folder") {
            fs::create_directory(input);
            WriteFile(input / "inside.txt", "1 2 3\n");
        } else if (fault == "binary") {
            std::mt19937 random(7);
            std::string bytes(4096, '\0');
            for (std::size_t i = 0; i < bytes.size(); ++i) {
                bytes[i] = i % 5 == 0 ? '\0' : static_cast<char>(random() & 0xFF);
            }
            WriteFile(input, bytes);
        } else {
            std::string line;
            line.reserve(20'000'000);
            while (line.size() < 20'000'000) line += "1234567890";
            WriteFile(input, line);
        }
        spec.choose(window, input, plot);
    }
    FileTree before = Snapshot(dir.path());
    if (removedByTheDialog) before.erase(input.string());

    const Shown after = Press(window, spec, spec.go);
    CheckMessage(after.message, Q(input.filename().string()));
    const QString changed = Difference(before, Snapshot(dir.path()));
    QVERIFY2(changed.isEmpty(), qPrintable(changed));
    const FieldTexts kept = Results(spec, valid.fields);
    if (spec.kind == QLatin1String("fav")) {
        // fav clears the load it refused: the picture and the fields a load writes go, while
        // what the user typed stays.
        QCOMPARE(after.fields.value("Text1"), QString());
        QVERIFY(after.picture != valid.picture);
        for (auto field = kept.begin(); field != kept.end(); ++field) {
            const QString now = after.fields.value(field.key());
            QVERIFY2(now == field.value() || now.isEmpty(), qPrintable(field.key() + ": " + now));
        }
    } else {
        QVERIFY2(Results(spec, after.fields) == kept,
                 qPrintable(ChangedFields(kept, Results(spec, after.fields))));
        QVERIFY(after.picture == valid.picture);
    }
    if (spec.kind == QLatin1String("rma")) {
        // The table of the last good load is still there.
        const Shown calculated = Press(window, spec, "Command1");
        QCOMPARE(calculated.message, QString());
        QCOMPARE(calculated.fields, valid.fields);
    }

    // A good file works again.
    const Shown again = ValidRun(window, spec, dir, "again.plt");
    QCOMPARE(again.message, spec.success(dir / "again.plt"));
    QVERIFY2(Results(spec, again.fields) == kept,
             qPrintable(ChangedFields(kept, Results(spec, again.fields))));
}

int main(int argc, char** argv) {
    // Before Qt starts any thread: a process with threads cannot leave the mount namespace.
    EnterPrivateMountNamespace();
    QApplication app(argc, argv);
    FileFaultsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "file_faults_test.moc"
