/*
 * Checks SHA-256 digests against known values, hashing each message whole with Sha256Hex and again
 * fed through Sha256::Add in pieces before HexDigest. The parameterized suite runs the vectors
 * twice, once with the processor's SHA instructions and once with the plain code. A shared switch
 * chooses between them: SetUp sets it from the parameter and TearDown turns it back on. A separate
 * test hashes a small file on disk and checks the error text for a file that cannot be opened.
 */
#include "numtext/sha256.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace {

// One known case: the name labels failures, the message is what gets hashed, and the digest is the
// expected lowercase hex.
struct Vector {
    const char* name;
    std::string message;
    const char* digest;
};

// The examples of FIPS 180-2 (Appendix B) and of NIST's test vectors, and runs of 'a' on each
// side of the 56-byte limit where the length no longer fits in the last block (digests of
// coreutils' sha256sum).
const Vector kVectors[] = {
    {"empty", "", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
    {"abc", "abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
    {"two blocks", "abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
     "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
    {"896 bits",
     "abcdefghbcdefghicdefghijdefghijkefghijklfghijklmghijklmnhijklmnoijklmnopjklmnopqklmnopqrlm"
     "nopqrsmnopqrstnopqrstu",
     "cf5b16a778af8380036ce59e7b0492370b249b11e8f07a51afac45037afee9d1"},
    {"a million a", std::string(1000000, 'a'),
     "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
    {"55 a", std::string(55, 'a'),
     "9f4390f8d30c2dd92ec9f095b65e2b9ae9b0a925a5258e241c9f1e910f734318"},
    {"56 a", std::string(56, 'a'),
     "b35439a4ac6f0948b6d6f9e3c6af0f5f590ce20f1bde7090ef7970686ec6738a"},
    {"63 a", std::string(63, 'a'),
     "7d3e74a05d7db15bce4ad9ec0658ea98e3f06eeecf16b4c6fff2da457ddc2f34"},
    {"64 a", std::string(64, 'a'),
     "ffe054fe7ae0cb6dc65c3af9b61d5209f439851db43d0ba5997337df154668eb"},
    {"65 a", std::string(65, 'a'),
     "635361c48bb9eab14198e76ea8ab7f1a41685d6ad62aa9146d301d4f17eb0ae0"},
    {"119 a", std::string(119, 'a'),
     "31eba51c313a5c08226adf18d4a359cfdfd8d2e816b13f4af952f7ea6584dcfb"},
    {"120 a", std::string(120, 'a'),
     "2f3d335432c70b580af0e8e1b3674a7c020d683aa5f73aaaedfdc55af904c21c"},
};

// With the processor's SHA instructions where it has them, and with the plain code.
class Sha256Both : public testing::TestWithParam<bool> {
protected:
    void SetUp() override { numtext::Sha256::UseProcessorInstructions(GetParam()); }
    // Later tests expect the default, so the switch goes back on even after a Plain run.
    void TearDown() override { numtext::Sha256::UseProcessorInstructions(true); }
};

INSTANTIATE_TEST_SUITE_P(Sha256, Sha256Both, testing::Values(true, false),
                         [](const testing::TestParamInfo<bool>& info) {
                             // Names the two instances so that a failure reads as
                             // WithProcessorInstructions or Plain.
                             return info.param ? "WithProcessorInstructions" : "Plain";
                         });

TEST_P(Sha256Both, PublishedDigestsWholeAndInPieces) {
    // Without SHA instructions this run would only repeat the Plain case, so it is skipped
    // instead.
    if (GetParam() && !numtext::Sha256::UsesProcessorInstructions()) {
        GTEST_SKIP() << "this processor has no SHA instructions";
    }
    for (const Vector& vector : kVectors) {
        EXPECT_EQ(numtext::Sha256Hex(vector.message), vector.digest) << vector.name;
        // Fed in pieces that straddle the 64-byte blocks, the digest is the same.
        for (std::size_t piece : {1u, 7u, 63u, 65u}) {
            numtext::Sha256 hash;
            // substr shortens the last piece, so 55 bytes in pieces of 7 give seven pieces of 7
            // and a last one of 6.
            for (std::size_t at = 0; at < vector.message.size(); at += piece) {
                hash.Add(std::string_view(vector.message).substr(at, piece));
            }
            EXPECT_EQ(hash.HexDigest(), vector.digest) << vector.name << " in pieces of " << piece;
        }
    }
}

TEST(Sha256, OfAFileAndOfAFileThatIsMissing) {
    const std::string path = testing::TempDir() + "sha256_abc.txt";
    // The temporary stream closes at the end of this statement, so "abc" is on disk before
    // FileSha256 reads it.
    std::ofstream(path, std::ios::binary) << "abc";
    EXPECT_EQ(*numtext::FileSha256(path),
              "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    const auto missing = numtext::FileSha256(path + ".missing");
    ASSERT_FALSE(missing);
    EXPECT_NE(missing.error().find("cannot open"), std::string::npos) << missing.error();
}

}  // namespace
