#pragma once

// Hands the free pages of the process's heap back to the system. glibc keeps a freed block below
// its mmap threshold for later requests, and that threshold grows to the largest block freed (up
// to 32 MB), so after a large picture a small one's freed memory would otherwise stay resident.
void GiveBackFreedMemory();
