#pragma once
// The campaign of six specimens (data/six_specimens.csv) in a scratch folder: two rock types,
// uniaxial and triaxial tests, one row whose record file is missing and one left out. Its
// record files are the labtest tests' synthetic specimens: uniaxial E = 50 GPa at D = 30 mm
// with a peak load of 70 kN, triaxial E = 40 GPa, peak axial stress 162 MPa at a confining
// pressure of 10 MPa.

#include <gtest/gtest.h>

#include <string>

#include "campaign/campaign.h"
#include "tests/support/scratch_dir.h"

namespace campaign_testing {

using testing_support::Fixture;
using testing_support::ReadFile;
using testing_support::ScratchDir;
using testing_support::WriteFile;

// Copies the record files that the campaigns of these tests name into `folder`.
inline void CopyRecordFiles(const ScratchDir& folder) {
    for (const char* name : {"u1.raw", "u2.raw", "u3.raw", "u4.raw", "a1.raw", "a3.raw"}) {
        testing_support::fs::copy_file(Fixture("elastic.raw"), folder / name);
    }
    for (const char* name : {"t1.dat", "a2.dat"}) {
        testing_support::fs::copy_file(Fixture("elastic.dat"), folder / name);
    }
}

// Reads `text` as the campaign file campaign.csv of `folder` and reduces it on one thread.
inline campaign::Campaign Reduced(const ScratchDir& folder, const std::string& text) {
    campaign::Campaign result;
    auto table = campaign::ReadCampaignText(text, "campaign.csv");
    EXPECT_TRUE(table) << table.error();
    if (!table) return result;
    result.table = *table;
    auto specimens = campaign::ReadSpecimens(result.table, folder.path().string());
    EXPECT_TRUE(specimens) << specimens.error();
    if (!specimens) return result;
    result.specimens = *specimens;
    campaign::ReduceCampaign(result, {}, {}, nullptr, 1);
    return result;
}

}  // namespace campaign_testing
