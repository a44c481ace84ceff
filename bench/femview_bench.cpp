// Speed and memory of the viewer's "Load file". Writes a 40 MB result file of 1,000,000 lines
// of five values in mixed forms, the cells on a 1000 × 1000 grid, then times in one run:
//   ReadItems        ItemReader::Open and ReadItems of every value as a single
//   load             "Load file" pressed in the fav window on the offscreen platform: the
//                    dialog answered, the file read, the plot planned and drawn, the fields set
//   load + bars      the same with the fourth column as the direction column
// and prints each load's time relative to ReadItems (wanted: at most 1.5 and 3) and the peak
// resident memory of the process that ran the load (wanted: under 250 MB). Each load runs in
// a fresh process of this program, so that its peak memory is its own, and so does ReadItems;
// the three take turns, and the best of several runs counts.
// Run by hand: femview_bench [lines] [runs]

#include <sys/resource.h>

#include <QApplication>
#include <QLineEdit>
#include <QMetaObject>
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

#include "toolkit/file_dialog.h"
#include "toolkit/notice.h"
#include "femview/fav_window.h"
#include "numtext/item_reader.h"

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
    toolkit::FileOpenDialog::SetTestAnswer(
        [&path](const QString&) { return QString::fromStdString(path); });
    const double start = Now();
    QMetaObject::invokeMethod(window, "loadClicked", Qt::DirectConnection);
    const double took = Now() - start;
    const QString notice = toolkit::NoticeText(window);
    if (!notice.isEmpty()) {
        std::fprintf(stderr, "load failed: %s\n", notice.toUtf8().constData());
        return 1;
    }
    std::printf("%.6f %ld\n", took, PeakKilobytes());
    delete window;
    return 0;
}

struct LoadFigures {
    double seconds = 1e300;
    long peakKilobytes = 0;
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
        double seconds = 0;
        long kilobytes = 0;
        const int got = std::fscanf(child, "%lf %ld", &seconds, &kilobytes);
        if (pclose(child) != 0 || got != 2) {
            std::fprintf(stderr, "the load of %s did not complete\n", path.c_str());
            std::exit(1);
        }
        figures.seconds = std::min(figures.seconds, seconds);
        figures.peakKilobytes = std::max(figures.peakKilobytes, kilobytes);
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
    for (int run = 0; run < runs; ++run) {
        const auto best = [](LoadFigures& kept, const LoadFigures& now) {
            kept.seconds = std::min(kept.seconds, now.seconds);
            kept.peakKilobytes = std::max(kept.peakKilobytes, now.peakKilobytes);
        };
        best(items,
             TimeChildren(argv[0], "read-items", path, std::to_string(lines * kValuesPerLine), 1));
        best(plain, TimeChildren(argv[0], "load", path, "0", 1));
        best(bars, TimeChildren(argv[0], "load", path, "4", 1));
    }
    const double readItems = items.seconds;
    std::filesystem::remove_all(folder, error);

    std::printf("ReadItems alone        %8.3f s                                  peak %.0f MB\n",
                readItems, items.peakKilobytes / 1024.0);
    std::printf("Load file              %8.3f s  ratio %.2f (wanted at most 1.5)  peak %.0f MB\n",
                plain.seconds, plain.seconds / readItems, plain.peakKilobytes / 1024.0);
    std::printf("Load file, with bars   %8.3f s  ratio %.2f (wanted at most 3)    peak %.0f MB\n",
                bars.seconds, bars.seconds / readItems, bars.peakKilobytes / 1024.0);
    const bool met = plain.seconds <= 1.5 * readItems && bars.seconds <= 3 * readItems &&
                     std::max(plain.peakKilobytes, bars.peakKilobytes) < 250 * 1024;
    std::printf("%s\n", met ? "all figures met" : "NOT all figures met");
    return met ? 0 : 1;
}
