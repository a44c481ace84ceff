// A whole "Go!" of each tool: the fit range checked, the results shown, the plot file written
// byte for byte, and the values of the loading branch.

#include <filesystem>

#include "labtest/dat_file.h"
#include "labtest/triaxial_reduction.h"
#include "labtest/uniaxial_reduction.h"
#include "labtest_fixtures.h"
#include "numtext/field_reading.h"
#include "numtext/number_format.h"

using namespace labtest_testing;

namespace {

TEST(TriaxialReduction, RecoversTheSpecimenAndWritesTheCheckedPlotFile) {
    ScratchDir dir;
    const auto outcome = Triaxial("data/elastic.dat", dir / "elastic.plt");
    ASSERT_TRUE(outcome.plotWritten) << outcome.message;
    EXPECT_EQ(outcome.results, kElasticTriaxial);
    EXPECT_EQ(outcome.message, "Plot file was created");
    EXPECT_EQ(ReadFile(dir / "elastic.plt"), ReadFile("data/elastic_triaxial.plt"));
}

}  // namespace

namespace {

using Texts = std::array<std::string, 5>;

TEST(FitRange, FortyToSixtyTypedIsTodaysReduction) {
    // "40" and "60" as the fields hold them give exactly the results and plot files that the
    // tools have always given.
    const auto from = numtext::TextToDouble("40", "Fit from");
    const auto to = numtext::TextToDouble("60", "Fit to");
    ASSERT_TRUE(from && to);
    const labtest::FitRange typed{*from, *to};
    ScratchDir dir;
    const auto uniaxial = Uniaxial("data/elastic_new_merlin.raw", dir / "u.plt",
                                   labtest::RawLayout::NewMerlin, typed);
    ASSERT_TRUE(uniaxial.plotWritten) << uniaxial.message;
    EXPECT_EQ(uniaxial.results, kElasticUniaxial);
    EXPECT_EQ(ReadFile(dir / "u.plt"), ReadFile("data/elastic_uniaxial.plt"));
    const auto triaxial = Triaxial("data/elastic.dat", dir / "t.plt", {}, typed);
    ASSERT_TRUE(triaxial.plotWritten) << triaxial.message;
    EXPECT_EQ(triaxial.results, kElasticTriaxial);
    EXPECT_EQ(ReadFile(dir / "t.plt"), ReadFile("data/elastic_triaxial.plt"));
}

TEST(FitRange, ThirtyToSeventyOnTheLinearSpecimens) {
    // The specimens are linear over the whole loading, so 30 to 70 % finds the same constants.
    // Uniaxial: 30 % of the peak load of 70 kN is first passed at 22 kN (record 8), 70 % at
    // 52 kN (record 14). Triaxial: 30 % of the peak deviator of 152 MPa is first passed at 50
    // MPa (record 23), 70 % at 110 (record 35).
    ScratchDir dir;
    const labtest::FitRange wider{30, 70};
    const auto uniaxial = Uniaxial("data/elastic_new_merlin.raw", dir / "u.plt",
                                   labtest::RawLayout::NewMerlin, wider);
    ASSERT_TRUE(uniaxial.plotWritten) << uniaxial.message;
    EXPECT_EQ(uniaxial.results, kElasticUniaxial);
    const auto u = labtest::ReduceUniaxial(Raw("elastic_new_merlin.raw"), 30.0f, 60.0f, "u", wider);
    ASSERT_TRUE(u) << u.error();
    EXPECT_EQ(u->fitFirstRecord, 8u);
    EXPECT_EQ(u->fitLastRecord, 14u);
    const auto series = labtest::ReadDatFile("data/elastic.dat", {});
    ASSERT_TRUE(series);
    const auto r = labtest::ReduceTriaxial(*series, "elastic.dat", wider);
    ASSERT_TRUE(r) << r.error();
    EXPECT_EQ(r->fitFirstRecord, 23u);
    EXPECT_EQ(r->fitLastRecord, 35u);
    EXPECT_EQ(numtext::FormatNumber(r->young / 1e9, "####0.00"), "40.00");
    EXPECT_EQ(numtext::FormatNumber(r->poisson, "####0.00"), "0.20");
}

TEST(FitRange, ABadRangeIsRefusedBeforeAnythingIsRead) {
    ScratchDir dir;
    // The raw file does not exist: the range is what is reported.
    const auto outcome =
        Uniaxial(dir / "missing.raw", dir / "out.plt", labtest::RawLayout::NewMerlin, {60, 40});
    EXPECT_FALSE(outcome.resultsReady);
    EXPECT_EQ(outcome.message, labtest::CheckFitRange({60, 40}).error());
    const auto triaxial = Triaxial("data/elastic.dat", dir / "out.plt", {}, {0, 60});
    EXPECT_FALSE(triaxial.resultsReady);
    EXPECT_EQ(triaxial.message, labtest::CheckFitRange({0, 60}).error());
    EXPECT_FALSE(std::filesystem::exists(dir / "out.plt"));
}

// The onset is the first record above EPSL; the secant from zero deviator does not move
// with it (it used to start at the onset: 40.00 with EPSL 1 MPa, another value with 10).
TEST(MoreResults, TriaxialSecantDoesNotDependOnEpsl) {
    ScratchDir dir;
    std::optional<double> secant;
    for (const double epsl : {1.0, 10.0}) {
        labtest::TriaxialSettings settings;
        settings.epsl = epsl;
        const auto run = Triaxial("data/elastic.dat", dir / "t.plt", settings);
        ASSERT_TRUE(run.more.secantModulus) << epsl << ": " << run.message;
        if (!secant) secant = run.more.secantModulus;
        EXPECT_NEAR(*run.more.secantModulus, *secant, 1e-9) << epsl;
    }
}

TEST(MoreResults, OfTheLinearSpecimens) {
    // Uniaxial: 45 to 55 % of 99.03 MPa holds only the loads of 32 and 37 kN (45.27 and
    // 52.34 MPa). The gauge runs through the origin at 500 MPa per %: the secant modulus is
    // 50 GPa; εv = εa (1 - 2 × 0.25) grows to the peak, so there is no crack damage.
    // Triaxial: 45 to 55 % of the peak deviator 152 MPa holds 70, 75 and 80 MPa; the rebuilt
    // strain runs at E = 40 GPa with ν = 0.2, and εv grows to the peak as well. The secant
    // runs from zero deviator, the last record of the hold: 40 GPa on the linear specimen.
    ScratchDir dir;
    const auto uniaxial = Uniaxial("data/elastic_new_merlin.raw", dir / "u.plt");
    EXPECT_EQ(uniaxial.moreResults, (Texts{"", "", "50.00", "", ""}));
    EXPECT_EQ(uniaxial.more.message,
              "too few records near 50 % of the peak; no volumetric strain reversal before the "
              "peak");
    const auto triaxial = Triaxial("data/elastic.dat", dir / "t.plt");
    EXPECT_EQ(triaxial.moreResults, (Texts{"40.00", "0.200", "40.00", "", ""}));
    EXPECT_EQ(triaxial.more.message, "no volumetric strain reversal before the peak");
    // The curves start where the loading does: the start record 3 and the onset record 14.
    EXPECT_EQ(uniaxial.curve->firstRecord, 3u);
    EXPECT_EQ(uniaxial.curve->peak, 18u - 3u);
    EXPECT_EQ(triaxial.curve->firstRecord, 14u);
    EXPECT_EQ(triaxial.curve->peak, 44u - 14u);
    EXPECT_NEAR(triaxial.curve->stress[0], 5.0, 1e-5);  // the deviator at the onset, MPa
}

}  // namespace
