#pragma once

#include <Qt>

// A fixed dialog frame with the system menu and the close button only.
inline constexpr Qt::WindowFlags DialogFrameFlags = Qt::Dialog | Qt::CustomizeWindowHint |
                                                    Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                                                    Qt::WindowCloseButtonHint;
