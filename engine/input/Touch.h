#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

namespace engine {

// One finger, in engine coordinates.
class Touch : public Ref {
public:
    Touch(int id, const Vec2& location) : id_(id), location_(location), start_(location), previous_(location) {}

    int getId() const { return id_; }
    Vec2 getLocation() const { return location_; }
    Vec2 getStartLocation() const { return start_; }
    Vec2 getPreviousLocation() const { return previous_; }
    // Where the platform's view saw the touch; the same units here.
    Vec2 getLocationInView() const { return location_; }
    void moveTo(const Vec2& location) {
        previous_ = location_;
        location_ = location;
    }

private:
    int id_;
    Vec2 location_;
    Vec2 start_;
    Vec2 previous_;
};

// What a listener is handed with a touch or a key; it carries nothing the
// game needs but lets handlers keep the usual signature.
class Event {
public:
    void stopPropagation() { stopped_ = true; }
    bool isStopped() const { return stopped_; }

private:
    bool stopped_ = false;
};

enum class KeyCode {
    Unknown,
    Escape,  // the device back key
    Back = Escape,
    Enter,
    Backspace,
    Space,
    Delete,
    Left,
    Right,
    Up,
    Down,
    Home,
    End,
};

// The platform's own shortcuts for text fields (Ctrl+A, Ctrl+C... on a desktop).
enum class EditShortcut { SelectAll, Copy, Cut, Paste };

}  // namespace engine
