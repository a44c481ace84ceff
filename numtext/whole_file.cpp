#include "numtext/whole_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <utility>

namespace numtext {

namespace fs = std::filesystem;

namespace {

// The temporary files being written now, for the signal handlers. A slot's path is complete
// before its flag is raised, and the flag is lowered before the path is reused.
struct TemporarySlot {
    std::atomic<bool> used{false};
    std::atomic<bool> open{false};
    char path[PATH_MAX + 1] = {};
};
std::array<TemporarySlot, 64> temporaries;

TemporarySlot* Register(const std::string& path) {
    if (path.size() > PATH_MAX) return nullptr;
    for (TemporarySlot& slot : temporaries) {
        bool expected = false;
        if (!slot.used.compare_exchange_strong(expected, true)) continue;
        std::memcpy(slot.path, path.c_str(), path.size() + 1);
        slot.open.store(true, std::memory_order_release);
        return &slot;
    }
    return nullptr;  // more files at once than slots: that one is not removed on a signal
}

void Unregister(TemporarySlot* slot) {
    if (!slot) return;
    slot->open.store(false, std::memory_order_release);
    slot->used.store(false, std::memory_order_release);
}

extern "C" void RemoveTemporariesAndExit(int signal) {
    for (TemporarySlot& slot : temporaries) {
        if (slot.open.load(std::memory_order_acquire)) ::unlink(slot.path);
    }
    ::_exit(128 + signal);
}

std::atomic<std::size_t> failAfterBytes{0};
std::atomic<int> failWith{0};
std::atomic<std::size_t> writtenSinceFault{0};

// write(2) to its end, or the error number of the failure.
int WriteAll(int descriptor, std::string_view text) {
    if (const int fault = failWith.load()) {
        if (writtenSinceFault.fetch_add(text.size()) + text.size() > failAfterBytes.load()) {
            return fault;
        }
    }
    while (!text.empty()) {
        const ssize_t wrote = ::write(descriptor, text.data(), text.size());
        if (wrote < 0 && errno == EINTR) continue;
        if (wrote < 0) return errno;
        if (wrote == 0) return ENOSPC;
        text.remove_prefix(static_cast<std::size_t>(wrote));
    }
    return 0;
}

// Parts smaller than this are gathered before they are written.
constexpr std::size_t kBufferBytes = std::size_t{1} << 16;

// A file written through a temporary file in the same folder, renamed over the target by
// Commit once every part has been written.
class WholeFileWriter {
public:
    WholeFileWriter(std::string path, std::string what)
        : path_(std::move(path)), what_(std::move(what)) {}
    WholeFileWriter(const WholeFileWriter&) = delete;
    WholeFileWriter& operator=(const WholeFileWriter&) = delete;
    ~WholeFileWriter() { Discard(); }

    Status Open();
    void Write(std::string_view text);
    Status Commit();

private:
    Failure NotWritten(const std::string& why) const {
        return {"The " + what_ + " " + path_ + " was not written (" + why +
                "); an earlier file of that name is left as it was."};
    }
    void Flush();
    void Discard();

    std::string path_;
    std::string what_;
    std::string temporary_;
    TemporarySlot* slot_ = nullptr;
    int descriptor_ = -1;
    std::string buffer_;
    int error_ = 0;  // the first failed write's error number
};

Status WholeFileWriter::Open() {
    if (path_.empty()) {
        return Failure{"No " + what_ + " is named: no " + what_ + " was written."};
    }
    if (path_.find_first_of("*?") != std::string::npos) {
        return NotWritten("the name is a pattern, not a file");
    }
    if (const std::string why = NotAFileToReplace(path_); !why.empty()) {
        return NotWritten(why == "it is a folder" ? "the name is a folder" : why);
    }
    const fs::path target(path_);
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    const std::string stem = "." + target.filename().string() + ".tmp";
    for (int attempt = 0; attempt < 1000; ++attempt) {
        temporary_ = (folder / (stem + std::to_string(attempt))).string();
        // Registered before it exists, so that a signal never leaves it behind.
        slot_ = Register(temporary_);
        descriptor_ = ::open(temporary_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (descriptor_ >= 0) {
            buffer_.reserve(kBufferBytes);
            return {};
        }
        const int error = errno;
        Unregister(slot_);
        slot_ = nullptr;
        temporary_.clear();
        if (error == ENAMETOOLONG) return NotWritten("the name is longer than the system allows");
        if (error != EEXIST) return NotWritten(ErrorText(error));
    }
    return NotWritten("no temporary name was free beside it");
}

void WholeFileWriter::Write(std::string_view text) {
    if (descriptor_ < 0 || error_ != 0) return;
    if (buffer_.size() + text.size() <= kBufferBytes) {
        buffer_.append(text);
        return;
    }
    Flush();
    // A large part goes straight to the file, uncopied.
    if (error_ == 0) error_ = WriteAll(descriptor_, text);
}

void WholeFileWriter::Flush() {
    if (error_ == 0 && !buffer_.empty()) error_ = WriteAll(descriptor_, buffer_);
    buffer_.clear();
}

void WholeFileWriter::Discard() {
    if (descriptor_ >= 0) ::close(descriptor_);
    descriptor_ = -1;
    if (!temporary_.empty()) ::unlink(temporary_.c_str());
    temporary_.clear();
    Unregister(slot_);
    slot_ = nullptr;
}

Status WholeFileWriter::Commit() {
    Flush();
    // Closed whatever went before: an open descriptor would keep the discarded temporary
    // file's space taken on a full disk for as long as the program runs.
    if (::close(std::exchange(descriptor_, -1)) != 0 && error_ == 0) error_ = errno;
    if (error_ == 0 && ::rename(temporary_.c_str(), path_.c_str()) != 0) error_ = errno;
    if (error_ != 0) {
        Discard();
        return NotWritten(ErrorText(error_));
    }
    temporary_.clear();
    Unregister(slot_);
    slot_ = nullptr;
    return {};
}

}  // namespace

std::string ErrorText(int error) {
    std::string text = error != 0 ? std::strerror(error) : "unknown reason";
    if (!text.empty())
        text[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(text[0])));
    return text;
}

std::string NotAFileToReplace(const std::string& path) {
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0) return {};
    if (S_ISREG(status.st_mode)) return {};
    if (S_ISDIR(status.st_mode)) return "it is a folder";
    if (S_ISFIFO(status.st_mode)) return "it is a FIFO";
    if (S_ISSOCK(status.st_mode)) return "it is a socket";
    if (S_ISCHR(status.st_mode) || S_ISBLK(status.st_mode)) return "it is a device";
    return "it is not a regular file";
}

Status WriteWholeFile(const std::string& path, const std::string& what,
                      const std::function<void(const TextSink&)>& print) {
    WholeFileWriter writer(path, what);
    if (const Status opened = writer.Open(); !opened) return opened;
    print([&writer](std::string_view part) { writer.Write(part); });
    return writer.Commit();
}

Status WriteWholeFile(const std::string& path, const std::string& what, std::string_view text) {
    return WriteWholeFile(path, what, [text](const TextSink& sink) { sink(text); });
}

void RemoveTemporaryFilesOnSignals() {
    struct sigaction action {};
    action.sa_handler = RemoveTemporariesAndExit;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
}

namespace testing {
void FailWritesAfter(std::size_t bytes, int error) {
    failAfterBytes = bytes;
    writtenSinceFault = 0;
    failWith = error;
}
}  // namespace testing

}  // namespace numtext
