#pragma once

#include "Game/ScreenGameLayer/UI/common/UIPopup.h"

namespace pipwall {

/// The choice of an avatar. It is saved on the device; the server is not told.
class PhotoChooseLayer : public UIPopup {
public:
    bool init() override;

private:
    void makeGrid(Node* frame);
    void photoChoosed(Node* sender);
    void savePhoto();

    RefPtr<Node> checkMark;
    int chosenPhoto = 0; // 0 stands for the avatar that the server holds
};

} // namespace pipwall
