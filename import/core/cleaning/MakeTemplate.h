#pragma once

#include "cleaning/CleanPage.h"

#include <QImage>
#include <QSize>

#include <optional>

struct TemplateOptions {
    QSize Area{1810, 1023};       // the drawing area the template is shown in
    bool KeepMargins = false;     // keep the whole page instead of trimming to the drawing
    std::optional<int> Threshold; // grey level of the levelled page at or below which is ink
    bool Straighten = true;       // find the sheet in a photo and straighten it
    CleaningOptions Cleaning;
};

struct TemplatePicture {
    QImage Image; // 24 bits, only pure black and pure white
    bool LooksLikePhoto = false;
    bool Straightened = false; // a sheet was found in the photo and straightened
};

// Turns one rendered page into a template: grey on white, its light levelled, trimmed, scaled
// and cleaned. The page is taken over, so that a large one is worked on in its own memory.
// Throws ImportError when the page holds no drawing.
TemplatePicture MakeTemplate(QImage page, const TemplateOptions& options);
