// Fuzz target: a raw file of the uniaxial tool in one layout, or a dat file of the triaxial
// tool, through "Go!" as the windows and tamsu-cli run it: the file is written to disk, read,
// reduced, the five results are formatted and the plot file is written into the scratch
// folder. The build compiles this file once per reader, TAMSU_FUZZ_READER naming it:
// 0 New merlin, 1 Old merlin, 2 Bluehill (raw files), 3 dat files.
//
// Checked beyond the sanitizers: results exist only with a plot file and a message; every
// result and every number of the plot file is shown without "inf" or "nan"; the plot file
// holds what the reduction gives, line for line, its numbers exactly as FormatNumber writes
// them; a run that writes no plot file leaves no file behind in the folder.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/fuzz_support.h"
#include "labtest/dat_file.h"
#include "labtest/plot_lines.h"
#include "labtest/raw_file.h"
#include "labtest/run_reduction.h"
#include "labtest/triaxial_plot.h"
#include "labtest/triaxial_reduction.h"
#include "labtest/uniaxial_plot.h"
#include "labtest/uniaxial_reduction.h"
#include "numtext/number_format.h"

#ifndef TAMSU_FUZZ_READER
#error "TAMSU_FUZZ_READER names the reader: 0, 1, 2 for the raw layouts, 3 for dat files"
#endif

namespace {

constexpr bool kDat = TAMSU_FUZZ_READER == 3;

labtest::RawLayout Layout() {
    switch (TAMSU_FUZZ_READER) {
        case 1:
            return labtest::RawLayout::OldMerlin;
        case 2:
            return labtest::RawLayout::Bluehill;
        default:
            return labtest::RawLayout::NewMerlin;
    }
}

// The plot file's shortcut must write what FormatNumber writes.
template <class T>
void CheckPlotNumber(labtest::PlotLines& lines, T value, int decimals) {
    const std::string pattern = "####0." + std::string(static_cast<std::size_t>(decimals), '0');
    const std::string expected = numtext::FormatNumber(value, pattern);
    lines.Clear();
    const std::string_view shown = lines.Print(value, decimals, numtext::Separator::None).text();
    fuzz::Check(shown == expected, "a plot-file number differs from FormatNumber",
                std::string(shown) + " | " + expected);
}

std::size_t CountLineEnds(std::string_view text) {
    std::size_t count = 0;
    for (std::size_t at = text.find("\r\n"); at != std::string_view::npos;
         at = text.find("\r\n", at + 2)) {
        ++count;
    }
    return count;
}

// What one run must leave: the plot file exactly when the outcome says it was written, and
// nothing else beside the input.
void CheckOutcome(const labtest::TestRunOutcome& outcome, const std::string& plotFile,
                  std::size_t expectedFiles) {
    // The message may quote the file's own text, so it is not searched for "inf" or "nan".
    fuzz::Check(!outcome.message.empty(), "a run without a message");
    if (outcome.resultsReady) {
        for (const std::string& text : outcome.results)
            fuzz::CheckShownNumber(text, "a result field");
    }
    fuzz::Check(!outcome.plotWritten || outcome.resultsReady, "a plot file without results");
    std::error_code ignored;
    fuzz::Check(std::filesystem::exists(plotFile, ignored) == outcome.plotWritten,
                "the plot file exists or not against the outcome");
    std::size_t files = 0;
    for (const auto& entry :
         std::filesystem::directory_iterator(fuzz::ScratchFolder::instance().path(), ignored)) {
        (void)entry;
        ++files;
    }
    fuzz::Check(files == expectedFiles, "a run left files behind in the plot file's folder");
}

void FuzzRaw(const std::string& input, const std::string& plotFile) {
    labtest::UniaxialRun run;
    run.rawFile = input;
    run.plotFile = plotFile;
    run.layout = Layout();
    const labtest::TestRunOutcome outcome = labtest::RunUniaxialTest(run);

    const auto raw = labtest::ReadRawFile(input, run.layout);
    const labtest::RawRecords* records = raw ? &raw->records : nullptr;
    const auto reduction =
        records ? labtest::ReduceUniaxial(*records, run.diameter, run.length, input)
                : numtext::Result<labtest::UniaxialReduction>(numtext::Failure{raw.error()});
    fuzz::Check(outcome.resultsReady == reduction.ok(), "the run and the reduction disagree");
    CheckOutcome(outcome, plotFile, outcome.plotWritten ? 2 : 1);
    if (!reduction) return;
    fuzz::Check(outcome.plotWritten, "results without a plot file", outcome.message);

    const labtest::UniaxialReduction& r = *reduction;
    labtest::PlotLines lines;
    for (std::size_t i = r.startRecord; i < records->size(); ++i) {
        const labtest::RawRecord& record = (*records)[i];
        CheckPlotNumber(lines, record.time, 2);
        CheckPlotNumber(lines, r.axialStrain[i] / 100, 7);
        CheckPlotNumber(lines, static_cast<double>(record.circumferentialStrain) / 100, 7);
        CheckPlotNumber(lines, -static_cast<double>(record.load) / r.area, 2);
        CheckPlotNumber(lines, -record.stroke, 8);
    }
    const std::string written = fuzz::ScratchFolder::Read(plotFile);
    fuzz::Check(written == labtest::UniaxialPlotText(run.diameter, run.length, r.area,
                                                     r.startRecord, *records, r.axialStrain),
                "the plot file is not the plot text");
    fuzz::Check(CountLineEnds(written) == 3 + records->size() - r.startRecord,
                "the plot file has the wrong number of lines");
    fuzz::CheckShownText(written, "plot file");
}

void FuzzDat(const std::string& input, const std::string& plotFile) {
    labtest::TriaxialRun run;
    run.datFile = input;
    run.plotFile = plotFile;
    const labtest::TestRunOutcome outcome = labtest::RunTriaxialTest(run);

    const auto series = labtest::ReadDatFile(input, run.settings);
    const bool hasRecords = series && series->size() > 0;
    const auto reduction =
        hasRecords ? labtest::ReduceTriaxial(*series, input)
                   : numtext::Result<labtest::TriaxialReduction>(numtext::Failure{"no records"});
    fuzz::Check(outcome.resultsReady == reduction.ok(), "the run and the reduction disagree");
    CheckOutcome(outcome, plotFile, outcome.plotWritten ? 2 : 1);
    if (!reduction) return;
    fuzz::Check(outcome.plotWritten, "results without a plot file", outcome.message);

    const labtest::TriaxialReduction& r = *reduction;
    labtest::PlotLines lines;
    for (std::size_t n = 1; n <= series->size(); ++n) {
        CheckPlotNumber(lines, series->time[n], 2);
        CheckPlotNumber(lines, r.axialStrain[n], 7);
        CheckPlotNumber(lines, series->radialStrain[n], 7);
        CheckPlotNumber(lines, series->axialStress[n] / 1000000, 2);
        CheckPlotNumber(lines, series->confining[n] / 1000000, 2);
    }
    const std::string written = fuzz::ScratchFolder::Read(plotFile);
    fuzz::Check(written == labtest::TriaxialPlotText(*series, r.axialStrain),
                "the plot file is not the plot text");
    fuzz::Check(CountLineEnds(written) == 2 + series->size(),
                "the plot file has the wrong number of lines");
    fuzz::CheckShownText(written, "plot file");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto& scratch = fuzz::ScratchFolder::instance();
    scratch.Remove("test.plt");
    const std::string input = scratch.Write(kDat ? "test.dat" : "test.raw", data, size);
    const std::string plotFile = scratch.File("test.plt");
    if constexpr (kDat) {
        FuzzDat(input, plotFile);
    } else {
        FuzzRaw(input, plotFile);
    }
    return 0;
}
