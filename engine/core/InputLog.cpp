/*
 * Stamps each input event with a simulation step and appends it to a shared list while recording
 * is on. Reset is registered to run with a process reset.
 */
#include "engine/core/InputLog.h"

#include "engine/core/ProcessState.h"

namespace engine {

void InputLog::StartRecording(size_t reserve) {
    events_.clear();
    events_.reserve(reserve);
    recording_ = true;
}

void InputLog::StopRecording() {
    recording_ = false;
}

void InputLog::Record(InputEventKind kind, uint8_t code, int16_t value, float x, float y) {
    if (!recording_) return;
    InputEvent e;
    // With step_ at 7, an event inside the step gets 7 and one arriving afterwards gets 8.
    e.step = inStep_ ? step_ : step_ + 1;
    e.kind = kind;
    e.code = code;
    e.value = value;
    e.x = x;
    e.y = y;
    events_.push_back(e);
}

void InputLog::Reset() {
    recording_ = inStep_ = false;
    step_ = 0;
    events_.clear();
}

namespace {
// What a fresh process starts with, again after a process reset.
const engine::ResetWithProcess reset(&InputLog::Reset);
}  // namespace

}  // namespace engine
