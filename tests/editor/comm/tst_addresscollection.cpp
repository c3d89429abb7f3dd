// The address collection of a build pass: which addresses of the project
// settings, the macros and the screen objects are registered (read or
// written, with how many words, for which poll list), the strict addresses
// that fail the build, and the places that the objects' panel records then
// carry.
#include "AddressCollection.h"
#include "AlarmItemTable.h"
#include "ClockSync.h"
#include "CommDataPass.h"
#include "Frame.h"
#include "FrameEditForm.h"
#include "GraphicsItemGroup.h"
#include "HMIStatus.h"
#include "HisdataSampleSet.h"
#include "LogVarTable.h"
#include "MacroData.h"
#include "PLCControl.h"
#include "PlcAddr.h"
#include "PopupForm.h"
#include "ScreenCompile.h"
#include "StreamBytes.h"
#include "TestAppDir.h"
#include "TestRoot.h"
#include "ObjectTypeRegistry.h"
#include "buttons/BitButton.h"
#include "lamps/MStateButton.h"
#include "numbers/NumberInput.h"
#include "numbers/NumberShow.h"
#include "buttons/WordButton.h"
#include "texts/CharInput.h"
#include "texts/CharShow.h"

#include <QTemporaryDir>
#include <QtTest>

namespace {

// PlcAddr takes false for a bit and true for a word. The link argument keeps its default here,
// which is COM1; tests that need the panel itself or COM2 call PlcAddr directly with 0 or 2.
StcAddr Bit(const QString& reg, const QString& text)
{
    return PlcAddr(false, reg, text);
}

// The register is fixed to D, so Word("100") shows up as "D100" in the expected lists.
StcAddr Word(const QString& text)
{
    return PlcAddr(true, QStringLiteral("D"), text);
}

// "R1 D100 k1p3": access, words, address, list kind and position.
QStringList Registered(const AddressCollection& collection)
{
    // Entries keep their order and their duplicates, so a comparison with this list also fails
    // when the pass scans in another order or registers an address once too often.
    QStringList texts;
    for (const StcComMapEntry& e : collection.entries) {
        // A write of seven words to D10 becomes "W7 D10". Register and address text go in through
        // one two-argument call, so a percent sign in the first could not be taken for a
        // placeholder of the second.
        QString text = QStringLiteral("%1%2 %3%4")
                           .arg(e.IsRead ? 'R' : 'W')
                           .arg(e.WordCount)
                           .arg(e.Addr->regName, e.Addr->addrText);
        // The suffix is left out only when kind and position are both 0, as for the project
        // settings. The first frame has position 0 but kind 1, so it still reads "k1p0".
        if (e.ListKind || e.ListPos)
            text += QStringLiteral(" k%1p%2").arg(e.ListKind).arg(e.ListPos);
        texts << text;
    }
    return texts;
}

// Each pair in vars is an address with its access code. The GlobalMacros row shows the effect of
// the codes: 0 registers a read, 1 a write, 2 a read followed by a write, and 3 nothing. Data type
// 0 makes each variable one word long.
StcMacro BitTriggered(const StcAddr& trigger, const QList<std::pair<StcAddr, int>>& vars)
{
    StcMacro macro;
    macro.kind = StcMacro::BitTrigger;
    macro.triggerAddr = trigger;
    for (const auto& [addr, access] : vars) {
        StcMacroVar var;
        var.addr = addr;
        var.access = quint8(access);
        var.dataType = 0;
        macro.vars << var;
    }
    return macro;
}

// Each value names one project setup that Settle builds. The data rows carry it as an int, so the
// enum needs no meta type declaration for QFETCH.
enum SettingsCase {
    ClockWriteOff,
    ClockWriteTriggered,
    ClockReadPeriodic,
    HisdataPeriodic,
    HisdataTriggered,
    StatusWords,
    PlcControlWordSwitch,
    BitSwitchWithReset,
    LogVariables,
    AlarmDoubleWord,
    AlarmWatches,
    GlobalMacros,
};

} // namespace

// Each test follows the same path: init opens a fresh project, the test fills settings or adds
// screens and objects, Make runs the pass, and the entries in m_Places are compared as text.
// Because init and cleanup run around every data row, no row sees the addresses or output of
// another.
class TestAddressCollection : public QObject
{
    Q_OBJECT

    QScopedPointer<TestAppDir> m_App;
    // Renewed for each row, so a ComData file found in it was written by that row's own Make
    // calls. The checks on the file's existence depend on this.
    QScopedPointer<QTemporaryDir> m_Out;
    // Make has the pass fill this collection; afterwards it answers both which addresses were
    // registered and, through PlaceOf, where they ended up.
    QScopedPointer<AddressCollection> m_Places;
    // Valid only between init and cleanup; CloseTestRoot releases it, not a smart pointer.
    HMI* m_Root = nullptr;

    // The number is the frame's own and also forms its name, such as "F0". The position in an
    // entry comes from the order of the calls instead: a frame numbered 5 that is added second is
    // registered with p1.
    Frame* AddFrame(int number)
    {
        auto* frame = new Frame(number, QStringLiteral("F%1").arg(number), StcFrameProp(), m_Root->editForm);
        frame->setSceneRect(0, 0, 800, 480);
        m_Root->editForm->frameList.append(frame);
        return frame;
    }

    // The caller chooses the list because the list decides whether the pass scans the window:
    // popupList is scanned, sysWindowList is not.
    PopupForm* AddWindow(QList<PopupForm*>& list, int number)
    {
        auto* window = new PopupForm(number, QStringLiteral("W%1").arg(number), m_Root->editForm);
        window->setSceneRect(0, 0, 240, 180);
        list.append(window);
        return window;
    }

    // The scene owns the button once it is added. Monitor and write address start out equal, so
    // with the monitor settings left as constructed a button on M10 gives "W1 M10" and then "R1
    // M10".
    BitButton* AddBit(QGraphicsScene* scene, const StcAddr& write)
    {
        auto* b = new BitButton(QRectF(-40, -20, 80, 40));
        scene->addItem(b);
        b->writeAddr = write;
        b->monitorAddr = write;
        return b;
    }

    // A word button made this way registers just its write, one word long until a test sets a
    // 32-bit data type.
    WordButton* AddWord(QGraphicsScene* scene, const StcAddr& write)
    {
        auto* w = new WordButton(QRectF(-40, -20, 80, 40));
        scene->addItem(w);
        w->writeAddr = write;
        return w;
    }

    // Runs the pass on the project as it stands, so a test may change the project and call it
    // again. The failure text is handed out on success too, which lets a test check that it is
    // then empty.
    bool Make(int target, QString* failure = nullptr)
    {
        QString text;
        const bool ok = CommDataPass::MakeComData(*m_Root, target, m_Out->path(), *m_Places, text);
        if (failure)
            *failure = text;
        return ok;
    }

    // Most setups also fill addresses that the pass has to leave out, so a row checks both what is
    // registered and what is not.
    void Settle(SettingsCase which)
    {
        HMI& hmi = *m_Root;
        switch (which) {
        case ClockWriteOff:
            // writeTime is not set, while the address, the trigger mode and the trigger are. The
            // expected list is empty, so the main switch has to outweigh all three.
            hmi.clockSync->writeAddr = Word("10");
            hmi.clockSync->writeMode.triggerMode = true;
            hmi.clockSync->writeMode.triggerAddr = Bit("M", "1");
            break;
        case ClockWriteTriggered:
            hmi.clockSync->writeTime = true;
            hmi.clockSync->writeAddr = Word("10");
            hmi.clockSync->writeMode.triggerMode = true;
            hmi.clockSync->writeMode.triggerAddr = Bit("M", "1");
            // The reset is what adds "W1 M1" after "R1 M1": the panel polls the trigger and also
            // has to write it back.
            hmi.clockSync->writeMode.autoReset = true;
            break;
        case ClockReadPeriodic:
            hmi.clockSync->readTime = true;
            hmi.clockSync->readAddr = Word("20");
            // triggerMode is not turned on, so neither M2 nor its reset may appear; the row
            // expects just the seven words read from D20.
            hmi.clockSync->readMode.triggerAddr = Bit("M", "2");
            hmi.clockSync->readMode.autoReset = true;
            break;
        // Both cases build the same group with a trigger and a reset. As long as the sampling mode
        // is left alone, these two count for nothing and only the item at D30 is registered.
        case HisdataPeriodic:
        case HisdataTriggered: {
            StcHisdataSample group;
            group.triggerAddr = Bit("M", "3");
            group.autoReset = true;
            StcHisdataItem item;
            item.addr = Word("30");
            item.dataType = 3;  // 32-bit signed
            group.items << item;
            if (which == HisdataTriggered) {
                // Mode 1 samples on the trigger. Now M3 is read and, because of the reset,
                // written; the notification bit M4 is written; and the item follows last.
                group.sampleMode = 1;
                group.inform = true;
                group.informAddr = Bit("M", "4");
            }
            hmi.hisdataSampleSet->groups << group;
            break;
        }
        case StatusWords:
            hmi.hmiStatus->enCurFrameID = true;
            hmi.hmiStatus->addrCurFrameID = Word("40");
            // The language address is filled without its switch being turned on, so D41 must be
            // missing between D40 and D42.
            hmi.hmiStatus->addrCurLang = Word("41");
            hmi.hmiStatus->enCurUserGrade = true;
            hmi.hmiStatus->addrCurUserGrade = Word("42");
            break;
        case PlcControlWordSwitch: {
            hmi.plcControl->ctrlChangeRecipe = true;
            hmi.plcControl->addrChangeRecipe = Word("50");
            hmi.plcControl->wordSwFrame = true;
            StcWordSwFrame entry;
            entry.addr = Word("51");
            entry.autoReset = true;
            hmi.plcControl->wordSwFrameList << entry;
            // This entry sits in the bit list while bitSwFrame is left off, so M5 must not be
            // registered although the word switch beside it is.
            StcBitSwFrame off;
            off.addr = Bit("M", "5");
            hmi.plcControl->bitSwFrameList << off;
            break;
        }
        case BitSwitchWithReset: {
            hmi.plcControl->bitSwFrame = true;
            StcBitSwFrame entry;
            entry.addr = Bit("M", "6");
            entry.autoReset = true;
            hmi.plcControl->bitSwFrameList << entry;
            break;
        }
        case LogVariables: {
            // Of the four variables only D60 survives. The other three have no address text, a
            // register on the panel itself (link 0) and a register name the device does not know.
            // None of them fails the build, unlike a bad address on a bit button.
            StcLogVarItem word;
            word.addr = Word("60");
            StcLogVarItem empty;
            empty.addr = PlcAddr(true, "D", "");
            StcLogVarItem panel;
            panel.addr = PlcAddr(true, "HW", "1", 0);
            StcLogVarItem unknown;
            unknown.addr = PlcAddr(true, "MW", "1");
            hmi.logVarTable->variables << word << empty << panel << unknown;
            break;
        }
        case AlarmDoubleWord: {
            StcAlarmItem alarm;
            alarm.dataType = 1;  // 32-bit unsigned
            alarm.addr = Word("70");
            hmi.alarmItemTable->alarms << alarm;
            break;
        }
        case AlarmWatches: {
            StcAlarmItem alarm;
            alarm.addr = Bit("M", "7");
            // Eight is the most watches an alarm may have on V109. The last one gets data type 6,
            // which takes two words, so D80 to D86 are read with one word each and D87 with two.
            for (int j = 0; j < 8; ++j) {
                alarm.watchAddr << Word(QString::number(80 + j));
                alarm.watchDataType << qint8(j == 7 ? 6 : 0);
            }
            hmi.alarmItemTable->alarms << alarm;
            break;
        }
        case GlobalMacros:
            // D90 has access 2 and appears as a read and a write; D91 has access 3 and does not
            // appear at all.
            hmi.macroData->bitTriggerMacros << BitTriggered(Bit("M", "8"), {{Word("90"), 2}, {Word("91"), 3}});
            hmi.macroData->timerMacros << BitTriggered(Bit("M", "9"), {{Word("92"), 1}});
            // BitTriggered marks every macro as bit-triggered, so the kind is corrected here. M9
            // stays filled, but a timer macro does not poll it, and the row expects only D92 from
            // this macro.
            hmi.macroData->timerMacros.last().kind = StcMacro::Timer;
            // The trigger has no address text and adds no entry; only the variable D93 is
            // registered.
            hmi.macroData->protocolMacros << BitTriggered(PlcAddr(false, "M", ""), {{Word("93"), 0}});
            break;
        }
    }

private Q_SLOTS:
    void initTestCase()
    {
        // Made once for the whole run, because the editor folders it opens serve every test; the
        // project itself is renewed in init.
        m_App.reset(new TestAppDir);
        m_App->OpenEditorFolders();
    }

    void init()
    {
        // Qt calls init before every data row, not just once per test function, so settings
        // appended to the project's lists do not pile up from row to row.
        m_Root = OpenSettledRoot();
        m_Out.reset(new QTemporaryDir);
        m_Places.reset(new AddressCollection);
    }

    void cleanup()
    {
        // The entries reach their addresses through Addr, so the collection is dropped before the
        // project is closed.
        m_Places.reset();
        CloseTestRoot(m_Root);
    }

    // The project settings, all on the always list, in the scan's order.
    void settings_data()
    {
        // Each row names a setup, the panel version to build for and the exact entries in order.
        // None of the expected texts has a "k" suffix, which is how the rows check that project
        // settings go on the always list.
        QTest::addColumn<int>("which");
        QTest::addColumn<int>("target");
        QTest::addColumn<QStringList>("registered");
        QTest::newRow("writing the time off: neither address nor trigger")
            << int(ClockWriteOff) << 109 << QStringList{};
        QTest::newRow("writing the time on a trigger that resets")
            << int(ClockWriteTriggered) << 109 << QStringList{"W7 D10", "R1 M1", "W1 M1"};
        QTest::newRow("reading the time periodically") << int(ClockReadPeriodic) << 109 << QStringList{"R7 D20"};
        QTest::newRow("a periodic group: its items, not its trigger")
            << int(HisdataPeriodic) << 109 << QStringList{"R2 D30"};
        QTest::newRow("a triggered group with reset and notification")
            << int(HisdataTriggered) << 109 << QStringList{"R1 M3", "W1 M3", "W1 M4", "R2 D30"};
        QTest::newRow("status words that are on") << int(StatusWords) << 109 << QStringList{"W1 D40", "W1 D42"};
        QTest::newRow("PLC control; frame switching by bit off")
            << int(PlcControlWordSwitch) << 109 << QStringList{"R1 D50", "R1 D51", "W1 D51"};
        QTest::newRow("a bit frame switch that resets")
            << int(BitSwitchWithReset) << 109 << QStringList{"R1 M6", "W1 M6"};
        QTest::newRow("log variables: empty, panel and unknown addresses left out")
            << int(LogVariables) << 109 << QStringList{"R1 D60"};
        QTest::newRow("a 32-bit alarm") << int(AlarmDoubleWord) << 109 << QStringList{"R2 D70"};
        // The setup is the same as in the next row. For V108 the watches are left out without an
        // error and only the alarm bit is polled.
        QTest::newRow("alarm watches before V109") << int(AlarmWatches) << 108 << QStringList{"R1 M7"};
        QTest::newRow("alarm watches on V109")
            << int(AlarmWatches) << 109
            << QStringList{"R1 M7",  "R1 D80", "R1 D81", "R1 D82", "R1 D83",
                           "R1 D84", "R1 D85", "R1 D86", "R2 D87"};
        // The timer macros are scanned first, then the bit-triggered ones and then the protocol
        // ones, so D92 comes before M8 although Settle adds its macro second.
        QTest::newRow("global macros of every list")
            << int(GlobalMacros) << 109 << QStringList{"W1 D92", "R1 M8", "R1 D90", "W1 D90", "R1 D93"};
    }

    void settings()
    {
        QFETCH(int, which);
        QFETCH(int, target);
        QFETCH(QStringList, registered);
        Settle(SettingsCase(which));
        QVERIFY(Make(target));
        QCOMPARE(Registered(*m_Places), registered);
    }

    // A read and a write of one address share its place: the image place of
    // the read, the send code of the write.
    void readAndWriteShareThePlace()
    {
        Settle(BitSwitchWithReset);
        QVERIFY(Make(109));
        // M6 is the only address in this project, so its image place and its send code are both
        // the first of their kind, 0.
        const StcRegTriple place = m_Places->PlaceOf(m_Root->plcControl->bitSwFrameList.first().addr);
        QCOMPARE(place.address, qint16(0));
        QCOMPARE(place.attribute, qint16(6));
        QCOMPARE(place.sendCode, qint16(0));
        // The two entries are the read and the write of M6. Equal triples mean that whatever is
        // written goes to the place that is polled.
        QCOMPARE(m_Places->entries.at(0).Triple, m_Places->entries.at(1).Triple);
    }

    // Only a damaged project has more than 8 watch addresses or a data type
    // list of another length; a V109 pass then fails.
    void alarmWatchLimit_data()
    {
        // Rows differ in the number of watches, the length of the data type list and the target,
        // so each failing row breaks a single rule: nine watches with nine types is too many,
        // while three with two types is a mismatch.
        QTest::addColumn<int>("watches");
        QTest::addColumn<int>("dataTypes");
        QTest::addColumn<int>("target");
        QTest::addColumn<bool>("made");
        QTest::newRow("nine") << 9 << 9 << 109 << false;
        QTest::newRow("fewer data types") << 3 << 2 << 109 << false;
        // The pass for V108 does not collect watches, so the same damaged alarm has to build.
        QTest::newRow("nine before V109") << 9 << 9 << 108 << true;
        QTest::newRow("eight") << 8 << 8 << 109 << true;
    }

    void alarmWatchLimit()
    {
        QFETCH(int, watches);
        QFETCH(int, dataTypes);
        QFETCH(int, target);
        QFETCH(bool, made);
        StcAlarmItem alarm;
        alarm.addr = Bit("M", "7");
        for (int j = 0; j < watches; ++j)
            alarm.watchAddr << Word(QString::number(j));
        // The entries that resize adds are 0, the type of a one-word value, so only the length of
        // the list matters here.
        alarm.watchDataType.resize(dataTypes);
        m_Root->alarmItemTable->alarms << alarm;
        QString failure;
        // Result, message and file have to agree: a refused pass explains itself and leaves no
        // ComData behind, and a successful one gives no message and writes the file.
        QCOMPARE(Make(target, &failure), made);
        QCOMPARE(failure.isEmpty(), made);
        QCOMPARE(QFile::exists(m_Out->path() + "/ComData"), made);
    }

    // Frames and pop-up windows by list position; system windows are not
    // scanned; a screen's bit-triggered macro goes with the screen.
    void screens()
    {
        // This frame stays empty. It only takes position 0, so that the second frame gets p1 and
        // its number 5 can be told apart from its position.
        AddFrame(0);
        Frame* second = AddFrame(5);
        PopupForm* window = AddWindow(m_Root->editForm->popupList, 1);
        // Its word button writes D6, which must not turn up in the result.
        PopupForm* system = AddWindow(m_Root->editForm->sysWindowList, 1001);
        AddBit(second, Bit("M", "10"));
        AddWord(window, Word("5"));
        AddWord(system, Word("6"));
        // The macro has no variables, so its trigger is its only entry. It is registered ahead of
        // the frame's objects, which puts M20 before M10.
        second->GetMacroData()->bitTriggerMacros << BitTriggered(Bit("M", "20"), {});
        QVERIFY(Make(109));
        QCOMPARE(Registered(*m_Places), (QStringList{"R1 M20 k1p1", "W1 M10 k1p1", "R1 M10 k1p1", "W1 D5 k2p0"}));
    }

    // Flashing bits reach the panel from V107 on; switched-off addresses
    // with their text filled are not collected; the object of a group is.
    void objectRows_data()
    {
        // Both rows use the same two buttons. They differ only in M12, the flashing bit, which
        // comes after the condition bit M11 and is missing for V106.
        QTest::addColumn<int>("target");
        QTest::addColumn<QStringList>("registered");
        QTest::newRow("V106") << 106 << QStringList{"W1 M10 k1p0", "R1 M10 k1p0", "R1 M11 k1p0", "W2 D3 k1p0"};
        QTest::newRow("V107") << 107
                              << QStringList{"W1 M10 k1p0", "R1 M10 k1p0", "R1 M11 k1p0", "R1 M12 k1p0", "W2 D3 k1p0"};
    }

    void objectRows()
    {
        QFETCH(int, target);
        QFETCH(QStringList, registered);
        Frame* frame = AddFrame(0);
        BitButton* bit = AddBit(frame, Bit("M", "10"));
        bit->conditions.showBitCtrl.enable = true;
        bit->conditions.showBitCtrl.address = Bit("M", "11");
        bit->conditions.touchBitCtrl.address = Bit("M", "13");  // switched off
        bit->onFlashing.bitUsed = true;
        bit->onFlashing.bit = Bit("M", "12");
        WordButton* word = AddWord(frame, Word("3"));
        word->dataType = 1;  // 32-bit
        auto* group = new GraphicsItemGroup;
        frame->addItem(group);
        // Objects are collected from the top of the stacking order down. The group was added last
        // and would lie above the bit button; a negative Z value puts it below, so D3 comes last.
        group->setZValue(-1);
        // From here on the word button is a child of the group, so the pass finds D3 only if it
        // also looks inside groups.
        group->addToGroup(word);
        QVERIFY(Make(target));
        QCOMPARE(Registered(*m_Places), registered);
    }

    // The number display and input register their addresses in the order
    // of their tables, with the words of their data type: the shown value
    // and the limits are read, the entry written; a limit register is
    // collected only while its feature uses it, and the shown register of
    // an input that shows its write register is still polled.
    void numberObjects_data()
    {
        // The type number selects the class that the registry creates: 65563 a number display,
        // 65564 a number input. Every value has type Int32, hence two words each.
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("limits");
        QTest::addColumn<QStringList>("registered");
        QTest::newRow("display") << 65563 << false << QStringList{"R2 D100 k1p0", "R1 M11 k1p0", "R1 M12 k1p0"};
        QTest::newRow("display with limit registers")
            << 65563 << true
            << QStringList{"R2 D100 k1p0", "R1 M11 k1p0", "R2 D20 k1p0", "R2 D22 k1p0", "R1 M12 k1p0"};
        QTest::newRow("input") << 65564 << false
                               << QStringList{"W2 D100 k1p0", "R2 D100 k1p0", "R1 M11 k1p0", "R1 M12 k1p0"};
        // The upper input limit D31 comes before the lower one D30, while the display limits run
        // from lower D20 to upper D22. The condition bit M11 and the flashing bit M12 close the
        // list.
        QTest::newRow("input with limit registers")
            << 65564 << true
            << QStringList{"W2 D100 k1p0", "R2 D100 k1p0", "R2 D31 k1p0", "R2 D30 k1p0", "R2 D20 k1p0",
                           "R2 D22 k1p0", "R1 M11 k1p0", "R1 M12 k1p0"};
    }

    void numberObjects()
    {
        QFETCH(int, type);
        QFETCH(bool, limits);
        QFETCH(QStringList, registered);
        Frame* frame = AddFrame(0);
        QGraphicsItem* item = ObjectTypeRegistry::Create(type, QRectF(-40, -20, 80, 40));
        frame->addItem(item);
        auto* face = dynamic_cast<NumberFace*>(item);
        face->dataType = DataType_Int32;
        // Range colouring and, for the input, range checking are on in every row. Only the choice
        // between fixed limits and registers varies, so the rows without limit registers show that
        // filled limit addresses alone are not collected.
        face->overRangeColor = true;
        face->thresholdVariable = limits;
        face->lowerLimitAddr = Word("20");
        face->upperLimitAddr = Word("22");
        // The conditions and the flashing are reached through the concrete class, so each branch
        // sets these two pointers and the code after them serves both objects.
        ObjectConditions* conditions = nullptr;
        FaceFlashing* flashing = nullptr;
        if (auto* show = dynamic_cast<NumberShow*>(item)) {
            show->readAddr = Word("100");
            conditions = &show->conditions;
            flashing = &show->flashing;
        } else {
            auto* input = static_cast<NumberInput*>(item);
            // The input shows the register it writes, so D100 is expected twice, as "W2 D100" and
            // as "R2 D100".
            input->writeAddr = input->readAddr = Word("100");
            input->inputRangeCheck = true;
            input->inputRangeVariable = limits;
            input->inputMinAddr = Word("30");
            input->inputMaxAddr = Word("31");
            conditions = &input->conditions;
            flashing = &input->flashing;
        }
        conditions->showBitCtrl.enable = true;
        conditions->showBitCtrl.address = Bit("M", "11");
        flashing->mode = 1;
        flashing->bitUsed = true;
        flashing->bit = Bit("M", "12");
        QVERIFY(Make(109));
        QCOMPARE(Registered(*m_Places), registered);
    }

    // A bit button that monitors shows what the PLC holds: its monitor bit is
    // polled even when it is the write bit, and then the two share one place.
    void bitButtonMonitor_data()
    {
        // With monitoring off, the monitor address still holds M10 from AddBit, so that row shows
        // that a filled address is not polled without the switch.
        QTest::addColumn<bool>("monitor");
        QTest::addColumn<bool>("sameAsWrite");
        QTest::addColumn<QStringList>("registered");
        QTest::newRow("off") << false << true << QStringList{"W1 M10 k1p0"};
        QTest::newRow("same as write") << true << true << QStringList{"W1 M10 k1p0", "R1 M10 k1p0"};
        QTest::newRow("own bit") << true << false << QStringList{"W1 M10 k1p0", "R1 M11 k1p0"};
    }

    void bitButtonMonitor()
    {
        QFETCH(bool, monitor);
        QFETCH(bool, sameAsWrite);
        QFETCH(QStringList, registered);
        BitButton* bit = AddBit(AddFrame(0), Bit("M", "10"));
        bit->monitor = monitor;
        bit->monitorSameAsWrite = sameAsWrite;
        if (!sameAsWrite)
            bit->monitorAddr = Bit("M", "11");
        QVERIFY(Make(109));
        QCOMPARE(Registered(*m_Places), registered);
        // The place is compared only when both entries belong to one bit; with M11 as its own
        // monitor bit the button has two separate addresses.
        if (monitor && sameAsWrite)
            QCOMPARE(m_Places->PlaceOf(bit->monitorAddr).address, m_Places->PlaceOf(bit->writeAddr).address);
    }

    // A multi-state button shows the state its device's word holds: the
    // watched word is polled also when it is the written one (then the two
    // share one place), whether or not the button steps from it.
    void multiStateButtonMonitor_data()
    {
        // A keypad button reads its word just to show its state; a stepping button also needs the
        // present value to work out the next one.
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("sameAsWrite");
        QTest::addColumn<QStringList>("registered");
        QTest::newRow("keypad, same as write")
            << int(MStateButtonData::KeyboardInput) << true << QStringList{"W1 D140 k1p0", "R1 D140 k1p0"};
        QTest::newRow("keypad, own word")
            << int(MStateButtonData::KeyboardInput) << false << QStringList{"W1 D140 k1p0", "R1 D141 k1p0"};
        // D140 is read twice, once for the step ahead of the write and once for the display after
        // it. The pass keeps both reads as entries of their own instead of merging them.
        QTest::newRow("stepping, same as write")
            << int(MStateButtonData::LoopIncrease) << true
            << QStringList{"R1 D140 k1p0", "W1 D140 k1p0", "R1 D140 k1p0"};
    }

    void multiStateButtonMonitor()
    {
        QFETCH(int, mode);
        QFETCH(bool, sameAsWrite);
        QFETCH(QStringList, registered);
        auto* button = new MStateButton(QRectF(-40, -20, 80, 40));
        AddFrame(0)->addItem(button);
        button->switchMode = quint8(mode);
        button->writeAddr = Word("140");
        button->readSameAsWrite = sameAsWrite;
        // The address is copied as well as the flag set, so the two addresses are equal in the
        // rows that share a word; otherwise the button watches D141.
        button->readAddr = sameAsWrite ? button->writeAddr : Word("141");
        QVERIFY(Make(109));
        QCOMPARE(Registered(*m_Places), registered);
        if (sameAsWrite)
            QCOMPARE(m_Places->PlaceOf(button->readAddr).address, m_Places->PlaceOf(button->writeAddr).address);
    }

    // A text takes (count + 1) / 2 words: the display reads them from its
    // monitor address, the input writes them from its write address and
    // reads them from its monitor address while it shows its text. The
    // offset registers never reach the panel. (The walk meets the input
    // first.)
    void textRows_data()
    {
        // The division is a whole-number one: 5 characters give 6 / 2 = 3 words, 1 gives 1, 64
        // gives 65 / 2 = 32 and 4 gives 2.
        QTest::addColumn<int>("charCount");
        QTest::addColumn<bool>("readEnabled");
        QTest::addColumn<bool>("sameAsWrite");
        QTest::addColumn<QStringList>("registered");
        QTest::newRow("odd count, own monitor") << 5 << true << false
                                                << QStringList{"W3 D3 k1p0", "R3 D5 k1p0", "R3 D100 k1p0"};
        QTest::newRow("one character") << 1 << true << false
                                       << QStringList{"W1 D3 k1p0", "R1 D5 k1p0", "R1 D100 k1p0"};
        // The monitor address D5 is filled in this row too, but reading is off, so the input
        // registers only its write.
        QTest::newRow("64, no monitor") << 64 << false << false << QStringList{"W32 D3 k1p0", "R32 D100 k1p0"};
        QTest::newRow("monitor is the write address")
            << 4 << true << true << QStringList{"W2 D3 k1p0", "R2 D3 k1p0", "R2 D100 k1p0"};
    }

    void textRows()
    {
        QFETCH(int, charCount);
        QFETCH(bool, readEnabled);
        QFETCH(bool, sameAsWrite);
        QFETCH(QStringList, registered);
        Frame* frame = AddFrame(0);
        auto* show = new CharShow(QRectF(-40, -20, 80, 40));
        frame->addItem(show);
        show->readAddr = Word("100");
        show->charCount = quint8(charCount);
        // The offset is switched on and has an address, here and for the input below, so D900 and
        // D901 are absent because the pass ignores them and not because they are unused.
        show->useReadOffset = true;
        show->readOffsetAddr = Word("900");
        // Added after the display, the input lies above it, which is why its entries come before
        // "R3 D100" in the expected lists.
        auto* input = new CharInput(QRectF(-40, -20, 80, 40));
        frame->addItem(input);
        input->charCount = quint8(charCount);
        input->writeAddr = Word("3");
        input->readAddr = sameAsWrite ? Word("3") : Word("5");
        input->readEnabled = readEnabled;
        input->readSameAsWrite = sameAsWrite;
        input->useWriteOffset = true;
        input->writeOffsetAddr = Word("901");
        QVERIFY(Make(109));
        QCOMPARE(Registered(*m_Places), registered);
    }

    // Every address of a bit button is strict: one its device cannot take
    // fails the build, naming the object and the address; a word button
    // only loses that address.
    void strictAndTolerant()
    {
        Frame* frame = AddFrame(0);
        // The device does not know MW, so the write address is dropped. The condition bit M1 on
        // the same button must still be registered.
        WordButton* word = AddWord(frame, PlcAddr(true, "MW", "1"));
        word->conditions.showBitCtrl.enable = true;
        word->conditions.showBitCtrl.address = Bit("M", "1");
        QVERIFY(Make(109));
        QCOMPARE(Registered(*m_Places), QStringList{"R1 M1 k1p0"});
        QFile file(m_Out->path() + "/ComData");
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The bytes of the good build are kept to compare with the file after the failed one.
        const QByteArray made = file.readAll();
        file.close();

        // The write address is valid and only the condition bit MB1 is not, so the failure shows
        // that strictness reaches past the main address of the button.
        BitButton* bit = AddBit(frame, Bit("M", "2"));
        bit->conditions.showBitCtrl.enable = true;
        bit->conditions.showBitCtrl.address = Bit("MB", "1");
        // The control number makes the object's name predictable: 7 gives "BBtn0007", which the
        // message has to contain.
        bit->SetControlNo(7);
        QString failure;
        QVERIFY(!Make(109, &failure));
        QVERIFY2(failure.contains("BBtn0007") && failure.contains("MB1") && failure.contains("F0"),
                 qPrintable(failure));
        // The file was closed before the second pass, so this opens it afresh and reads from the
        // start. A failed pass must leave the earlier ComData unchanged byte for byte.
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), made);
    }

    // The panel records of the buttons carry the image place and send code
    // the communication file gave their addresses, those of their
    // conditions among them. COM1's 300 words put COM2's places above 255,
    // where their bytes cannot be mistaken for another field's.
    void panelRecordsCarryThePlaces()
    {
        // D0 to D299 take 300 image places on COM1, so the first place left for COM2 is at least
        // 300.
        for (int n = 0; n < 300; ++n) {
            StcLogVarItem variable;
            variable.addr = Word(QString::number(n));
            m_Root->logVarTable->variables << variable;
        }
        Frame* frame = AddFrame(0);
        BitButton* bit = AddBit(frame, PlcAddr(false, "M", "10", 2));
        WordButton* word = AddWord(frame, PlcAddr(true, "D", "7", 2));
        word->conditions.showBitCtrl.enable = true;
        word->conditions.showBitCtrl.address = PlcAddr(false, "M", "20", 2);
        QVERIFY(Make(109));
        // Pointers to the objects' own address members are kept, not copies, so the check below
        // can recognise the condition address by identity.
        const QList<std::pair<QGraphicsItem*, const StcAddr*>> addresses{
            {bit, &bit->writeAddr}, {word, &word->writeAddr}, {word, &word->conditions.showBitCtrl.address}};
        for (const auto& entry : addresses) {
            QGraphicsItem* const item = entry.first;
            const StcAddr* const addr = entry.second;
            const StcRegTriple place = m_Places->PlaceOf(*addr);
            QVERIFY(place.address >= 300);
            // The two write addresses carry 0x2000 in the masked bits of their send code. The
            // condition bit is only read, so those bits are 0.
            QCOMPARE(place.sendCode & 0x6000, addr == &word->conditions.showBitCtrl.address ? 0 : 0x2000);
            // The image place followed directly by the send code, two 16-bit values and so four
            // bytes, is the sequence to look for in the object's record.
            const QByteArray placed = StreamBytes([&](QDataStream& s) { s << place.address << place.sendCode; });
            const RecordContext context = RecordContext::ForPanel(109, m_Places.data());
            const QByteArray record =
                StreamBytes([&](QDataStream& s) { ScreenCompile::WriteObject(item, s, context); });
            QVERIFY2(record.contains(placed), qPrintable(QString(placed.toHex())));
            // The same object written without a collection must not contain the sequence. That
            // proves the match above came from the places and not from some other field of the
            // record.
            const QByteArray unplaced = StreamBytes(
                [&](QDataStream& s) { ScreenCompile::WriteObject(item, s, RecordContext::ForPanel(109)); });
            QVERIFY(!unplaced.contains(placed));
        }
    }
};

QTEST_MAIN(TestAddressCollection)
#include "tst_addresscollection.moc"
