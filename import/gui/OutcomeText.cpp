#include "gui/OutcomeText.h"

QString OutcomeText(const Outcome& outcome) {
    QString text = outcome.added == 1
                       ? QStringLiteral("1 picture was added to Pinsola.")
                       : QStringLiteral("%1 pictures were added to Pinsola.").arg(outcome.added);
    if (outcome.added > 0)
        text += QStringLiteral("\nThey are in %1").arg(outcome.folder);
    if (!outcome.failures.isEmpty())
        text += QStringLiteral("\n\nCould not be added:\n") + outcome.failures.join(QLatin1Char('\n'));
    if (!outcome.notes.isEmpty())
        text += QStringLiteral("\n\nNotes:\n") + outcome.notes.join(QLatin1Char('\n'));
    return text;
}
