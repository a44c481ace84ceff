#pragma once
// Every file that tamsu writes goes through here: it is written beside its target under a
// hidden temporary name, each write and the last flush are checked, and only a whole file is
// renamed over the target. On any failure the temporary file is removed, an earlier file of
// that name stays as it was, and the message gives the system's reason in plain words ("no
// space left on device"). A run stopped by SIGINT or SIGTERM removes the temporary files that
// are open at that moment (see RemoveTemporaryFilesOnSignals).

#include <functional>
#include <string>
#include <string_view>

#include "numtext/result.h"

namespace numtext {

// Receives the text of a file part by part.
using TextSink = std::function<void(std::string_view)>;

// Writes the text that `print` hands to its sink into `path`, whole or not at all. `what` is
// what messages call the file ("plot file", "summary file"). Fails, leaving an earlier file
// as it was, for an empty name, a pattern such as "*.plt", a folder, an existing name that is
// no regular file (a device, a FIFO, a socket, or a link to one), a folder that cannot be
// written, and any failed write:
//   The summary file out.csv was not written (no space left on device); an earlier file of
//   that name is left as it was.
Status WriteWholeFile(const std::string& path, const std::string& what,
                      const std::function<void(const TextSink&)>& print);
Status WriteWholeFile(const std::string& path, const std::string& what, std::string_view text);

// Why an existing `path` may not be replaced by a written file: "it is a device", "it is a
// FIFO", "it is a socket", "it is a folder"; empty when it is a regular file or absent. A link
// is followed.
std::string NotAFileToReplace(const std::string& path);

// The system's message for an error number, starting in lower case: "no space left on device".
std::string ErrorText(int error);

// Installs handlers of SIGINT and SIGTERM that remove every temporary file that WriteWholeFile
// has open, then end the program with status 130 or 143. Files already renamed into place
// stay whole. For programs that write files in a batch (tamsu-cli).
void RemoveTemporaryFilesOnSignals();

namespace testing {
// Makes every write of WriteWholeFile after the first `bytes` bytes fail with `error` (ENOSPC
// for a full disk), until called again with error 0. For tests where no small file system can
// be mounted.
void FailWritesAfter(std::size_t bytes, int error);
}  // namespace testing

}  // namespace numtext
