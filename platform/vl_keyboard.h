#pragma once
// Keyboard state the tools consult: Shift of the input event being handled, and the Scroll Lock
// toggle, which the program keeps itself (Qt does not report lock states).
#include <Qt>

namespace vl {

// The modifiers of the input event now being handled (the map view sets them on each event).
void setEventModifiers(Qt::KeyboardModifiers mods);
// Forget them: Shift then comes from the window system's keyboard state, asked at the call.
void clearEventModifiers();
bool shiftDown();

bool scrollLockOn();
void setScrollLock(bool on); // start state and tests
// Flips the toggle when key is Qt::Key_ScrollLock; returns whether it was that key.
bool noteKeyPress(int key);

} // namespace vl
