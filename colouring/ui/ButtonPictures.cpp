/*
 * Draws the bottom-bar button images and the tick that confirms a save. BarButtonPicture lets
 * BeginCard create the image, draw the card with its caption and leave the painter open; one
 * symbol function then draws above the caption, and the painter is ended before the image is
 * returned. The symbol functions inherit whatever pen and brush were set last, so they set their
 * own. Their coordinates are fixed for this one card size and do not follow Width and Height.
 */
#include "ui/ButtonPictures.h"

#include "narrowfont/NarrowedToFit.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPainterPath>

#include <array>

namespace {

constexpr int Width = 64;
constexpr int Height = 32;
const QColor Ink(20, 30, 70);
const QColor Card(255, 250, 225);

// Starts painter on image, a card with the caption along the bottom; the symbol goes into the
// top 18 rows.
void BeginCard(QImage& image, QPainter& painter, BarButton button) {
    // The image needs its memory before begin, as a painter cannot start on a null image. The fill
    // matters too: a new QImage is uninitialised, and the corners outside the rounding must stay
    // transparent.
    image = QImage(Width, Height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    painter.begin(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Ink, 1));
    painter.setBrush(Card);
    // The half-pixel offset puts the one-pixel outline exactly on whole pixels: its left edge at
    // 0.5 covers column 0, its right edge at 63.5 covers column 63. On whole coordinates,
    // antialiasing would smear it over two.
    painter.drawRoundedRect(QRectF(0.5, 0.5, Width - 1, Height - 1), 6, 6);
    const QString caption = BarButtonCaption(button);
    painter.setFont(NarrowedToFit(BarCaptionFont(), caption, BarCaptionWidth()));
    // The caption takes rows 18 to 30, which leaves row 31 to the outline.
    painter.drawText(QRect(0, 18, Width, 13), Qt::AlignCenter, caption);
}

void DrawUndoArrow(QPainter& painter) {
    QPainterPath curve;
    curve.moveTo(42, 15);
    curve.cubicTo(44, 4, 28, 2, 24, 9);
    painter.setPen(QPen(QColor(0, 120, 200), 3, Qt::SolidLine, Qt::RoundCap));
    // BeginCard leaves the card's brush set, and drawPath would fill the open curve with it.
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(curve);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 120, 200));
    // The curve ends at (24, 9), inside this triangle, so the line and the arrowhead join without
    // a gap.
    painter.drawPolygon(QPolygonF({QPointF(18, 5), QPointF(28, 5), QPointF(22, 14)}));
}

void DrawPrinter(QPainter& painter) {
    painter.setPen(QPen(Ink, 1));
    painter.setBrush(Qt::white);
    // The drawing order makes the overlaps: the printer's body covers the foot of this sheet, and
    // the second sheet is then drawn over the body.
    painter.drawRect(QRectF(25.5, 2.5, 13, 8));
    painter.setBrush(QColor(120, 125, 140));
    painter.drawRoundedRect(QRectF(20.5, 8.5, 23, 8), 2, 2);
    painter.setBrush(Qt::white);
    painter.drawRect(QRectF(25.5, 13.5, 13, 4));
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(60, 200, 60));
    painter.drawEllipse(QPointF(40.5, 11), 1.2, 1.2);
}

void DrawKeptPicture(QPainter& painter) {
    painter.setPen(QPen(Ink, 1));
    painter.setBrush(QColor(170, 220, 255));
    painter.drawRect(QRectF(17.5, 2.5, 20, 14));
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 200, 0));
    painter.drawEllipse(QPointF(23, 7), 2.5, 2.5);
    painter.setBrush(QColor(60, 170, 60));
    painter.drawPolygon(QPolygonF({QPointF(18, 16), QPointF(28, 8), QPointF(37, 16)}));
    // An arrow into the picture: it is put away.
    painter.setBrush(QColor(220, 40, 30));
    painter.drawPolygon(QPolygonF({QPointF(41, 3), QPointF(45, 3), QPointF(45, 9), QPointF(48, 9),
                                   QPointF(43, 15), QPointF(38, 9), QPointF(41, 9)}));
}

// Four small framed pictures: a grid to pick one from.
void DrawPictureGrid(QPainter& painter) {
    const std::array<QColor, 4> fills{QColor(255, 200, 0), QColor(60, 170, 60),
                                      QColor(170, 220, 255), QColor(220, 40, 30)};
    painter.setPen(QPen(Ink, 1));
    for (int i = 0; i < 4; ++i) {
        painter.setBrush(fills[std::size_t(i)]);
        // i % 2 is the column and i / 2 the row. The last picture, i = 3, starts at (32.5, 9.5)
        // and ends at row 15.5, still above the caption.
        painter.drawRect(QRectF(21.5 + (i % 2) * 11, 1.5 + (i / 2) * 8, 9, 6));
    }
}

} // namespace

// The Czech words are the source texts, shown when no installed translator has a translation. They
// are looked up at each call, so a picture drawn earlier keeps the words it was drawn with.
QString BarButtonCaption(BarButton button) {
    switch (button) {
    case BarButton::Undo:
        //: The Undo button's caption, drawn on the button under its picture.
        return QCoreApplication::translate("BarButton", "Zpět");
    case BarButton::Print:
        //: The Print button's caption.
        return QCoreApplication::translate("BarButton", "Tisk");
    case BarButton::Save:
        //: The Save button's caption.
        return QCoreApplication::translate("BarButton", "Uložit");
    case BarButton::Pictures:
        //: The label on the bottom-bar button that opens the grid of every picture.
        return QCoreApplication::translate("BarButton", "Obrázky");
    }
    // Reached only by a value outside the enumerators. Leaving out a default lets the compiler
    // warn when a new button has no caption.
    return QString();
}

QFont BarCaptionFont() {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setStyleHint(QFont::SansSerif);
    // A size in pixels, not points, keeps the text's height the same at every screen resolution
    // setting, as the caption's fixed 13 rows need.
    font.setPixelSize(11);
    font.setBold(true);
    return font;
}

int BarCaptionWidth() {
    // The card's rounded outline takes a pixel on each side.
    return Width - 2;
}

QImage BarButtonPicture(BarButton button) {
    QImage image;
    QPainter painter;
    BeginCard(image, painter, button);
    switch (button) {
    case BarButton::Undo:
        DrawUndoArrow(painter);
        break;
    case BarButton::Print:
        DrawPrinter(painter);
        break;
    case BarButton::Save:
        DrawKeptPicture(painter);
        break;
    case BarButton::Pictures:
        DrawPictureGrid(painter);
        break;
    }
    // The painter must let go of the image before it is handed out, since a paint device may not
    // go away under an active painter.
    painter.end();
    return image;
}

QImage SavedTickPicture() {
    QImage image(Width, Height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0, 90, 0), 1));
    painter.setBrush(QColor(200, 255, 200));
    // The same size and rounding as BeginCard's card, so the tick can take the Save picture's
    // place without a shift.
    painter.drawRoundedRect(QRectF(0.5, 0.5, Width - 1, Height - 1), 6, 6);
    painter.setPen(QPen(QColor(0, 150, 0), 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPolyline(QPolygonF({QPointF(20, 16), QPointF(28, 25), QPointF(44, 6)}));
    return image;
}
