#pragma once
// What the labtest tests share: the synthetic specimens whose constants are known, uniaxial
// E = 50 GPa, ν = 0.25 (UCS 99.03 MPa), and triaxial E = 40 GPa, ν = 0.2 under 10 MPa of
// confining pressure (data/make_fixtures.py writes the files), with the results they give, and
// runs of the two tools. Plot files are compared byte for byte with fixtures checked by hand.

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "labtest/raw_file.h"
#include "labtest/run_reduction.h"
#include "tests/support/scratch_dir.h"

namespace labtest_testing {

using testing_support::ReadFile;
using testing_support::ScratchDir;
using testing_support::WriteFile;

inline const std::array<std::string, 5> kElasticUniaxial = {"99.03", "50.00", "0.250", "0.19806",
                                                            "-0.04951"};
inline const std::array<std::string, 5> kElasticTriaxial = {"162.00", "40.00", "0.20", "0.39500",
                                                            "-0.06100"};

inline labtest::TestRunOutcome Uniaxial(const std::string& raw, const std::string& plt,
                                        labtest::RawLayout layout = labtest::RawLayout::NewMerlin,
                                        const labtest::FitRange& range = {}) {
    labtest::UniaxialRun run;
    run.rawFile = raw;
    run.plotFile = plt;
    run.layout = layout;
    run.fitRange = range;
    return labtest::RunUniaxialTest(run);
}

inline labtest::TestRunOutcome Triaxial(const std::string& dat, const std::string& plt,
                                        const labtest::TriaxialSettings& settings = {},
                                        const labtest::FitRange& range = {}) {
    return labtest::RunTriaxialTest({dat, plt, settings, range});
}

inline labtest::RawRecords Raw(const std::string& fixture) {
    auto file = labtest::ReadRawFile("data/" + fixture, labtest::RawLayout::NewMerlin);
    EXPECT_TRUE(file) << file.error();
    return file ? file->records : labtest::RawRecords(1);
}

}  // namespace labtest_testing
