#pragma once

#include <QString>

class QWidget;

// The language a test of the language switch expects, from PINSOLA_EXPECTED: "de" for German, or
// "C" for the source texts.
bool GermanExpected();

// The source text, or the German one when German is expected.
QString Expected(const char* source, const char* german);

// Installs the program's catalogues chosen from the environment as the program chooses them, and
// checks that the expected language's was chosen.
void SpeakAsStarted(const QString& program);

// Checks that a screen reader finds the expected text among the names and descriptions under the
// window.
void ExpectSpoken(QWidget& window, const char* source, const char* german);
