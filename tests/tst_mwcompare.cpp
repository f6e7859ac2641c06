#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

#include "mw.h"
#include "settingsfile.h"
#include "tst_mwsupport.h"

using mwtest::widget;

// "Compare with file…" beside the load and save buttons, against a connected simulated drive.
class TestMwCompare : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void listsWhatTheFileWouldChange();
    void sameSettings();
    void refusedFileListsNothing();

private:
    QString fileWith(const QString &name, double value, double max = qQNaN());
    QTableWidget *compare(const QString &path);

    std::unique_ptr<sim::SimBus> bus;
    MW *window = nullptr;
    // Holds the written files and removes them when the test object is destroyed.
    QTemporaryDir dir;
};

void TestMwCompare::initTestCase()
{
    mwtest::isolateSettings();
    bus = mwtest::startBus({mwtest::driveAt(1, 11001)});
    window = new MW(true);
    window->show();
    QVERIFY(mwtest::connectRowWithRetries(window, 0));
    // The files are built from the window's set, so the tests must not start until the drive's
    // values have reached the pages.
    QTRY_COMPARE_WITH_TIMEOUT(widget<QSpinBox>(window, "KVP")->value(), 1500, 30000);
}

void TestMwCompare::cleanupTestCase()
{
    delete window;
    bus.reset();
}

// The window's own set with one value changed, as a settings file.
QString TestMwCompare::fileWith(const QString &name, double value, double max)
{
    Parameters set = window->parameterCopy();
    Parameter p = set.byName(name);
    p.value = value;
    p.max = qIsNaN(max) ? p.max : max;
    set.replaceByName(p);
    const QString path = dir.filePath(name + QStringLiteral(".drc"));
    if (!saveSettings(set, path).isEmpty())
        qFatal("could not write %s", qPrintable(path));
    return path;
}

QTableWidget *TestMwCompare::compare(const QString &path)
{
    // Armed before the click, because the file dialog opens and closes inside click(). A null
    // result means that it never appeared or had another title.
    auto answer = mwtest::answerFileDialog(path);
    widget<QPushButton>(window, "compare_settings_with_file")->click();
    if (!answer->seen || answer->text != QStringLiteral("Compare with settings file"))
        return nullptr;
    return window->findChild<QTableWidget *>(QStringLiteral("settingsDiffTable"));
}

// The changed parameter with both values (a choice by its text), its range and nothing for
// the "not applied" column; the pages and the drive stay as they were.
void TestMwCompare::listsWhatTheFileWouldChange()
{
    const Parameter kvp = window->parameterCopy().byName("KVP");
    QTableWidget *table = compare(fileWith("CM", 0));
    QVERIFY(table && table->isVisible());
    QCOMPARE(table->rowCount(), 1);
    QCOMPARE(table->item(0, 0)->text(), QStringLiteral("CM"));
    QCOMPARE(table->item(0, 1)->text(), QStringLiteral("Velocity control (1)"));
    QCOMPARE(table->item(0, 2)->text(), QStringLiteral("Position control (0)"));
    QCOMPARE(table->horizontalHeaderItem(2)->text(), QStringLiteral("CM.drc"));

    // The file's own range clamps the value, as its page field does on a load.
    table = compare(fileWith("KVP", kvp.max + 1));
    QCOMPARE(table->rowCount(), 1);
    QCOMPARE(table->item(0, 2)->text(),
             QStringLiteral("%1 (%2 in the file)").arg(kvp.max).arg(kvp.max + 1));
    QCOMPARE(table->item(0, 4)->text(), QString());
    table = compare(fileWith("KVP", kvp.max + 1, kvp.max + 1));
    QCOMPARE(table->rowCount(), 1);
    QCOMPARE(table->item(0, 4)->text(),
             QStringLiteral("outside the drive's range %1 to %2").arg(kvp.min).arg(kvp.max));
    QCOMPARE(widget<QSpinBox>(window, "KVP")->value(), 1500);
    QVERIFY(!window->hasUnappliedChanges());
    QCOMPARE(bus->drive(1)->value(202), 1500);
    window->findChild<QDialog *>(QStringLiteral("settingsDiffDialog"))->close();
}

// The same settings from another drive of the model: its serial number is listed apart, as a
// load never writes it.
void TestMwCompare::sameSettings()
{
    const double serial = window->parameterCopy().byName("HWSERIAL").value;
    QTableWidget *table = compare(fileWith("HWSERIAL", serial + 1));
    QVERIFY(table);
    QCOMPARE(table->rowCount(), 0);
    QCOMPARE(window->findChild<QLabel *>(QStringLiteral("settingsDiffSummary"))->text(),
             QStringLiteral("The file holds the same settings as the pages."));
    auto *apart = window->findChild<QTableWidget *>(QStringLiteral("settingsDiffNotWritten"));
    QVERIFY(apart && apart->isVisible());
    QCOMPARE(apart->rowCount(), 1);
    QCOMPARE(apart->item(0, 0)->text(), QStringLiteral("HWSERIAL"));
    QCOMPARE(apart->item(0, 4)->text(), QStringLiteral("read-only: never written to a drive"));
}

// A file the load refuses changes nothing: the dialog says why and lists none of its values.
void TestMwCompare::refusedFileListsNothing()
{
    const QString path = dir.filePath(QStringLiteral("refused.drc"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("[Header]\nDRCVersion=110\n[QMT3Params]\n1\\name=KVP\n1\\value=abc\nsize=1\n");
    file.close();
    QTableWidget *table = compare(path);
    QVERIFY(table);
    QVERIFY(!table->isVisible());
    QCOMPARE(window->findChild<QLabel *>(QStringLiteral("settingsDiffSummary"))->text(),
             QStringLiteral("<b>Loading this file would be refused:</b> Error reading settings "
                            "from file %1.")
                 .arg(path));
    QCOMPARE(widget<QSpinBox>(window, "KVP")->value(), 1500);
}

QTEST_MAIN(TestMwCompare)
#include "tst_mwcompare.moc"
