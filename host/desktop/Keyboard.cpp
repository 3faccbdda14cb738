/*
 * Passes SDL's key and text events to the focused edit box, or Escape to the game if there is
 * none. Keys that edit come as key events, while typed characters come as text input, which SDL
 * reports only while it is switched on. `followKeyboardFocus` does that switching, so it has to be
 * called regularly.
 */
#include "host/desktop/Keyboard.h"

#include "engine/input/KeypadDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/text/EditBox.h"
#include "host/desktop/Window.h"

#include <SDL.h>

namespace pipwall {

namespace {

using EditKey = EditBox::EditKey;

constexpr std::pair<SDL_Keycode, EditKey> EDIT_KEYS[] = {
    {SDLK_BACKSPACE, EditKey::Backspace}, {SDLK_DELETE, EditKey::Delete},   {SDLK_LEFT, EditKey::Left},
    {SDLK_RIGHT, EditKey::Right},         {SDLK_HOME, EditKey::Home},       {SDLK_END, EditKey::End},
    {SDLK_RETURN, EditKey::Return},       {SDLK_KP_ENTER, EditKey::Return},
};

bool isPaste(const SDL_Keysym& key)
{
    return (key.sym == SDLK_v && (key.mod & KMOD_CTRL)) || (key.sym == SDLK_INSERT && (key.mod & KMOD_SHIFT));
}

void editWithKey(EditBox& box, const SDL_Keysym& key)
{
    // While a box is being edited, Escape only ends the editing and does not count as the back
    // key.
    if (key.sym == SDLK_ESCAPE)
        return box.endEditing();
    if (isPaste(key)) {
        // SDL hands over the clipboard's text as a copy, which has to be freed with `SDL_free`.
        const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
        return box.insertText(text ? text.get() : "");
    }
    // Other keys do nothing here; the characters they type arrive as text input.
    for (const auto& [code, editKey] : EDIT_KEYS) {
        if (code == key.sym)
            return box.pressKey(editKey);
    }
}

/// In the window's coordinates, which run downwards.
SDL_Rect windowRectOf(const Node& node, const Window& window)
{
    const Director& director = Director::shared();
    const Rect viewport = director.getViewport();
    const Rect box = node.getWorldBoundingBox();
    const float scale = viewport.size.width / director.getWinSize().width;
    const auto coordinate = [&](float pixels) { return static_cast<int>(pixels / window.pixelsPerCoordinate()); };
    // Design points run upwards, so the box's upper edge is taken from the frame's height. In a
    // frame of 960 pixels with the viewport at 0 and a scale of 0.5, an upper edge at 200 lies 960
    // - 100 = 860 pixels down, which is coordinate 430 at two pixels each.
    return {coordinate(viewport.minX() + box.minX() * scale),
            coordinate(director.getFrameSize().height - viewport.minY() - box.maxY() * scale),
            coordinate(box.size.width * scale), coordinate(box.size.height * scale)};
}

} // namespace

void handleKeyboardEvent(const SDL_Event& event)
{
    const RefPtr<EditBox> box = EditBox::focused();
    if (!box) {
        // Repeats are left out, so holding the key goes back only once.
        if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_ESCAPE && !event.key.repeat)
            KeypadDispatcher::shared().keyPressed(Key::Back);
    } else if (event.type == SDL_KEYDOWN) {
        editWithKey(*box, event.key.keysym);
    } else if (event.type == SDL_TEXTINPUT) {
        box->insertText(event.text.text);
    } else if (event.type == SDL_TEXTEDITING) {
        box->setComposition(event.edit.text);
    }
}

void followKeyboardFocus(const Window& window)
{
    const EditBox* box = EditBox::focused();
    // Goes on only when the focus and SDL's state differ, so calling it every frame costs little.
    if ((box != nullptr) == (SDL_IsTextInputActive() == SDL_TRUE))
        return;
    if (!box)
        return SDL_StopTextInput();
    SDL_StartTextInput();
    const SDL_Rect rect = windowRectOf(*box, window);
    SDL_SetTextInputRect(&rect);
}

} // namespace pipwall
