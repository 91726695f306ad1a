#pragma once

#include <QDialog>

// The converter's about box: icon, product name, version, credits and an OK button. It closes
// with OK, Enter or the close button only.
class TAboutBox : public QDialog {
    Q_OBJECT
public:
    explicit TAboutBox(QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};
