#pragma once
// The preload window (PRELOAD): while it shows, the language is chosen, the SDK layer starts and the
// game screens' package loads; once both the package and the SDK layer's consent step are done, in
// either order, it loads the level scene. The level's building closes it.
#include <string>
#include <vector>

#include "ui/framework/OcclusionFullWinExtend.h"

namespace UI::Preload {
class UIPreloadFrame;
}

namespace Game {

class PreloadWindow : public ui::OcclusionFullWinExtend {
public:
    static constexpr const char* LEVEL_SCENE = "Game";
    // The scene opened once ready: the level, unless a development run names another.
    static inline std::string levelScene = LEVEL_SCENE;
    // The window stays at least this many seconds of game time before the level loads (0: as soon as
    // it can; a command-line aid for looking at it).
    static inline float minShowSeconds = 0;

    explicit PreloadWindow(const std::vector<std::any>& values = {});

    void Dispose() override;

    void InitControl();
    void ReleaseControl();
    void OnDelayInit(std::any obj);
    void PreLoadUIPackage();
    void OnLoadComplete();
    void CheckStartGame();
    void OnUmpInit();
    void OnMainOpen();

    int loadCnt() const { return _loadCnt; }

protected:
    void OnInit() override;
    void OnShown() override;
    void OnUpdateOcclus(bool show) override;

private:
    std::shared_ptr<UI::Preload::UIPreloadFrame> _uiPanel;
    int _loadCnt = 0;
    std::vector<std::string> _lstPreLoadPackageName{"GameMain"};
    bool _gameStarted = false;
    float _shownAt = 0;
    uint32_t _holdTimer = 0;
};

}  // namespace Game
