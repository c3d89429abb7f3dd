// The runtime's readers of the project's parameter files, on files written
// from the files' field tables: what each keeps, and which damaged or
// inconsistent files each refuses.
#include "AlarmEvent.h"
#include "DataSave.h"
#include "HsDataSpl.h"
#include "LogVarEvent.h"
#include "PanelFiles.h"
#include "PanelFormat.h"
#include "PanelPaths.h"
#include "PublicFnc.h"
#include "Recipe.h"
#include "RegisterMemory.h"
#include "SpcData.h"
#include "StreamValues.h"

#include <QtTest>
#include <functional>

namespace {

using PanelFiles::Bytes;

// A recipe file of one group: elements of the given word counts, `ratios`
// ratios and `dataWords` data words.
QByteArray RecipeFile(const QList<int>& elementWords, int ratios, int dataWords)
{
    // The element count goes in twice, as 16 bits in the group header and as 32 bits before the
    // element records, and both come from elementWords, so the sole inconsistency a caller can
    // cause is in the data length.
    return Bytes([&](QDataStream& s) {
        s << true << qint16(1);
        s << true << false << false << false << false << qint16(0) << qint16(elementWords.size()) << qint16(ratios);
        for (int language = 0; language < 12; ++language)
            s << QStringList();
        for (int e = 0; e < elementWords.size(); ++e)
            s << qint8(0);
        s << qint32(elementWords.size());
        int offset = 0;
        for (int words : elementWords) {
            // The offset is the running sum of the word counts: for {1, 2, 1} the elements start
            // at words 0, 1 and 3 and get addresses 100, 101 and 103.
            s << qint8(0) << qint8(1) << qint16(1) << qint8(3) << qint8(16) << qint8(words) << qint16(offset)
              << qint16(100 + offset);
            offset += words;
        }
        // The data length is written as given, not worked out from elements and ratios; the
        // refused rows depend on this to state 11 or 13 words where 4 x 3 needs 12.
        s << qint32(dataWords);
        for (int i = 0; i < dataWords; ++i)
            s << quint16(i);
        s << qint32(0) << qint32(0) << qint8(0);
    });
}

// Works for a reader whose Init takes a stream and returns whether the file was accepted. The
// reader belongs to the caller, so its state can still be checked after a refusal.
template<typename Reader>
bool Read(Reader& reader, const QByteArray& bytes)
{
    QDataStream s(bytes);
    // Stream settings govern just the reads that follow, so this must come before Init takes its
    // first field.
    PanelFormat::Pin(s);
    return reader.Init(s);
}

} // namespace

// Qt Test runs a test slot once per row of its _data slot. The readers are built anew inside the
// slot, so no row sees what another one read; the local registers are shared, and the tests that
// check them clear them first.
class TestParamReaders : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void recipeDataMustFillItsRatios_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<bool>("configured");
        // A project without recipes is a valid file: Init succeeds and the reader merely stays
        // unconfigured.
        QTest::newRow("no recipe") << PanelFiles::RecipeParam() << true << false;
        QTest::newRow("4 words per ratio, 3 ratios, 12 words") << RecipeFile({1, 2, 1}, 3, 12) << true << true;
        QTest::newRow("11 words for 4 x 3") << RecipeFile({1, 2, 1}, 3, 11) << false << false;
        QTest::newRow("13 words for 4 x 3") << RecipeFile({1, 2, 1}, 3, 13) << false << false;
        // The flag says recipes are configured but the group count is 0, a contradiction that is
        // refused rather than read as "no recipe".
        QTest::newRow("configured without a group")
            << Bytes([](QDataStream& s) { s << true << qint16(0) << qint8(0); }) << false << false;
        // The lead takes 3 bytes, the group header 11 and the twelve empty name lists 4 each, 62
        // together, so a cut at 60 falls inside the last list.
        QTest::newRow("cut in a group") << RecipeFile({1, 2, 1}, 3, 12).left(60) << false << false;
    }

    void recipeDataMustFillItsRatios()
    {
        QFETCH(QByteArray, file);
        QFETCH(bool, accepted);
        QFETCH(bool, configured);
        Recipe recipe;
        QCOMPARE(Read(recipe, file), accepted);
        // Checked for refused files too: a reader that failed must not report itself configured on
        // the strength of a flag it had already read.
        QCOMPARE(recipe.IsConfigured(), configured);
        if (configured)
            QCOMPARE(recipe.Groups().first().WordsPerRatio(), 4);
    }

    void alarmsKeepTheirPopUpWindow_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<bool>("popUp");
        QTest::addColumn<int>("alarms");
        // Writes one alarm record. The watch count is its last fixed field and the entries follow
        // it, so a record with no watches ends in the four bytes of that count. Watch i gets
        // address 60 + i.
        const auto alarm = [](QDataStream& s, qint32 watches) {
            s << qint8(1) << qint16(1) << qint16(0) << qint16(50) << qint16(0) << QVariant(int(10))
              << QVariant(int(2)) << QColor(Qt::red) << QStringList({QStringLiteral("hot")}) << false << qint8(0)
              << qint16(-1) << watches;
            for (int i = 0; i < watches; ++i)
                s << qint16(0) << qint16(60 + i) << qint16(0);
        };
        QTest::newRow("no alarm") << PanelFiles::AlarmParam() << true << false << 0;
        QTest::newRow("one alarm, two watches, window 3") << Bytes([&](QDataStream& s) {
            s << true << true << qint16(3) << qint16(1);
            alarm(s, 2);
            s << qint8(-51);
        }) << true << true << 1;
        // the nine watches are dropped, and the next alarm is read after them
        QTest::newRow("nine watches, then an alarm with two") << Bytes([&](QDataStream& s) {
            s << true << true << qint16(3) << qint16(2);
            // Nine entries of three 16-bit fields are 54 bytes. They must be consumed although
            // none is kept, or the second alarm would be read from the middle of them.
            alarm(s, 9);
            alarm(s, 2);
            s << qint8(-51);
        }) << true << true << 2;
        // The window flag stands before the damaged record, so it is expected to be true even
        // though the file is refused.
        QTest::newRow("a watch count the file cannot hold") << Bytes([&](QDataStream& s) {
            s << true << true << qint16(3) << qint16(1);
            alarm(s, 0);
            // Steps back over the 32-bit watch count of 0 just written, so that the next write
            // replaces it with the huge one.
            s.device()->seek(s.device()->pos() - 4);
            s << qint32(0x7FFFFFFF) << qint8(-51);
        }) << false << true << 0;
        // A count of -1 must be refused as well, not taken as an empty list.
        QTest::newRow("an alarm count the file cannot hold") << Bytes([](QDataStream& s) {
            s << true << false << qint16(-1) << qint16(-1) << qint8(-51);
        }) << false << false << 0;
        QTest::newRow("a variant of a kind the file never holds") << Bytes([](QDataStream& s) {
            s << true << false << qint16(-1) << qint16(1) << qint8(1) << qint16(1) << qint16(0) << qint16(50)
              << qint16(0) << QVariant(QDate(2020, 1, 1));
        }) << false << false << 0;
        // The end byte, -51 or 0xCD, is required even when there is nothing to list.
        QTest::newRow("no end byte") << PanelFiles::AlarmParam().chopped(1) << false << false << 0;
    }

    void alarmsKeepTheirPopUpWindow()
    {
        QFETCH(QByteArray, file);
        QFETCH(bool, accepted);
        QFETCH(bool, popUp);
        QFETCH(int, alarms);
        AlarmEvent events;
        QCOMPARE(Read(events, file), accepted);
        QCOMPARE(events.HasAlarmDialog(), popUp);
        // After a refusal the window flag is the one thing checked; what the alarm list holds then
        // is left open.
        if (!accepted)
            return;
        QCOMPARE(events.Alarms().size(), alarms);
        if (alarms > 0) {
            QCOMPARE(events.AlarmDialog(), qint16(3));
            // With one alarm, first and last are the same record with two watches. With two, the
            // first is the one whose nine watches were dropped, so its list is empty.
            QCOMPARE(events.Alarms().first().watchRegisters.size(), alarms == 1 ? 2 : 0);
            QCOMPARE(events.Alarms().last().watchRegisters.size(), 2);
            QCOMPARE(events.Alarms().last().watchRegisters.last().address, quint16(61));
            QCOMPARE(events.Alarms().last().firstValue, QVariant(int(10)));
        }
    }

    void historyGroupsNeedOneEntryInEveryList_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<int>("groups");
        QByteArray twoConditions = PanelFiles::HsParam();
        // the trigger-condition count follows the placeholder text ",?,?"
        // (UTF-16): 1 made 2
        const QByteArray placeholders = QByteArray::fromHex("002c003f002c003f");
        // If the text is missing, indexOf gives -1 and this becomes 7, which the check below
        // catches because it is not above the 8 bytes of the pattern.
        const int at = twoConditions.indexOf(placeholders) + placeholders.size();
        QVERIFY(at > placeholders.size());
        QCOMPARE(twoConditions.mid(at, 4), QByteArray::fromHex("00000001"));
        // The count is big-endian, so its low byte is the fourth. Changing it in place keeps the
        // file's length and leaves the other lists at one entry.
        twoConditions[at + 3] = 2;
        QTest::newRow("one group") << PanelFiles::HsParam() << true << 1;
        QTest::newRow("none") << Bytes([](QDataStream& s) {
            s << false << qint32(0) << qint32(0) << qint32(0) << qint8(-51);
        }) << true << 0;
        QTest::newRow("two conditions for one group") << twoConditions << false << 0;
        QTest::newRow("cut") << PanelFiles::HsParam().left(30) << false << 0;
    }

    void historyGroupsNeedOneEntryInEveryList()
    {
        QFETCH(QByteArray, file);
        QFETCH(bool, accepted);
        QFETCH(int, groups);
        HsDataSpl sampler;
        QCOMPARE(Read(sampler, file), accepted);
        // A refused file must leave no group behind, not even one read whole before the damage.
        QCOMPARE(sampler.Groups().size(), groups);
        QCOMPARE(sampler.IsHsParamEmpty(), groups == 0);
        if (groups == 1) {
            QCOMPARE(sampler.Groups().first().items.size(), 2);
            // 1.0 and 2.5 have exact binary forms, so comparing the lists for equality is sound.
            QCOMPARE(sampler.Groups().first().gains, QList<double>({1.0, 2.5}));
        }
    }

    void logVariablesAreRead_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<int>("variables");
        // 00 stands for no variables and cd is the end byte, the same -51 that closes the alarm
        // and history files.
        QTest::newRow("none: two bytes") << QByteArray::fromHex("00cd") << true << 0;
        QTest::newRow("one word variable") << PanelFiles::LogParam() << true << 1;
        QTest::newRow("no end byte") << QByteArray::fromHex("00") << false << 0;
    }

    void logVariablesAreRead()
    {
        QFETCH(QByteArray, file);
        QFETCH(bool, accepted);
        QFETCH(int, variables);
        LogVarEvent log;
        QCOMPARE(Read(log, file), accepted);
        QCOMPARE(log.Variables().size(), variables);
    }

    void panelSettingsSetTheirRegisters_data()
    {
        QTest::addColumn<QString>("interfaceLanguage");
        QTest::addColumn<qint8>("orientation");
        QTest::addColumn<QString>("systemLanguage");
        QTest::addColumn<bool>("landscape");
        QTest::newRow("English, landscape") << "English" << qint8(0) << "English" << true;
        QTest::newRow("Chinese, portrait") << "Chinese" << qint8(1) << "Chinese" << false;
        QTest::newRow("any other name gives English") << "Deutsch" << qint8(0) << "English" << true;
    }

    void panelSettingsSetTheirRegisters()
    {
        QFETCH(QString, interfaceLanguage);
        QFETCH(qint8, orientation);
        QFETCH(QString, systemLanguage);
        QFETCH(bool, landscape);
        // Without this, a register value left by an earlier row could satisfy the checks below.
        ClearLocalWords();
        const QByteArray settings = Bytes([&](QDataStream& s) {
            // The second byte, 2, is the project language. It is expected in its system register,
            // from GetLanguage and, after a refresh, in register 90, whose address is given later
            // in this row of fields.
            s << orientation << qint8(2) << qint8(3) << interfaceLanguage << true << qint16(0) << qint16(90)
              << qint16(0) << qint8(5) << true << true << true << qint8(10);
            s << qint16(4) << qint16(91) << qint16(0) << qint16(0) << qint16(92) << qint16(0);
            s << true << QColor(Qt::blue) << true << qint8(7) << true << QStringLiteral("hd") << false << QString();
        });
        PublicFnc settingsService;
        QDataStream s(settings);
        settingsService.Init(s);
        // A field skipped or read too narrow would leave bytes over here.
        QVERIFY(s.atEnd());
        QCOMPARE(PublicFnc::GetSysLanguage(), systemLanguage);
        QCOMPARE(settingsService.Ishorizontal(), landscape);
        QCOMPARE(SpcData::Read(SysReg::ProjectLanguage), quint16(2));
        QCOMPARE(settingsService.GetLanguage(), quint8(2));
        // The clock is a pointer, tested before use; a failed QVERIFY leaves the test, so the next
        // line cannot follow a null one.
        QVERIFY(settingsService.Clock() && settingsService.Clock()->Triggered());
        QCOMPARE(settingsService.Clock()->TriggerBit().address, quint16(92));
        QCOMPARE(settingsService.GetAFColor(), QColor(Qt::blue));
        QCOMPARE(settingsService.GetSystemMenuPressTime(), quint8(7));
        QCOMPARE(settingsService.GetHisDataUDiskName(), QStringLiteral("hd"));
        // the language register follows the language shown
        settingsService.Refresh100ms();
        QCOMPARE(SpcData::Read(90), quint16(2));
    }

    void systemWordsGoToTheirRegisters()
    {
        // a first start: no stored parameters whose system part would
        // replace the file's words
        QTemporaryDir root;
        PanelPaths::Use(root.path());
        ClearLocalWords();
        // The words run from 1000 to 1029, so a value minus 1000 is its place in the file and a
        // word sent to the wrong register shows up.
        const QByteArray words = Bytes([](QDataStream& s) {
            for (int i = 0; i < 30; ++i)
                s << qint16(1000 + i);
        });
        QDataStream s(words);
        DataSave().Init(s);
        // The registers do not follow the file's order: word 6 goes to 64311 and word 7 to 64301.
        // The last two values, 1 and 100, lie outside 1000 to 1029 and so are not words of the
        // file.
        const QList<QPair<quint16, quint16>> expected = {
            {64010, 1000}, {64024, 1005}, {64311, 1006}, {64301, 1007}, {64309, 1015},
            {64361, 1016}, {64359, 1025}, {64401, 1026}, {64404, 1029}, {64690, 1}, {64691, 100}};
        for (const auto& word : expected)
            QCOMPARE(SpcData::Read(word.first), word.second);
    }

    // The values of the panel files as Qt writes them, an empty one among
    // them (a notification without a value); a kind the files never hold
    // is damage.
    void variantsAsTheEditorWritesThem_data()
    {
        QTest::addColumn<QVariant>("written");
        QTest::addColumn<bool>("taken");
        QTest::newRow("empty") << QVariant() << true;
        QTest::newRow("bool") << QVariant(true) << true;
        QTest::newRow("int") << QVariant(-7) << true;
        QTest::newRow("unsigned") << QVariant(70000u) << true;
        // Beyond the 32-bit range, so a reader that narrowed it would change the value.
        QTest::newRow("64-bit, a number input's limit") << QVariant(qint64(-40000000000)) << true;
        QTest::newRow("unsigned 64-bit, a BCD notification") << QVariant(quint64(0x99999999)) << true;
        QTest::newRow("float") << QVariant(1.5f) << true;
        QTest::newRow("double") << QVariant(65535.0) << true;
        QTest::newRow("text") << QVariant(QString("1234")) << true;
        QTest::newRow("point") << QVariant(QPoint(1, 2)) << false;
    }

    void variantsAsTheEditorWritesThem()
    {
        QFETCH(QVariant, written);
        QFETCH(bool, taken);
        // The marker byte after the value shows whether the reader stopped exactly at the value's
        // end.
        const QByteArray bytes = PanelFiles::Bytes([&](QDataStream& s) { s << written << qint8(0x5A); });
        QDataStream s(bytes);
        PanelFormat::Pin(s);
        // Starts out filled so that the empty row means something: a reader that left its target
        // alone would still hold 42.
        QVariant read(42);
        StreamValues::ReadVariant(s, read);
        // ReadVariant reports a refused kind through the stream's status, which callers have to
        // check before using the value.
        QCOMPARE(s.status() == QDataStream::Ok, taken);
        if (!taken)
            return;
        QCOMPARE(read, written);
        // the next field follows the value at once
        qint8 next = 0;
        s >> next;
        QCOMPARE(next, qint8(0x5A));
    }
};

// No GUI application is created; QColor values can be streamed without one. The moc file is
// included below because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestParamReaders)
#include "tst_paramreaders.moc"
