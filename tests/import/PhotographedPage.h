#pragma once

#include <QString>

// A page of outlines, clean: ink 0, paper 255.
void WriteOutlinePage(const QString& path);

// The same page as a phone photographs it: paper reflecting 0.92 and ink 0.12 of a light that
// falls from 0.95 to 0.35 across the page, with a soft shadow, turned by 1.5 degrees, blurred,
// with noise, saved as JPEG at quality 70.
void WritePhotographedPage(const QString& path);
