/*
 * Forwards keys to the focused text box or the director's event dispatcher, shortcuts to the box
 * and the wheel to the dispatcher, keeping no state of its own.
 */
#include "engine/platform/InputRouting.h"

#include "engine/input/EventDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/ui/EditBox.h"

namespace engine {

namespace {
bool editingKey(KeyCode key) {
    switch (key) {
        case KeyCode::Left:
        case KeyCode::Right:
        case KeyCode::Home:
        case KeyCode::End:
        case KeyCode::Backspace:
        case KeyCode::Delete:
        case KeyCode::Enter:
        case KeyCode::Space: return true;
        default: return false;
    }
}
}  // namespace

void routeKey(KeyCode key, bool pressed, bool repeat) {
    // The release of an editing key stops here too, so listeners get neither half while the box
    // has focus. Repeats pass, so a held Backspace reaches the box again and again.
    if (EditBox::focused() && editingKey(key)) {
        if (pressed) EditBox::handleKey(key);
        return;
    }
    if (repeat) return;
    EventDispatcher* dispatcher = Director::getInstance()->getEventDispatcher();
    if (pressed)
        dispatcher->keyPressed(key);
    else
        dispatcher->keyReleased(key);
}

void routeShortcut(EditShortcut shortcut) { EditBox::handleShortcut(shortcut); }

void routeScroll(const Vec2& location, const Vec2& notches) {
    Director::getInstance()->getEventDispatcher()->mouseScrolled(location, notches);
}

}  // namespace engine
