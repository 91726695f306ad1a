/*
 * Keeps one watcher for the whole process, empty until set, and passes it each step as it is
 * reported.
 */
#include "support/DurableStepWatch.h"

namespace {

DurableStepWatcher& Watcher() {
    static DurableStepWatcher watcher;
    return watcher;
}

} // namespace

void WatchDurableSteps(DurableStepWatcher watcher) {
    Watcher() = std::move(watcher);
}

void ReportDurableStep(DurableStep step, const QString& path) {
    if (Watcher())
        Watcher()(step, path);
}
