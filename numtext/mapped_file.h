#pragma once
// A data file's text seen in place, without a copy: the file is mapped into memory where the
// system allows, and read into memory where it does not. Only regular files are read
// (InputFile). The text
// stays valid as long as the MappedFile. A file that another program shortens while it is
// mapped is beyond what a reader can guard against.

#include <cstddef>
#include <string>
#include <string_view>

#include "numtext/result.h"

namespace numtext {

class MappedFile {
public:
    // Fails as ItemReader::Open does, for example
    //   cannot open "data/x.txt": No such file or directory
    //   cannot open "data": it is a folder
    static Result<MappedFile> Open(const std::string& path);

    MappedFile(MappedFile&& other) noexcept;
    MappedFile& operator=(MappedFile&& other) noexcept;
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;
    ~MappedFile();

    std::string_view text() const { return {data_, size_}; }
    // The path's file name, as messages call the file.
    const std::string& name() const { return name_; }

private:
    MappedFile() = default;
    void Release();

    const char* data_ = nullptr;
    std::size_t size_ = 0;
    bool mapped_ = false;
    std::string read_;  // the text when it could not be mapped
    std::string name_;
};

// The message for a file that cannot be opened, quoting its path (cut in its middle when very
// long, so that the file name and the reason can still be read).
Failure CannotOpen(const std::string& path, const std::string& reason);
// Fails for an empty path or a folder, with the messages of CannotOpen.
Status CheckOpenable(const std::string& path);

// A data file opened for reading after the checks that every reader shares, so that nothing
// waits on a pipe or reads without end: the name is no folder, FIFO, device or socket (told
// before it is opened), and the first 64 KB hold no NUL byte unless it starts with a UTF-16
// byte-order mark. `size` is the size the system
// gives: a reader reads that much and no more.
class InputFile {
public:
    // Fails with the messages of CannotOpen, for example
    //   cannot open "in": it is a FIFO, not a file
    //   cannot open "in": it is a device, not a file
    //   cannot open "in.raw": it is not a text file (it holds NUL bytes)
    static Result<InputFile> Open(const std::string& path);

    InputFile(InputFile&& other) noexcept;
    InputFile& operator=(InputFile&&) = delete;
    InputFile(const InputFile&) = delete;
    ~InputFile();

    int descriptor() const { return descriptor_; }
    std::size_t size() const { return size_; }
    // Reads the whole file, `size()` bytes, into `text`; fails when it cannot be read.
    Status ReadAll(const std::string& path, std::string& text) const;

private:
    InputFile(int descriptor, std::size_t size) : descriptor_(descriptor), size_(size) {}
    int descriptor_ = -1;
    std::size_t size_ = 0;
};
// The path's file name, or the path itself when it has none.
std::string FileNameOf(const std::string& path);

// Asks for large pages for a buffer of tens of megabytes that is about to be filled: that
// saves most of the page faults that filling it would cost. Only advice: ignored where
// unsupported, and for small buffers.
void AdviseLargePages(void* data, std::size_t bytes);

}  // namespace numtext
