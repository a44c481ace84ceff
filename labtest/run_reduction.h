#pragma once
// A whole "Go!" of the uniaxial and the triaxial tool, as the windows and tamsu-cli run it:
// check the fit range, read the file, reduce, format the results, write the plot file, and
// say what happened.

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "labtest/dat_file.h"
#include "labtest/fit_range.h"
#include "labtest/import_profile.h"
#include "labtest/raw_file.h"
#include "labtest/stress_strain.h"

namespace labtest {

struct TestRunOutcome {
    // The texts of the five result fields (Text5 .. Text9), valid when `resultsReady`.
    bool resultsReady = false;
    std::array<std::string, 5> results;
    std::array<double, 5> resultValues{};  // the numbers those texts show, in full precision
    // With the results: the values of the loading branch, their texts (MoreResultTexts), the
    // curves they come from, and the summary's cells of the file (ShortestText numbers).
    MoreResults more;
    std::array<std::string, 5> moreResults;
    std::shared_ptr<const StressStrainCurve> curve;
    std::vector<std::string> summaryCells;
    // The whole new text of the message field.
    std::string message;
    // True when the plot file was written.
    bool plotWritten = false;
};

struct UniaxialRun {
    std::string rawFile;
    std::string plotFile;
    float diameter = 30.0f;  // mm
    float length = 60.0f;    // mm
    RawLayout layout = RawLayout::NewMerlin;
    FitRange fitRange;
    // A delimited export is read through its profile instead of the layout.
    std::optional<ImportProfile> profile = std::nullopt;
};

// Results shown: UCS and E "####0.00", ν "####0.000", the critical strains "#0.00000".
// Success ends with "<plot file> was created", then "; skipped 3 header lines" when the raw
// file begins with such lines (HeaderLinesNote); without them the message is as ever. A fit
// range that CheckFitRange refuses and a plot-file name that is the input file are refused
// before anything is read; any failure before the results leaves them unset. Summary cells:
// UniaxialSummaryColumns.
TestRunOutcome RunUniaxialTest(const UniaxialRun& run);

struct TriaxialRun {
    std::string datFile;
    std::string plotFile;
    TriaxialSettings settings;
    FitRange fitRange;
    // A delimited export is read through its profile: the column fields are not used, the
    // calibration fields still apply.
    std::optional<ImportProfile> profile = std::nullopt;
};

// Results shown: peak strength, E and ν "####0.00", the critical strains "#0.00000".
// Success ends with "Plot file was created", and header lines are noted as for the uniaxial
// test. Refusals as for the uniaxial test. Summary cells: TriaxialSummaryColumns.
TestRunOutcome RunTriaxialTest(const TriaxialRun& run);

}  // namespace labtest
