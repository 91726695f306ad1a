#pragma once

#include "chooser/ChooserGrid.h"

#include <QHash>
#include <QImage>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include <memory>

class QTouchEvent;
class ThumbnailLoader;

// The full-screen grid of every template, to pick the picture to colour. It shows at once with
// placeholders; thumbnails arrive from background threads as they are decoded. Choosing a cell
// emits Chosen and leaving without a choice Left; the window acts on both.
class PictureChooser : public QWidget {
    Q_OBJECT
public:
    PictureChooser(const QStringList& templates, const QString& workDir, int current,
                   QWidget* parent);
    ~PictureChooser() override;

    int Focused() const { return focus_; }
    int Count() const { return int(templates_.size()); }
    const ChooserGrid& Grid() const { return grid_; }
    int ScrollTop() const { return scroll_; }
    // The cell's rectangle on the widget, as it shows now.
    QRect CellOnScreen(int index) const;
    // The cell's name for screen readers: the template's file name without its extension.
    QString CellName(int index) const;
    // The cell under a point of the screen; -1 where there is none.
    int CellAtGlobal(QPoint global) const { return CellAtPoint(mapFromGlobal(global)); }
    bool HasThumbnail(int index) const { return thumbnails_.contains(index); }

    // One-switch scanning: the focus steps from cell to cell by itself, wrapping around, and
    // any press (Space, Enter, the mouse, a touch) chooses the focused cell.
    void StartScanning(int stepMilliseconds);
    bool Scanning() const { return scanTimer_.isActive(); }

    void FocusCell(int index);
    void Choose(int index);
    void Leave();

signals:
    void Chosen(int index);
    void Left();
    void FocusMoved(int index);
    void ThumbnailArrived(int index);

protected:
    bool event(QEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void ScrollTo(int scrollTop);
    // Asks for the thumbnails on screen, then those a screen above and below.
    void AskForVisible();
    void TakeThumbnail(int index, const QImage& thumbnail);
    void TouchEvent(QTouchEvent* event);
    int CellAtPoint(QPoint point) const;

    QStringList templates_;
    QString workDir_;
    ChooserGrid grid_;
    int focus_ = 0;
    int scroll_ = 0;
    int pressed_ = -1;
    // Where a finger went down and the scroll then; a finger that slides scrolls.
    QPointF touchStart_;
    int touchScroll_ = 0;
    bool touchSlid_ = false;
    QHash<int, QImage> thumbnails_;
    std::unique_ptr<ThumbnailLoader> loader_;
    QTimer scanTimer_;
};
