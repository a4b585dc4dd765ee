/*
 * Drives a ReplayRecorder through input events and checks when it reports a checkpoint as due and
 * what Write leaves on disk. Input goes in through the static InputLog, and the file is read back
 * with ReplayFile.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/core/InputLog.h"
#include "main/replay/ReplayFile.h"
#include "main/replay/ReplayRecorder.h"

namespace {
using engine::InputEventKind;
using engine::InputLog;
using wreckcrew::Replay;
using wreckcrew::ReplayFile;
using wreckcrew::ReplayRecorder;

// mkdtemp replaces the X letters inside the string itself, so the returned pattern is the name of
// the folder just created.
std::filesystem::path ScratchFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "replay-recorder-XXXXXX").string();
    EXPECT_NE(::mkdtemp(pattern.data()), nullptr);
    return pattern;
}

Replay Read(const std::filesystem::path& file) {
    Replay r;
    std::string error;
    EXPECT_TRUE(ReplayFile::Load(file.string(), r, error)) << error;
    return r;
}
}  // namespace

// A run that dies between two level ends keeps the input of its last checkpoint.
TEST(ReplayRecorder, ACheckpointWritesTheInputSoFarOnlyWhenInputCame) {
    const std::filesystem::path folder = ScratchFolder();
    // A zero interval takes waiting out of the test, leaving new input as the deciding condition.
    ReplayRecorder recorder(std::chrono::seconds(0));
    recorder.Begin(wreckcrew::Options{}, folder);
    EXPECT_FALSE(recorder.CheckpointDue()) << "nothing to save yet";

    InputLog::Record(InputEventKind::Key, 32, 1);
    ASSERT_TRUE(recorder.CheckpointDue());
    recorder.Write();
    EXPECT_FALSE(recorder.CheckpointDue()) << "the input is on disk already";
    ASSERT_EQ(Read(recorder.file()).events.size(), 1u);

    InputLog::Record(InputEventKind::Key, 32, 0);
    EXPECT_TRUE(recorder.CheckpointDue());

    ReplayRecorder patient(std::chrono::hours(1));
    patient.Begin(wreckcrew::Options{}, folder);
    InputLog::Record(InputEventKind::Key, 32, 1);
    EXPECT_FALSE(patient.CheckpointDue()) << "the interval has not passed";
    // The log is reached through static calls and is not tied to the recorders here, so recording
    // is stopped explicitly before the test ends.
    InputLog::StopRecording();
    std::filesystem::remove_all(folder);
}
