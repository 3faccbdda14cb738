#pragma once

#include "Game/ScreenGameLayer/UI/common/UIPopup.h"
#include "Game/data/JsonView.h"

namespace pipwall {

class Label;

/// What a map holds in the current mode: its effect, its monsters with their skills, and its offline rewards.
class MapMonsterDesLayer : public UIPopup {
public:
    void makeContent(int mapId);

private:
    void addMonsters(int mapId);
    void addDrops(JsonView drops);
    void monsterClickBtnDown(Node* sender);

    RefPtr<Node> bgFrame;
    int selectedMonsterId = 0;
    RefPtr<Label> skillDesLabel;
    RefPtr<Node> selectFrame;
};

} // namespace pipwall
