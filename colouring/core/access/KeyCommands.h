#pragma once

#include <Qt>

// What a key does in the colouring window, besides Esc and the family options' shortcuts.
enum class KeyCommand {
    None,
    MarkLeft,
    MarkRight,
    MarkUp,
    MarkDown,
    Fill,          // Space or Enter: fill the marked region, or act as the one switch
    NextColor,     // Tab
    PreviousColor, // Shift+Tab
    NextPicture,   // Page Down
    PreviousPicture,
    ZoomIn, // + (also = , its key on many layouts)
    ZoomOut,
    ZoomFit, // 0
};

// Keys held with Ctrl, Alt or Meta do nothing here: they belong to shortcuts.
KeyCommand CommandForKey(int key, Qt::KeyboardModifiers modifiers);
