/*
 * Runs one uniaxial or triaxial test from its input file to its results and plot file, and returns
 * a TestRunOutcome. Each run first checks the fit range and the plot name, then reads the records
 * and reduces them. It then fills the numbers, their formatted texts, the summary cells and the
 * curve, and writes the plot file last. A failure before the reduction ends gives an outcome that
 * holds only a message. A failed plot write keeps the results and puts the write error in the
 * message.
 */
#include "labtest/run_reduction.h"

#include "labtest/plot_file.h"
#include "labtest/record_layout.h"
#include "labtest/record_reader.h"
#include "labtest/series_summary.h"
#include "labtest/triaxial_plot.h"
#include "labtest/triaxial_reduction.h"
#include "labtest/uniaxial_plot.h"
#include "labtest/uniaxial_reduction.h"
#include "numtext/number_format.h"

namespace labtest {

namespace {

// Only the message is set; every other member keeps TestRunOutcome's defaults.
TestRunOutcome Failed(std::string message) {
    TestRunOutcome outcome;
    outcome.message = std::move(message);
    return outcome;
}

// What must hold before a file is read: a fit range and a plot file that is not the input.
numtext::Status CheckRun(const std::string& inputFile, const std::string& plotFile,
                         const FitRange& range) {
    // The fit range is checked first, so its error is the one reported when the plot name is also
    // wrong.
    if (const numtext::Status fit = CheckFitRange(range); !fit) return fit;
    return CheckPlotFileName(inputFile, plotFile);
}

// The results of a reduced test: the loading branch's values and their texts, and the curves.
void AddCurve(TestRunOutcome& outcome, StressStrainCurve curve) {
    outcome.resultsReady = true;
    // The more results and their texts are taken from the curve before it is moved into the shared
    // pointer; after the move they could not be.
    outcome.more = MoreResultsOf(curve);
    outcome.moreResults = MoreResultTexts(outcome.more);
    outcome.curve = std::make_shared<const StressStrainCurve>(std::move(curve));
}

void AddMoreCells(std::vector<std::string>& cells, const MoreResults& more) {
    // Appends exactly six cells: the five optional values, with an empty cell for each absent one,
    // then the message.
    for (const auto* value : {&more.tangentModulus, &more.tangentPoisson, &more.secantModulus,
                              &more.crackDamageStress, &more.crackDamageRatio}) {
        cells.push_back(*value ? ShortestText(**value) : std::string());
    }
    cells.push_back(more.message);
}

// Writes the plot file and says so; a failure to write keeps the results.
void WritePlot(TestRunOutcome& outcome, const std::string& plotFile,
               const std::function<void(const PlotSink&)>& print, std::string done) {
    const numtext::Status written = WritePlotFile(plotFile, print);
    outcome.plotWritten = written.ok();
    // The outcome's results stay as they are either way; only plotWritten and the message tell
    // whether the plot file was written.
    outcome.message = written ? std::move(done) : written.error();
}

// The message of a run that went through, and the header lines it passed over, if any.
std::string WithHeaderLines(std::string message, std::size_t headerLines) {
    const std::string note = HeaderLinesNote(headerLines);
    // For example, "run.plt was created" with 3 header lines gives "run.plt was created; skipped 3
    // header lines".
    return note.empty() ? message : message + "; " + note;
}

numtext::Result<TriaxialSeries> ReadTriaxialFile(const TriaxialRun& run) {
    // Without a profile, the dat file is read with the run's settings; with one, the profiled
    // records are converted with the same settings.
    if (!run.profile) return ReadDatFile(run.datFile, run.settings);
    if (run.profile->test != TestKind::Triaxial) {
        return numtext::Failure{run.profile->source + " is not a profile of a triaxial test"};
    }
    const auto records = ReadProfiledFile(run.datFile, *run.profile);
    if (!records) return numtext::Failure{records.error()};
    return ConvertProfiledRecords(*records, run.settings);
}

}  // namespace

TestRunOutcome RunUniaxialTest(const UniaxialRun& run) {
    if (const numtext::Status ready = CheckRun(run.rawFile, run.plotFile, run.fitRange); !ready) {
        return Failed(ready.error());
    }
    // When the run has a profile, ReadUniaxialFile reads through it, and run.layout is used only
    // without one.
    const RecordLayout layout{run.layout, run.profile};
    const auto raw = ReadUniaxialFile(run.rawFile, layout);
    if (!raw) return Failed(raw.error());
    const RawRecords& records = raw->records;
    const auto reduction =
        ReduceUniaxial(records, run.diameter, run.length, run.rawFile, run.fitRange);
    if (!reduction) return Failed(reduction.error());
    const UniaxialReduction& r = *reduction;

    TestRunOutcome outcome;
    outcome.resultValues = {r.ucs, r.young, r.poisson, r.criticalCompressive, r.criticalTensile};
    // The texts use the same five values in the same order as resultValues; Poisson's ratio gets
    // three decimals here and two in the triaxial run.
    outcome.results = {numtext::FormatNumber(r.ucs, "####0.00"),
                       numtext::FormatNumber(r.young, "####0.00"),
                       numtext::FormatNumber(r.poisson, "####0.000"),
                       numtext::FormatNumber(r.criticalCompressive, "#0.00000"),
                       numtext::FormatNumber(r.criticalTensile, "#0.00000")};
    AddCurve(outcome, UniaxialCurve(records, r, run.fitRange));
    // The eight cells here, followed by the six from AddMoreCells, make fourteen cells in a
    // uniaxial summary row.
    outcome.summaryCells = {LayoutText(layout),
                            ShortestText(run.diameter),
                            ShortestText(run.length),
                            ShortestText(r.ucs),
                            ShortestText(r.young),
                            ShortestText(r.poisson),
                            ShortestText(r.criticalCompressive),
                            ShortestText(r.criticalTensile)};
    AddMoreCells(outcome.summaryCells, outcome.more);
    WritePlot(
        outcome, run.plotFile,
        [&](const PlotSink& sink) {
            PrintUniaxialPlot(run.diameter, run.length, r.area, r.startRecord, records,
                              r.axialStrain, sink);
        },
        WithHeaderLines(run.plotFile + " was created", raw->headerLines));
    return outcome;
}

TestRunOutcome RunTriaxialTest(const TriaxialRun& run) {
    if (const numtext::Status ready = CheckRun(run.datFile, run.plotFile, run.fitRange); !ready) {
        return Failed(ready.error());
    }
    const auto series = ReadTriaxialFile(run);
    if (!series) return Failed(series.error());
    const auto reduction = ReduceTriaxial(*series, run.datFile, run.fitRange);
    if (!reduction) return Failed(reduction.error());
    const TriaxialReduction& r = *reduction;

    TestRunOutcome outcome;
    // Peak stress is divided by 10^6 and Young's modulus by 10^9. A peak of 1.5e8 is stored as
    // 150, and its text is formatted from that scaled value.
    outcome.resultValues = {r.peakStress / 1000000, r.young / 1000000000, r.poisson,
                            r.criticalCompressive, r.criticalExtensile};
    outcome.results = {numtext::FormatNumber(outcome.resultValues[0], "####0.00"),
                       numtext::FormatNumber(outcome.resultValues[1], "####0.00"),
                       numtext::FormatNumber(r.poisson, "####0.00"),
                       numtext::FormatNumber(r.criticalCompressive, "#0.00000"),
                       numtext::FormatNumber(r.criticalExtensile, "#0.00000")};
    AddCurve(outcome, TriaxialCurve(*series, r, run.fitRange));
    // The confining value at the peak's record is scaled by 10^6 like the peak stress. This row
    // has six cells before AddMoreCells, twelve in all.
    outcome.summaryCells = {ShortestText(series->confining[r.peakRecord] / 1000000),
                            ShortestText(r.peakStress / 1000000),
                            ShortestText(r.young / 1000000000),
                            ShortestText(r.poisson),
                            ShortestText(r.criticalCompressive),
                            ShortestText(r.criticalExtensile)};
    AddMoreCells(outcome.summaryCells, outcome.more);
    WritePlot(
        outcome, run.plotFile,
        [&](const PlotSink& sink) { PrintTriaxialPlot(*series, r.axialStrain, sink); },
        WithHeaderLines("Plot file was created", series->headerLines));
    return outcome;
}

}  // namespace labtest
