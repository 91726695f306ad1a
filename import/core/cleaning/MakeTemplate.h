#pragma once

#include "cleaning/CleanPage.h"

#include <QImage>
#include <QSize>

#include <optional>

struct TemplateOptions {
    QSize Area{1810, 1023};       // the drawing area the template is shown in
    bool KeepMargins = false;     // keep the whole page instead of trimming to the drawing
    std::optional<int> Threshold; // grey level of the page at or below which is ink; else found
    CleaningOptions Cleaning;
};

struct TemplatePicture {
    QImage Image; // 24 bits, only pure black and pure white
    bool LooksLikePhoto = false;
};

// Turns one rendered page into a template. Throws ImportError when the page holds no drawing.
TemplatePicture MakeTemplate(const QImage& page, const TemplateOptions& options);
