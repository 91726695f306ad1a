#include "gui/OutcomeText.h"

#include <QCoreApplication>

QString OutcomeText(const Outcome& outcome) {
    QString text = QCoreApplication::translate("OutcomeText", "%n pictures were added to Pinsola.",
                                               nullptr, outcome.Added);
    if (outcome.Added > 0)
        text += QLatin1Char('\n') +
                QCoreApplication::translate("OutcomeText", "They are in %1").arg(outcome.Folder);
    if (!outcome.Failures.isEmpty())
        //: A heading; one line per input that failed follows, "file: reason".
        text += QStringLiteral("\n\n") +
                QCoreApplication::translate("OutcomeText", "Could not be added:") +
                QLatin1Char('\n') + outcome.Failures.join(QLatin1Char('\n'));
    if (!outcome.Notes.isEmpty())
        //: A heading; one line per skipped input or warning follows.
        text += QStringLiteral("\n\n") + QCoreApplication::translate("OutcomeText", "Notes:") +
                QLatin1Char('\n') + outcome.Notes.join(QLatin1Char('\n'));
    return text;
}
