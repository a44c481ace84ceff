#pragma once
// A whole "Go!" of the uniaxial and the triaxial tool, as the windows and tamsu-cli run it:
// read the file, reduce, format the five results, write the plot file, and say what happened.

#include <array>
#include <string>

#include "labtest/dat_file.h"
#include "labtest/raw_file.h"

namespace labtest {

struct TestRunOutcome {
    // The texts of the five result fields (Text5 .. Text9), valid when `resultsReady`.
    bool resultsReady = false;
    std::array<std::string, 5> results;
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
};

// Results shown: UCS and E "####0.00", ν "####0.000", the critical strains "#0.00000".
// Success ends with "<plot file> was created". A plot-file name that is the input file is
// refused before anything is read; any failure before the results leaves them unset.
TestRunOutcome RunUniaxialTest(const UniaxialRun& run);

struct TriaxialRun {
    std::string datFile;
    std::string plotFile;
    TriaxialSettings settings;
};

// Results shown: peak strength, E and ν "####0.00", the critical strains "#0.00000".
// Success ends with "Plot file was created".
TestRunOutcome RunTriaxialTest(const TriaxialRun& run);

}  // namespace labtest
