/*
 * Reads triaxial records of four channel readings, either from a dat text through the record
 * reader or from records already placed by an import profile, and converts each record into time,
 * load, confining pressure, axial stress and axial and radial strain in N, m and Pa. Every path
 * runs CheckTriaxialSettings before any record is converted. ConvertSettings then turns the
 * window's mm, MPa and 10^-12 fields into SI constants, EmptySeries sets up slot 0, and AddRecord
 * appends one converted record at a time. Because the check comes first, AddRecord can index items
 * by column and divide by diameter, length and frequency without guarding them.
 */
#include "labtest/dat_file.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "labtest/record_reader.h"
#include "numtext/constants.h"
#include "numtext/rounding.h"

namespace labtest {

namespace {

// Channels in a record; the item arrays hold kItems + 1 floats so that index 0 is the slot that
// always reads 0.
constexpr std::size_t kItems = 4;

// The item number of a column field: the nearest whole number, halves to even, held within
// ±10^9 so that a huge number stays a whole number that the check refuses.
long ColumnOf(const Channel& channel) {
    // Examples: 2.5 gives 2 and 3.5 gives 4 (halves go to even), and 1e12 is clamped to 1e9, which
    // the check then refuses as above 4. The clamp also keeps the cast to long within range.
    return static_cast<long>(std::clamp(numtext::RoundHalfToEven(channel.column), -1e9, 1e9));
}

// The test constants in N, m and Pa, as the reduction uses them.
struct Constants {
    // Lengths are floats rounded from the double settings; the areas below are computed in double
    // from these rounded floats.
    float diameter, length, piston;   // m
    float a, b, c;                    // 1/Pa, -, 1/Pa
    double epsl;                      // Pa
    float frequency;                  // Hz
    double specimenArea, pistonArea;  // m²
};

// mm become m (÷1000), the 10^-12 fields become 1/Pa (×1e-12), and MPa become Pa (×1e6). With the
// default diameter of 30 mm this gives 0.03 m and an area of 0.03² · π / 4 ≈ 7.07e-4 m².
Constants ConvertSettings(const TriaxialSettings& s) {
    Constants k{};
    k.diameter = static_cast<float>(s.diameter / 1000);
    k.length = static_cast<float>(s.length / 1000);
    k.piston = static_cast<float>(s.pistonDiameter / 1000);
    k.a = static_cast<float>(s.a * 1e-12);
    k.b = s.b;
    k.c = static_cast<float>(s.c * 1e-12);
    k.epsl = s.epsl * 1000000;
    k.frequency = s.frequency;
    k.specimenArea = static_cast<double>(k.diameter) * k.diameter * numtext::kPi / 4;
    k.pistonArea = static_cast<double>(k.piston) * k.piston * numtext::kPi / 4;
    return k;
}

numtext::Failure OutOfRange(const char* field) { return {std::string(field) + " is too large."}; }

}  // namespace

// The columns are checked first, then the zero values, then finiteness, and the first failure
// found is the one returned.
numtext::Status CheckTriaxialSettings(const TriaxialSettings& settings) {
    const struct {
        const char* field;
        const Channel& channel;
    } channels[] = {{"Load (kN)", settings.load},
                    {"Stroke (mm)", settings.stroke},
                    {"Radial disp. (mm)", settings.radial},
                    {"Pc (MPa)", settings.confining}};
    for (const auto& [field, channel] : channels) {
        const long column = ColumnOf(channel);
        // Column 0 is accepted: it indexes item 0, which no record ever fills.
        if (column < 0 || column > static_cast<long>(kItems)) {
            return numtext::Failure{std::string("The column of ") + field + " is " +
                                    std::to_string(column) +
                                    ": a dat record holds items 1 to 4 (0 reads 0)."};
        }
    }
    const Constants k = ConvertSettings(settings);
    // A diameter too small for a float, such as 1e-50 mm, becomes 0.0f after conversion and fails
    // here as zero.
    if (k.diameter == 0.0f)
        return numtext::Failure{"Diameter (mm) is zero: the stresses can't be computed."};
    if (k.length == 0.0f)
        return numtext::Failure{"Length (mm) is zero: the strains can't be computed."};
    if (k.frequency == 0.0f)
        return numtext::Failure{"Sampling freq. (Hz) is zero: the times can't be computed."};
    // A value too large for a float after conversion, such as 1e50 mm, becomes infinite; NaN fails
    // here as well. The areas are reported under the field they come from.
    if (!std::isfinite(k.diameter)) return OutOfRange("Diameter (mm)");
    if (!std::isfinite(k.length)) return OutOfRange("Length (mm)");
    if (!std::isfinite(k.piston)) return OutOfRange("Piston dia (mm)");
    if (!std::isfinite(k.a)) return OutOfRange("A (10^-12)");
    if (!std::isfinite(k.c)) return OutOfRange("C (10^-12)");
    if (!std::isfinite(k.epsl)) return OutOfRange("EPSL (MPa)");
    if (!std::isfinite(k.specimenArea)) return OutOfRange("Diameter (mm)");
    if (!std::isfinite(k.pistonArea)) return OutOfRange("Piston dia (mm)");
    return {};
}

namespace {

// A series with its slot 0, ready for records.
TriaxialSeries EmptySeries(const Constants& k, std::size_t headerLines) {
    // Each vector starts with one zero, so record n is stored at index n and size() counts only
    // the records.
    TriaxialSeries series;
    series.headerLines = headerLines;
    series.epsl = k.epsl;
    for (auto* v :
         {&series.confining, &series.axialStress, &series.axialStrain, &series.radialStrain}) {
        v->assign(1, 0.0);
    }
    series.time.assign(1, 0.0f);
    series.load.assign(1, 0.0f);
    return series;
}

// Converts the next record, items 1 to 4 of `item`; item 0 is never read and stays 0, so
// column 0 reads 0.
void AddRecord(TriaxialSeries& series, const Constants& k, const TriaxialSettings& settings,
               const std::array<long, 4>& columns, const std::array<float, kItems + 1>& item) {
    const auto [loadColumn, strokeColumn, radialColumn, confiningColumn] = columns;
    const std::size_t n = series.time.size();
    // n is the new record's number, because slot 0 is already present. At 2 Hz the third record
    // has n = 3 and a time of (3 − 1) ÷ 2 = 1 s.
    const float time = static_cast<float>(n - 1) / k.frequency;
    // A reading times its calibration is in the label's unit (kN, mm, mm, MPa).
    const double stroke =
        static_cast<double>(item[strokeColumn] * settings.stroke.calibration) / 1000;
    const double radial =
        static_cast<double>(item[radialColumn] * settings.radial.calibration) / 1000;
    const float load = item[loadColumn] * settings.load.calibration * 1000.0f;
    const double confining =
        static_cast<double>(item[confiningColumn] * settings.confining.calibration) * 1000000;
    // The stress is pc plus the net piston force over the specimen area. With pc = 0 and a load of
    // 10 kN this gives 10000 ÷ 7.07e-4 ≈ 14.1 MPa.
    const double axialStress = confining + (load - k.pistonArea * confining) / k.specimenArea;
    // Stroke over length, less the correction a·σa. With a stroke of 0.6 mm and a length of 60 mm
    // this is 0.0006 ÷ 0.06 = 0.01 before the correction.
    const double axialStrain = stroke / k.length - k.a * axialStress;
    // The radial displacement is scaled by b over the diameter, less the correction c·pc.
    const double radialStrain = k.b * radial / k.diameter - k.c * confining;

    series.time.push_back(time);
    series.load.push_back(load);
    series.confining.push_back(confining);
    series.axialStress.push_back(axialStress);
    series.axialStrain.push_back(axialStrain);
    series.radialStrain.push_back(radialStrain);
}

// Reads and converts the records; the settings have been checked.
numtext::Result<TriaxialSeries> ConvertRecords(numtext::ItemReader& reader,
                                               const TriaxialSettings& settings) {
    const Constants k = ConvertSettings(settings);
    // The settings have already been checked here, so every column lies within 0..4 and indexes
    // `item` directly.
    const std::array<long, 4> columns = {ColumnOf(settings.load), ColumnOf(settings.stroke),
                                         ColumnOf(settings.radial), ColumnOf(settings.confining)};
    const auto headerLines = SkipHeaderLines(reader);
    if (!headerLines) return numtext::Failure{headerLines.error()};
    TriaxialSeries series = EmptySeries(k, *headerLines);
    // Zeroed once: only items 1..4 are handed to ReadRecord, so item 0 stays 0 for every record.
    std::array<float, kItems + 1> item{};
    while (!reader.AtEnd()) {
        const numtext::Status read = ReadRecord(reader, std::span<float>(item).subspan(1), 0);
        if (!read) {
            return numtext::Failure{
                LocateFailure(reader.text(), reader.name(), kItems, 0, read.error())};
        }
        AddRecord(series, k, settings, columns, item);
    }
    return series;
}

}  // namespace

numtext::Result<TriaxialSeries> ReadDatRecords(numtext::ItemReader& reader,
                                               const TriaxialSettings& settings) {
    if (const numtext::Status valid = CheckTriaxialSettings(settings); !valid) {
        return numtext::Failure{valid.error()};
    }
    return ConvertRecords(reader, settings);
}

numtext::Result<TriaxialSeries> ReadDatFile(const std::string& path,
                                            const TriaxialSettings& settings) {
    // The settings first: a bad setting is reported before a file that can't be opened.
    if (const numtext::Status valid = CheckTriaxialSettings(settings); !valid) {
        return numtext::Failure{valid.error()};
    }
    auto reader = numtext::ItemReader::Open(path);
    if (!reader) return numtext::Failure{reader.error()};
    return ConvertRecords(*reader, settings);
}

numtext::Result<TriaxialSeries> ConvertProfiledRecords(const ProfiledRecords& records,
                                                       const TriaxialSettings& settings) {
    // The profile puts the channels in items 1 to 4, in the units of their labels; the
    // calibration fields still apply.
    TriaxialSettings placed = settings;
    // The window's column fields are replaced, so the check tests only the constants and the
    // calibrations; the profile's own placement is fixed at items 1 to 4.
    placed.load.column = 1.0f;
    placed.stroke.column = 2.0f;
    placed.radial.column = 3.0f;
    placed.confining.column = 4.0f;
    if (const numtext::Status valid = CheckTriaxialSettings(placed); !valid) {
        return numtext::Failure{valid.error()};
    }
    // Each record is kItems consecutive values, so a profile with any other stride can't be read
    // as a triaxial test.
    if (records.stride != kItems) {
        return numtext::Failure{"the profile is not one of a triaxial test"};
    }
    const Constants k = ConvertSettings(placed);
    TriaxialSeries series = EmptySeries(k, records.shape.headerRows);
    std::array<float, kItems + 1> item{};
    // Each step copies one record's four values into items 1..4, with item 0 left at 0.
    for (std::size_t at = 0; at < records.values.size(); at += kItems) {
        std::copy_n(records.values.begin() + static_cast<std::ptrdiff_t>(at), kItems,
                    item.begin() + 1);
        AddRecord(series, k, placed, {1, 2, 3, 4}, item);
    }
    return series;
}

}  // namespace labtest
