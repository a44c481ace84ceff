/*
 * Computes SHA-256 digests of strings and files. Sha256 buffers input in pending_ until a 64-byte
 * block is full, then passes whole blocks to Compress. Compress uses the x86 SHA extensions when
 * the build has them and the processor reports them; otherwise it runs CompressPlain one block at
 * a time. HexDigest appends the padding through Add and reads the eight state words out as hex.
 * The path is chosen by one process-wide atomic flag, set from the processor check on first use
 * and changed only through UseProcessorInstructions.
 */
#include "numtext/sha256.h"

#include <atomic>
#include <cstring>

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#include <cpuid.h>
#include <immintrin.h>
// Defined only for x86-64 GCC or Clang builds, where cpuid.h and the intrinsics exist; other
// builds compile only the plain rounds.
#define TAMSU_SHA_INSTRUCTIONS 1
#endif

#include "numtext/mapped_file.h"

namespace numtext {

namespace {

constexpr std::uint32_t kRound[64] = {
    0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1, 0x923f82a4, 0xab1c5ed5,
    0xd807aa98, 0x12835b01, 0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe, 0x9bdc06a7, 0xc19bf174,
    0xe49b69c1, 0xefbe4786, 0x0fc19dc6, 0x240ca1cc, 0x2de92c6f, 0x4a7484aa, 0x5cb0a9dc, 0x76f988da,
    0x983e5152, 0xa831c66d, 0xb00327c8, 0xbf597fc7, 0xc6e00bf3, 0xd5a79147, 0x06ca6351, 0x14292967,
    0x27b70a85, 0x2e1b2138, 0x4d2c6dfc, 0x53380d13, 0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85,
    0xa2bfe8a1, 0xa81a664b, 0xc24b8b70, 0xc76c51a3, 0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070,
    0x19a4c116, 0x1e376c08, 0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a, 0x5b9cca4f, 0x682e6ff3,
    0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208, 0x90befffa, 0xa4506ceb, 0xbef9a3f7, 0xc67178f2};

// n must be from 1 to 31, because a shift by 32 is undefined. Every use in this file passes a
// value from 2 to 25.
constexpr std::uint32_t Rotate(std::uint32_t x, int n) { return (x >> n) | (x << (32 - n)); }

#ifdef TAMSU_SHA_INSTRUCTIONS
// A failed cpuid query counts as no instructions. All three bits must be set, since
// CompressWithInstructions also uses SSSE3 shuffles and SSE4.1 blends.
bool ProcessorHasShaInstructions() {
    unsigned a = 0, b = 0, c = 0, d = 0;
    if (!__get_cpuid(1, &a, &b, &c, &d)) return false;
    const bool ssse3 = c & (1u << 9), sse41 = c & (1u << 19);
    if (!__get_cpuid_count(7, 0, &a, &b, &c, &d)) return false;
    return ssse3 && sse41 && (b & (1u << 29));
}

// The 64 rounds of each block with the SHA extensions, four rounds an instruction pair. The
// state is kept as the instructions take it: ABEF and CDGH.
__attribute__((target("sha,sse4.1,ssse3"))) void CompressWithInstructions(std::uint32_t state[8],
                                                                          const unsigned char* data,
                                                                          std::size_t count) {
    const __m128i byteOrder = _mm_set_epi64x(0x0c0d0e0f08090a0bULL, 0x0405060700010203ULL);
    __m128i dcba = _mm_loadu_si128(reinterpret_cast<const __m128i*>(&state[0]));
    __m128i hgfe = _mm_loadu_si128(reinterpret_cast<const __m128i*>(&state[4]));
    const __m128i cdab = _mm_shuffle_epi32(dcba, 0xB1);
    const __m128i efgh = _mm_shuffle_epi32(hgfe, 0x1B);
    __m128i abef = _mm_alignr_epi8(cdab, efgh, 8);
    __m128i cdgh = _mm_blend_epi16(efgh, cdab, 0xF0);
    // The state stays in the abef and cdgh registers across all count blocks and is written back
    // once at the end. With count 0 it is only rearranged and stored back unchanged.
    for (; count > 0; --count, data += 64) {
        const __m128i abefBefore = abef;
        const __m128i cdghBefore = cdgh;
        __m128i w[4];
#pragma GCC unroll 16
        // Each g covers four rounds using the four message words in w[g & 3]. Because w is a ring
        // of four vectors, w[g & 3] still holds the words from 16 rounds earlier when it is
        // overwritten.
        for (int g = 0; g < 16; ++g) {
            __m128i& words = w[g & 3];
            if (g < 4) {
                words = _mm_shuffle_epi8(
                    _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + 16 * g)), byteOrder);
            } else {
                // W[t..t+3] from W[t-16..t-1]: σ0 by msg1, W[t-7..t-4] added, σ1 by msg2.
                const __m128i& last = w[(g - 1) & 3];
                __m128i next = _mm_sha256msg1_epu32(words, w[(g - 3) & 3]);
                next = _mm_add_epi32(next, _mm_alignr_epi8(last, w[(g - 2) & 3], 4));
                words = _mm_sha256msg2_epu32(next, last);
            }
            __m128i message = _mm_add_epi32(
                words, _mm_loadu_si128(reinterpret_cast<const __m128i*>(&kRound[4 * g])));
            cdgh = _mm_sha256rnds2_epu32(cdgh, abef, message);
            // Each sha256rnds2 performs two rounds using the low two words, so the upper two are
            // moved down for the second pair.
            message = _mm_shuffle_epi32(message, 0x0E);
            abef = _mm_sha256rnds2_epu32(abef, cdgh, message);
        }
        // Adds the block's result to the state from before the block, as CompressPlain does at its
        // end.
        abef = _mm_add_epi32(abef, abefBefore);
        cdgh = _mm_add_epi32(cdgh, cdghBefore);
    }
    // Undoes the arrangement made before the loop, returning the words to state_ order.
    const __m128i feba = _mm_shuffle_epi32(abef, 0x1B);
    const __m128i dchg = _mm_shuffle_epi32(cdgh, 0xB1);
    dcba = _mm_blend_epi16(feba, dchg, 0xF0);
    hgfe = _mm_alignr_epi8(dchg, feba, 8);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(&state[0]), dcba);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(&state[4]), hgfe);
}
#endif

// A function-local static, so the processor is checked only once, on first use, with thread-safe
// initialisation.
std::atomic<bool>& UseInstructions() {
#ifdef TAMSU_SHA_INSTRUCTIONS
    static std::atomic<bool> use{ProcessorHasShaInstructions()};
#else
    static std::atomic<bool> use{false};
#endif
    return use;
}

}  // namespace

void Sha256::UseProcessorInstructions(bool use) {
#ifdef TAMSU_SHA_INSTRUCTIONS
    // Asking for the instructions on a processor without them leaves the plain path in use.
    UseInstructions() = use && ProcessorHasShaInstructions();
#else
    (void)use;
#endif
}

bool Sha256::UsesProcessorInstructions() { return UseInstructions(); }

void Sha256::Compress(const unsigned char* blocks, std::size_t count) {
#ifdef TAMSU_SHA_INSTRUCTIONS
    // A relaxed load is enough because the flag guards no other data.
    if (UseInstructions().load(std::memory_order_relaxed)) {
        return CompressWithInstructions(state_, blocks, count);
    }
#endif
    // Processes each 64-byte block in turn; count may be 0.
    for (; count > 0; --count, blocks += 64) CompressPlain(blocks);
}

void Sha256::CompressPlain(const unsigned char* block) {
    std::uint32_t w[64];
    for (int t = 0; t < 16; ++t) {
        // Reads the words big-endian, whatever the machine's byte order.
        w[t] = std::uint32_t(block[4 * t]) << 24 | std::uint32_t(block[4 * t + 1]) << 16 |
               std::uint32_t(block[4 * t + 2]) << 8 | std::uint32_t(block[4 * t + 3]);
    }
    // Builds the message schedule: each of W[16..63] is derived from four earlier words.
    for (int t = 16; t < 64; ++t) {
        const std::uint32_t s0 = Rotate(w[t - 15], 7) ^ Rotate(w[t - 15], 18) ^ (w[t - 15] >> 3);
        const std::uint32_t s1 = Rotate(w[t - 2], 17) ^ Rotate(w[t - 2], 19) ^ (w[t - 2] >> 10);
        w[t] = w[t - 16] + s0 + w[t - 7] + s1;
    }
    std::uint32_t a = state_[0], b = state_[1], c = state_[2], d = state_[3];
    std::uint32_t e = state_[4], f = state_[5], g = state_[6], h = state_[7];
    for (int t = 0; t < 64; ++t) {
        const std::uint32_t t1 = h + (Rotate(e, 6) ^ Rotate(e, 11) ^ Rotate(e, 25)) +
                                 ((e & f) ^ (~e & g)) + kRound[t] + w[t];
        const std::uint32_t t2 =
            (Rotate(a, 2) ^ Rotate(a, 13) ^ Rotate(a, 22)) + ((a & b) ^ (a & c) ^ (b & c));
        h = g;
        g = f;
        f = e;
        e = d + t1;
        d = c;
        c = b;
        b = a;
        a = t1 + t2;
    }
    state_[0] += a;
    state_[1] += b;
    state_[2] += c;
    state_[3] += d;
    state_[4] += e;
    state_[5] += f;
    state_[6] += g;
    state_[7] += h;
}

// New bytes first complete a partly filled pending_ block; if it still is not full, Add returns
// without compressing. Whole blocks are then compressed straight from the input, and a tail under
// 64 bytes is kept. For example, with 10 bytes pending and 150 added, 54 complete the pending
// block, the next 64 form one more block, and 32 stay pending.
void Sha256::Add(std::string_view bytes) {
    totalBytes_ += bytes.size();
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    std::size_t size = bytes.size();
    if (pendingSize_ > 0) {
        const std::size_t taken = std::min(size, sizeof pending_ - pendingSize_);
        std::memcpy(pending_ + pendingSize_, data, taken);
        pendingSize_ += taken;
        data += taken;
        size -= taken;
        if (pendingSize_ < sizeof pending_) return;
        Compress(pending_, 1);
        pendingSize_ = 0;
    }
    const std::size_t blocks = size / sizeof pending_;
    Compress(data, blocks);
    data += blocks * sizeof pending_;
    size -= blocks * sizeof pending_;
    std::memcpy(pending_, data, size);
    pendingSize_ = size;
}

std::string Sha256::HexDigest() {
    // The padding: a one bit, zeros up to 56 bytes of the last block, the length in bits.
    const std::uint64_t bits = totalBytes_ * 8;
    unsigned char padding[72] = {0x80};
    // Padding runs to byte 56 of the current block, or of the next block when 56 or more bytes are
    // pending. The count includes the 0x80 byte: 10 pending gives 46 and ends one block, 60
    // pending gives 60 and fills two, and 56 pending needs all 72 bytes.
    const std::size_t zeros = (pendingSize_ < 56 ? 56 : 120) - pendingSize_;
    // Stores the length most significant byte first.
    for (int k = 0; k < 8; ++k)
        padding[zeros + k] = static_cast<unsigned char>(bits >> (56 - 8 * k));
    // This Add ends exactly on a block boundary, so nothing stays pending and the state holds the
    // digest. Because the state has changed, the digest is read once, after the last Add.
    Add(std::string_view(reinterpret_cast<const char*>(padding), zeros + 8));

    static constexpr char kHex[] = "0123456789abcdef";
    std::string hex;
    for (std::uint32_t word : state_) {
        // Writes each word as eight hex digits, most significant first.
        for (int shift = 28; shift >= 0; shift -= 4) hex += kHex[(word >> shift) & 0xf];
    }
    return hex;
}

std::string Sha256Hex(std::string_view bytes) {
    Sha256 hash;
    hash.Add(bytes);
    return hash.HexDigest();
}

// A file that cannot be opened fails with MappedFile::Open's message; otherwise the digest covers
// the file's whole text.
Result<std::string> FileSha256(const std::string& path) {
    auto file = MappedFile::Open(path);
    if (!file) return Failure{file.error()};
    return Sha256Hex(file->text());
}

}  // namespace numtext
