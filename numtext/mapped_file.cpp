/*
 * Opens files for reading as text, refusing early anything that is not a regular file or whose
 * first bytes hold NUL, and gives their bytes either as a string read whole (InputFile::ReadAll)
 * or as a read-only memory map (MappedFile). InputFile owns the descriptor and the size found when
 * it was opened. MappedFile::Open goes through InputFile::Open first and reads into its own string
 * when mapping fails. data_ points into the mapping or into read_, and mapped_ tells which, so
 * Release and moves know whether to unmap.
 */
#include "numtext/mapped_file.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <utility>

namespace numtext {

namespace {

std::string QuotedPath(const std::string& path) {
    constexpr std::size_t kLongest = 200;
    constexpr std::size_t kKept = 80;
    std::string quoted = "\"";
    // Longer paths keep their first and last 80 characters with "..." between them: 163 characters
    // inside the quotes.
    if (path.size() <= kLongest) {
        quoted += path;
    } else {
        quoted.append(path, 0, kKept).append("...").append(path, path.size() - kKept);
    }
    quoted += '"';
    return quoted;
}

// Turns an errno value into its system text; zero gets the fallback words.
std::string Reason(int error) { return error != 0 ? std::strerror(error) : "unknown reason"; }

}  // namespace

Failure CannotOpen(const std::string& path, const std::string& reason) {
    return Failure{"cannot open " + QuotedPath(path) + ": " + reason};
}

Status CheckOpenable(const std::string& path) {
    if (path.empty()) return Failure{"cannot open a file: no file name was given"};
    std::error_code error;
    // The error_code form does not throw; when the check itself fails it returns false, and the
    // later stat reports the cause.
    if (std::filesystem::is_directory(path, error)) return CannotOpen(path, "it is a folder");
    return {};
}

std::string FileNameOf(const std::string& path) {
    std::string name = std::filesystem::path(path).filename().string();
    // A path ending in a separator has an empty file name, so the whole path is shown instead.
    return name.empty() ? path : name;
}

void AdviseLargePages(void* data, std::size_t bytes) {
#if defined(__linux__) && defined(MADV_HUGEPAGE)
    // Below 8 MiB the advice is skipped.
    constexpr std::size_t kWorthIt = std::size_t{8} << 20;
    if (bytes < kWorthIt) return;
    constexpr std::uintptr_t kPage = 4096;
    // Rounds the start up and the end down to 4096-byte boundaries, so only whole pages inside the
    // buffer are advised; example: data at 0x1010 gives a start of 0x2000.
    const auto begin = (reinterpret_cast<std::uintptr_t>(data) + kPage - 1) & ~(kPage - 1);
    const auto end = (reinterpret_cast<std::uintptr_t>(data) + bytes) & ~(kPage - 1);
    if (end > begin) madvise(reinterpret_cast<void*>(begin), end - begin, MADV_HUGEPAGE);
#else
    (void)data;
    (void)bytes;
#endif
}

// Builds through the move assignment.
MappedFile::MappedFile(MappedFile&& other) noexcept { *this = std::move(other); }

MappedFile& MappedFile::operator=(MappedFile&& other) noexcept {
    if (this == &other) return *this;
    Release();
    mapped_ = std::exchange(other.mapped_, false);
    read_ = std::move(other.read_);
    name_ = std::move(other.name_);
    size_ = std::exchange(other.size_, 0);
    // For read text the pointer is taken from this object's read_ after the move, not from other,
    // because a moved string may keep short contents inside itself.
    data_ = mapped_ ? std::exchange(other.data_, nullptr) : read_.data();
    // Cleared in both cases; other.mapped_ is already false, so other's Release unmaps nothing.
    other.data_ = nullptr;
    return *this;
}

MappedFile::~MappedFile() { Release(); }

void MappedFile::Release() {
    // Only a mapping is unmapped; read_ frees its own memory.
    if (mapped_) munmap(const_cast<char*>(data_), size_);
    mapped_ = false;
    data_ = nullptr;
    size_ = 0;
}

Result<InputFile> InputFile::Open(const std::string& path) {
    if (const Status openable = CheckOpenable(path); !openable) return Failure{openable.error()};
    struct stat status {};
    // stat follows symbolic links, so a link to a regular file is accepted.
    if (::stat(path.c_str(), &status) != 0) {
        if (errno == ENAMETOOLONG)
            return CannotOpen(path, "the name is longer than the system allows");
        return CannotOpen(path, Reason(errno));
    }
    if (S_ISFIFO(status.st_mode)) return CannotOpen(path, "it is a FIFO, not a file");
    if (S_ISSOCK(status.st_mode)) return CannotOpen(path, "it is a socket, not a file");
    if (!S_ISREG(status.st_mode)) return CannotOpen(path, "it is a device, not a file");
    // Not blocking, in case the name was swapped for a FIFO since.
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (descriptor < 0) return CannotOpen(path, Reason(errno));
    // From here `file` owns the descriptor, and its destructor closes it on each early return
    // below.
    InputFile file(descriptor, 0);
    // fstat checks the file actually opened, which can differ from the one stat saw by name.
    if (fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
        return CannotOpen(path, "it is not a regular file");
    }
    file.size_ = static_cast<std::size_t>(status.st_size);
    // A file that holds NUL bytes at its start is no text (a program, an image, a sparse file
    // of zeros); it is refused before any more of it is read.
    char head[1 << 16];
    // At most 64 KiB of the head is checked; pread leaves the file offset unchanged.
    const std::size_t wanted = std::min(sizeof head, file.size_);
    std::size_t got = 0;
    while (got < wanted) {
        const ssize_t read = ::pread(descriptor, head + got, wanted - got, static_cast<off_t>(got));
        // Interrupted reads are retried; an error or the file's end stops the loop, and only the
        // bytes got are checked.
        if (read < 0 && errno == EINTR) continue;
        if (read <= 0) break;
        got += static_cast<std::size_t>(read);
    }
    // UTF-16 text, told by its byte-order mark, holds NUL bytes of its own.
    const std::string_view start(head, got);
    const bool utf16 = start.starts_with("\xFF\xFE") || start.starts_with("\xFE\xFF");
    if (!utf16 && std::memchr(head, '\0', got) != nullptr) {
        return CannotOpen(path, "it is not a text file (it holds NUL bytes)");
    }
    return file;
}

InputFile::InputFile(InputFile&& other) noexcept
    : descriptor_(std::exchange(other.descriptor_, -1)), size_(other.size_) {}

InputFile::~InputFile() {
    if (descriptor_ >= 0) ::close(descriptor_);
}

Status InputFile::ReadAll(const std::string& path, std::string& text) const {
    // Sized by the size found at open; the final resize shrinks it when the file has become
    // shorter since.
    text.resize(size_);
    AdviseLargePages(text.data(), text.size());
    std::size_t got = 0;
    while (got < size_) {
        const ssize_t read =
            ::pread(descriptor_, text.data() + got, size_ - got, static_cast<off_t>(got));
        if (read < 0 && errno == EINTR) continue;
        if (read < 0) return CannotOpen(path, "it cannot be read");
        if (read == 0) break;  // shortened since: what is there is read
        got += static_cast<std::size_t>(read);
    }
    text.resize(got);
    return {};
}

Result<MappedFile> MappedFile::Open(const std::string& path) {
    auto input = InputFile::Open(path);
    if (!input) return Failure{input.error()};
    MappedFile file;
    file.name_ = FileNameOf(path);
    const std::size_t size = input->size();
    // An empty file is not mapped, since mmap refuses length zero; data_ stays null and size 0.
    if (size == 0) return file;
    // The pages are filled at once, which costs far less than one fault for each.
    void* place =
        mmap(nullptr, size, PROT_READ, MAP_PRIVATE | MAP_POPULATE, input->descriptor(), 0);
    if (place != MAP_FAILED) {
        // Asks the kernel for read-ahead suited to reading front to back.
        madvise(place, size, MADV_SEQUENTIAL);
        file.data_ = static_cast<const char*>(place);
        file.size_ = size;
        file.mapped_ = true;
        // The mapping stays valid after `input` closes the descriptor on return.
        return file;
    }
    // Not mappable: read into memory.
    if (const Status read = input->ReadAll(path, file.read_); !read) return Failure{read.error()};
    file.data_ = file.read_.data();
    file.size_ = file.read_.size();
    return file;
}

}  // namespace numtext
