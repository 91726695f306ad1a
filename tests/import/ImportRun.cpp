#include "ImportRun.h"

QStringList ImportRun::Lines(ImportEvent::Kind kind) const {
    QStringList lines;
    for (const ImportEvent& event : events)
        if (event.kind == kind)
            lines << event.Line();
    return lines;
}

ImportRun RunImportJob(const QStringList& inputs, const QString& folder, QSize area, bool replace) {
    ImportSettings settings;
    settings.inputs = inputs;
    settings.folder = folder;
    settings.picture.area = area;
    settings.replace = replace;
    return RunImportJob(std::move(settings));
}

ImportRun RunImportJob(ImportSettings settings) {
    ImportRun run;
    ImportJob job(std::move(settings), [&](const ImportEvent& event) { run.events.push_back(event); });
    while (job.Step()) {
    }
    run.written = job.WrittenCount();
    run.failed = job.FailedCount();
    return run;
}
