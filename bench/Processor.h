#pragma once

#include <string>

// The processor's name as /proc/cpuinfo gives it ("model name"), for the record beside each
// figure; "unknown" where the system does not say.
std::string ProcessorName();
