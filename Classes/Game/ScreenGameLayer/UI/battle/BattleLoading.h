#pragma once

#include "framework/widgets/ZrLayer.h"

#include <string>
#include <vector>

namespace pipwall {

class ZrProgressBar;

/// The screen between the home screen and a battle, in both directions. It loads one file a frame and then replaces
/// itself by the screen that it has loaded for.
class BattleLoading : public ZrLayer {
public:
    enum LoadMode { INTO_BATTLE = 1, BACK_TO_MAIN = 2 };

    /// Pushes a loading screen on the screen stack. The caller has taken its own screen off.
    static void open(LoadMode mode);

    bool init() override;
    void makeContent(LoadMode mode);

private:
    void closeLeftoverPopups();
    void beginList(const std::vector<std::string>& files);
    void setProcess(float fraction);
    void loadSpine();
    void loadEffect();
    void finish();
    void enterScene();

    LoadMode loadMode = INTO_BATTLE;
    RefPtr<ZrProgressBar> progressBar;
    int loadIndex = 0;
    int loadCount = 0;
    std::vector<std::string> loadList;
};

} // namespace pipwall
