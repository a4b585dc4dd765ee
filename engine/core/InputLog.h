#pragma once
// The player's input as the simulation received it, each event stamped with the step it belongs to,
// so that a run can be fed the same input again. Events that arrive between steps (the window's)
// belong to the next step; events made during a step (the bot's presses) to that step.
//
// Recording appends to storage reserved up front: steady play allocates nothing per step.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

enum class InputEventKind : uint8_t { Key, MouseButton, MousePosition, Touch, Focus, Resize, Count };

struct InputEvent {
    uint32_t step = 0;
    InputEventKind kind = InputEventKind::Key;
    // Key: the key code; MouseButton: the button; Touch: the phase.
    uint8_t code = 0;
    // Key, MouseButton, Focus: 1 pressed / focused; Touch: the finger.
    int16_t value = 0;
    // Positions in input pixels (origin bottom left); Resize: the window's width and height.
    float x = 0, y = 0;

    bool operator==(const InputEvent&) const = default;
};

class InputLog {
public:
    // Starts a fresh log with room for `reserve` events before any allocation.
    static void StartRecording(size_t reserve);
    static void StopRecording();
    // The simulation marks its steps, so that events land in the right one.
    static void SetInStep(bool inStep) { inStep_ = inStep; }
    static void SetStep(uint32_t step) { step_ = step; }

    static void Record(InputEventKind kind, uint8_t code, int16_t value, float x = 0, float y = 0);
    static const std::vector<InputEvent>& events() { return events_; }
    // Not recording, nothing recorded.
    static void Reset();

private:
    static inline bool recording_ = false;
    static inline bool inStep_ = false;
    static inline uint32_t step_ = 0;
    static inline std::vector<InputEvent> events_;
};

}  // namespace engine
