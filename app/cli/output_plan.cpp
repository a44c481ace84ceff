/*
 * Collects the paths that one run reads and writes and checks them all before anything is read or
 * written. Input, PlotFile and Output only record. Refusal applies the rules in three passes and
 * returns the first breach as a sentence, or an empty string when there is none. Check turns a
 * breach into a message and exit status 2.
 */
#include "app/cli/output_plan.h"

#include <algorithm>
#include <filesystem>

#include "labtest/plot_file.h"
#include "numtext/same_file.h"
#include "numtext/whole_file.h"

namespace cli {

namespace {

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

}  // namespace

void OutputPlan::Input(const std::string& path) { inputs_.push_back(path); }

void OutputPlan::PlotFile(const std::string& input, const std::string& path, bool derived) {
    outputs_.push_back({path, "the plot file " + Quoted(path) + " of " + Quoted(input), input, true,
                        derived, false});
}

void OutputPlan::Output(const std::string& option, const std::string& path, bool mayBeStream) {
    // Only where mayBeStream is "-" standard output; otherwise "-" is a file of that name.
    outputs_.push_back(
        {path, option + " " + Quoted(path), {}, false, false, mayBeStream && path == "-"});
}

bool OutputPlan::ToStream(const std::string& option) const {
    return std::any_of(outputs_.begin(), outputs_.end(), [&](const Planned& output) {
        // Matched through the description, which begins with the option and a space; a plot file's
        // description begins "the plot file" and so never matches.
        return output.stream && output.description.starts_with(option + " ");
    });
}

std::string OutputPlan::Refusal(bool force) const {
    namespace fs = std::filesystem;
    for (const Planned& output : outputs_) {
        // Standard output is never compared with the input files.
        if (output.stream) continue;
        for (const std::string& input : inputs_) {
            if (numtext::NameTheSameFile(input, output.path)) {
                return output.description + " is the input " + Quoted(input);
            }
        }
    }
    for (std::size_t i = 0; i < outputs_.size(); ++i) {
        for (std::size_t j = i + 1; j < outputs_.size(); ++j) {
            const Planned& first = outputs_[i];
            const Planned& second = outputs_[j];
            // Standard output matches only standard output: two stream outputs clash, a stream and
            // a file never do.
            const bool same = first.stream || second.stream
                                  ? first.stream && second.stream
                                  : numtext::NameTheSameFile(first.path, second.path);
            if (!same) continue;
            // Two plot files on one path are reported by the inputs that would both write it.
            if (first.plotFile && second.plotFile) {
                return Quoted(first.input) + " and " + Quoted(second.input) +
                       " would both write the plot file " + Quoted(second.path);
            }
            return first.description + " and " + second.description +
                   (first.stream ? " both name standard output" : " are one file");
        }
    }
    for (const Planned& output : outputs_) {
        if (output.stream) continue;
        // Folders are compared after lexical normalisation only, so x/./a.csv and x/a.csv count as
        // being in one folder.
        if (output.derived && fs::path(output.path).parent_path().lexically_normal() !=
                                  fs::path(output.input).parent_path().lexically_normal()) {
            return output.description + " is not in the folder of its input";
        }
        if (const std::string why = numtext::NotAFileToReplace(output.path); !why.empty()) {
            return output.description + ": " + why;
        }
        if (output.plotFile && !force && labtest::ReplacingNeedsConsent(output.path)) {
            return output.description +
                   " exists and is not a plot file; give --force to replace it";
        }
    }
    return {};
}

int OutputPlan::Check(const CommandSpec& spec, bool force) const {
    const std::string refusal = Refusal(force);
    if (refusal.empty()) return 0;
    return Fail("tamsu-cli " + spec.name + ": " + refusal + ". Nothing was read or written.", 2);
}

}  // namespace cli
