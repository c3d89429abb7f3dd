// The panel's readers of its parameter files on the files the editor's
// writers make (tests/fixtures/panel/params, kept equal to the writers'
// V109 files by the editor's test tst_paramfiles): every section is read to
// its end byte and holds what the editor's project said.
#include "AlarmEvent.h"
#include "BarsBuff.h"
#include "DataSave.h"
#include "GraphBuff.h"
#include "HsDataSpl.h"
#include "LogVarEvent.h"
#include "PanelFixtures.h"
#include "PanelFormat.h"
#include "ParamFile.h"
#include "PublicFnc.h"
#include "Recipe.h"
#include "UserRight.h"
#include "WinControl.h"

#include <QFile>
#include <QtTest>

namespace {

// Reads the fixture `name` with `read`; false when it cannot be opened.
bool ReadFixture(const QString& name, const std::function<bool(QDataStream&)>& read)
{
    QFile file(PanelFixtures::Path("params/" + name));
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QDataStream stream(&file);
    PanelFormat::Pin(stream);
    return read(stream) && stream.atEnd();
}

} // namespace

class TestParamFixtures : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void parameterSectionBySection()
    {
        QVERIFY(ReadFixture("Parameter", [](QDataStream& s) {
            g_DataSave.Init(s);
            const bool users = g_UserRight.Init(s);
            const bool screens = g_WinControl.Init(s);
            g_PublicFnc.Init(s);
            g_GraphBuff.Clear();
            return users && screens && g_GraphBuff.Init(s, GraphBuff::RealTimeCurve)
                && g_GraphBuff.Init(s, GraphBuff::XYTrend) && g_BarsBuff.Init(s) && ParamFile::ReadEnd(s);
        }));
        // eight users, the third logged in at start; three frames, two windows
        QCOMPARE(g_UserRight.Users().size(), 8);
        QCOMPARE(int(g_UserRight.CurrentUser()), 3);
        QCOMPARE(g_WinControl.GetMaxFrame(), 3);
        QCOMPARE(g_WinControl.GetMaxDialog(), 2);
    }

    void historyData()
    {
        HsDataSpl sampler;
        QVERIFY(ReadFixture("HsParam", [&](QDataStream& s) { return sampler.Init(s); }));
        QCOMPARE(sampler.Groups().size(), 1);
        QCOMPARE(sampler.Groups().first().sampleCount, qint32(100));
        QVERIFY(!sampler.Groups().first().periodic);
    }

    void alarms()
    {
        QVERIFY(ReadFixture("AlarmParam", [](QDataStream& s) { return g_AlarmEvent.Init(s); }));
        QCOMPARE(g_AlarmEvent.Alarms().size(), 5);
        QVERIFY(g_AlarmEvent.HasAlarmDialog());
        QCOMPARE(g_AlarmEvent.AlarmDialog(), qint16(1));
        const AlarmData& first = g_AlarmEvent.Alarms().first();
        QCOMPARE(first.messages, QStringList({"one", "eins"}));
        QCOMPARE(first.jumpTarget, qint16(1));
        QCOMPARE(first.watchRegisters.size(), 2);
        QCOMPARE(g_AlarmEvent.Alarms().at(2).firstValue, QVariant(10.5f));
    }

    void logVariables()
    {
        QVERIFY(ReadFixture("LogParam", [](QDataStream& s) { return g_LogVarEvent.Init(s); }));
        QCOMPARE(g_LogVarEvent.Variables().size(), 1);
        QCOMPARE(g_LogVarEvent.Variables().first().name, QString("speed"));
        QVERIFY(g_LogVarEvent.Variables().first().word);
    }

    // The data ratio after ratio, each element at its word offset in a ratio.
    void recipes()
    {
        QVERIFY(ReadFixture("RecipeParam", [](QDataStream& s) { return g_Recipe.Init(s); }));
        QVERIFY(g_Recipe.IsConfigured());
        QCOMPARE(g_Recipe.Groups().size(), 1);
        const StcRecipeParam& group = g_Recipe.Groups().first();
        QCOMPARE(group.ratioCount, quint16(2));
        QCOMPARE(group.WordsPerRatio(), 4);
        QCOMPARE(group.data, (QList<quint16> {1, 3, 0x1170, 0x0001, 2, 4, 3, 0}));
        QCOMPARE(group.mappingAddress, quint16(900));
        QCOMPARE(group.ratioNames[0], QStringList({"first", "second"}));
    }

    // Elements on the panel's memory and on a device of each port (the
    // editor's tst_recipeparam writes the fixture): port, station, codes,
    // words, offset and device address of each.
    void recipeElementsOfDevices()
    {
        QVERIFY(ReadFixture("RecipeParam_devices", [](QDataStream& s) { return g_Recipe.Init(s); }));
        QCOMPARE(g_Recipe.Groups().size(), 1);
        const QList<StcRecipeDataType>& elements = g_Recipe.Groups().first().elements;
        QCOMPARE(elements.size(), 4);
        struct Expected
        {
            int indirect, connection, station, read, write, words, offset, address;
        };
        const Expected expected[] = {{0, 0, 0, 0, 0, 1, 0, 10},
                                     {0, 1, 4, 12, 12, 2, 1, 0x9000},
                                     {0, 2, 3, 0x84, 0x84, 1, 3, 200},
                                     {1, 3, 12, 3, 6, 1, 4, 7}};
        for (int i = 0; i < 4; ++i) {
            const StcRecipeDataType& e = elements.at(i);
            const Expected& x = expected[i];
            QCOMPARE(QList<int>({e.IndirectStation, e.Connection, e.Station, e.ReadCode, e.WriteCode, e.WordCount,
                                 e.DataOffset, e.DevAddr}),
                     QList<int>({x.indirect, x.connection, x.station, x.read, x.write, x.words, x.offset,
                                 x.address}));
        }
    }
};

QTEST_MAIN(TestParamFixtures)
#include "tst_paramfixtures.moc"
