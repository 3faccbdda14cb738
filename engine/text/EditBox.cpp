/*
 * Keeps a line of text as code points with a caret index and redraws the part of it that fits the
 * box. Edits from the host's keyboard go through `replace`, then `moveCaret`, then `refresh`, and
 * the delegate is told last, when text and picture agree. All boxes share one focus reference,
 * which `beginEditing` and `endEditing` hand over. While a box has it, a watcher layer looks for
 * touches elsewhere.
 */
#include "engine/text/EditBox.h"

#include "engine/actions/Actions.h"
#include "engine/core/Immortal.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/render/NineSlice.h"
#include "engine/scene/LayerColor.h"
#include "engine/text/Font.h"
#include "engine/text/Label.h"
#include "engine/text/Utf8.h"

#include <algorithm>
#include <limits>

namespace pipwall {

namespace {

constexpr float PADDING = 24;
constexpr float CARET_WIDTH = 4;
constexpr float CARET_BLINK_SECONDS = 0.5f;
constexpr std::uint8_t PLACEHOLDER_OPACITY = 140;
constexpr char32_t PASSWORD_DOT = U'•';

// Weak, so having the keyboard does not keep a box alive.
WeakRef<EditBox>& focus()
{
    return immortal<WeakRef<EditBox>>();
}

/// Hears of every touch before anything can swallow it, and claims none.
class TouchWatcher final : public Layer {
public:
    explicit TouchWatcher(Callback<const Touch&> callback) : _callback(std::move(callback)) {}

    bool onTouchBegan(const Touch& touch) override
    {
        _callback(touch);
        return false;
    }

private:
    void registerWithTouchDispatcher() override
    {
        TouchDispatcher::shared().add(this, std::numeric_limits<int>::min(), false);
    }

    Callback<const Touch&> _callback;
};

} // namespace

EditBox* EditBox::create(Size size, NineSlice* background, const std::string& fontFile, float fontSize)
{
    auto* box = createObject<EditBox>();
    box->setIgnoreAnchorForPosition(false);
    box->setContentSize(size);
    box->setTouchEnabled(true);
    box->_fontFile = fontFile;

    background->setContentSize(size);
    background->setPosition(size.center());
    box->addChild(background);

    box->_label = Label::create("", fontFile, fontSize);
    // Anchored at its left edge, the text grows to the right from the padding, and a shrunken
    // placeholder stays there too.
    box->_label->setAnchorPoint({0, 0.5f});
    box->_label->setPosition(PADDING, size.height / 2);
    box->addChild(box->_label);

    box->_caretMark = LayerColor::create({}, {CARET_WIDTH, fontSize});
    // Equal room above and below: a font size of 40 in a box 60 high puts the mark at 10.
    box->_caretMark->setPositionY((size.height - fontSize) / 2);
    box->addChild(box->_caretMark);

    const auto endIfOutside = [box](const Touch& touch) {
        if (!box->isHit(touch))
            box->endEditing();
    };
    box->_touchWatcher = makeRef<TouchWatcher>(Callback<const Touch&>(box, endIfOutside));
    box->_touchWatcher->setVisible(false);
    box->addChild(box->_touchWatcher);

    // Needs the label and the caret mark, so it comes after both are made.
    box->refresh();
    return box;
}

EditBox* EditBox::focused()
{
    return focus();
}

std::string EditBox::getText() const
{
    return encodeUtf8(_text);
}

void EditBox::setText(const std::string& text)
{
    // The caret keeps its distance from the end, so a filter that writes the text back does not make it jump.
    const std::size_t tail = _text.size() - _caret;
    _text = decodeUtf8(text);
    // With the caret at 3 in "abcd" the tail is 1, so a new text "xy" puts it at 1. A text shorter
    // than the tail puts it at 0.
    moveCaret(_text.size() - std::min(tail, _text.size()));
}

void EditBox::setPlaceholder(const std::string& text)
{
    _placeholder = text;
    refresh();
}

void EditBox::setFontColor(Color color)
{
    _label->setColor(color);
    _caretMark->setColor(color);
}

void EditBox::setPassword(bool password)
{
    _password = password;
    refresh();
}

void EditBox::setTouchPriority(int priority)
{
    _touchPriority = priority;
    // A box that already takes touches has to pass on its new priority; otherwise the stored value
    // is read when it registers.
    if (isRunning() && isTouchEnabled())
        registerWithTouchDispatcher();
}

void EditBox::beginEditing()
{
    // The delegates called below may let go of this box.
    const RefPtr<EditBox> keepAlive = this;
    if (focused() == this)
        return;
    // The other box ends first, so its delegate hears the end before this one's hears the
    // beginning.
    if (EditBox* other = focused())
        other->endEditing();
    // Must precede `moveCaret`, whose `refresh` shows the mark only in the focused box.
    focus() = this;
    _touchWatcher->setTouchEnabled(true);
    moveCaret(_text.size());
    notify([this](EditBoxDelegate& delegate) { delegate.editBoxEditingDidBegin(this); });
}

void EditBox::endEditing()
{
    if (focused() != this)
        return;
    // Cleared before the rest, so that the `refresh` in `setComposition` hides the mark and a
    // delegate that calls `endEditing` again gets an early return. Uncommitted input is dropped.
    focus().reset();
    _touchWatcher->setTouchEnabled(false);
    setComposition("");
    notify([this](EditBoxDelegate& delegate) { delegate.editBoxEditingDidEnd(this); });
}

void EditBox::insertText(const std::string& text)
{
    std::u32string typed = decodeUtf8(text);
    // Line feeds and tabs go too, which keeps the text to one line: "a\nb" becomes "ab".
    std::erase_if(typed, [](char32_t code) { return code < U' ' || code == U'\x7f'; });
    // The committed text takes the place of the composition, so that goes first, or both would
    // show.
    setComposition("");
    replace(_caret, _caret, typed);
}

void EditBox::setComposition(const std::string& text)
{
    _composition = decodeUtf8(text);
    refresh();
}

void EditBox::pressKey(EditKey key)
{
    if (!_composition.empty()) // the keys are the input method's
        return;
    // For Return, `endEditing` runs delegate code that may release the box before the second
    // notification.
    const RefPtr<EditBox> keepAlive = this;
    // Both neighbours stop at the ends of the text. Backspace at 0 thus asks for an empty range,
    // which `replace` ignores without telling the delegate.
    const std::size_t before = _caret - (_caret > 0);
    const std::size_t after = _caret + (_caret < _text.size());
    switch (key) {
    case EditKey::Backspace:
        return replace(before, _caret, {});
    case EditKey::Delete:
        return replace(_caret, after, {});
    case EditKey::Left:
        return moveCaret(before);
    case EditKey::Right:
        return moveCaret(after);
    case EditKey::Home:
        return moveCaret(0);
    case EditKey::End:
        return moveCaret(_text.size());
    case EditKey::Return:
        endEditing();
        return notify([this](EditBoxDelegate& delegate) { delegate.editBoxReturn(this); });
    }
}

bool EditBox::onTouchBegan(const Touch& touch)
{
    return isHit(touch);
}

void EditBox::onTouchEnded(const Touch& touch)
{
    // Editing starts when the finger lifts, and not if it has slid off the box by then.
    if (isHit(touch))
        beginEditing();
}

void EditBox::onExit()
{
    endEditing();
    Layer::onExit();
}

void EditBox::describe(NodeDescription& description) const
{
    Layer::describe(description);
    // Taken from what is shown, so a password is described by its dots.
    description.text = encodeUtf8(shownText());
}

void EditBox::registerWithTouchDispatcher()
{
    TouchDispatcher::shared().add(this, _touchPriority, true);
}

// Serves both the tap and the watcher: for a focused box that has been hidden, any touch counts as
// outside and ends editing.
bool EditBox::isHit(const Touch& touch) const
{
    return isVisibleInTree() && getLocalBounds().contains(convertToNodeSpace(touch.location));
}

// Swaps the range from `from` up to but not including `to`, and leaves the caret after the new
// text. In "abcd", replacing 1 to 3 by "x" gives "axd" with the caret at 2. Needs from <= to <=
// the text's size.
void EditBox::replace(std::size_t from, std::size_t to, const std::u32string& text)
{
    if (from == to && text.empty())
        return;
    _text.replace(from, to - from, text);
    moveCaret(from + text.size());
    notify([this](EditBoxDelegate& delegate) { delegate.editBoxTextChanged(this, getText()); });
}

// The position must not exceed the text's size, since `shownText` inserts the composition there.
void EditBox::moveCaret(std::size_t position)
{
    _caret = position;
    refresh();
}

std::u32string EditBox::shownText() const
{
    // The composition gets dots as well, so its characters do not show while they are being typed.
    if (_password)
        return std::u32string(_text.size() + _composition.size(), PASSWORD_DOT);
    return std::u32string(_text).insert(_caret, _composition);
}

void EditBox::refresh()
{
    const std::u32string text = shownText();
    const auto widthOf = [&](char32_t code) { return Font::named(_fontFile).advance(code) * _label->getFontSize(); };
    const float room = getWidth() - 2 * PADDING;

    // A long text shows as much as fits before the caret, then what still fits after it.
    std::size_t first = _caret + _composition.size();
    // The window starts out empty at the end of the composition, where the caret is drawn. With
    // room for 100 and characters 20 wide, a caret at 6 of 8 shows characters 1 to 5 and stands at
    // 100. A caret at 2 shows 0 to 4 and stands at 40.
    std::size_t last = first;
    float caretX = 0;
    while (first > 0 && caretX + widthOf(text[first - 1]) <= room)
        caretX += widthOf(text[--first]);
    for (float width = caretX; last < text.size() && width + widthOf(text[last]) <= room;)
        width += widthOf(text[last++]);

    _label->setString(text.empty() ? _placeholder : encodeUtf8(text.substr(first, last - first)));
    _label->setOpacity(text.empty() ? PLACEHOLDER_OPACITY : 255);
    _label->setScale(_label->getWidth() > room ? room / _label->getWidth() : 1); // a long placeholder shrinks

    _caretMark->setPositionX(PADDING + caretX);
    // Blinking starts afresh at each refresh, so the mark is visible right after a key press and
    // old blink actions do not pile up.
    _caretMark->stopAllActions();
    _caretMark->setVisible(focused() == this);
    if (_caretMark->isVisible()) {
        auto toggle = act::call([](Node* mark) { mark->setVisible(!mark->isVisible()); });
        _caretMark->runAction(act::forever(act::sequence(act::delay(CARET_BLINK_SECONDS), std::move(toggle))));
    }
}

void EditBox::notify(const std::function<void(EditBoxDelegate&)>& event)
{
    // Keeps the box alive through the event, in which the delegate may remove it.
    const RefPtr<EditBox> keepAlive = this;
    // The raw pointer may be used only while its life reference can be locked; the lock also holds
    // the delegate until the event returns.
    if (const RefPtr<Ref> delegate = _delegateLife.lock())
        event(*_delegate);
}

} // namespace pipwall
