#pragma once

#include <QImage>
#include <QPointF>
#include <QSize>
#include <QString>

#include <array>

// A page of outlines, clean: ink 0, paper 255.
void WriteOutlinePage(const QString& path);

// The same page as a phone photographs it: paper reflecting 0.92 and ink 0.12 of a light that
// falls from 0.95 to 0.35 across the page, with a soft shadow, turned by 1.5 degrees, blurred,
// with noise, saved as JPEG at quality 70.
void WritePhotographedPage(const QString& path);

// How a printed sheet lies on the table and is photographed from a little to the side.
struct TablePhoto {
    // Wood, a dark grey surface, or one as white as the paper.
    enum class Desk { Wood, Grey, White };
    QSize Frame{3000, 4000};
    double SheetShare = 0.65;  // of the frame the sheet covers; 1 or more: it fills the frame
    double CornerShift = 0.08; // each corner moves by up to this share of the frame, at random
    // The colour of the light: positive is warm (blue and green dimmed), negative cool.
    double Warmth = 0.3;
    double Vignette = 0.3; // the frame's corners get this much less light
    double Shadow = 0.5;   // the light left in a hard-edged shadow over one corner; 1 is none
    Desk Surface = Desk::Wood;
    quint32 Seed = 1;
};

// The photograph and where the sheet's corners (top left, top right, bottom right, bottom left of
// the sheet) lie in it.
struct PhotoOnTable {
    QImage Frame; // 32-bit
    std::array<QPointF, 4> Corners;
};

// Photographs a sheet (8-bit grey, white paper, black ink, any size) lying on the table as `how`
// says: perspective, a desk around it, a colour cast, a vignette, a hard-edged shadow over one
// corner and sensor noise. Save it as JPEG to finish the phone's work.
PhotoOnTable PhotographOnTable(const QImage& sheet, const TablePhoto& how);

// A colouring page of the generator's, drawn from the photo's seed, photographed on the table as
// `how` says and saved as JPEG at the phone's quality, 80.
void WriteTablePhoto(const QString& path, const TablePhoto& how);
