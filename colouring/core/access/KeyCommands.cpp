/*
 * Maps a key and its modifiers to one command through a single switch and keeps no state; keys
 * without a case give None.
 */
#include "access/KeyCommands.h"

KeyCommand CommandForKey(int key, Qt::KeyboardModifiers modifiers) {
    // Shift and the keypad flag are let through, so a plus typed with Shift or on the keypad still
    // zooms in.
    if (modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return KeyCommand::None;
    switch (key) {
    case Qt::Key_Left:
        return KeyCommand::MarkLeft;
    case Qt::Key_Right:
        return KeyCommand::MarkRight;
    case Qt::Key_Up:
        return KeyCommand::MarkUp;
    case Qt::Key_Down:
        return KeyCommand::MarkDown;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return KeyCommand::Fill;
    // Qt commonly reports Shift+Tab as Key_Backtab; Key_Tab with Shift held is handled as well, so
    // both forms step back.
    case Qt::Key_Tab:
        return modifiers & Qt::ShiftModifier ? KeyCommand::PreviousColor : KeyCommand::NextColor;
    case Qt::Key_Backtab:
        return KeyCommand::PreviousColor;
    case Qt::Key_PageDown:
        return KeyCommand::NextPicture;
    case Qt::Key_PageUp:
        return KeyCommand::PreviousPicture;
    case Qt::Key_Plus:
    case Qt::Key_Equal:
        return KeyCommand::ZoomIn;
    case Qt::Key_Minus:
        return KeyCommand::ZoomOut;
    case Qt::Key_0:
        return KeyCommand::ZoomFit;
    default:
        return KeyCommand::None;
    }
}
