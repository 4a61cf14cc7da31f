#include "platform/vl_keyboard.h"

#include <QGuiApplication>
#include <optional>

namespace vl {
namespace {
std::optional<Qt::KeyboardModifiers> g_eventModifiers;
bool g_scrollLock = false;
} // namespace

void setEventModifiers(Qt::KeyboardModifiers mods) { g_eventModifiers = mods; }
void clearEventModifiers() { g_eventModifiers.reset(); }

bool shiftDown()
{
    if (g_eventModifiers)
        return g_eventModifiers->testFlag(Qt::ShiftModifier);
    // Outside an event (start-up) ask the window system: the last event's state is unknown
    // before the first event. Without a GUI application there is no window system to ask.
    const Qt::KeyboardModifiers mods = qobject_cast<QGuiApplication *>(QCoreApplication::instance())
                                           ? QGuiApplication::queryKeyboardModifiers()
                                           : QGuiApplication::keyboardModifiers();
    return mods.testFlag(Qt::ShiftModifier);
}

bool scrollLockOn() { return g_scrollLock; }
void setScrollLock(bool on) { g_scrollLock = on; }

bool noteKeyPress(int key)
{
    if (key != Qt::Key_ScrollLock)
        return false;
    g_scrollLock = !g_scrollLock;
    return true;
}

} // namespace vl
