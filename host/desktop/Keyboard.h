#pragma once

union SDL_Event;

namespace pipwall {

class Window;

/// Gives a key or text event to the focused edit box. Without one, Escape is the back key.
void handleKeyboardEvent(const SDL_Event& event);

/// Switches the system's text input on while an edit box has the keyboard, with its candidates next to the box.
void followKeyboardFocus(const Window& window);

} // namespace pipwall
