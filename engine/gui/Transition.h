#pragma once
// A named timeline of keyframes over a component's children, played by the toolkit's timers: once, a
// number of times or for ever, with a completion callback; it can be stopped at its end or where it is.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/gui/Timers.h"
#include "engine/gui/TransitionItem.h"

namespace engine::gui {

class GComponent;
class GObject;

class Transition {
public:
    Transition(GComponent& owner, std::string name, std::vector<TransitionItem> items);
    ~Transition();
    Transition(const Transition&) = delete;
    Transition& operator=(const Transition&) = delete;

    const std::string& name() const { return name_; }
    // Seconds from the start to the end of the last keyframe.
    float totalDuration() const { return total_; }

    // `times` runs (-1: for ever) after `delay` seconds; the first keyframes apply at once when there
    // is no delay. Playing again restarts it (the earlier completion callback is dropped).
    void Play(std::function<void()> onComplete = {}, int times = 1, float delay = 0);
    // `setToComplete` applies the end values; `processCallback` calls the completion callback.
    void Stop(bool setToComplete = true, bool processCallback = false);
    bool playing() const { return playing_; }

    void SetHook(const std::string& label, std::function<void()> callback);
    void SetIgnoreEngineTimeScale(bool on) { realTime_ = on; }

    // Played whenever the component reaches the stage, stopped when it leaves.
    void SetAutoPlay(bool on, int times = 1, float delay = 0);
    void OwnerStageChanged(bool onStage);

private:
    void Update(float delta);
    // Applies everything due up to time `t` of the current run.
    void Advance(float t);
    void Apply(const TransitionItem& item, const GTweenValue& v);
    GObject* Target(const TransitionItem& item) const;
    void StopTimer();

    GComponent& owner_;
    std::string name_;
    std::vector<TransitionItem> items_;  // by time
    std::vector<bool> done_;
    std::map<std::string, std::function<void()>> hooks_;
    float total_ = 0, elapsed_ = 0;
    int remaining_ = 0;
    bool playing_ = false, realTime_ = false;
    bool autoPlay_ = false;
    int autoPlayTimes_ = 1;
    float autoPlayDelay_ = 0;
    std::function<void()> onComplete_;
    TimerId timer_ = 0;
};

}  // namespace engine::gui
