#pragma once
// Every file that one run of a command reads and writes, checked before anything is read or
// written: no output is an input (in any spelling, through a link, or as a second name of the
// same file), no two outputs are one file, a derived plot file stays in its input's folder, no
// device, FIFO or socket is replaced, and a file that is not one of tamsu's plot files is not
// replaced by a plot file unless --force is given.

#include <string>
#include <vector>

#include "app/cli/command_line.h"

namespace cli {

class OutputPlan {
public:
    // A file the run reads.
    void Input(const std::string& path);
    // The plot file that `input` is reduced into; `derived` when its name comes from the input's.
    void PlotFile(const std::string& input, const std::string& path, bool derived);
    // A file named by `option` ("--summary"). Where `mayBeStream`, "-" is standard output.
    void Output(const std::string& option, const std::string& path, bool mayBeStream = false);

    // Checks the plan; on a refusal prints "tamsu-cli NAME: WHY. Nothing was read or written."
    // on standard error and returns exit status 2, else 0. `force` lets a plot file replace a
    // file that is not a plot file.
    int Check(const CommandSpec& spec, bool force) const;

    // Whether `option` names standard output.
    bool ToStream(const std::string& option) const;

private:
    struct Planned {
        std::string path;
        std::string description;  // for messages: --summary "x.csv"
        std::string input;        // of a plot file
        bool plotFile = false;
        bool derived = false;
        bool stream = false;
    };
    std::string Refusal(bool force) const;

    std::vector<std::string> inputs_;
    std::vector<Planned> outputs_;
};

}  // namespace cli
