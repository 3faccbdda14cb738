#pragma once

#include "Game/ScreenGameLayer/UI/common/PrintableFilter.h"
#include "Game/ScreenGameLayer/UI/common/UIPopup.h"
#include "engine/text/EditBox.h"

#include <string>

namespace pipwall {

/// The player's own page: avatar, switches, gift codes and logging out.
class UserSetting : public UIPopup, public EditBoxDelegate {
public:
    bool init() override;
    void onEnter() override;

    void editBoxTextChanged(EditBox* box, const std::string& text) override;
    void editBoxReturn(EditBox* box) override;

private:
    void addAvatar();
    /// Returns whether the switch is on.
    bool addSwitch(const char* key, Callback<ZrButton*> onTap, float y);
    void addGiftCodeBox();

    void musicSetting(ZrButton* sender);
    void soundSetting(ZrButton* sender);
    void shakeSetting(ZrButton* sender);
    void changePhoto();
    void photoChanged();
    void updateEditBoxOnce() { _filter.writeBack(); }
    void exchangeBtnDown();
    void useCdkOk();
    void shareBtnDown();
    void quitGameBtnDown();

    RefPtr<Node> _frame;
    bool musicOn = true;
    bool effectOn = true;
    bool shakeOn = true;
    RefPtr<Node> avatarBtn;
    RefPtr<EditBox> cdkEditBox; // null while gift codes are off
    PrintableFilter _filter;
};

} // namespace pipwall
