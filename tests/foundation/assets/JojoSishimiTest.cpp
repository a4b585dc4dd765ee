/*
 * Checks that JojoSishimi turns marked, encrypted bytes back into plain ones, passes unmarked
 * bytes through and answers a failed decryption with null and an error line. Encrypt builds the
 * input with OpenSSL, independently of the code being tested. Initialising also installs the
 * decryption as AssetFileUtil's static transform, so it has to be cleared after each test. The
 * last test starts without a transform and takes key, vector and marker from settings files.
 */
#include <gtest/gtest.h>
#include <openssl/evp.h>

#include <string>
#include <vector>

#include "engine/core/FileRoots.h"
#include "engine/core/Log.h"
#include "foundation/assets/AssetFileUtil.h"
#include "foundation/assets/JojoSishimi.h"
#include "foundation/support/TempDir.h"

using namespace foundation;

namespace {
// AES-256 takes a key of 32 bytes and CBC a vector of 16. Encrypt hands OpenSSL bare pointers
// without lengths, so shorter strings would be read past their end.
const std::string kKey = "0123456789abcdef0123456789ABCDEF";  // test values only
const std::string kIv = "fedcba9876543210";
const std::string kMarker = "JOJO";

// Writes the marker in clear, followed by the AES-256-CBC ciphertext with OpenSSL's default
// padding. Sixteen plain bytes with the marker JOJO give 4 + 32 = 36 bytes, since a full last
// block gets a whole block of padding.
std::vector<uint8_t> Encrypt(const std::string& plain, const std::string& key, const std::string& marker) {
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    std::vector<uint8_t> out(marker.begin(), marker.end());
    // Padding adds at most 16 bytes, so 32 spare ones are enough for both output steps.
    std::vector<uint8_t> buf(plain.size() + 32);
    int n1 = 0, n2 = 0;
    EVP_EncryptInit_ex(ctx, EVP_aes_256_cbc(), nullptr, reinterpret_cast<const uint8_t*>(key.data()),
                       reinterpret_cast<const uint8_t*>(kIv.data()));
    EVP_EncryptUpdate(ctx, buf.data(), &n1, reinterpret_cast<const uint8_t*>(plain.data()),
                      static_cast<int>(plain.size()));
    // The final padded block goes right behind the n1 bytes already written; the total length is
    // n1 + n2.
    EVP_EncryptFinal_ex(ctx, buf.data() + n1, &n2);
    EVP_CIPHER_CTX_free(ctx);
    out.insert(out.end(), buf.begin(), buf.begin() + n1 + n2);
    return out;
}

// Gives null a text of its own, so a failed decryption cannot be mistaken for an empty result.
std::string Text(const Bytes& b) {
    return b ? std::string(b->begin(), b->end()) : "<null>";
}

class JojoSishimiTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(JojoSishimi::InitSushi(kKey, kIv, kMarker)); }
    void TearDown() override { AssetFileUtil::b2bSer = nullptr; }
};
}  // namespace

TEST_F(JojoSishimiTest, DecryptsToExactlyThePlainBytes) {
    // The lengths include 1, 14 and 16 bytes, so both a partly filled block and an exactly full
    // one are covered.
    for (std::string plain :
         {std::string(""), std::string("x"), std::string(16, 'a'), std::string("{\"LoginDay\":3}")}) {
        Bytes out = JojoSishimi::Cuisine(MakeBytes(Encrypt(plain, kKey, kMarker)));
        ASSERT_TRUE(out) << plain;
        EXPECT_EQ(Text(out), plain);  // no zero bytes where the padding was
    }
}

TEST_F(JojoSishimiTest, PlainFilesComeBackAsTheSameArray) {
    // Two characters are fewer than the four of the marker, so the comparison must not run past
    // the end. The checks below compare pointers: unmarked input is handed back, not copied.
    Bytes shorter = MakeBytes("JO");
    Bytes otherFirstByte = MakeBytes("XOJO and more");
    EXPECT_EQ(JojoSishimi::Cuisine(shorter), shorter);
    EXPECT_EQ(JojoSishimi::Cuisine(otherFirstByte), otherFirstByte);
    EXPECT_EQ(JojoSishimi::Cuisine(nullptr), nullptr);
}

TEST_F(JojoSishimiTest, AnEmptyMarkerDecryptsEverything) {
    ASSERT_TRUE(JojoSishimi::InitSushi(kKey, kIv, ""));
    EXPECT_EQ(Text(JojoSishimi::Cuisine(MakeBytes(Encrypt("hello", kKey, "")))), "hello");
    // Eleven bytes are not a whole number of 16-byte blocks, so decryption cannot finish.
    EXPECT_EQ(JojoSishimi::Cuisine(MakeBytes("plain text!")), nullptr);  // not ciphertext: fails, logged
}

TEST_F(JojoSishimiTest, AFailedDecryptionIsNullWithAnErrorLine) {
    std::vector<std::string> errors;
    int l = engine::Log::AddListener([&](engine::LogLevel lv, std::string_view s) {
        if (lv == engine::LogLevel::Error) errors.emplace_back(s);
    });
    // A wrong key shows up as invalid padding at the end. All inputs are fixed, so the outcome is
    // the same on each run.
    Bytes wrongKey =
        JojoSishimi::Cuisine(MakeBytes(Encrypt("secret data here", std::string(32, 'k'), kMarker)));
    auto damaged = Encrypt("secret", kKey, kMarker);
    // "secret" fills one padded block of 16 bytes; dropping one leaves 15, which is no complete
    // block.
    damaged.pop_back();
    Bytes cut = JojoSishimi::Cuisine(MakeBytes(damaged));
    engine::Log::RemoveListener(l);
    EXPECT_EQ(wrongKey, nullptr);
    EXPECT_EQ(cut, nullptr);
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[0].find("JojoSishimi"), std::string::npos);
}

TEST_F(JojoSishimiTest, ReadsWithTheFlagGoThroughTheInstalledTransform) {
    testing_support::TempDir data("jojo");
    data.Write("enc.bin", Encrypt("inside", kKey, kMarker));
    // The fixture has done nothing but InitSushi, so getting the plain text back shows that it
    // installed the transform.
    EXPECT_EQ(AssetFileUtil::ReadStrFromLocal((data / "enc.bin").string(), true, true), "inside");
}

// A plain TEST without the fixture, because it has to begin with no transform installed and see
// that failed attempts leave it so.
TEST(JojoSishimiSettings, KeyAndVectorComeFromTheSettingsFile) {
    testing_support::TempDir dir("jojo_settings");
    EXPECT_FALSE(JojoSishimi::InitFromSettingsFile(dir / "none.json"));
    EXPECT_FALSE(AssetFileUtil::b2bSer);

    std::vector<std::string> errors;
    int l = engine::Log::AddListener([&](engine::LogLevel lv, std::string_view s) {
        if (lv == engine::LogLevel::Error) errors.emplace_back(s);
    });
    // The vector is a number instead of a string; the error has to name both the file and the
    // offending key.
    dir.Write("bad.json", std::string(R"({"key": "k", "iv": 3})"));
    EXPECT_FALSE(JojoSishimi::InitFromSettingsFile(dir / "bad.json"));
    // All three values are strings here, but the key has 5 characters instead of 32.
    dir.Write("short.json", std::string(R"({"key": "short", "iv": "fedcba9876543210", "marker": ""})"));
    EXPECT_FALSE(JojoSishimi::InitFromSettingsFile(dir / "short.json"));
    engine::Log::RemoveListener(l);
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[0].find("bad.json"), std::string::npos);
    EXPECT_NE(errors[0].find("\"iv\""), std::string::npos);
    EXPECT_FALSE(AssetFileUtil::b2bSer);

    dir.Write("good.json", R"({"key": ")" + kKey + R"(", "iv": ")" + kIv + R"(", "marker": "JOJO"})");
    engine::FileRoots::SetPersistentDataPath(dir.path());
    // Compares the directories themselves rather than their spelling, so symbolic links or a
    // trailing separator in the temporary path do not matter.
    ASSERT_TRUE(std::filesystem::equivalent(JojoSishimi::DefaultSettingsFile().parent_path(), dir.path()));
    EXPECT_TRUE(JojoSishimi::InitFromSettingsFile(dir / "good.json"));
    EXPECT_EQ(Text(AssetFileUtil::b2bSer(MakeBytes(Encrypt("ok", kKey, kMarker)))), "ok");
    // There is no fixture to clean up after this test, so the static transform is cleared by hand.
    AssetFileUtil::b2bSer = nullptr;
}
