#pragma once

#include <QImage>
#include <QSize>

#include <optional>

struct TemplateOptions {
    QSize area{1810, 1023};        // the drawing area the template is shown in
    bool keepMargins = false;      // keep the whole page instead of trimming to the drawing
    std::optional<int> threshold;  // grey level of the page at or below which is ink; else found
    int despeckle = 2;
    int closeGaps = 2;
    int lineWidth = 2;
};

struct TemplatePicture {
    QImage image;  // 24 bits, only pure black and pure white
    bool looksLikePhoto = false;
};

// Turns one rendered page into a template. Throws ImportError when the page holds no drawing.
TemplatePicture MakeTemplate(const QImage& page, const TemplateOptions& options);
