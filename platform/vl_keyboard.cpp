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
    const Qt::KeyboardModifiers mods = g_eventModifiers ? *g_eventModifiers : QGuiApplication::keyboardModifiers();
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
