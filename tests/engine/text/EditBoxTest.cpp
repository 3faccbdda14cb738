/*
 * Checks the text field from touch and keys to what it shows and reports. The fixture puts a box
 * on a form that claims every touch and also serves as the delegate, writing each call into a
 * string. Touches go through the shared dispatcher, while keys and typed text are given to the box
 * directly. The stored text and the shown text are compared separately, because a composition or a
 * password makes them differ.
 */
#include "engine/text/EditBox.h"
#include "../Assets.h"
#include "../Steps.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/render/NineSlice.h"

namespace pipwall {
namespace {

using EditKey = EditBox::EditKey;

/// Like a popup, it swallows every touch that reaches it.
struct Form : Layer, EditBoxDelegate {
    bool onTouchBegan(const Touch&) override { return true; }
    void editBoxEditingDidBegin(EditBox*) override { heard += "begin "; }
    void editBoxEditingDidEnd(EditBox*) override { heard += "end "; }
    void editBoxTextChanged(EditBox*, const std::string& text) override { heard += "'" + text + "' "; }
    void editBoxReturn(EditBox*) override { heard += "return "; }

    std::string heard;
};

class Editing : public testing::Test {
protected:
    Editing()
    {
        Scene* scene = runNewScene();
        form->setTouchEnabled(true);
        // The box is 300 x 80 around (500, 500), so x from 350 to 650 counts as inside for the
        // taps below.
        box = EditBox::create({300, 80}, NineSlice::createWithFrameName("box"), FONT, 50);
        box->setPosition(500, 500);
        box->setDelegate(form.get());
        form->addChild(box);
        scene->addChild(form);
        step();
    }

    static void tap(Vec2 point)
    {
        TouchDispatcher::shared().touchBegan(point);
        TouchDispatcher::shared().touchEnded(point);
    }

    // Reads the text as displayed, which getText() does not give.
    std::string shown() const
    {
        NodeDescription description;
        box->describe(description);
        return *description.text;
    }

    RefPtr<Form> form = makeRef<Form>();
    WeakRef<EditBox> box;
};

TEST_F(Editing, KeysWorkOnWholeCharactersAndOnlyThePlayersChangesAreReported)
{
    box->setText("法a");
    tap({400, 500});
    ASSERT_EQ(EditBox::focused(), box.get());
    box->pressKey(EditKey::Left);
    // The caret was behind the a and is now before it. The line break is dropped, leaving 法师a.
    box->insertText("师\n");
    box->pressKey(EditKey::Home);
    // Nothing lies before the caret, so nothing changes and no report is written.
    box->pressKey(EditKey::Backspace);
    // Takes out 法 whole, although it is three bytes long.
    box->pressKey(EditKey::Delete);
    box->pressKey(EditKey::End);
    box->pressKey(EditKey::Right);
    box->pressKey(EditKey::Backspace);
    box->pressKey(EditKey::Return);
    // Neither setText() nor the keys without effect appear, and the end of editing is reported
    // before the return.
    EXPECT_EQ(form->heard, "begin '法师a' '师a' '师' end return ");
    EXPECT_EQ(EditBox::focused(), nullptr);
}

TEST_F(Editing, ACompositionIsShownButIsNoTextUntilCommitted)
{
    box->setText("火");
    box->beginEditing();
    box->setComposition("fa");
    // While a composition is open this key changes neither it nor the text.
    box->pressKey(EditKey::Backspace);
    EXPECT_EQ(shown(), "火fa");
    EXPECT_EQ(box->getText(), "火");
    box->insertText("法");
    // The committed text takes the place of the composition instead of following it.
    EXPECT_EQ(shown(), "火法");
    box->setPassword(true);
    // One dot for each character, not for each byte.
    EXPECT_EQ(shown(), "••");
}

TEST_F(Editing, ALongTextStaysInsideTheBox)
{
    box->beginEditing();
    // Far wider than the 300 points of the box.
    box->insertText(std::string(100, 'W'));
    for (const auto& part : box->getChildren()) {
        if (part->isVisible()) {
            EXPECT_LE(part->getBoundingBox().maxX(), box->getWidth());
        }
    }
}

TEST_F(Editing, TheKeyboardIsLostToATouchElsewhereAndOnLeavingTheScene)
{
    tap({500, 500});
    // A second touch inside neither ends the editing nor begins it anew.
    tap({510, 500});
    // Outside the box; the editing ends although the form claims this touch.
    tap({900, 500});
    EXPECT_EQ(form->heard, "begin end ");

    box->setVisible(false);
    tap({500, 500});
    EXPECT_EQ(EditBox::focused(), nullptr);

    // Works on the hidden box, since only touches depend on visibility.
    box->beginEditing();
    box->removeFromParent();
    EXPECT_EQ(form->heard, "begin end begin end ");
    // Being focused does not keep the box alive; the form was its only owner.
    EXPECT_FALSE(box);
}

} // namespace
} // namespace pipwall
