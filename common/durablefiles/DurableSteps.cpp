#include "durablefiles/DurableSteps.h"

// Alone in its object file, so that a definition linked ahead of this library replaces it.
void ReportDurableStep(DurableStep, const QString&) {}
