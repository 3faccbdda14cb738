#pragma once

#include "Game/ScreenGameLayer/UI/common/MyAlertView.h"
#include "Game/ScreenGameLayer/UI/common/UIPopup.h"

#include <string>

namespace pipwall {

class EditBox;

/// The tutorial's choice of a player name. The only way out is a name that the server accepts.
class GenerateNameLayer : public UIPopup, public MyAlertViewDelegate {
public:
    bool init() override;
    void onEnter() override;
    /// Its alerts only inform.
    void AlertViewButtDown(MyAlertView* /*alert*/) override {}

private:
    static std::string getRandomName();
    void randNameBtnDonw();
    bool validateName() const;
    void sureBtnDown();
    void generateNameOk();

    RefPtr<EditBox> nameBox;
    int minNameLength = 0;
    int maxNameLength = 0;
};

} // namespace pipwall
