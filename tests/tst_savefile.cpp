#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <sys/stat.h>
#include <unistd.h>

#include "savefile.h"
#include "savefolder.h"
#include "tst_smallfs.h"

namespace {

QByteArray contents(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(unreadable)");
}

bool put(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

const QByteArray kOld = "old content that must survive\n";

} // namespace

// Saving a file: whole or not at all, with the system's reason when not.
class TestSaveFile : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(dir.isValid()); }

    // The new content replaces the old file as a new file: another name of the old file keeps
    // the old content, and nothing else is left in the folder.
    void replacesTheFileWhole()
    {
        const QString path = dir.filePath("whole.csv");
        const QString other = dir.filePath("whole-other-name.csv");
        QVERIFY(put(path, kOld));
        QCOMPARE(::link(QFile::encodeName(path).constData(), QFile::encodeName(other).constData()),
                 0);
        QCOMPARE(saveFileContents(path, "new\n"), QString());
        QCOMPARE(contents(path), QByteArray("new\n"));
        QCOMPARE(contents(other), kOld);
        QCOMPARE(QDir(dir.path()).entryList({"whole*"}, QDir::Files | QDir::Hidden),
                 QStringList({"whole-other-name.csv", "whole.csv"}));
    }

    // What is no regular file is refused at once: a FIFO would block, a device or a folder
    // would be replaced by a file.
    void refusesWhatIsNoFile_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("reason");
        const QString fifo = dir.filePath("pipe.csv");
        ::mkfifo(QFile::encodeName(fifo).constData(), 0600);
        QTest::newRow("FIFO") << fifo << "it is not a regular file";
        QTest::newRow("device") << "/dev/null" << "it is not a regular file";
        QTest::newRow("folder") << dir.path() << "it is a folder";
    }
    void refusesWhatIsNoFile()
    {
        QFETCH(QString, path);
        QFETCH(QString, reason);
        QCOMPARE(saveFileContents(path, "x"), reason);
        QFileInfo after(path);
        QCOMPARE(after.isFile(), false);
        QCOMPARE(after.exists(), true);
    }

    void missingFolder()
    {
        const QString path = dir.filePath("no-such-folder/x.csv");
        QVERIFY(!saveFileContents(path, "x").isEmpty());
        QVERIFY(!QFileInfo::exists(dir.filePath("no-such-folder")));
    }

    // On a full disk a save fails with the system's reason, whether the data fits the write
    // buffer (failing only at its flush) or not, and leaves the old file or none.
    void fullDisk_data()
    {
        QTest::addColumn<int>("bytes");
        QTest::addColumn<bool>("existing");
        for (const int bytes : {100, 200000}) {
            QTest::addRow("%d bytes, new file", bytes) << bytes << false;
            QTest::addRow("%d bytes over an old file", bytes) << bytes << true;
        }
    }
    void fullDisk()
    {
        QFETCH(int, bytes);
        QFETCH(bool, existing);
        smallfs::SmallDisk disk;
        SMALLFS_REQUIRE(disk);
        const QString path = disk.filePath("capture.csv");
        if (existing)
            QVERIFY(put(path, kOld));
        QVERIFY(disk.fill());
        const QString reason = saveFileContents(path, QByteArray(bytes, 'x'));
        QCOMPARE(reason, QString::fromLocal8Bit(std::strerror(ENOSPC)));
        if (existing)
            QCOMPARE(contents(path), kOld);
        else
            QVERIFY(!QFileInfo::exists(path));
        QCOMPARE(QDir(disk.path()).entryList(QDir::Files), existing ? QStringList{"capture.csv"}
                                                                     : QStringList());
    }

    // A writable file in a folder closed to new files is written in place, a shorter content
    // leaving nothing of the longer old one; where that write fails (the disk full), the file
    // gets its old content back.
    void folderClosedToNewFiles_data()
    {
        QTest::addColumn<QByteArray>("fresh");
        QTest::addColumn<bool>("full");
        QTest::newRow("longer content") << QByteArray(100, 'n') << false;
        QTest::newRow("shorter content") << QByteArray("ab") << false;
        QTest::newRow("disk full") << QByteArray(100000, 'n') << true;
    }
    void folderClosedToNewFiles()
    {
        QFETCH(QByteArray, fresh);
        QFETCH(bool, full);
        smallfs::SmallDisk disk;
        SMALLFS_REQUIRE(disk);
        QVERIFY(put(disk.filePath("graphs.csv"), kOld));
        const QString view = dir.filePath(QString::fromLatin1(QTest::currentDataTag()));
        QVERIFY(disk.closedFolderWithWritableFile(view, "graphs.csv"));
        const QString path = QDir(view).filePath("graphs.csv");
        QVERIFY(!put(QDir(view).filePath("new.csv"), "x")); // truly closed
        if (full)
            QVERIFY(disk.fill());
        const QString reason = saveFileContents(path, fresh);
        if (full) {
            QCOMPARE(reason, QString::fromLocal8Bit(std::strerror(ENOSPC)));
            QCOMPARE(contents(path), kOld);
        } else {
            QCOMPARE(reason, QString());
            QCOMPARE(contents(path), fresh);
        }
    }

    void folderDraft_data()
    {
        QTest::addColumn<QString>("before"); // none, empty, occupied
        QTest::addColumn<bool>("replace");
        QTest::addColumn<QString>("problem");
        QTest::addColumn<QByteArray>("after"); // the target's file afterwards; empty: none
        QTest::newRow("a new folder") << "none" << false << QString() << QByteArray("new");
        QTest::newRow("an empty folder is taken over") << "empty" << false << QString()
                                                       << QByteArray("new");
        QTest::newRow("a folder with files is kept")
            << "occupied" << false << "the folder is not empty" << QByteArray("old");
        QTest::newRow("a folder with files is replaced when allowed")
            << "occupied" << true << QString() << QByteArray("new");
    }

    // A folder is saved whole or not at all: the target is as it was until the commit, which
    // takes an empty folder's place, keeps a folder with files unless replacing is allowed, and
    // leaves no draft or old folder beside it.
    void folderDraft()
    {
        QFETCH(QString, before);
        QFETCH(bool, replace);
        QFETCH(QString, problem);
        QFETCH(QByteArray, after);
        QTemporaryDir parent;
        const QString target = parent.filePath("backup");
        if (before != "none")
            QVERIFY(QDir().mkdir(target));
        if (before == "occupied")
            QVERIFY(put(QDir(target).filePath("a.drc"), "old"));
        {
            FolderDraft draft(target);
            QCOMPARE(draft.start(), QString());
            QVERIFY(put(draft.filePath("a.drc"), "new"));
            QCOMPARE(contents(QDir(target).filePath("a.drc")),
                     before == "occupied" ? QByteArray("old") : QByteArray("(unreadable)"));
            QCOMPARE(draft.commit(replace), problem);
        }
        QCOMPARE(contents(QDir(target).filePath("a.drc")), after);
        QCOMPARE(QDir(parent.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot |
                                               QDir::Hidden),
                 QStringList{"backup"});
    }

    // A draft that is never committed is removed with its files; the target never appears.
    void folderDraftNotCommitted()
    {
        QTemporaryDir parent;
        const QString target = parent.filePath("backup");
        {
            FolderDraft draft(target);
            QCOMPARE(draft.start(), QString());
            QVERIFY(put(draft.filePath("a.drc"), "new"));
        }
        QCOMPARE(QDir(parent.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot |
                                               QDir::Hidden),
                 QStringList());
        FolderDraft nowhere(parent.filePath("missing/backup"));
        QCOMPARE(nowhere.start(), QStringLiteral("the folder it would go in does not exist"));
    }

private:
    QTemporaryDir dir;
};

QTEST_GUILESS_MAIN(TestSaveFile)
#include "tst_savefile.moc"
