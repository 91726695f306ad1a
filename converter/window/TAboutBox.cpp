#include "window/TAboutBox.h"

#include "version/ProgramVersion.h"
#include "window/AccessibleNames.h"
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
    setWindowTitle(QStringLiteral("About"));
    setFont(VclFont(11));
    setFixedSize(298, 213);

    auto* panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("AboutPanel"));
    panel->setFrameStyle(QFrame::Box | QFrame::Sunken);
    panel->setGeometry(8, 8, 281, 161);

    auto* icon = new QLabel(panel);
    icon->setObjectName(QStringLiteral("ProgramIcon"));
    icon->setGeometry(8, 24, 33, 33);
    icon->setScaledContents(true);
    icon->setPixmap(ProgramIcon().pixmap(32, 32));

    const QFont font = VclFont(16, true);
    AddDesignedLabel(panel, "ProductName", QStringLiteral("Product Name: Chromik"),
                     {72, 16, 199, 20}, font);
    AddDesignedLabel(panel, "Version",
                     QStringLiteral("Version: %1").arg(QStringLiteral(PINSOLA_VERSION)),
                     {72, 40, 101, 20}, font);
    AddDesignedLabel(panel, "Copyright", QStringLiteral("Made by the team"), {8, 80, 176, 20},
                     font);
    AddDesignedLabel(panel, "Comments", QStringLiteral("Free to share"), {8, 104, 157, 20}, font);
    AddDesignedLabel(panel, "Contact", QStringLiteral("chromik@example.org"), {8, 128, 175, 20},
                     font);

    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("OKButton"));
    ok->setGeometry(111, 180, 75, 25);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    NameAboutBoxForScreenReaders(this);
}

// QDialog closes on Esc; this box does not.
void TAboutBox::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Cancel))
        return;
    QDialog::keyPressEvent(event);
}
