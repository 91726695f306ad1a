/*
 * Installs the built program into a temporary prefix and checks that it finds its settings,
 * pictures, work folder and SVG renderer from there. The installation is made once and shared by
 * the tests, while each test gets an empty home of its own, to which the environment variables
 * point. Most tests build the main form in this process through Start(), with the paths an
 * installed program would have. The last two run the installed executables as separate processes.
 */
#include "types/PinsolaError.h"
#include "ui/MainForm.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// Kept in alphabetical order, because whole listings are compared with it. The order also decides
// which picture is opened first, auto.bmp, and which comes next, domek.bmp.
const QStringList BundledNames{"auto.bmp",    "domek.bmp", "kocka.bmp",
                               "kvetina.bmp", "motyl.bmp", "ryba.bmp"};

// Creates the missing folders above the file too. QVERIFY leaves by a plain return, so this has to
// be a void function, and a failure is recorded for the running test without ending the caller.
void WriteFile(const QString& path, const QByteArray& text) {
    QVERIFY(QDir().mkpath(QFileInfo(path).path()));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text);
}

} // namespace

// Pinsola installed in the system layout into a temporary prefix, started with HOME and the
// freedesktop base directories in a temporary folder.
class TestInstalledLayout : public QObject {
    Q_OBJECT
    QTemporaryDir install_;
    // A pointer, so that init() can replace the folder for each test. It is null until then, so
    // Home() and the helpers built on it cannot be used in initTestCase().
    std::unique_ptr<QTemporaryDir> home_;

    QString Prefix() const { return install_.filePath("usr"); }
    QString Shared() const { return Prefix() + "/share/pinsola/"; }
    QString Home(const QString& path) const { return home_->filePath(path); }
    QString UserTemplates() const { return Home("data/pinsola/predlohy/"); }
    // Two levels below the home folder, "state" and "state/nested", do not exist at first either,
    // so start-up has to create the whole path and not just its last folder.
    QString WorkDir() const { return Home("state/nested/pinsola/temp/"); }

    // Starts from an empty environment, not from this process's own, so the tester's settings and
    // folders cannot reach the program. site1 stands before site2 in XDG_CONFIG_DIRS, where the
    // earlier folder takes precedence.
    QProcessEnvironment Environment() const {
        QProcessEnvironment env;
        env.insert("HOME", Home("home"));
        env.insert("XDG_CONFIG_HOME", Home("config"));
        env.insert("XDG_CONFIG_DIRS", Home("site1") + ":" + Home("site2"));
        env.insert("XDG_DATA_HOME", Home("data"));
        env.insert("XDG_STATE_HOME", Home("state/nested"));
        return env;
    }
    // Looks at the folders as they are at the time of the call, so files a test needs must be
    // written before it. The caller owns the form.
    std::unique_ptr<TMainForm> Start(const QStringList& arguments = {}) {
        return std::make_unique<TMainForm>(
            StartupParams{StartupPaths(Prefix() + "/bin/", Environment()), arguments, {800, 600}});
    }
    static QStringList Paths(const FileListing& listing) {
        // Reading a path means selecting its entry first, so this walks over a copy and leaves the
        // form's own selection where it was.
        FileListing copy = listing;
        QStringList paths;
        for (int i = 0; i < copy.Count(); ++i) {
            copy.Select(i);
            paths << copy.SelectedPath();
        }
        return paths;
    }

private slots:
    void initTestCase() {
        QProcess install;
        install.start(PINSOLA_CMAKE_COMMAND, {"--install", PINSOLA_BUILD_DIR, "--prefix", Prefix(),
                                              "--component", "pinsola"});
        QVERIFY(install.waitForFinished(120000));
        QVERIFY2(install.exitCode() == 0, install.readAllStandardError().constData());
        QVERIFY(QFileInfo(Prefix() + "/bin/pinsola").isExecutable());
        QVERIFY(QFileInfo(Prefix() + "/bin/pinsola-settings").isExecutable());
        // entryList sorts by name, so this checks both that no picture is missing and that none is
        // there beyond the six.
        QCOMPARE(QDir(Shared() + "predlohy").entryList(QDir::Files), BundledNames);
        // Marks the shipped settings so that reading them shows; they list only defaults.
        QFile shipped(Shared() + "nastaveni.ini");
        // Appended once, before any form is made, and seen by every later test. The 6 differs from
        // the 3, 4 and 5 of the other settings files, so the palette size alone tells which file
        // was read.
        QVERIFY(shipped.open(QIODevice::Append));
        shipped.write("\npocet_barev=6\n");
    }
    // Runs before each test function and each data row, so no settings, pictures or saved work
    // pass from one to the next.
    void init() { home_ = std::make_unique<QTemporaryDir>(); }

    // Only the first settings file found is read: a later one's keys never count.
    void settingsSearchOrder_data() {
        QTest::addColumn<QStringList>("present");
        QTest::addColumn<int>("paletteSize");
        QTest::addColumn<bool>("exitOnEsc");
        // The user's file sets only pocet_barev=3, while site1 and site2 are there with
        // konec_na_esc=0. ExitOnEsc must still be true: a key absent from the first file is not
        // looked up in the next.
        QTest::newRow("user") << QStringList{"config", "site1", "site2"} << 3 << true;
        QTest::newRow("first system-wide") << QStringList{"site1", "site2"} << 4 << false;
        QTest::newRow("second system-wide") << QStringList{"site2"} << 5 << false;
        QTest::newRow("shipped") << QStringList{} << 6 << true;
    }
    void settingsSearchOrder() {
        QFETCH(QStringList, present);
        QFETCH(int, paletteSize);
        QFETCH(bool, exitOnEsc);
        const QMap<QString, QByteArray> files{{"config", "pocet_barev=3\n"},
                                              {"site1", "pocet_barev=4\nkonec_na_esc=0\n"},
                                              {"site2", "pocet_barev=5\nkonec_na_esc=0\n"}};
        // For the "shipped" row the list is empty and nothing is written, which leaves only the
        // installed file with its 6.
        for (const QString& place : present)
            WriteFile(Home(place + "/pinsola/nastaveni.ini"), files[place]);
        auto form = Start();
        QCOMPARE(int(form->Settings().Palette.size()), paletteSize);
        QCOMPARE(form->Settings().ExitOnEsc, exitOnEsc);
    }

    // A missing user folder adds nothing; a user's picture takes its place by name, and one with
    // a bundled picture's name hides that one.
    void userPicturesJoinTheBundledOnes() {
        const QString shared = Shared() + "predlohy/";
        QStringList bundled;
        for (const QString& name : BundledNames)
            bundled << shared + name;
        QCOMPARE(Paths(Start()->Listing()), bundled);

        QVERIFY(QDir().mkpath(UserTemplates()));
        // All four are copies of the same bitmap, so notes.txt can be left out only for its name,
        // and zebra.BMP shows that the case of the ending does not matter.
        for (const char* name : {"auto.bmp", "Beruska.bmp", "zebra.BMP", "notes.txt"})
            QVERIFY(QFile::copy(shared + "domek.bmp", UserTemplates() + name));
        auto form = Start();
        // The order ignores case: Beruska.bmp stands between auto.bmp and domek.bmp, where a plain
        // comparison of characters would put its capital first. auto.bmp appears once, from the
        // user's folder.
        QCOMPARE(Paths(form->Listing()),
                 (QStringList{UserTemplates() + "auto.bmp", UserTemplates() + "Beruska.bmp",
                              shared + "domek.bmp", shared + "kocka.bmp", shared + "kvetina.bmp",
                              shared + "motyl.bmp", shared + "ryba.bmp",
                              UserTemplates() + "zebra.BMP"}));
        QCOMPARE(form->CurrentFile(), UserTemplates() + "auto.bmp");
    }

    void workFolderIsCreatedAndTheWorkIsSavedThere() {
        QVERIFY(!QFileInfo::exists(Home("state")));
        auto form = Start();
        QCOMPARE(form->WorkDir(), WorkDir());
        QVERIFY(QFileInfo(WorkDir()).isDir());
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        // Moves on from auto.bmp to domek.bmp, and leaving the picture is what saves the work on
        // it: the folder then holds two files for auto.bmp and none for domek.bmp.
        form->SpeedButton2Click();
        QCOMPARE(form->CurrentFile(), Shared() + "predlohy/domek.bmp");
        QCOMPARE(QDir(WorkDir()).entryList(QDir::Files), (QStringList{"auto.bmp", "auto.bmp.~rt"}));
        // Nothing is written beside the program or its shared data.
        QVERIFY(!QFileInfo::exists(Prefix() + "/bin/temp"));
        QVERIFY(!QFileInfo::exists(Shared() + "temp"));
    }

    void singlePictureUsesTheSameWorkFolder() {
        const QString picture = Shared() + "predlohy/ryba.bmp";
        auto form = Start({picture});
        QVERIFY(!form->IsTemplateMode());
        QCOMPARE(form->CurrentFile(), picture);
        QVERIFY(QFileInfo(WorkDir()).isDir());
        form->SaveWork();
        QVERIFY(QFileInfo::exists(WorkDir() + "ryba.bmp"));
    }

    void workFolderThatCannotBeCreatedStopsStartUp() {
        // A plain file where a parent folder should be makes creating the work folder fail
        // whatever the user's permissions are.
        WriteFile(Home("state/nested"), "a file where a folder should be");
        try {
            Start();
            QFAIL("start-up went on without a work folder");
        } catch (const PinsolaError& error) {
            QCOMPARE(QString::fromStdString(error.what()),
                     QString("Cannot open the folder %1").arg(WorkDir()));
        }
    }

    // The installed executable itself tells the layouts apart: it makes the work folder.
    void installedProgramStartsInTheInstalledLayout() {
        QProcess pinsola;
        QProcessEnvironment env = Environment();
        // The child gets only the variables set here and inherits none, so the platform that needs
        // no display has to be named again.
        env.insert("QT_QPA_PLATFORM", "offscreen");
        pinsola.setProcessEnvironment(env);
        pinsola.start(Prefix() + "/bin/pinsola");
        QVERIFY(pinsola.waitForStarted());
        // The folder's appearance is the sign that start-up got that far, so it is polled for up
        // to 20 seconds. The program must then still be running, not have ended with an error.
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(WorkDir()).isDir(), 20000);
        QCOMPARE(pinsola.state(), QProcess::Running);
        pinsola.kill();
        // Waits for the killed process to end before its QProcess and, later, its home folder are
        // destroyed.
        QVERIFY(pinsola.waitForFinished());
    }

    // The installed pinsola-import finds its SVG renderer where the layout keeps it, out of the
    // users' PATH, and draws with it.
    void installedImportDrawsSvgWithItsRenderer() {
        QVERIFY(QFileInfo(Prefix() + "/libexec/pinsola/pinsola-import-render").isExecutable());
        QVERIFY(!QFileInfo::exists(Prefix() + "/bin/pinsola-import-render"));
        WriteFile(Home("drawing.svg"), "<svg xmlns='http://www.w3.org/2000/svg' width='90' "
                                       "height='60'><circle cx='45' cy='30' r='20' fill='none' "
                                       "stroke='#000'/></svg>");
        QProcess import;
        QProcessEnvironment env = Environment();
        env.insert("QT_QPA_PLATFORM", "offscreen");
        import.setProcessEnvironment(env);
        import.start(Prefix() + "/bin/pinsola-import",
                     {"--to", Home("out"), "--size", "320x240", Home("drawing.svg")});
        QVERIFY(import.waitForFinished(60000));
        QVERIFY2(import.exitCode() == 0, import.readAllStandardError().constData());
        QVERIFY(QFileInfo::exists(Home("out/drawing.bmp")));
    }
};

QTEST_MAIN(TestInstalledLayout)
#include "test_installed_layout.moc"
