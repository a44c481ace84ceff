#include "labtest/run_reduction.h"

#include "labtest/plot_file.h"
#include "labtest/triaxial_plot.h"
#include "labtest/triaxial_reduction.h"
#include "labtest/uniaxial_plot.h"
#include "labtest/uniaxial_reduction.h"
#include "numtext/number_format.h"

namespace labtest {

namespace {

TestRunOutcome Failed(std::string message) {
    TestRunOutcome outcome;
    outcome.message = std::move(message);
    return outcome;
}

}  // namespace

TestRunOutcome RunUniaxialTest(const UniaxialRun& run) {
    if (const numtext::Status name = CheckPlotFileName(run.rawFile, run.plotFile); !name) {
        return Failed(name.error());
    }
    const auto records = ReadRawFile(run.rawFile, run.layout);
    if (!records) return Failed(records.error());
    const auto reduction = ReduceUniaxial(*records, run.diameter, run.length, run.rawFile);
    if (!reduction) return Failed(reduction.error());
    const UniaxialReduction& r = *reduction;

    TestRunOutcome outcome;
    outcome.resultsReady = true;
    outcome.results = {numtext::FormatNumber(r.ucs, "####0.00"),
                       numtext::FormatNumber(r.young, "####0.00"),
                       numtext::FormatNumber(r.poisson, "####0.000"),
                       numtext::FormatNumber(r.criticalCompressive, "#0.00000"),
                       numtext::FormatNumber(r.criticalTensile, "#0.00000")};
    const numtext::Status written = WritePlotFile(run.plotFile, [&](const PlotSink& sink) {
        PrintUniaxialPlot(run.diameter, run.length, r.area, r.startRecord, *records, r.axialStrain,
                          sink);
    });
    if (!written) {
        outcome.message = written.error();
        return outcome;
    }
    outcome.plotWritten = true;
    outcome.message = run.plotFile + " was created";
    return outcome;
}

TestRunOutcome RunTriaxialTest(const TriaxialRun& run) {
    if (const numtext::Status name = CheckPlotFileName(run.datFile, run.plotFile); !name) {
        return Failed(name.error());
    }
    const auto series = ReadDatFile(run.datFile, run.settings);
    if (!series) return Failed(series.error());
    if (series->size() == 0) return Failed(run.datFile + " holds no records.");
    const auto reduction = ReduceTriaxial(*series);
    if (!reduction) return Failed(reduction.error());
    const TriaxialReduction& r = *reduction;

    TestRunOutcome outcome;
    outcome.resultsReady = true;
    outcome.results = {numtext::FormatNumber(r.peakStress / 1000000, "####0.00"),
                       numtext::FormatNumber(r.young / 1000000000, "####0.00"),
                       numtext::FormatNumber(r.poisson, "####0.00"),
                       numtext::FormatNumber(r.criticalCompressive, "#0.00000"),
                       numtext::FormatNumber(r.criticalExtensile, "#0.00000")};
    const numtext::Status written = WritePlotFile(
        run.plotFile, [&](const PlotSink& sink) { PrintTriaxialPlot(*series, r.axialStrain, sink); });
    if (!written) {
        outcome.message = written.error();
        return outcome;
    }
    outcome.plotWritten = true;
    outcome.message = "Plot file was created";
    return outcome;
}

}  // namespace labtest
