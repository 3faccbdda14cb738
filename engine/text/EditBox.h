#pragma once

#include "engine/scene/Layer.h"

namespace pipwall {

class EditBox;
class Label;
class NineSlice;

class EditBoxDelegate {
public:
    virtual void editBoxEditingDidBegin(EditBox* /*box*/) {}
    virtual void editBoxEditingDidEnd(EditBox* /*box*/) {}
    /// After every change made by the player; never after `setText`.
    virtual void editBoxTextChanged(EditBox* /*box*/, const std::string& /*text*/) {}
    /// The return key, after editing has ended.
    virtual void editBoxReturn(EditBox* /*box*/) {}

protected:
    ~EditBoxDelegate() = default;
};

/// One line of text that the player can edit, anchored at its centre. A tap on it gives it the keyboard; a touch
/// elsewhere, the return key or leaving the scene takes the keyboard away.
class EditBox : public Layer {
public:
    enum class InputMode {
        Any,
        EmailAddress, ///< a hint for hosts with an on-screen keyboard
    };
    enum class EditKey { Backspace, Delete, Left, Right, Home, End, Return };

    /// The background is stretched to the size.
    static EditBox* create(Size size, NineSlice* background, const std::string& fontFile, float fontSize);
    /// The box that has the keyboard, or null.
    static EditBox* focused();

    std::string getText() const;
    void setText(const std::string& text);
    void setPlaceholder(const std::string& text);
    /// White at first. The placeholder is drawn in the same colour, fainter.
    void setFontColor(Color color);
    /// Shows a dot for each character.
    void setPassword(bool password);
    InputMode getInputMode() const { return _inputMode; }
    void setInputMode(InputMode mode) { _inputMode = mode; }
    void setTouchPriority(int priority);

    /// The delegate is not owned, and hears nothing once it has died.
    template <std::derived_from<EditBoxDelegate> T>
    void setDelegate(T* delegate)
    {
        _delegate = delegate;
        _delegateLife = delegate;
    }

    void beginEditing();
    void endEditing();

    // From the host's keyboard

    /// Typed or pasted text goes in at the caret, without its control characters.
    void insertText(const std::string& text);
    /// What an input method has not committed yet: shown at the caret, but no part of the text.
    void setComposition(const std::string& text);
    void pressKey(EditKey key);

    bool onTouchBegan(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onExit() override;
    void describe(NodeDescription& description) const override;

protected:
    void registerWithTouchDispatcher() override;

private:
    bool isHit(const Touch& touch) const;
    void replace(std::size_t from, std::size_t to, const std::u32string& text);
    void moveCaret(std::size_t position);
    std::u32string shownText() const;
    void refresh();
    void notify(const std::function<void(EditBoxDelegate&)>& event);

    std::u32string _text;
    std::u32string _composition;
    std::size_t _caret = 0;
    std::string _placeholder;
    std::string _fontFile;
    bool _password = false;
    InputMode _inputMode = InputMode::Any;
    int _touchPriority = 0;

    RefPtr<Label> _label;
    RefPtr<Node> _caretMark;
    RefPtr<Layer> _touchWatcher;
    EditBoxDelegate* _delegate = nullptr;
    WeakRef<Ref> _delegateLife;
};

} // namespace pipwall
