#pragma once

#include <QObject>

// Hands the heap's free memory back to the system once the event loop has drawn what is pending:
// after a picture change a small picture would otherwise keep a large one's freed memory. Posted
// below the repaint's priority, so that it never delays the picture on screen.
class MemoryGiveBack : public QObject {
public:
    using QObject::QObject;
    void AfterDrawing();

protected:
    void customEvent(QEvent* event) override;

private:
    bool pending_ = false;
};
