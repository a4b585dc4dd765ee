/*
 * Checks reading files under a byte cap, whole or line by line. Each test works in its own
 * temporary directory, filled with ordinary files as well as a pipe, a device link and a folder
 * that must be turned away. The line tests use sizes chosen around the reader's chunk length and
 * caps, so that the count, the numbering and the cut are all known beforehand.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/BoundedFileReader.h"

using engine::BoundedFileReader;
using Status = BoundedFileReader::Status;

namespace {
class BoundedFileReaderTest : public ::testing::Test {
protected:
    std::filesystem::path dir;
    void SetUp() override {
        // The process id and the test name together keep tests that run at the same time apart.
        dir = std::filesystem::temp_directory_path() /
              ("wc_bounded_" + std::to_string(::getpid()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A run that was killed may have left files behind under a reused process id; they would
        // make mkfifo fail.
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }
    std::filesystem::path Write(const std::string& name, const std::string& text) {
        std::filesystem::path p = dir / name;
        std::ofstream(p, std::ios::binary) << text;
        return p;
    }
    struct Line {
        std::string text;
        long long number;
    };
    std::vector<Line> Lines(const std::filesystem::path& p, std::size_t maxBytes, std::size_t maxLine,
                            std::size_t& longLines) {
        std::vector<Line> out;
        std::string error;
        EXPECT_TRUE(BoundedFileReader::ForEachLine(
            p, maxBytes, maxLine,
            [&](std::string_view l, long long n) {
                // The line is copied because the view is good just for the duration of the
                // callback.
                out.push_back({std::string(l), n});
            },
            longLines, error))
            << error;
        return out;
    }
};
}  // namespace

TEST_F(BoundedFileReaderTest, OnlyRegularFilesWithinTheCapAreRead) {
    const std::filesystem::path fifo = dir / "remote_config.json";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::filesystem::path zero = dir / "instance_id";
    std::filesystem::create_symlink("/dev/zero", zero);
    std::filesystem::create_directories(dir / "folder");
    // The cap is inclusive: 64 bytes are read and 65 are too large. A null text means that the
    // content is not compared. The link is judged by its target, a device, and not by being a
    // link.
    const struct {
        std::filesystem::path file;
        std::size_t cap;
        Status status;
        const char* text;
    } cases[] = {
        {Write("small.json", "{\"a\":1}"), 64, Status::Ok, "{\"a\":1}"},
        {Write("empty.json", ""), 64, Status::Ok, ""},
        {Write("exact.json", std::string(64, 'x')), 64, Status::Ok, nullptr},
        {Write("large.json", std::string(65, 'x')), 64, Status::TooLarge, nullptr},
        {dir / "missing.json", 64, Status::Missing, nullptr},
        {fifo, 64, Status::NotRegular, nullptr},  // would block for ever waiting for a writer
        {zero, 64, Status::NotRegular, nullptr},  // would never end
        {dir / "folder", 64, Status::NotRegular, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file.string());
        BoundedFileReader::Result r = BoundedFileReader::Read(c.file, c.cap);
        EXPECT_EQ(r.status, c.status) << r.error;
        if (c.text) {
            EXPECT_EQ(r.text, c.text);
        }
        // A refused file must give no partial text, and its error must name the path.
        if (c.status != Status::Ok) {
            EXPECT_TRUE(r.text.empty());
            EXPECT_NE(r.error.find(c.file.string()), std::string::npos) << r.error;
        }
    }
    std::size_t longLines = 0;
    std::string error;
    // Reading by line needs the same check before it opens the file: on the pipe, a plain open
    // would hang the test.
    EXPECT_FALSE(BoundedFileReader::ForEachLine(
        fifo, 64, 64, [](std::string_view, long long) {}, longLines, error));
    EXPECT_FALSE(BoundedFileReader::ForEachLine(
        zero, 64, 64, [](std::string_view, long long) {}, longLines, error));
}

TEST_F(BoundedFileReaderTest, LogLinesAreNumberedAndOverlongOnesSkippedWithoutHoldingThem) {
    // Lines straddle the reader's 64 KiB chunks; an overlong line spans several of them.
    const std::string longLine(300000, 'y');
    const std::filesystem::path p =
        Write("2027-01-01.jsonl", "first\n\n" + std::string(70000, 'a') + "\n" + longLine + "\nlast cut");
    std::size_t longLines = 0;
    // The cap of 1048576 bytes is well above the file's roughly 370000, so the line limit alone
    // decides what is skipped here.
    std::vector<Line> lines = Lines(p, 1 << 20, 100000, longLines);
    EXPECT_EQ(longLines, 1u);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0].text, "first");
    EXPECT_EQ(lines[1].text, "");
    EXPECT_EQ(lines[2].text.size(), 70000u);
    EXPECT_EQ(lines[3].text, "last cut");  // a cut last line is still given, for the caller to judge
    // The skipped line still counts as number 4, so numbers match the file even though lines holds
    // four entries.
    EXPECT_EQ(lines[3].number, 5);

    // Past the byte cap reading stops.
    longLines = 0;
    // Ten bytes cover "first" and its newline (6), the empty line (1) and three of the a's.
    // Reaching the cap is not a failure: the helper still expects true, and the cut piece arrives
    // as a line.
    lines = Lines(p, 10, 100000, longLines);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[2].text, "aaa");
}
