#pragma once

#include "Game/ScreenGameLayer/UI/common/UIPopup.h"

#include <string>

namespace pipwall {

class MyScrollView;

/// The catalogue of all equipment: a tab for each slot, listing its qualities from the best down.
class EquipInfosLayer : public UIPopup {
public:
    /// What a piece does for a mage of that element. `equipId` is an equipment config id.
    static std::string getEquipDesInfo(int element, int equipId);

    bool init() override;

private:
    void equipTypeBtnDown(ZrButton* sender);
    void makeContent(int slot);
    static Node* makeCard(int slot, int quality);

    RefPtr<ZrButton> curTab;
    RefPtr<MyScrollView> listView;
};

} // namespace pipwall
