#include "gui/OutcomeText.h"

QString OutcomeText(const Outcome& outcome) {
    QString text = outcome.Added == 1
                       ? QStringLiteral("1 picture was added to Pinsola.")
                       : QStringLiteral("%1 pictures were added to Pinsola.").arg(outcome.Added);
    if (outcome.Added > 0)
        text += QStringLiteral("\nThey are in %1").arg(outcome.Folder);
    if (!outcome.Failures.isEmpty())
        text +=
            QStringLiteral("\n\nCould not be added:\n") + outcome.Failures.join(QLatin1Char('\n'));
    if (!outcome.Notes.isEmpty())
        text += QStringLiteral("\n\nNotes:\n") + outcome.Notes.join(QLatin1Char('\n'));
    return text;
}
