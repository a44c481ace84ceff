#pragma once
// SHA-256 (FIPS 180-4) of bytes and of files, as lowercase hex, so that a report names exactly
// which campaign and record files it was made from.

#include <cstdint>
#include <string>
#include <string_view>

#include "numtext/result.h"

namespace numtext {

class Sha256 {
public:
    void Add(std::string_view bytes);
    // The 64 hex digits of everything added; the hash is spent afterwards.
    std::string HexDigest();

    // Whether the processor's SHA instructions are used where it has them (the default), some
    // ten times faster than the plain code; tests turn them off to check the plain code too.
    static void UseProcessorInstructions(bool use);
    static bool UsesProcessorInstructions();

private:
    // Hashes `count` blocks of 64 bytes.
    void Compress(const unsigned char* blocks, std::size_t count);
    void CompressPlain(const unsigned char* block);

    std::uint32_t state_[8] = {0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a,
                               0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19};
    unsigned char pending_[64] = {};
    std::size_t pendingSize_ = 0;
    std::uint64_t totalBytes_ = 0;
};

std::string Sha256Hex(std::string_view bytes);

// The hash of the file's bytes; fails as MappedFile::Open does ("cannot open ...").
Result<std::string> FileSha256(const std::string& path);

}  // namespace numtext
