/*
 * Toggles the quit alert, which counts as open only while it has a parent, and ends the director
 * when TAG_SURE is reported.
 */
#include "host/desktop/QuitQuestion.h"

#include "engine/scene/Director.h"

namespace pipwall {

void QuitQuestion::ask()
{
    if (_alert && _alert->getParent())
        _alert->closeAlertView();
    else
        _alert = showQuestion("quit", "确定要退出游戏吗？", this);
}

void QuitQuestion::AlertViewButtDown(MyAlertView* alert)
{
    if (alert->buttTag == MyAlertView::TAG_SURE)
        Director::shared().end();
}

} // namespace pipwall
