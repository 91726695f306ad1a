#pragma once

#include "durablefiles/DurableSteps.h"

#include <functional>

using DurableStepWatcher = std::function<void(DurableStep step, const QString& path)>;

// Calls watcher at once, in the thread that took the step, with each durable step taken from now
// on and the path of its file or folder. An empty watcher ends the watch. A test that watches
// links the object library durable_step_watch, whose ReportDurableStep replaces the programs'
// silent one.
void WatchDurableSteps(DurableStepWatcher watcher);
