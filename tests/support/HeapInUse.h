#pragma once

#include <QtGlobal>

// The bytes the process has allocated and not freed: the sanitizer's count in a sanitizer build,
// where the C library's allocator is not used, else the C library's.
qint64 HeapInUse();
