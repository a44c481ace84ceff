#include "numtext/mapped_file.h"

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <utility>

#if defined(__unix__)
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#else
#include <cstdio>
#endif

namespace numtext {

namespace {

std::string QuotedPath(const std::string& path) {
    constexpr std::size_t kLongest = 200;
    constexpr std::size_t kKept = 80;
    std::string quoted = "\"";
    if (path.size() <= kLongest) {
        quoted += path;
    } else {
        quoted.append(path, 0, kKept).append("...").append(path, path.size() - kKept);
    }
    quoted += '"';
    return quoted;
}

std::string Reason(int error) { return error != 0 ? std::strerror(error) : "unknown reason"; }

}  // namespace

Failure CannotOpen(const std::string& path, const std::string& reason) {
    return Failure{"cannot open " + QuotedPath(path) + ": " + reason};
}

Status CheckOpenable(const std::string& path) {
    if (path.empty()) return Failure{"cannot open a file: no file name was given"};
    std::error_code error;
    if (std::filesystem::is_directory(path, error)) return CannotOpen(path, "it is a folder");
    return {};
}

std::string FileNameOf(const std::string& path) {
    std::string name = std::filesystem::path(path).filename().string();
    return name.empty() ? path : name;
}

void AdviseLargePages(void* data, std::size_t bytes) {
#if defined(__linux__) && defined(MADV_HUGEPAGE)
    constexpr std::size_t kWorthIt = std::size_t{8} << 20;
    if (bytes < kWorthIt) return;
    constexpr std::uintptr_t kPage = 4096;
    const auto begin = (reinterpret_cast<std::uintptr_t>(data) + kPage - 1) & ~(kPage - 1);
    const auto end = (reinterpret_cast<std::uintptr_t>(data) + bytes) & ~(kPage - 1);
    if (end > begin) madvise(reinterpret_cast<void*>(begin), end - begin, MADV_HUGEPAGE);
#else
    (void)data;
    (void)bytes;
#endif
}

MappedFile::MappedFile(MappedFile&& other) noexcept { *this = std::move(other); }

MappedFile& MappedFile::operator=(MappedFile&& other) noexcept {
    if (this == &other) return *this;
    Release();
    mapped_ = std::exchange(other.mapped_, false);
    read_ = std::move(other.read_);
    name_ = std::move(other.name_);
    size_ = std::exchange(other.size_, 0);
    data_ = mapped_ ? std::exchange(other.data_, nullptr) : read_.data();
    other.data_ = nullptr;
    return *this;
}

MappedFile::~MappedFile() { Release(); }

void MappedFile::Release() {
#if defined(__unix__)
    if (mapped_) munmap(const_cast<char*>(data_), size_);
#endif
    mapped_ = false;
    data_ = nullptr;
    size_ = 0;
}

#if defined(__unix__)

Result<MappedFile> MappedFile::Open(const std::string& path) {
    if (const Status openable = CheckOpenable(path); !openable) return Failure{openable.error()};
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) return CannotOpen(path, Reason(errno));
    struct Closer {
        int descriptor;
        ~Closer() { ::close(descriptor); }
    } closer{descriptor};

    MappedFile file;
    file.name_ = FileNameOf(path);
    struct stat status {};
    if (fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode)) {
        if (status.st_size == 0) return file;
        const auto size = static_cast<std::size_t>(status.st_size);
        // The pages are filled at once, which costs far less than one fault for each.
        void* place = mmap(nullptr, size, PROT_READ, MAP_PRIVATE | MAP_POPULATE, descriptor, 0);
        if (place != MAP_FAILED) {
            madvise(place, size, MADV_SEQUENTIAL);
            file.data_ = static_cast<const char*>(place);
            file.size_ = size;
            file.mapped_ = true;
            return file;
        }
    }
    // Not a plain file, or not mappable: read it to its end.
    char block[1 << 16];
    for (;;) {
        const ssize_t got = ::read(descriptor, block, sizeof block);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return CannotOpen(path, "it cannot be read");
        if (got == 0) break;
        file.read_.append(block, static_cast<std::size_t>(got));
    }
    file.data_ = file.read_.data();
    file.size_ = file.read_.size();
    return file;
}

#else

Result<MappedFile> MappedFile::Open(const std::string& path) {
    if (const Status openable = CheckOpenable(path); !openable) return Failure{openable.error()};
    errno = 0;
    std::FILE* stream = std::fopen(path.c_str(), "rb");
    if (!stream) return CannotOpen(path, Reason(errno));
    MappedFile file;
    file.name_ = FileNameOf(path);
    char block[1 << 16];
    std::size_t got = 0;
    while ((got = std::fread(block, 1, sizeof block, stream)) > 0) file.read_.append(block, got);
    const bool failed = std::ferror(stream) != 0;
    std::fclose(stream);
    if (failed) return CannotOpen(path, "it cannot be read");
    file.data_ = file.read_.data();
    file.size_ = file.read_.size();
    return file;
}

#endif

}  // namespace numtext
