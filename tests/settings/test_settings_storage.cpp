#include "SettingsFiles.h"
#include "document/SettingsLines.h"
#include "document/SettingsSession.h"
#include "storage/SettingsStorage.h"
#include "support/DurableStepWatch.h"
#include "support/PermissionsEnforced.h"

#include <QDir>
#include <QFile>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QtTest>

namespace {

void Write(const QString& path, const QByteArray& bytes) {
    QVERIFY(QDir().mkpath(QFileInfo(path).path()));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

QByteArray Read(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

} // namespace

// Which file is edited, how it is read and saved, and what a failure leaves.
class TestSettingsStorage : public QObject {
    Q_OBJECT
    std::unique_ptr<QTemporaryDir> root_;

    QString Path(const QString& relative) const { return root_->filePath(relative); }
    // An installed layout: PREFIX/bin beside PREFIX/share/pinsola, with its own home.
    SettingsTarget Installed() const {
        QProcessEnvironment env;
        env.insert("HOME", Path("home"));
        env.insert("XDG_CONFIG_DIRS", Path("site"));
        return ResolveSettingsTarget(Path("usr/bin/"), env);
    }

private slots:
    void init() {
        root_ = std::make_unique<QTemporaryDir>();
        QVERIFY(QDir().mkpath(Path("usr/bin")));
        Write(Path("usr/share/pinsola/nastaveni.ini"), ShippedSettingsFile());
    }

    // Installed, the user's own file is made on the first change, from the file Pinsola reads
    // until then: a site-wide one keeps its values.
    void installedFileIsMadeOnTheFirstChange() {
        Write(Path("site/pinsola/nastaveni.ini"), "; site\ntlacitko_tisk=1\n");
        const SettingsTarget target = Installed();
        QCOMPARE(target.File, Path("home/.config/pinsola/nastaveni.ini"));
        SettingsSession session(target);
        QVERIFY(session.Saved().PrintButton);

        session.Save(session.Saved());
        QVERIFY(!QFileInfo::exists(target.File));

        SettingsState wanted = session.Saved();
        wanted.UndoButton = true;
        session.Save(wanted);
        QCOMPARE(Read(target.File), QByteArray("; site\ntlacitko_tisk=1\ntlacitko_zpet=1\n"));
        QCOMPARE(QFile::permissions(Path("home/.config/pinsola")) &
                     (QFile::ReadGroup | QFile::ReadOther),
                 QFile::Permissions());
    }

    // Without any file, the shipped defaults are the start: Pinsola's defaults.
    void missingFileStartsFromTheShippedDefaults() {
        SettingsSession session(SettingsTarget{Path("any/where.ini"), {}});
        QCOMPARE(session.Saved(), DefaultSettings());
        SettingsState wanted = session.Saved();
        wanted.ExitOnEsc = false;
        session.Save(wanted);
        QByteArray expected = ShippedSettingsFile();
        expected.replace("konec_na_esc=1", "konec_na_esc=0");
        QCOMPARE(Read(Path("any/where.ini")), expected);
    }

    // Another program's change made while the window was open stays, beside the window's own.
    void changesMadeMeanwhileAreKept() {
        const QString file = Path("nastaveni.ini");
        Write(file, "konec_na_esc=1\ntloustka_ramecku=2\n");
        SettingsSession session(SettingsTarget{file, {}});
        Write(file, "konec_na_esc=1\ntloustka_ramecku=5\n; added\n");
        SettingsState wanted = session.Saved();
        wanted.ExitOnEsc = false;
        QCOMPARE(session.Save(wanted).SwatchFrameWidth, 5);
        QCOMPARE(Read(file), QByteArray("konec_na_esc=0\ntloustka_ramecku=5\n; added\n"));
    }

    // The new bytes are synced, moved over the file, and the folder synced; the file's
    // permissions stay and a link keeps pointing at it.
    void saveIsDurableAndKeepsTheFile() {
        const QString real = Path("real/nastaveni.ini");
        Write(real, "konec_na_esc=1\n");
        QVERIFY(QFile::setPermissions(real, QFile::ReadOwner | QFile::WriteOwner));
        QVERIFY(QFile::link(real, Path("link.ini")));
        QStringList steps;
        WatchDurableSteps([&](DurableStep step, const QString& path) {
            steps << (step == DurableStep::FileSynced ? "file " : "folder ") +
                         QFileInfo(path).fileName();
        });
        SaveSettingsFile(Path("link.ini"), "konec_na_esc=0\n");
        WatchDurableSteps({});
        QCOMPARE(steps, QStringList({"file .nastaveni.ini.new", "folder real"}));
        QVERIFY(QFileInfo(Path("link.ini")).isSymLink());
        QCOMPARE(Read(real), QByteArray("konec_na_esc=0\n"));
        const QFile::Permissions others = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup |
                                          QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
        QCOMPARE(QFile::permissions(real) & (others | QFile::ReadOwner | QFile::WriteOwner),
                 QFile::ReadOwner | QFile::WriteOwner);
        QCOMPARE(QDir(Path("real")).entryList(QDir::Files | QDir::Hidden), {"nastaveni.ini"});
    }

    // A file that cannot be read or written is named in a clear message, and nothing is lost.
    void failuresLeaveTheFile() {
        const PermissionsEnforced enforced;
        const QString file = Path("locked/nastaveni.ini");
        Write(file, "konec_na_esc=1\n");
        QVERIFY(QFile::setPermissions(Path("locked"), QFile::ReadOwner | QFile::ExeOwner));
        SettingsSession session(SettingsTarget{file, {}});
        SettingsState wanted = session.Saved();
        wanted.ExitOnEsc = false;
        try {
            session.Save(wanted);
            QFAIL("a save into a read-only folder succeeded");
        } catch (const SettingsFileError& error) {
            QVERIFY2(QString::fromUtf8(error.what()).contains(file), error.what());
        }
        QCOMPARE(Read(file), QByteArray("konec_na_esc=1\n"));

        QVERIFY(QFile::setPermissions(file, QFile::WriteOwner));
        QVERIFY_THROWS_EXCEPTION(SettingsFileError, SettingsSession(SettingsTarget{file, {}}));
        QVERIFY(QDir().mkpath(Path("folder.ini")));
        QVERIFY_THROWS_EXCEPTION(SettingsFileError,
                                 SettingsSession(SettingsTarget{Path("folder.ini"), {}}));
        QVERIFY(QFile::setPermissions(Path("locked"),
                                      QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    }
};

QTEST_APPLESS_MAIN(TestSettingsStorage)
#include "test_settings_storage.moc"
