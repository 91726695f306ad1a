#pragma once

#include "model/ConverterColor.h"
#include "model/DeveloperForms.h"

#include <QObject>

#include <functional>

class QAction;
class QMenu;
class QWidget;
class ScreenPicker;

// The context menu's items after "About", for developers: "Pick from screen" (Ctrl+Shift+P),
// "Copy as" with the colour in each developer form and its CSS name, and "Paste colour"
// (Ctrl+Shift+V). The
// shortcuts work anywhere in the window, in an edit field too. A problem shows in a tooltip at
// the pointer; why picking cannot work shows on its disabled item.
class DeveloperActions : public QObject {
    Q_OBJECT
public:
    // shown tells the colour the window shows; take is given a colour picked or pasted.
    DeveloperActions(QWidget* window, QMenu* menu, std::function<TColor()> shown,
                     std::function<void(TColor)> take);

private:
    void AddPickItem(QMenu* menu);
    void AddCopyMenu(QMenu* menu);
    void AddPasteItem(QMenu* menu);
    void ShowPickAvailability();
    void CopyAs(DeveloperForm form);
    void CopyCssName();
    void PasteColor();
    void ShowProblem(const QString& problem);

    QWidget* window_;
    std::function<TColor()> shown_;
    std::function<void(TColor)> take_;
    ScreenPicker* picker_ = nullptr;
    QAction* pickFromScreen1_ = nullptr;
};
