#pragma once

#include "Game/ScreenGameLayer/UI/common/UIPopup.h"
#include "Game/data/JsonView.h"

#include <map>
#include <vector>

namespace pipwall {

class MyScrollView;

/// The player's achievements, a tab for each group. It keeps the model's red points in step with what it shows.
class AchievementLayer : public UIPopup {
public:
    bool init() override;
    void onEnter() override;

private:
    struct Tab {
        RefPtr<Node> button; // tagged with its group
        RefPtr<Node> redDot;
    };

    /// The rows in the order of the list.
    static std::vector<JsonView> getNeedCfg(JsonView rows);

    void addTab(int group, const std::string& frameName, Vec2 position);
    void achieveBtnDown(Node* sender);
    void showOpenGroup();
    void makeContent(const std::vector<JsonView>& rows);
    void checkUiRedPoint();
    void rewardOk();

    RefPtr<Node> _frame;
    RefPtr<MyScrollView> _list;
    std::map<int, Tab> _tabs; // by group
    int _openGroup = 0;
};

} // namespace pipwall
