// The package a panel gets from one build: which parameter folder it holds,
// under which name, and that the build output stays whole for the next panel.
#include "FolderFiles.h"
#include "RunTimePackage.h"
#include "ZipEntries.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// A build output: the runtime files, a picture folder and three parameter
// folders (V102 with a stray subfolder), a stale "ParamNew", and the build's
// own package beside the runtime folder.
void MakeBuildOutput(const QString& make)
{
    WriteFileBytes(make + "/RunTime/ComData", "com");
    WriteFileBytes(make + "/RunTime/SysPiclib/a.png", "png");
    WriteFileBytes(make + "/RunTime/ParamNewV102/Parameter", "p102");
    WriteFileBytes(make + "/RunTime/ParamNewV102/sub/x", "nested");
    WriteFileBytes(make + "/RunTime/ParamNewV103/Parameter", "p103");
    WriteFileBytes(make + "/RunTime/ParamNewV109/Parameter", "p109");
    WriteFileBytes(make + "/RunTime/ParamNew/Parameter", "stale");
    WriteFileBytes(make + "/Q07000PLZ112", "old package");
}

} // namespace

class TstRunTimePackage : public QObject
{
    Q_OBJECT

private slots:
    void keepsTheParameterFolderOfThePanel_data()
    {
        QTest::addColumn<QString>("version");
        QTest::addColumn<QStringList>("parameterEntries");
        QTest::newRow("V102 files beside the runtime files") << "V102" << QStringList{"RunTime/Parameter"};
        QTest::newRow("V103 as ParamNew") << "V103" << QStringList{"RunTime/ParamNew/Parameter"};
        QTest::newRow("V109 as it is") << "V109" << QStringList{"RunTime/ParamNewV109/Parameter"};
        QTest::newRow("a version the build made nothing for") << "V110" << QStringList{};
        QTest::newRow("no version at all") << "" << QStringList{};
    }
    void keepsTheParameterFolderOfThePanel()
    {
        QFETCH(QString, version);
        QFETCH(QStringList, parameterEntries);
        QTemporaryDir dir;
        const QString make = dir.path() + "/Make";
        MakeBuildOutput(make);
        const QString zipPath = dir.path() + "/package";
        QVERIFY(RunTimePackage::MakeForVersion(make, zipPath, version));

        QMap<QString, QByteArray> entries = ZipEntries(zipPath);
        QCOMPARE(entries.take("RunTime/ComData"), QByteArray("com"));
        QCOMPARE(entries.take("RunTime/SysPiclib/a.png"), QByteArray("png"));
        QCOMPARE(entries.keys(), parameterEntries);
        for (const QByteArray& content : qAsConst(entries))
            QCOMPARE(content, "p" + version.mid(1).toLatin1());
        // the next panel, of another version, still finds every folder
        QVERIFY(QFile::exists(make + "/RunTime/ParamNewV102/Parameter"));
        QVERIFY(QFile::exists(make + "/RunTime/ParamNewV103/Parameter"));
        QVERIFY(QFile::exists(make + "/RunTime/ParamNewV109/Parameter"));
    }

    void servesAnyVersionFromTheStick()
    {
        QTemporaryDir dir;
        const QString make = dir.path() + "/Make";
        MakeBuildOutput(make);
        const QString zipPath = make + "/Q07000PLZ112";   // written over the build's own
        qint64 lastDone = -1;
        qint64 lastTotal = -1;
        QVERIFY(RunTimePackage::MakeForAllVersions(make, zipPath, [&](qint64 done, qint64 total) {
            QVERIFY(done >= lastDone);
            lastDone = done;
            lastTotal = total;
        }));
        const QMap<QString, QByteArray> expected = {
            {"RunTime/ComData", "com"},
            {"RunTime/SysPiclib/a.png", "png"},
            {"RunTime/Parameter", "p102"},
            {"RunTime/ParamNew/Parameter", "p103"},
            {"RunTime/ParamNewV109/Parameter", "p109"},
        };
        QCOMPARE(ZipEntries(zipPath), expected);
        QCOMPARE(lastDone, lastTotal);
        QCOMPARE(lastTotal, qint64(3 + 3 + 4 + 4 + 4));
    }
};

QTEST_MAIN(TstRunTimePackage)
#include "tst_runtimepackage.moc"
