#pragma once
// The first data-version step. Nothing needs upgrading yet, so its step does nothing and the game
// registers it nowhere; it is the place where the first real upgrade will go.
namespace app {

class DataVersionUpdate1 {
public:
    static void Step() {}
};

}  // namespace app
