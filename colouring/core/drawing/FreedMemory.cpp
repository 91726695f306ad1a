#include "drawing/FreedMemory.h"

// Defines __GLIBC__ where the C library is glibc.
#include <cstdlib>
#ifdef __GLIBC__
#include <malloc.h>
#endif

void GiveBackFreedMemory() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}
