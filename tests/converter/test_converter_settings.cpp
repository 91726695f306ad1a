/*
 * Opens the converter window once, confirms its colour dialog with a custom colour set, and checks
 * that nothing in the configuration folder changed. The program has its own entry point because
 * the folder must be chosen before the application object exists. One snapshot is taken after the
 * settings file is planted and another after the window is gone, so the comparison spans the whole
 * life of the window.
 */
#include "WindowTestSupport.h"
#include "window/TForm1.h"

#include <QColorDialog>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// Every file below the folder with its contents.
QMap<QString, QByteArray> Snapshot(const QString& folder) {
    QMap<QString, QByteArray> files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        if (file.open(QIODevice::ReadOnly))
            files.insert(file.fileName(), file.readAll());
    }
    return files;
}

} // namespace

// Runs in a process whose user configuration folder is a temporary one, already holding a Qt
// settings file with custom colours, as a user of other Qt programs would have.
class TestConverterSettings : public QObject {
    Q_OBJECT
public:
    explicit TestConverterSettings(QString configFolder) : configFolder_(std::move(configFolder)) {}

private slots:
    void customColorsStartUnsetAndAreNeverSaved();

private:
    QString configFolder_;
};

void TestConverterSettings::customColorsStartUnsetAndAreNeverSaved() {
    QFile userSettings(configFolder_ + "/QtProject.conf");
    QVERIFY(userSettings.open(QIODevice::WriteOnly));
    // 4278190335 is 0xFF0000FF, an opaque blue, so the list of whites expected below would not
    // match if this stored colour were taken over.
    userSettings.write("[Qt]\ncustomColors\\0=4278190335\n");
    userSettings.close();
    const QMap<QString, QByteArray> before = Snapshot(configFolder_);

    auto form = std::make_unique<TForm1>();
    form->show();
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
    QList<QRgb> initial;
    WhenModalOpens([&](QWidget* modal) {
        for (int i = 0; i < QColorDialog::customCount(); ++i)
            initial << QColorDialog::customColor(i).rgba();
        QColorDialog::setCustomColor(2, QColor(1, 2, 3));
        static_cast<QDialog*>(modal)->accept();
    });
    QTest::mouseClick(form->findChild<QWidget*>("Button1"), Qt::LeftButton);
    // Destroyed before the second snapshot, so that anything written on closing would show up too.
    form.reset();

    // An empty list, left when no dialog opened, fails here as well.
    QCOMPARE(initial, QList<QRgb>(16, 0xFFFFFFFF));
    QCOMPARE(Snapshot(configFolder_), before);
}

int main(int argc, char* argv[]) {
    QTemporaryDir configFolder;
    if (!configFolder.isValid())
        return 1;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(configFolder.path()));
    QApplication app(argc, argv);
    TestConverterSettings test(configFolder.path());
    return QTest::qExec(&test, argc, argv);
}

#include "test_converter_settings.moc"
