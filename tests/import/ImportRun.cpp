/*
 * Runs an import to its end and gathers what it reports: the events in the order they come, then
 * the final counts. Both forms of RunImportJob meet in the one taking ImportSettings.
 */
#include "ImportRun.h"

QStringList ImportRun::Lines(ImportEvent::Kind kind) const {
    QStringList lines;
    for (const ImportEvent& event : Events)
        if (event.What == kind)
            lines << event.Line();
    return lines;
}

ImportRun RunImportJob(const QStringList& inputs, const QString& folder, QSize area, bool replace) {
    ImportSettings settings;
    settings.Inputs = inputs;
    settings.Folder = folder;
    settings.Picture.Area = area;
    settings.Replace = replace;
    return RunImportJob(std::move(settings));
}

QString BuiltSvgRenderProgram() {
    return QStringLiteral(SVG_RENDER_PROGRAM);
}

ImportRun RunImportJob(ImportSettings settings) {
    if (settings.SvgRenderProgram.isEmpty())
        settings.SvgRenderProgram = BuiltSvgRenderProgram();
    ImportRun run;
    // The callback holds run by reference, so run is declared first and outlives the job.
    ImportJob job(std::move(settings),
                  [&](const ImportEvent& event) { run.Events.push_back(event); });
    while (job.Step()) {
    }
    run.Written = job.WrittenCount();
    run.Failed = job.FailedCount();
    return run;
}
