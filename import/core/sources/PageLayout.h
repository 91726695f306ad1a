#pragma once

#include <QRect>
#include <QSize>

// Where a drawing of contentSize page pixels goes in a template for an area of the drawing area's
// size: scaled with its proportions kept as large as the area allows, inside an even border.
struct PageLayout {
    QSize Size;       // the template
    QRect Content;    // the drawing inside it
    double Scale = 1; // template pixels per page pixel
};

// The white border kept around a trimmed drawing, so that Pinsola's frame never touches it.
int BorderFor(QSize area);

PageLayout LayOutPage(QSize contentSize, QSize area, int border);
