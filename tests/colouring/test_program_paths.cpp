/*
 * Checks where the program looks for its settings, templates and work folder, given the folder it
 * runs from and a set of environment variables. Environment builds those variables from nothing,
 * so the ones of the machine running the tests play no part. The base directories are resolved
 * from strings alone, while the layout tests build small folder trees in a temporary directory,
 * because the choice between portable and installed depends on what exists on disk. The resolved
 * ProgramPaths is then handed to CreateWorkFolder, which acts on its WorkDir and CreatesWorkDir.
 */
#include "paths/ProgramPaths.h"
#include "paths/XdgBaseDirs.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Each entry must have the form NAME=value. "XDG_CONFIG_HOME=" sets the variable to an empty
// value, which is a different case from leaving it out.
QProcessEnvironment Environment(const QStringList& assignments) {
    QProcessEnvironment env;
    for (const QString& assignment : assignments) {
        // Only the first equals sign separates, so a value may itself contain one.
        const qsizetype equals = assignment.indexOf('=');
        env.insert(assignment.left(equals), assignment.mid(equals + 1));
    }
    return env;
}

// Creates an empty file along with its parent folders; an existing file is emptied. A failed
// QVERIFY marks the test as failed but returns only from this helper, so the calling test goes on.
void Touch(const QString& path) {
    QVERIFY(QDir().mkpath(QFileInfo(path).path()));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
}

} // namespace

class TestProgramPaths : public QObject {
    Q_OBJECT
private slots:
    void baseDirectories_data() {
        QTest::addColumn<QStringList>("environment");
        QTest::addColumn<QStringList>(
            "expected"); // config home, data home, state home, config dirs...

        QTest::newRow("defaults under HOME")
            << QStringList{"HOME=/home/eva"}
            << QStringList{"/home/eva/.config", "/home/eva/.local/share", "/home/eva/.local/state",
                           "/etc/xdg"};
        // Values come back as clean paths: the trailing slash of "/d/" and the doubled one in
        // "/s//x" are gone. The config dirs keep their order.
        QTest::newRow("all set") << QStringList{"HOME=/home/eva", "XDG_CONFIG_HOME=/c",
                                                "XDG_DATA_HOME=/d/", "XDG_STATE_HOME=/s//x",
                                                "XDG_CONFIG_DIRS=/etc/a:/etc/b"}
                                 << QStringList{"/c", "/d", "/s/x", "/etc/a", "/etc/b"};
        QTest::newRow("empty and relative values take the defaults")
            << QStringList{"HOME=/h", "XDG_CONFIG_HOME=", "XDG_DATA_HOME=rel", "XDG_STATE_HOME=./s",
                           "XDG_CONFIG_DIRS=rel:"}
            << QStringList{"/h/.config", "/h/.local/share", "/h/.local/state", "/etc/xdg"};
        // The value splits into "", "rel", "/x/y", "" and "/z/", of which only the two absolute
        // ones remain. The default /etc/xdg appears only when nothing is left, as in the row
        // above.
        QTest::newRow("relative and empty config dirs are skipped")
            << QStringList{"HOME=/h", "XDG_CONFIG_DIRS=:rel:/x/y::/z/"}
            << QStringList{"/h/.config", "/h/.local/share", "/h/.local/state", "/x/y", "/z"};
        QTest::newRow("no HOME: under the root folder")
            << QStringList{}
            << QStringList{"/.config", "/.local/share", "/.local/state", "/etc/xdg"};
    }
    void baseDirectories() {
        QFETCH(QStringList, environment);
        QFETCH(QStringList, expected);
        const XdgBaseDirs dirs = ResolveXdgBaseDirs(Environment(environment));
        // The config dirs go last because their number varies from row to row; the three single
        // folders keep fixed places in front.
        QCOMPARE(QStringList({dirs.ConfigHome, dirs.DataHome, dirs.StateHome}) + dirs.ConfigDirs,
                 expected);
    }

    // Only an executable in PREFIX/bin/ beside PREFIX/share/pinsola/ counts as installed.
    void portableLayoutKeepsEverythingBesideTheProgram_data() {
        QTest::addColumn<QString>("programDir");
        QTest::addColumn<QString>("dataDir");
        QTest::newRow("build folder") << "build/bin/"
                                      << "";
        // The data folder does lie beside the program here, but the program's own folder is not
        // called bin.
        QTest::newRow("program folder with share/pinsola") << "app/"
                                                           << "share/pinsola";
        QTest::newRow("bin without share/pinsola") << "usr/bin/"
                                                   << "usr/share/other";
        // The ending "=file" is a marker for the test below, which takes its five characters off
        // and creates a file instead of a folder.
        QTest::newRow("share/pinsola is a file") << "usr/bin/"
                                                 << "usr/share/pinsola=file";
    }
    void portableLayoutKeepsEverythingBesideTheProgram() {
        QFETCH(QString, programDir);
        QFETCH(QString, dataDir);
        QTemporaryDir root;
        // The expected paths below start with this same string, so they match only if the resolver
        // keeps the program folder as it was given.
        const QString program = root.filePath(programDir) + "/";
        QVERIFY(QDir().mkpath(program));
        if (dataDir.endsWith("=file"))
            Touch(root.filePath(dataDir.chopped(5)));
        else if (!dataDir.isEmpty())
            QVERIFY(QDir().mkpath(root.filePath(dataDir)));

        const QProcessEnvironment env = Environment({"HOME=" + root.filePath("home")});
        const ProgramPaths paths = ResolveProgramPaths(program, env);
        QCOMPARE(paths.SettingsFile, program + "nastaveni.ini");
        QCOMPARE(EditableSettingsFile(program, env), paths.SettingsFile);
        QCOMPARE(paths.TemplateDir, program + "predlohy/");
        QCOMPARE(paths.UserTemplateDir, QString());
        QCOMPARE(paths.WorkDir, program + "temp/");
        QVERIFY(!paths.CreatesWorkDir);
        // With CreatesWorkDir false this call must do nothing, which the missing folder then
        // proves.
        CreateWorkFolder(paths);
        QVERIFY(!QFileInfo::exists(paths.WorkDir));
    }

    void installedLayoutFollowsTheBaseDirectories() {
        QTemporaryDir root;
        const QString prefix = root.filePath("usr");
        QVERIFY(QDir().mkpath(prefix + "/bin"));
        QVERIFY(QDir().mkpath(prefix + "/share/pinsola"));
        const QString home = root.filePath("home");

        const ProgramPaths paths =
            ResolveProgramPaths(prefix + "/bin/", Environment({"HOME=" + home}));
        // Nothing has been written to the home folder, so reading falls back to the shipped file,
        // whose name is given although only its folder exists.
        QCOMPARE(paths.SettingsFile, prefix + "/share/pinsola/nastaveni.ini");
        // A person edits the user's own file, which is read first once it exists.
        QCOMPARE(EditableSettingsFile(prefix + "/bin/", Environment({"HOME=" + home})),
                 home + "/.config/pinsola/nastaveni.ini");
        QCOMPARE(paths.TemplateDir, prefix + "/share/pinsola/predlohy/");
        QCOMPARE(paths.UserTemplateDir, home + "/.local/share/pinsola/predlohy/");
        QCOMPARE(paths.WorkDir, home + "/.local/state/pinsola/temp/");
        QVERIFY(paths.CreatesWorkDir);
    }

    // The first existing file counts; the shipped one is the last resort, named even when it
    // is missing, which then leaves every option at its default.
    void settingsFileIsTheFirstFound_data() {
        QTest::addColumn<QStringList>("existing");
        QTest::addColumn<QString>("expected");
        const QString user = "config/pinsola/nastaveni.ini";
        const QString site1 = "xdg1/pinsola/nastaveni.ini";
        const QString site2 = "xdg2/pinsola/nastaveni.ini";
        const QString shipped = "usr/share/pinsola/nastaveni.ini";
        QTest::newRow("all") << QStringList{user, site1, site2, shipped} << user;
        QTest::newRow("system-wide in order") << QStringList{site1, site2, shipped} << site1;
        QTest::newRow("second system-wide") << QStringList{site2, shipped} << site2;
        QTest::newRow("shipped") << QStringList{shipped} << shipped;
        QTest::newRow("none") << QStringList{} << shipped;
        // The trailing slash makes the test create a folder with the settings file's name, so the
        // search must check for a file and move on to the next place.
        QTest::newRow("a folder does not count")
            << QStringList{"config/pinsola/nastaveni.ini/", site2} << site2;
    }
    void settingsFileIsTheFirstFound() {
        QFETCH(QStringList, existing);
        QFETCH(QString, expected);
        QTemporaryDir root;
        // Both folders exist in every row, even "none", since without them the layout would count
        // as portable and the search order would not apply.
        QVERIFY(QDir().mkpath(root.filePath("usr/bin")));
        QVERIFY(QDir().mkpath(root.filePath("usr/share/pinsola")));
        for (const QString& file : existing)
            if (file.endsWith('/'))
                QVERIFY(QDir().mkpath(root.filePath(file)));
            else
                Touch(root.filePath(file));
        // The two system-wide folders are listed with xdg1 first, which is what the "system-wide
        // in order" row relies on.
        const QProcessEnvironment env = Environment(
            {"HOME=" + root.filePath("home"), "XDG_CONFIG_HOME=" + root.filePath("config"),
             "XDG_CONFIG_DIRS=" + root.filePath("xdg1") + ":" + root.filePath("xdg2")});

        QCOMPARE(ResolveProgramPaths(root.filePath("usr/bin") + "/", env).SettingsFile,
                 root.filePath(expected));
    }

    void installedWorkFolderIsCreatedForItsOwnerOnly() {
        QTemporaryDir root;
        ProgramPaths paths;
        // None of these four nested folders exists yet, so the call has to create the whole chain.
        paths.WorkDir = root.filePath("state/deep/pinsola/temp/");
        paths.CreatesWorkDir = true;
        CreateWorkFolder(paths);
        QVERIFY(QFileInfo(paths.WorkDir).isDir());
        const QFile::Permissions others = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup |
                                          QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
        // The topmost and the innermost new folder are both checked, so making only the last one
        // private is not enough. The mask leaves out the owner's own rights.
        for (const char* dir : {"state", "state/deep/pinsola/temp"})
            QCOMPARE(QFile::permissions(root.filePath(dir)) & others, QFile::Permissions());
        CreateWorkFolder(paths); // an existing folder is fine
        QVERIFY(QFileInfo(paths.WorkDir).isDir());
    }
};

// These tests touch only strings, files and folders, so they run without an application object.
QTEST_APPLESS_MAIN(TestProgramPaths)
#include "test_program_paths.moc"
