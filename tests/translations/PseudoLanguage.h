#pragma once

#include <QString>
#include <QStringList>
#include <QTranslator>

class QWidget;

// A window shown with a program's pseudo-language catalogue shows every text a person reads
// marked, unless the text is data: numbers, colour values, addresses.

inline const QChar PseudoMark(0x27E6);

// The program's pseudo-language catalogue, installed for the life of this object.
class PseudoLanguage {
public:
    explicit PseudoLanguage(const QString& program);
    ~PseudoLanguage();
    bool Loaded() const { return loaded_; }

private:
    QTranslator translator_;
    bool loaded_ = false;
};

// Data, not words: no letter outside a size (640x480), a colour value or an address; or an
// absolute path.
bool IsData(const QString& text);

// The texts of a window and its controls without the mark, each as "where: text": the title,
// labels, buttons, menu items, tooltips, accessible names and descriptions. Controls Qt names
// itself (a dialog's standard buttons, a tab bar's scroll buttons) are left to Qt's catalogue.
QStringList UnmarkedTexts(QWidget& window);
