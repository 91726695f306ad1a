#pragma once

#include <QDialog>

// The converter's about box: icon, product name, version, credits and an OK button.
class TAboutBox : public QDialog {
    Q_OBJECT
public:
    explicit TAboutBox(QWidget* parent = nullptr);
};
