/*
 * Takes the text after the colon on the first matching line that has any.
 */
#include "Processor.h"

#include <fstream>

std::string ProcessorName() {
    std::ifstream cpuinfo("/proc/cpuinfo");
    const std::string key = "model name";
    for (std::string line; std::getline(cpuinfo, line);) {
        if (line.compare(0, key.size(), key) != 0)
            continue;
        const std::size_t colon = line.find(':');
        const std::size_t start = line.find_first_not_of(" \t", colon + 1);
        // Without a colon, colon + 1 wraps to 0, so start alone proves nothing.
        if (colon != std::string::npos && start != std::string::npos)
            return line.substr(start);
    }
    return "unknown";
}
