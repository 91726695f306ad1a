/*
 * Clears the overriding capabilities from the thread's effective set for a scope, then puts the
 * saved set back.
 */
#include "support/PermissionsEnforced.h"

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

// All three numbers are below 32, so their bits lie in data[0].
constexpr quint32 OverridingCapabilities =
    1u << CAP_DAC_OVERRIDE | 1u << CAP_DAC_READ_SEARCH | 1u << CAP_FOWNER;

// Capabilities belong to a thread; the tests do all their file work on the main thread.
bool ThreadCapabilities(bool set, __user_cap_data_struct (&data)[2]) {
    // Process id 0 means the calling thread.
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    return syscall(set ? SYS_capset : SYS_capget, &header, data) == 0;
}

} // namespace

PermissionsEnforced::PermissionsEnforced() {
    __user_cap_data_struct data[2]{};
    if (!ThreadCapabilities(false, data))
        qFatal("cannot read the thread's capabilities");
    savedEffective_ = data[0].effective;
    // The permitted set keeps them, which is what lets the destructor make them effective again.
    data[0].effective &= ~OverridingCapabilities;
    if (!ThreadCapabilities(true, data))
        qFatal("cannot drop the capabilities that override file permissions");
}

PermissionsEnforced::~PermissionsEnforced() {
    __user_cap_data_struct data[2]{};
    // Read afresh so that only the effective word changes.
    ThreadCapabilities(false, data);
    data[0].effective = savedEffective_;
    ThreadCapabilities(true, data);
}
