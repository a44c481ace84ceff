#pragma once
// The dat files of the triaxial tool: records of four channel readings, converted with the
// channel calibration into time, stresses and strains.

#include <cstddef>
#include <string>
#include <vector>

#include "labtest/delimited_file.h"
#include "numtext/item_reader.h"
#include "numtext/result.h"

namespace labtest {

// A channel: the record item that holds it (the column, rounded half to even; column 0
// reads 0) and the factor that turns a reading into the unit of the channel's label.
struct Channel {
    float column = 0.0f;
    float calibration = 0.0f;
};

// The test constants and channels as the window's fields hold them, in the units of their
// labels. Defaults are the window's initial texts.
struct TriaxialSettings {
    double diameter = 30.0;          // mm
    double length = 60.0;            // mm
    double pistonDiameter = 50.0;    // mm
    double a = 66.5;                 // 10^-12 1/Pa
    float b = 0.856f;                // no unit
    double c = -1.712;               // 10^-12 1/Pa
    double epsl = 1.0;               // MPa
    float frequency = 1.0f;          // Hz
    Channel load{1.0f, -30.0f};      // kN
    Channel stroke{2.0f, -1.0f};     // mm
    Channel radial{3.0f, 0.04f};     // mm
    Channel confining{4.0f, 10.0f};  // MPa
};

// The converted series, records 1..N at their numbers; element 0 is slot 0 and reads 0.
struct TriaxialSeries {
    std::size_t headerLines = 0;       // passed over before the first record
    double epsl = 0.0;                 // Pa
    std::vector<float> time;           // s, (n - 1) ÷ H
    std::vector<float> load;           // N
    std::vector<double> confining;     // pc, Pa
    std::vector<double> axialStress;   // σa, Pa
    std::vector<double> axialStrain;   // εa, fraction
    std::vector<double> radialStrain;  // εr, fraction

    std::size_t size() const { return time.empty() ? 0 : time.size() - 1; }
};

// Checks the settings (columns 0 to 4; no zero diameter, length or frequency; values that
// stay finite in their units) and fails with a message naming the field.
numtext::Status CheckTriaxialSettings(const TriaxialSettings& settings);

// Passes over the header lines (SkipHeaderLines), then reads four items a record until the
// data ends and converts each record. Failures name the file, the record and the item, or the
// field of a bad setting.
numtext::Result<TriaxialSeries> ReadDatRecords(numtext::ItemReader& reader,
                                               const TriaxialSettings& settings);
numtext::Result<TriaxialSeries> ReadDatFile(const std::string& path,
                                            const TriaxialSettings& settings);

// Converts records read through a triaxial profile (load in kN, stroke and radial displacement
// in mm, confining pressure in MPa); the column fields are not used, the calibration fields
// apply on top. Fails for a bad setting, as ReadDatRecords.
numtext::Result<TriaxialSeries> ConvertProfiledRecords(const ProfiledRecords& records,
                                                       const TriaxialSettings& settings);

}  // namespace labtest
