// Speed and memory of the viewer's "Load file". Writes a 40 MB result file of 1,000,000 lines
// of five values in mixed forms, the cells on a 1000 × 1000 grid, then times in one run:
//   ReadItems        ItemReader::Open and ReadItems of every value as a single: the bare pass
//   load             "Load file" pressed in the fav window on the offscreen platform: the
//                    dialog answered, the file read, the plot planned and drawn, the fields set
//   load + bars      the same with the fourth column as the direction column
//   redraw           after the load, the whole field drawn afresh at a new zoom or pan, as the
//                    wheel and a drag do: the median of 21
// and prints each load's time relative to ReadItems (wanted: at most 1.0 and 1.5), the redraw
// (wanted: at most 50 ms) and the peak resident memory of the process that ran the load
// (wanted: under 150 MB). Then a file ten times as long, 10,000,000 lines (about 400 MB), is
// loaded (wanted: at most 12 times the time of the first load, under 1.5 GB).
// Each load runs in a fresh process of this program, so that its peak memory is its own, and
// so does ReadItems; they take turns, and the best of several runs counts.
// Run by hand: femview_bench [lines] [runs] [--no-long-file]

#include <sys/resource.h>

#include <QApplication>
#include <QLineEdit>
#include <QMetaObject>
#include <QPointF>
#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <system_error>
#include <vector>

#include "femview/fav_window.h"
#include "numtext/item_reader.h"
#include "toolkit/file_dialog.h"
#include "toolkit/notice.h"

namespace {

constexpr int kValuesPerLine = 5;
constexpr long kGridSide = 1000;

// One line such as "417, 3.920E+02 -7.989e+03 270.24 0.0034": a whole number, an exponent
// form with each letter, fixed forms with different decimals, signs now and then, a comma.
void AppendLine(std::string& out, long index, std::mt19937_64& random) {
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    auto append = [&out](double value, std::chars_format format, int precision, bool upper) {
        char buffer[64];
        auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value, format, precision);
        if (upper) std::transform(buffer, end, buffer, [](char c) { return c == 'e' ? 'E' : c; });
        out.append(buffer, end);
    };
    out += std::to_string(index % kGridSide);
    out += ", ";
    append(static_cast<double>(index / kGridSide), std::chars_format::scientific, 3, true);
    out += ' ';
    append((unit(random) < 0.3 ? -1.0 : 1.0) * unit(random) * 9999.0, std::chars_format::scientific,
           3, false);
    out += ' ';
    append(unit(random) * 360.0, std::chars_format::fixed, 2, false);
    out += ' ';
    append(unit(random) * 0.01, std::chars_format::fixed, 4, false);
    out += "\r\n";
}

bool WriteData(const std::filesystem::path& path, long lines) {
    std::mt19937_64 random(20240601);
    std::string text;
    for (long line = 0; line < lines; ++line) AppendLine(text, line, random);
    std::FILE* file = std::fopen(path.string().c_str(), "wb");
    if (!file) return false;
    const bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size();
    return std::fclose(file) == 0 && written;
}

double Now() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

long PeakKilobytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// The child: one "Load file" in a fresh window. Prints "seconds peak-kilobytes".
int RunLoad(int argc, char** argv, const std::string& path, const std::string& vector) {
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication application(argc, argv);
    auto* window = new FavWindow;
    window->show();
    QApplication::processEvents();
    window->findChild<QLineEdit*>("Text12")->setText(QString::fromStdString(vector));
    toolkit::FileDialog::SetTestAnswer(
        [&path](const QString&) { return QString::fromStdString(path); });
    const double start = Now();
    QMetaObject::invokeMethod(window, "loadClicked", Qt::DirectConnection);
    const double took = Now() - start;
    const QString notice = toolkit::NoticeText(window);
    if (!notice.isEmpty()) {
        std::fprintf(stderr, "load failed: %s\n", notice.toUtf8().constData());
        return 1;
    }
    // Redraws of the whole field at new views: zoomed in once, then in and out by a notch in
    // turn about points that wander over the plot, so that the view also moves.
    const auto turnWheel = [window](QPointF at, double notches) {
        QMetaObject::invokeMethod(window, "wheelTurned", Qt::DirectConnection, Q_ARG(QPointF, at),
                                  Q_ARG(double, notches));
    };
    turnWheel(QPointF(4200, 3000), 1);
    std::vector<double> redraws;
    for (int k = 0; k < 21; ++k) {
        const double redrawStart = Now();
        turnWheel(QPointF(2500 + 150 * k, 1500 + 100 * k), k % 2 == 0 ? 1 : -1);
        redraws.push_back(Now() - redrawStart);
    }
    std::sort(redraws.begin(), redraws.end());
    std::printf("%.6f %ld %.6f\n", took, PeakKilobytes(), redraws[redraws.size() / 2]);
    delete window;
    return 0;
}

struct LoadFigures {
    double seconds = 1e300;
    long peakKilobytes = 0;
    double redraw = 1e300;  // median, of the best run
};

// Runs this program as `--mode path argument` in fresh processes, the best time counting.
LoadFigures TimeChildren(const char* self, const std::string& mode, const std::string& path,
                         const std::string& argument, int runs) {
    LoadFigures figures;
    const std::string command =
        std::string("\"") + self + "\" --" + mode + " \"" + path + "\" " + argument;
    for (int run = 0; run < runs; ++run) {
        std::FILE* child = popen(command.c_str(), "r");
        if (!child) return figures;
        double seconds = 0, redraw = 0;
        long kilobytes = 0;
        const int got = std::fscanf(child, "%lf %ld %lf", &seconds, &kilobytes, &redraw);
        if (pclose(child) != 0 || got < 2) {
            std::fprintf(stderr, "the load of %s did not complete\n", path.c_str());
            std::exit(1);
        }
        figures.seconds = std::min(figures.seconds, seconds);
        figures.peakKilobytes = std::max(figures.peakKilobytes, kilobytes);
        if (got == 3) figures.redraw = std::min(figures.redraw, redraw);
    }
    return figures;
}

// The child: ReadItems of every value of the file, as singles. Prints "seconds peak-kilobytes".
int RunReadItems(const std::string& path, std::size_t count) {
    const double start = Now();
    auto reader = numtext::ItemReader::Open(path);
    std::vector<float> values(count);
    if (!reader || !numtext::ReadItems(*reader, values)) {
        std::fprintf(stderr, "ReadItems failed\n");
        return 1;
    }
    const double took = Now() - start;
    std::printf("%.6f %ld\n", took, PeakKilobytes());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 4 && std::string(argv[1]) == "--load") return RunLoad(argc, argv, argv[2], argv[3]);
    if (argc == 4 && std::string(argv[1]) == "--read-items") {
        return RunReadItems(argv[2], static_cast<std::size_t>(std::atoll(argv[3])));
    }

    const long lines = argc > 1 ? std::atol(argv[1]) : kGridSide * kGridSide;
    const int runs = argc > 2 ? std::atoi(argv[2]) : 5;
    const bool noLongFile = argc > 3 && std::string(argv[3]) == "--no-long-file";
    std::error_code error;
    const auto folder = std::filesystem::temp_directory_path() /
                        ("femview_bench_" + std::to_string(std::random_device{}()));
    std::filesystem::create_directories(folder, error);
    const std::string path = (folder / "result.txt").string();
    if (!WriteData(path, lines)) {
        std::fprintf(stderr, "cannot write %s\n", path.c_str());
        return 1;
    }
    std::printf("result file: %ld lines, %.1f MB\n", lines,
                static_cast<double>(std::filesystem::file_size(path)) / 1e6);

    // Taking turns, so that a busy spell of the machine falls on all three alike.
    LoadFigures items, plain, bars;
    const auto best = [](LoadFigures& kept, const LoadFigures& now) {
        kept.seconds = std::min(kept.seconds, now.seconds);
        kept.peakKilobytes = std::max(kept.peakKilobytes, now.peakKilobytes);
        kept.redraw = std::min(kept.redraw, now.redraw);
    };
    for (int run = 0; run < runs; ++run) {
        best(items,
             TimeChildren(argv[0], "read-items", path, std::to_string(lines * kValuesPerLine), 1));
        best(plain, TimeChildren(argv[0], "load", path, "0", 1));
        best(bars, TimeChildren(argv[0], "load", path, "4", 1));
    }
    const double readItems = items.seconds;
    std::filesystem::remove(path, error);

    // The long file: ten times the lines, loaded without bars.
    LoadFigures longLoad;
    const long longLines = 10 * lines;
    if (!noLongFile) {
        const std::string longPath = (folder / "long.txt").string();
        if (!WriteData(longPath, longLines)) {
            std::fprintf(stderr, "cannot write %s\n", longPath.c_str());
            return 1;
        }
        std::printf("long file: %ld lines, %.1f MB\n", longLines,
                    static_cast<double>(std::filesystem::file_size(longPath)) / 1e6);
        best(longLoad, TimeChildren(argv[0], "load", longPath, "0", std::min(runs, 2)));
    }
    std::filesystem::remove_all(folder, error);

    const double mb = 1024.0;
    std::printf("ReadItems alone        %8.3f s                                  peak %.0f MB\n",
                readItems, items.peakKilobytes / mb);
    std::printf("Load file              %8.3f s  ratio %.2f (wanted at most 1.0)  peak %.0f MB\n",
                plain.seconds, plain.seconds / readItems, plain.peakKilobytes / mb);
    std::printf("Load file, with bars   %8.3f s  ratio %.2f (wanted at most 1.5)  peak %.0f MB\n",
                bars.seconds, bars.seconds / readItems, bars.peakKilobytes / mb);
    std::printf("Zoom or pan redraw     %8.1f ms median (wanted at most 50 ms)\n",
                plain.redraw * 1000);
    bool met = plain.seconds <= 1.0 * readItems && bars.seconds <= 1.5 * readItems &&
               plain.redraw <= 0.050 &&
               std::max(plain.peakKilobytes, bars.peakKilobytes) < 150 * 1024;
    if (!noLongFile) {
        std::printf(
            "Load file, %ld lines %8.3f s  %.1f times the first (wanted at most 12)  "
            "peak %.0f MB (wanted under 1536)\n",
            longLines, longLoad.seconds, longLoad.seconds / plain.seconds,
            longLoad.peakKilobytes / mb);
        met = met && longLoad.seconds <= 12 * plain.seconds && longLoad.peakKilobytes < 1536 * 1024;
    }
    std::printf("%s\n", met ? "all figures met" : "NOT all figures met");
    return met ? 0 : 1;
}
