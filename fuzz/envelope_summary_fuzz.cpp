// Fuzz target: a lab-test summary as the envelope reads it (Load… and tamsu-cli envelope): the
// bytes follow the header of a uniaxial or a triaxial summary, so that they are read as its
// rows.
//
// Checked beyond the sanitizers: the file is taken as a summary; every pair is finite with
// σ1 ≥ σ3; every skipped row and every failure has a message.

#include <cstdint>
#include <string>

#include "envelope/pair_file.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    // The first byte chooses the kind of summary; the rest are its rows.
    const bool triaxial = (data[0] & 1) != 0;
    const std::string header =
        triaxial ? "file,message,confining_pressure_mpa,peak_axial_stress_mpa,young_gpa\r\n"
                 : "file,message,layout,diameter_mm,length_mm,ucs_mpa\r\n";
    const std::string text =
        header + std::string(reinterpret_cast<const char*>(data + 1), size - 1);
    const auto file = envelope::ReadPairText(text, "summary.csv");
    if (!file) {
        fuzz::Check(!file.error().empty(), "a summary failed without a message");
        return 0;
    }
    fuzz::Check(file->summary, "a file with a summary's header was not read as a summary");
    for (const envelope::StressPair& pair : file->pairs) {
        fuzz::CheckFinite(pair.sigma3, "σ3");
        fuzz::CheckFinite(pair.sigma1, "σ1");
        fuzz::Check(pair.sigma1 >= pair.sigma3, "a pair with σ1 below σ3 was taken");
    }
    for (const envelope::SkippedRow& skipped : file->skipped) {
        fuzz::Check(!skipped.message.empty(), "a row was skipped without its message");
    }
    return 0;
}
