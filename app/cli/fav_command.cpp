/*
 * Reads one result file and either prints the field-plot window's texts (columns, corners, colour
 * scale, division), with the value at each --probe point, or, with --profile, samples the field
 * along a line and prints the samples as CSV or JSON. Every option is parsed and the output plan
 * is checked before the file is read. The parsed table then passes through PlanPlot and is moved
 * into one shared ResultFile, which each LoadedField wraps for sampling or probing. A PNG picture
 * of the profile or the field report is written before the text is printed.
 */
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "app/cli/command_line.h"
#include "app/cli/commands.h"
#include "app/cli/output_plan.h"
#include "app/cli/picture_output.h"
#include "femview/profile.h"
#include "femview/result_file.h"
#include "femview/result_plot.h"
#include "numtext/number_format.h"

namespace cli {

int RunFav(const CommandSpec& spec, const Arguments& arguments) {
    // Any count of positionals but one is refused before other options are looked at.
    if (arguments.positionals().size() != 1) return Refuse(spec, "give exactly one FILE");

    // The option texts are kept as typed: ReadPlotInputs parses them, and the --max and --min
    // texts are printed back unchanged when the plan writes no scale.
    const femview::PlotTexts texts{.x = arguments.Value("x"),
                                   .y = arguments.Value("y"),
                                   .z = arguments.Value("z"),
                                   .meshSize = arguments.Value("mesh-size"),
                                   .manualScale = arguments.Has("manual"),
                                   .max = arguments.Value("max"),
                                   .min = arguments.Value("min"),
                                   .vector = arguments.Value("vector"),
                                   .arrowLength = arguments.Value("arrow-length"),
                                   .colourMap = arguments.Value("colour-map")};
    PictureOptions pictures(spec, arguments);
    // The scale is read even after a bad picture option, so failed() is checked once for both.
    std::optional<PictureRequest> picture = pictures.ReadWithPng("png");
    pictures.ReadScale("--picture", ScaleLimit::OneToEight, {&picture});
    if (pictures.failed()) return pictures.exitCode();

    // These option names follow the order of the texts' fields, leaving out --manual, so a parse
    // or plan failure can name the option that was typed.
    const femview::PlotFieldNames names{"--x",         "--y",   "--z",      "--mesh-size",
                                        "--max",       "--min", "--vector", "--arrow-length",
                                        "--colour-map"};
    const auto inputs = femview::ReadPlotInputs(texts, names);
    if (!inputs) return Fail(inputs.error());
    const bool profiling = arguments.Has("profile");
    // A profile's CSV is the whole standard output, so probe lines cannot be mixed into it.
    if (profiling && arguments.Has("probe")) {
        return Refuse(spec, "--profile prints a CSV alone; give --probe without it");
    }
    std::vector<std::vector<double>> probes;
    for (const std::string& point : arguments.Values("probe")) {
        // Each probe must be two numbers; the first bad one ends the command before the file is
        // read.
        const auto probe = femview::ReadCoordinates(point, 2, "--probe", "X,Y");
        if (!probe) return Fail(probe.error());
        probes.push_back(*probe);
    }
    femview::ProfileLine line;
    int samples = femview::kDefaultSamples;
    // A nonzero status from RefuseWithout, for --samples given without --profile, ends the command
    // here.
    if (const int refused = RefuseWithout(spec, arguments, {"samples"}, profiling, "--profile")) {
        return refused;
    }
    if (profiling) {
        const auto ends =
            femview::ReadCoordinates(arguments.Value("profile"), 4, "--profile", "X1,Y1,X2,Y2");
        if (!ends) return Fail(ends.error());
        // The four numbers fill the line's ends in the order typed: X1,Y1 then X2,Y2.
        line = {(*ends)[0], (*ends)[1], (*ends)[2], (*ends)[3]};
        const auto count = femview::ReadSampleCount(arguments.Value("samples"), "--samples");
        if (!count) return Fail(count.error());
        samples = *count;
    }

    const std::string& file = arguments.positionals().front();
    OutputPlan outputs;
    outputs.Input(file);
    if (picture) outputs.Output(picture->option, picture->path);
    // The plan is checked before the result file is read, so a refused output costs no parsing.
    if (const int refused = outputs.Check(spec, false)) return refused;
    auto table = femview::ReadResultFile(file);
    if (!table) return Fail(table.error());
    const auto plan = femview::PlanPlot(*table, *inputs, names);
    if (!plan) return Fail(plan.error());

    // Shared and const, so the profile and probe branches each build a LoadedField over the same
    // table without copying it.
    const auto shared = std::make_shared<const femview::ResultFile>(std::move(*table));
    if (profiling) {
        const femview::LoadedField field(shared, *plan);
        const auto profile = femview::SampleProfile(field, line, samples);
        if (const numtext::Status met = femview::CheckProfileMeetsField(profile, line); !met) {
            return Fail("--profile: " + met.error());
        }
        // The picture is written before any text, and its failure returns before the CSV or JSON
        // is printed.
        if (picture) {
            const picture::Drawing drawing =
                femview::ProfilePicture(profile, line, femview::ValueName(*inputs));
            if (const int failed = WritePicture(*picture, drawing, {file})) return failed;
        }
        if (!JsonOutput()) {
            std::fputs(femview::ProfileCsv(profile).c_str(), stdout);
            return 0;
        }
        // One object a sample, the value null where no cell covers the point.
        for (const femview::ProfileSample& sample : profile) {
            const femview::ProfileSampleTexts texts = femview::SampleTexts(sample);
            NextResultSet();
            PrintField("distance", texts.distance, sample.distance);
            PrintField("x", texts.x, sample.x);
            PrintField("y", texts.y, sample.y);
            // A number is printed only when both its text and its value exist.
            if (texts.value && sample.value) {
                PrintField("value", *texts.value, *sample.value);
            } else {
                PrintNullField("value");
            }
        }
        return 0;
    }
    if (picture) {
        const picture::Drawing drawing = femview::FieldReportPicture(shared, *plan);
        if (const int failed = WritePicture(*picture, drawing, {file})) return failed;
    }
    const femview::PlotFields& fields = plan->fields;
    PrintField("columns", fields.columns);
    // The corners are singles, as the file's coordinates are read: they widen exactly.
    PrintField("xmin", fields.xmin, plan->xmin);
    PrintField("xmax", fields.xmax, plan->xmax);
    PrintField("ymin", fields.ymin, plan->ymin);
    PrintField("ymax", fields.ymax, plan->ymax);
    // Under --manual the window keeps the typed Max and Min.
    if (fields.scaleWritten) {
        PrintField("max", fields.max, fields.maxValue);
        PrintField("min", fields.min, fields.minValue);
    } else {
        PrintField("max", texts.max, inputs->manualMax);
        PrintField("min", texts.min, inputs->manualMin);
    }
    PrintField("division", fields.division);
    if (!probes.empty()) {
        // One LoadedField serves every probe.
        const femview::LoadedField field(shared, *plan);
        for (const std::vector<double>& probe : probes) {
            // The value's text is worked out in both modes; the JSON number comes separately from
            // ValueAt.
            const std::string x = numtext::NumberToText(probe[0]);
            const std::string y = numtext::NumberToText(probe[1]);
            const std::string value = femview::ProbeValueText(field, probe[0], probe[1]);
            if (!JsonOutput()) {
                // Plain mode prints one tab-separated line per probe: the word probe, x, y and the
                // value's text.
                std::printf("probe\t%s\t%s\t%s\n", x.c_str(), y.c_str(), value.c_str());
                continue;
            }
            // One object a probe, the value null where no cell covers the point.
            NextResultSet();
            PrintField("x", x, probe[0]);
            PrintField("y", y, probe[1]);
            if (const auto at = field.ValueAt(probe[0], probe[1])) {
                PrintField("value", value, *at);
            } else {
                PrintNullField("value");
            }
        }
    }
    return 0;
}

}  // namespace cli
