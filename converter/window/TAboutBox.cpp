/*
 * Builds the about box at fixed pixel positions: a framed panel holds the icon and the texts, and
 * the OK button lies below it on the dialog itself. The key handler drops the cancel key before
 * QDialog sees it and passes other keys on, so Enter still presses the default button.
 */
#include "window/TAboutBox.h"

#include "version/ProgramVersion.h"
#include "window/AccessibleRoles.h"
#include "window/DesignedLabel.h"
#include "window/DialogFlags.h"
#include "window/Resources.h"
#include "window/VclFont.h"

#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

TAboutBox::TAboutBox(QWidget* parent) : QDialog(parent, DialogFrameFlags) {
    setObjectName(QStringLiteral("AboutBox"));
    setWindowTitle(tr("About"));
    setFont(VclFont(11));
    // No layout manages the children, so another size here needs new positions below too.
    setFixedSize(298, 213);

    auto* panel = new AccessibleFrame(QAccessible::Grouping, this);
    panel->setObjectName(QStringLiteral("AboutPanel"));
    //: Screen readers' name for the framed panel that holds the about box's texts
    panel->setAccessibleName(tr("About Chromik"));
    panel->setFrameStyle(QFrame::Box | QFrame::Sunken);
    panel->setGeometry(8, 8, 281, 161);

    auto* icon = new QLabel(panel);
    icon->setObjectName(QStringLiteral("ProgramIcon"));
    //: Screen readers' name for the program's icon in the about box
    icon->setAccessibleName(tr("Program icon"));
    icon->setGeometry(8, 24, 33, 33);
    // Stretches the 32 x 32 picture to the label's 33 x 33.
    icon->setScaledContents(true);
    icon->setPixmap(ProgramIcon().pixmap(32, 32));

    const QFont font = VclFont(16, true);
    AddDesignedLabel(panel, "ProductName", tr("Product Name: Chromik"), {72, 16, 199, 20}, font);
    AddDesignedLabel(panel, "Version", tr("Version: %1").arg(QStringLiteral(PINSOLA_VERSION)),
                     {72, 40, 101, 20}, font);
    AddDesignedLabel(panel, "Copyright", tr("Made by the team"), {8, 80, 176, 20}, font);
    AddDesignedLabel(panel, "Comments", tr("Free to share"), {8, 104, 157, 20}, font);
    AddDesignedLabel(panel, "Contact", QStringLiteral("chromik@example.org"), {8, 128, 175, 20},
                     font);

    auto* ok = new QPushButton(tr("OK"), this);
    ok->setObjectName(QStringLiteral("OKButton"));
    // Centred in the dialog's width: 111 pixels lie to the left and 298 - 111 - 75 = 112 to the
    // right.
    ok->setGeometry(111, 180, 75, 25);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

// QDialog closes on Esc; this box does not.
void TAboutBox::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Cancel))
        return;
    QDialog::keyPressEvent(event);
}
