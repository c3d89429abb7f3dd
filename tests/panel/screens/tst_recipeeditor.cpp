// The panel's recipe editors, both forms, on a recipe memory started from
// its RecipeParam file with a real Recipe.db: what the table shows of each
// data type, values and names typed on the real keyboards, adding,
// copying, deleting and moving ratios with the debounced buttons touched by
// mouse events, the ratio and storage limits, saving the group being edited
// (also after the current group changed), a save the database refuses
// reported and left unsaved, and leaving with and without the question.
#include "BoxNames.h"
#include "DiskUseRecorder.h"
#include "EditRecipeDlg.h"
#include "EditRecipeExchangeDlg.h"
#include "KeyBuff.h"
#include "KeyTaps.h"
#include "MyPushButton.h"
#include "NumberKey.h"
#include "PanelPaths.h"
#include "PyKeyBoard.h"
#include "Recipe.h"
#include "RecipeDbWords.h"
#include "RecipeParamBytes.h"
#include "RecipeStore.h"
#include "RecipeValueText.h"
#include "RegisterMemory.h"
#include "SpcData.h"
#include "Utility.h"
#include "WinControl.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QScopeGuard>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTextCodec>
#include <QTimer>
#include <QtTest>
#include <cstring>
#include <functional>

using namespace RecipeParamBytes;

namespace {

quint16 Low(float value)
{
    quint32 bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return quint16(bits);
}

quint16 High(float value)
{
    quint32 bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return quint16(bits >> 16);
}

// One element of each kind the editor shows, 9 words a ratio:
// u16 "甲", u32 "b", s16 "c", BCD16 "d", float with 2 places "e", text of 4
// bytes "f"; three ratios "r0" to "r2".
Group AllTypes()
{
    Group g;
    g.elements = {{0, 1, 200, 0, 5, 0}, {0, 2, 201, 1, 10, 0}, {0, 1, 203, 2, 5, 0},
                  {0, 1, 204, 4, 4, 0}, {0, 2, 205, 6, 8, 2}, {0, 2, 207, 8, 4, 0}};
    g.elementNames = QStringList{"甲", "b", "c", "d", "e", "f"};
    g.ratioNames = QStringList{"r0", "r1", "r2"};
    for (int r = 0; r < 3; ++r) {
        g.data << quint16(10 + r) << 0x1170 << 0x0001 << quint16(-5 - r) << 0x4096 << Low(12.5f) << High(12.5f)
               << quint16('A' | 'B' << 8) << quint16('C');
    }
    return g;
}

// One u16 element "v", ratio r holding r + 1.
Group OneElement(int ratios)
{
    Group g;
    g.elements = {{0, 1, 200, 0, 5, 0}};
    g.elementNames = QStringList{"v"};
    g.ratios = quint16(ratios);
    for (int r = 0; r < ratios; ++r)
        g.ratioNames << QStringLiteral("r%1").arg(r);
    return g;
}

// Runs statement on Recipe.db through a connection of the test's own.
bool ExecOnDatabase(const QString& statement)
{
    bool ok = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "damage");
        db.setDatabaseName(Utility::s_DataBasePath + "/Recipe.db");
        ok = db.open() && QSqlQuery(db).exec(statement);
        db.close();
    }
    QSqlDatabase::removeDatabase("damage");
    return ok;
}

// What a message box showed.
struct Shown
{
    QString title;
    QString text;
    bool seen = false;
    // its standard buttons as they read on screen
    QStringList names;
};

} // namespace

class TestRecipeEditor : public QObject
{
    Q_OBJECT

    QTemporaryDir m_Root;
    DiskUseRecorder m_Commands;
    QWidget m_Host;
    QPointer<RecipeEditor> m_Editor;
    QList<QPointer<QTimer>> m_Waiting;

    static QString DbPath() { return Utility::s_DataBasePath + "/Recipe.db"; }

    void Start(const QList<Group>& groups)
    {
        QDir().mkpath(Utility::s_PathFileFolder);
        QFile file(Utility::s_PathFileFolder + "/RecipeParam");
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(RecipeParam(groups));
        file.close();
        QVERIFY(g_Recipe.Init());
    }

    RecipeEditor* Open(bool exchanged, quint16 group = 0, quint8 language = 0)
    {
        if (exchanged)
            m_Editor = new EditRecipeExchangeDlg(g_Recipe, group, language, &m_Host);
        else
            m_Editor = new EditRecipeDlg(g_Recipe, group, language, &m_Host);
        m_Editor->show();
        if (!QTest::qWaitForWindowExposed(m_Editor))
            return nullptr;
        return m_Editor;
    }

    // The cell of ratio line r and element line e (0 the names) in the form.
    static QTableWidgetItem* Cell(RecipeEditor* editor, int r, int e, bool exchanged)
    {
        return exchanged ? editor->Table()->item(r, e) : editor->Table()->item(e, r);
    }
    static QString CellText(RecipeEditor* editor, int r, int e, bool exchanged)
    {
        QTableWidgetItem* item = Cell(editor, r, e, exchanged);
        return item ? item->text() : QStringLiteral("<none>");
    }
    // The texts of element line e across the ratio lines.
    static QStringList Line(RecipeEditor* editor, int e, bool exchanged)
    {
        QStringList texts;
        const int lines = exchanged ? editor->Table()->rowCount() : editor->Table()->columnCount();
        for (int r = 0; r < lines; ++r)
            texts << CellText(editor, r, e, exchanged);
        return texts;
    }

    // A finger on the cell of ratio line r, element line e.
    static void Touch(RecipeEditor* editor, int r, int e, bool exchanged)
    {
        QTableWidget* table = editor->Table();
        QTableWidgetItem* item = Cell(editor, r, e, exchanged);
        QVERIFY(item);
        table->scrollToItem(item);
        QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, table->visualItemRect(item).center());
    }

    // A finger on one of the editor's buttons, with time to rest after it.
    static void Press(RecipeEditor* editor, const char* name)
    {
        auto* button = editor->findChild<MyPushButton*>(name);
        QVERIFY(button);
        // well after the keyboard's last key
        KeyTaps::Advance(200);
        KeyTaps::Tap(button, 50, 200);
    }

    // Runs act on the next modal widget (keyboard or message box) once it
    // shows; the editor runs them with exec().
    void OnNextModal(const std::function<void(QWidget*)>& act)
    {
        auto* timer = new QTimer;
        m_Waiting.append(timer);
        connect(timer, &QTimer::timeout, timer, [timer, act] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal || !modal->isVisible())
                return;
            timer->stop();
            timer->deleteLater();
            act(modal);
        });
        timer->start(5);
    }

    // Answers the next message boxes with buttons, in order, noting what
    // each showed (a box can open while the one before it closes).
    void AnswerBoxes(const QList<QMessageBox::StandardButton>& buttons, QList<Shown>& shown)
    {
        auto* timer = new QTimer;
        m_Waiting.append(timer);
        connect(timer, &QTimer::timeout, timer, [timer, buttons, &shown] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || !box->isVisible())
                return;
            shown.append({box->windowTitle(), box->text(), true, BoxNames::Standard(box)});
            if (shown.size() == buttons.size()) {
                timer->stop();
                timer->deleteLater();
            }
            box->button(buttons.at(shown.size() - 1))->click();
        });
        timer->start(5);
    }

    void AnswerBox(QMessageBox::StandardButton button, Shown& shown)
    {
        OnNextModal([button, &shown](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            if (!box)
                return;
            shown = {box->windowTitle(), box->text(), true, BoxNames::Standard(box)};
            box->button(button)->click();
        });
    }

    void StopWaiting()
    {
        for (const QPointer<QTimer>& timer : qAsConst(m_Waiting))
            delete timer.data();
        m_Waiting.clear();
    }

    // Types keys on the next numeric keyboard and presses Enter.
    void TypeNumber(const QStringList& keys)
    {
        OnNextModal([keys](QWidget* modal) {
            QVERIFY(qobject_cast<NumberKey*>(modal));
            KeyTaps::TapKeys(modal, keys + QStringList{"Enter"});
        });
    }

    // Enters text on the next pinyin keyboard.
    void TypeText(const QString& text)
    {
        OnNextModal([text](QWidget* modal) {
            auto* keyboard = qobject_cast<PyKeyBoard*>(modal);
            QVERIFY(keyboard);
            keyboard->findChild<QLineEdit*>("text")->setText(text);
            keyboard->slotBtnEnterClicked();
        });
    }

    // Opens the cell's keyboard: the first touch selects, the second opens.
    void OpenCell(RecipeEditor* editor, int r, int e, bool exchanged)
    {
        Touch(editor, r, e, exchanged);
        Touch(editor, r, e, exchanged);
        KeyTaps::Settle();
    }

private Q_SLOTS:
    void initTestCase()
    {
        PanelPaths::Use(m_Root.path());
        ProcessRunner::SetInstance(&m_Commands);
        m_Host.resize(800, 480);
        m_Host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&m_Host));
    }

    void init()
    {
        QDir(Utility::s_DataBasePath).removeRecursively();
        QDir().mkpath(Utility::s_DataBasePath);
        ClearLocalWords();
        g_KeyBuff = KeyBuff();
        g_WinControl.SetEditRecipeState(1);
        m_Commands.used = 37;
        KeyTaps::UseTestClock();
        // a panel in use, its last press long past (the rows that start
        // from a fresh panel make their own mailbox)
        KeyTaps::Advance(1000);
        g_KeyBuff.pressTimer.restart();
        KeyTaps::Advance(1000);
    }

    void cleanup()
    {
        StopWaiting();
        delete m_Editor.data();
        KeyTaps::Settle();
        KeyTaps::Restore();
    }

    void showsTheGroup_data()
    {
        QTest::addColumn<bool>("exchanged");
        QTest::addColumn<bool>("english");
        QTest::newRow("element per row, Chinese") << false << false;
        QTest::newRow("element per row, English") << false << true;
        QTest::newRow("ratio per row, Chinese") << true << false;
        QTest::newRow("ratio per row, English") << true << true;
    }

    void showsTheGroup()
    {
        QFETCH(bool, exchanged);
        QFETCH(bool, english);
        SpcData::Writer(SysReg::SystemLanguage, english ? 1 : 0);
        Start({AllTypes()});
        RecipeEditor* editor = Open(exchanged);
        QVERIFY(editor);
        QCOMPARE(editor->geometry(), QRect(0, 0, 800, 480));
        QTableWidget* table = editor->Table();
        QCOMPARE(exchanged ? table->rowCount() : table->columnCount(), 4);
        QCOMPARE(exchanged ? table->columnCount() : table->rowCount(), 7);
        QCOMPARE(CellText(editor, 0, 0, exchanged), english ? QString("Name") : QString("名称"));
        QCOMPARE(Line(editor, 0, exchanged), (QStringList{english ? "Name" : "名称", "r0", "r1", "r2"}));
        QStringList names;
        for (int e = 0; e <= 6; ++e)
            names << CellText(editor, 0, e, exchanged);
        QCOMPARE(names.mid(1), (QStringList{"甲", "b", "c", "d", "e", "f"}));
        // ratio 2 of every type: the 32-bit value is low word first, the
        // BCD word spells its digits, the text stops at its zero byte
        QStringList ratio2;
        for (int e = 1; e <= 6; ++e)
            ratio2 << CellText(editor, 3, e, exchanged);
        QCOMPARE(ratio2, (QStringList{"12", "70000", "-7", "4096", "12.50", "ABC"}));
        // the ratio numbers head the ratio lines
        QHeaderView* numbers = exchanged ? table->verticalHeader() : table->horizontalHeader();
        QVERIFY(numbers->isVisible());
        QVERIFY(!(exchanged ? table->horizontalHeader() : table->verticalHeader())->isVisible());
        auto header = [&](int line) {
            QTableWidgetItem* item = exchanged ? table->verticalHeaderItem(line) : table->horizontalHeaderItem(line);
            return item ? item->text() : QString("<none>");
        };
        QCOMPARE(QStringList({header(1), header(2), header(3)}), (QStringList{"0", "1", "2"}));
        for (int c = 0; c < table->columnCount(); ++c)
            QVERIFY(table->columnWidth(c) >= 100);
        // the captions follow the system language and the form
        QCOMPARE(editor->findChild<MyPushButton*>("towardsStart")->text(),
                 exchanged ? (english ? "TurnUp" : "上移") : (english ? "TurnLeft" : "左移"));
        QCOMPARE(editor->findChild<MyPushButton*>("exit")->text(), english ? QString("Quit") : QString("退出"));
        QVERIFY(!editor->HasUnsavedChanges());
        SpcData::Writer(SysReg::SystemLanguage, 0);
    }

    void hidesTheNumbersWhenTheGroupSaysSo()
    {
        Group g = OneElement(2);
        g.showNumbers = false;
        Start({g});
        for (bool exchanged : {false, true}) {
            RecipeEditor* editor = Open(exchanged);
            QVERIFY(editor);
            QVERIFY(!editor->Table()->horizontalHeader()->isVisible());
            QVERIFY(!editor->Table()->verticalHeader()->isVisible());
            delete editor;
        }
    }

    void valueTexts_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("textBytes");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("stored");
        QTest::addColumn<QList<quint16>>("words");   // from word 1 of 4 that start as 7
        QTest::addColumn<QString>("shown");

        using W = QList<quint16>;
        QTest::newRow("u16") << 0 << 0 << "65535" << true << W{7, 0xFFFF, 7, 7} << "65535";
        QTest::newRow("u16 too big") << 0 << 0 << "65536" << false << W{7, 7, 7, 7} << "7";
        QTest::newRow("u32 low word first") << 1 << 0 << "70000" << true << W{7, 0x1170, 0x0001, 7} << "70000";
        QTest::newRow("s16") << 2 << 0 << "-5" << true << W{7, 0xFFFB, 7, 7} << "-5";
        QTest::newRow("s32") << 3 << 0 << "-2" << true << W{7, 0xFFFE, 0xFFFF, 7} << "-2";
        QTest::newRow("BCD16 4096") << 4 << 0 << "4096" << true << W{7, 0x4096, 7, 7} << "4096";
        QTest::newRow("BCD32") << 5 << 0 << "12345678" << true << W{7, 0x5678, 0x1234, 7} << "12345678";
        QTest::newRow("float 12.5") << 6 << 0 << "12.5" << true << W{7, Low(12.5f), High(12.5f), 7} << "12.50";
        QTest::newRow("text cut to its bytes") << 8 << 4 << "ABCDEF" << true << W{7, 0x4241, 0x4443, 7} << "ABCD";
        QTest::newRow("text padded") << 8 << 4 << "A" << true << W{7, 0x0041, 0, 7} << "A";
        QTest::newRow("Chinese text") << 8 << 4 << "配方" << true << W{7, 0xE4C5, 0xBDB7, 7} << "配方";
        QTest::newRow("not a number") << 0 << 0 << "1x" << false << W{7, 7, 7, 7} << "7";
        QTest::newRow("no such type") << 7 << 0 << "1" << false << W{7, 7, 7, 7} << "0";
    }

    void valueTexts()
    {
        QFETCH(int, type);
        QFETCH(int, textBytes);
        QFETCH(QString, typed);
        QFETCH(bool, stored);
        QFETCH(QList<quint16>, words);
        QFETCH(QString, shown);
        QList<quint16> data{7, 7, 7, 7};
        QString text = typed;
        QCOMPARE(RecipeValueText::Store(data, 1, quint8(type), textBytes, text), stored);
        QCOMPARE(data, words);
        QCOMPARE(RecipeValueText::Text(data, 1, quint8(type), textBytes, 2), shown);
        if (type == 8)
            QCOMPARE(text, shown);
        // a value reaching past the data changes nothing and shows 0
        QList<quint16> shortData{7, 7};
        QString again = typed;
        if (RecipeValueText::Words(quint8(type), textBytes) == 2) {
            QVERIFY(!RecipeValueText::Store(shortData, 1, quint8(type), textBytes, again));
            QCOMPARE(shortData, (QList<quint16>{7, 7}));
            QCOMPARE(RecipeValueText::Text(shortData, 1, quint8(type), textBytes, 2), QString("0"));
        }
    }

    void typesValuesAndNames_data()
    {
        QTest::addColumn<bool>("exchanged");
        QTest::newRow("element per row") << false;
        QTest::newRow("ratio per row") << true;
    }

    void typesValuesAndNames()
    {
        QFETCH(bool, exchanged);
        Start({AllTypes()});
        RecipeEditor* editor = Open(exchanged, 0, 1);
        QVERIFY(editor);
        // language 1 has no names yet
        QCOMPARE(CellText(editor, 1, 0, exchanged), QString());

        // two touches on the name corner open nothing
        bool opened = false;
        OnNextModal([&opened](QWidget* modal) {
            opened = true;
            modal->close();
        });
        OpenCell(editor, 0, 0, exchanged);
        QTest::qWait(30);
        QVERIFY(!opened);
        StopWaiting();

        // the BCD element of ratio 1 on the numeric keyboard
        TypeNumber({"1", "2", "3", "4"});
        OpenCell(editor, 2, 4, exchanged);
        QCOMPARE(CellText(editor, 2, 4, exchanged), QString("1234"));
        const int w = editor->WorkingCopy().WordsPerRatio();
        QCOMPARE(editor->WorkingCopy().data.at(w + 4), quint16(0x1234));
        QVERIFY(editor->HasUnsavedChanges());
        // a further touch on the same cell opens it again
        TypeNumber({"9"});
        Touch(editor, 2, 4, exchanged);
        KeyTaps::Settle();
        QCOMPARE(editor->WorkingCopy().data.at(w + 4), quint16(0x0009));
        // an entry beyond four BCD digits is not held, and not shown
        editor->slotTableRecipeDataUpDate("12345");
        QCOMPARE(editor->WorkingCopy().data.at(w + 4), quint16(0x0009));
        QCOMPARE(CellText(editor, 2, 4, exchanged), QString("9"));

        // the text element on the pinyin keyboard, cut to its 4 bytes
        TypeText("配方数据");
        OpenCell(editor, 1, 6, exchanged);
        QCOMPARE(CellText(editor, 1, 6, exchanged), QString("配方"));

        // a ratio name and an element name change only language 1
        TypeText("Mix");
        OpenCell(editor, 3, 0, exchanged);
        TypeText("Water");
        OpenCell(editor, 0, 2, exchanged);
        QCOMPARE(CellText(editor, 3, 0, exchanged), QString("Mix"));
        QCOMPARE(CellText(editor, 0, 2, exchanged), QString("Water"));
        QCOMPARE(editor->WorkingCopy().ratioNames[1].value(2), QString("Mix"));
        QCOMPARE(editor->WorkingCopy().elementNames[1].value(1), QString("Water"));
        QCOMPARE(editor->WorkingCopy().ratioNames[0], (QStringList{"r0", "r1", "r2"}));
        QCOMPARE(editor->WorkingCopy().elementNames[0].value(1), QString("b"));
        // the memory keeps its values until Save
        QCOMPARE(g_Recipe.GroupCopy(0).data.at(w + 4), quint16(0x4096));
    }

    // The keyboards are windows of their own: they open in the middle of
    // the editor also when the host window does not stand in the screen's
    // corner, as the runtime on a computer does not.
    void keyboardsOpenInTheMiddleOfTheEditor_data()
    {
        QTest::addColumn<bool>("exchanged");
        QTest::addColumn<int>("ratioLine");
        QTest::addColumn<int>("elementLine");
        QTest::newRow("numeric keyboard") << false << 1 << 1;
        QTest::newRow("pinyin keyboard of a text") << false << 1 << 6;
        QTest::newRow("pinyin keyboard of a name, ratio per row") << true << 2 << 0;
    }

    void keyboardsOpenInTheMiddleOfTheEditor()
    {
        QFETCH(bool, exchanged);
        QFETCH(int, ratioLine);
        QFETCH(int, elementLine);
        Start({AllTypes()});
        const QPoint home = m_Host.pos();
        const auto back = qScopeGuard([&] { m_Host.move(home); });
        m_Host.move(130, 70);
        QTRY_VERIFY(m_Host.mapToGlobal(QPoint()).x() >= 130);
        RecipeEditor* editor = Open(exchanged);
        QVERIFY(editor);
        QRect placed;
        QRect over;
        OnNextModal([&](QWidget* modal) {
            placed = modal->geometry();
            over = QRect(editor->mapToGlobal(QPoint()), editor->size());
            modal->close();
        });
        OpenCell(editor, ratioLine, elementLine, exchanged);
        QTRY_VERIFY(placed.isValid());
        QVERIFY2(qAbs(placed.center().x() - over.center().x()) <= 1
                     && qAbs(placed.center().y() - over.center().y()) <= 1,
                 qPrintable(QString("keyboard at %1,%2 %3x%4 over the editor at %5,%6")
                                .arg(placed.x()).arg(placed.y()).arg(placed.width()).arg(placed.height())
                                .arg(over.x()).arg(over.y())));
    }

    // The keypad of each numeric type takes that type's range.
    void numbersOnTheKeypad_data()
    {
        QTest::addColumn<int>("element");
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QList<quint16>>("words");   // from the element's first word in ratio 0
        QTest::newRow("u16 at its top") << 0 << QStringList{"6", "5", "5", "3", "5"} << "65535" << QList<quint16>{0xFFFF};
        QTest::newRow("u16 beyond is refused") << 0 << QStringList{"6", "5", "5", "3", "6"} << "10"
                                               << QList<quint16>{10};
        QTest::newRow("u32 above a word") << 1 << QStringList{"7", "0", "0", "0", "1"} << "70001"
                                          << QList<quint16>{0x1171, 0x0001};
        QTest::newRow("s16 negative") << 2 << QStringList{"PM", "3", "2", "7", "6", "8"} << "-32768"
                                      << QList<quint16>{0x8000};
        QTest::newRow("float with two places") << 4 << QStringList{"3", "Bit", "2", "5"} << "3.25"
                                               << QList<quint16>{Low(3.25f), High(3.25f)};
    }

    void numbersOnTheKeypad()
    {
        QFETCH(int, element);
        QFETCH(QStringList, keys);
        QFETCH(QString, shown);
        QFETCH(QList<quint16>, words);
        Start({AllTypes()});
        RecipeEditor* editor = Open(false);
        QVERIFY(editor);
        // a refused entry leaves the keypad open: Esc closes it
        OnNextModal([keys](QWidget* modal) {
            QVERIFY(qobject_cast<NumberKey*>(modal));
            KeyTaps::TapKeys(modal, keys + QStringList{"Enter"});
            if (modal->isVisible())
                KeyTaps::TapKeys(modal, {"Esc"});
        });
        OpenCell(editor, 1, element + 1, false);
        QCOMPARE(CellText(editor, 1, element + 1, false), shown);
        const int first = editor->WorkingCopy().elements.at(element).DataOffset;
        QCOMPARE(editor->WorkingCopy().data.mid(first, words.size()), words);
    }

    void addsCopiesDeletesAndMoves_data()
    {
        QTest::addColumn<bool>("exchanged");
        QTest::newRow("element per row") << false;
        QTest::newRow("ratio per row") << true;
    }

    void addsCopiesDeletesAndMoves()
    {
        QFETCH(bool, exchanged);
        Start({OneElement(3)});
        RecipeEditor* editor = Open(exchanged);
        QVERIFY(editor);
        // without a chosen ratio, copy, delete and both moves do nothing
        for (const char* button : {"copy", "delete", "towardsStart", "towardsEnd"})
            Press(editor, button);
        QCOMPARE(Line(editor, 1, exchanged), (QStringList{"v", "1", "2", "3"}));
        QVERIFY(!editor->HasUnsavedChanges());

        Press(editor, "add");
        QCOMPARE(Line(editor, 0, exchanged), (QStringList{"名称", "r0", "r1", "r2", "New"}));
        QCOMPARE(Line(editor, 1, exchanged), (QStringList{"v", "1", "2", "3", "0"}));
        QCOMPARE(SpcData::Read(SysReg::RecipeRatioCount), quint16(4));
        for (int l = 0; l < 6; ++l)
            QCOMPARE(editor->WorkingCopy().ratioNames[l].value(3), QString("New"));

        // ratio 1 chosen: copied to the end, with its name
        Touch(editor, 2, 1, exchanged);
        Press(editor, "copy");
        QCOMPARE(Line(editor, 0, exchanged).mid(1), (QStringList{"r0", "r1", "r2", "New", "r1"}));
        QCOMPARE(Line(editor, 1, exchanged).mid(1), (QStringList{"1", "2", "3", "0", "2"}));
        QCOMPARE(editor->WorkingCopy().data, (QList<quint16>{1, 2, 3, 0, 2}));
        QCOMPARE(editor->WorkingCopy().ratioCount, quint16(5));
        QCOMPARE(SpcData::Read(SysReg::RecipeRatioCount), quint16(5));

        // moving ratio 1 towards the end and back
        Press(editor, "towardsEnd");
        QCOMPARE(Line(editor, 1, exchanged).mid(1), (QStringList{"1", "3", "2", "0", "2"}));
        QCOMPARE(editor->WorkingCopy().ratioNames[0].mid(0, 3), (QStringList{"r0", "r2", "r1"}));
        QCOMPARE(editor->WorkingCopy().data, (QList<quint16>{1, 3, 2, 0, 2}));
        Press(editor, "towardsEnd");
        QCOMPARE(editor->WorkingCopy().data, (QList<quint16>{1, 2, 3, 0, 2}));
        // the first ratio moves no further towards the start, the last no
        // further towards the end
        Touch(editor, 1, 1, exchanged);
        Press(editor, "towardsStart");
        Touch(editor, 5, 1, exchanged);
        Press(editor, "towardsEnd");
        QCOMPARE(editor->WorkingCopy().data, (QList<quint16>{1, 2, 3, 0, 2}));

        // deleting ratio 0 renumbers the rest and forgets the choice
        Touch(editor, 1, 1, exchanged);
        Press(editor, "delete");
        QCOMPARE(Line(editor, 0, exchanged).mid(1), (QStringList{"r1", "r2", "New", "r1"}));
        QCOMPARE(editor->WorkingCopy().data, (QList<quint16>{2, 3, 0, 2}));
        QCOMPARE(editor->WorkingCopy().ratioNames[0], (QStringList{"r1", "r2", "New", "r1"}));
        QCOMPARE(SpcData::Read(SysReg::RecipeRatioCount), quint16(4));
        QTableWidget* table = editor->Table();
        QTableWidgetItem* last = exchanged ? table->verticalHeaderItem(4) : table->horizontalHeaderItem(4);
        QVERIFY(last);
        QCOMPARE(last->text(), QString("3"));
        Press(editor, "delete");
        QCOMPARE(editor->WorkingCopy().ratioCount, quint16(4));
        QVERIFY(editor->HasUnsavedChanges());
        // nothing reached the memory
        QCOMPARE(g_Recipe.RatioCount(0), quint16(3));
    }

    void aBouncingTouchActsOnce()
    {
        Start({OneElement(1)});
        RecipeEditor* editor = Open(false);
        QVERIFY(editor);
        auto* add = editor->findChild<MyPushButton*>("add");
        // a touch 30 ms after the last release is a bounce
        KeyTaps::Tap(add, 50, 30);
        QCOMPARE(editor->WorkingCopy().ratioCount, quint16(2));
        KeyTaps::Tap(add, 10, 200);
        QCOMPARE(editor->WorkingCopy().ratioCount, quint16(2));
        KeyTaps::Tap(add, 50, 200);
        QCOMPARE(editor->WorkingCopy().ratioCount, quint16(3));
        // a touch of 20 ms is no push
        KeyTaps::Tap(add, 20, 200);
        QCOMPARE(editor->WorkingCopy().ratioCount, quint16(3));
    }

    static void FingerOnCell(RecipeEditor* editor, int r, int e)
    {
        QTableWidget* table = editor->Table();
        QTableWidgetItem* item = Cell(editor, r, e, false);
        QVERIFY(item);
        KeyTaps::Touch(table->viewport(), table->visualItemRect(item).center(), 80, 0);
    }

    void theFirstTouchOfAButtonActs_data()
    {
        QTest::addColumn<int>("before");   // 0 nothing, 1 a cell chosen, 2 a cell's keypad used
        QTest::addColumn<QString>("button");
        QTest::newRow("add, the first touch since start-up") << 0 << "add";
        QTest::newRow("add after a cell was chosen") << 1 << "add";
        QTest::newRow("quit after a cell was chosen") << 1 << "exit";
        QTest::newRow("add after a cell's keypad") << 2 << "add";
    }

    // No touch before it (nothing timed since start-up), a cell chosen or a
    // cell's keypad closed: the first touch on a side button acts.
    void theFirstTouchOfAButtonActs()
    {
        QFETCH(int, before);
        QFETCH(QString, button);
        g_KeyBuff = KeyBuff();
        g_WinControl.SetEditRecipeState(1);
        Start({OneElement(1)});
        RecipeEditor* editor = Open(false);
        QVERIFY(editor);
        if (before >= 1) {
            FingerOnCell(editor, 1, 1);
            KeyTaps::Advance(400);
        }
        if (before == 2) {
            TypeNumber({"5"});
            FingerOnCell(editor, 1, 1);
            KeyTaps::Settle();
            QCOMPARE(CellText(editor, 1, 1, false), QString("5"));
            KeyTaps::Advance(400);
        }
        auto* target = editor->findChild<MyPushButton*>(button);
        QVERIFY(target);
        KeyTaps::Touch(target, 80, 0);
        if (button == "add")
            QCOMPARE(editor->WorkingCopy().ratioCount, quint16(2));
        else
            QCOMPARE(g_WinControl.GetEditRecipeState(), quint8(2));
    }

    // The cell keypad of a panel just started, with a debounce time of
    // 100 ms: a digit touched again types again, a bouncing touch once.
    void theCellKeypadTakesEachTouch_data()
    {
        QTest::addColumn<int>("gap");   // ms from the first release to the second press
        QTest::addColumn<QString>("shown");
        QTest::newRow("touched again") << 600 << "55";
        QTest::newRow("a bouncing touch") << 10 << "5";
    }

    void theCellKeypadTakesEachTouch()
    {
        QFETCH(int, gap);
        g_KeyBuff = KeyBuff();
        SpcData::Writer(SysReg::KeyDebounce, 100);
        Start({OneElement(1)});
        RecipeEditor* editor = Open(false);
        QVERIFY(editor);
        // the first touch chooses the cell, the next opens its keypad
        FingerOnCell(editor, 1, 1);
        KeyTaps::Advance(400);
        OnNextModal([gap](QWidget* modal) {
            QVERIFY(qobject_cast<NumberKey*>(modal));
            KeyTaps::Touch(KeyTaps::KeyOf(modal, "5"), 20, gap);
            KeyTaps::Touch(KeyTaps::KeyOf(modal, "5"), 20, 600);
            KeyTaps::Touch(KeyTaps::KeyOf(modal, "Enter"), 20, 0);
        });
        FingerOnCell(editor, 1, 1);
        KeyTaps::Settle();
        QTEST(CellText(editor, 1, 1, false), "shown");
    }

    void limits_data()
    {
        QTest::addColumn<bool>("exchanged");
        QTest::addColumn<bool>("english");
        QTest::newRow("element per row, Chinese") << false << false;
        QTest::newRow("ratio per row, English") << true << true;
    }

    void limits()
    {
        QFETCH(bool, exchanged);
        QFETCH(bool, english);
        SpcData::Writer(SysReg::SystemLanguage, english ? 1 : 0);
        Start({OneElement(500)});
        RecipeEditor* editor = Open(exchanged);
        QVERIFY(editor);
        Touch(editor, 1, 1, exchanged);
        for (const char* button : {"add", "copy"}) {
            Shown shown;
            AnswerBox(QMessageBox::Ok, shown);
            Press(editor, button);
            QVERIFY(shown.seen);
            QCOMPARE(shown.title, english ? QString("Warning") : QString("警告"));
            QCOMPARE(shown.text, english ? QString("The number of ratios has reached the upper limit of 500!")
                                         : QString("配比数已达上限500!"));
            QCOMPARE(shown.names, QStringList(english ? "OK" : "确定"));
            QCOMPARE(editor->WorkingCopy().ratioCount, quint16(500));
            QCOMPARE(editor->Table()->rowCount() * editor->Table()->columnCount(), 501 * 2);
        }
        // the only ratio stays (a new database: the stored ratios win)
        delete editor;
        QVERIFY(QFile::remove(Utility::s_DataBasePath + "/Recipe.db"));
        Start({OneElement(1)});
        editor = Open(exchanged);
        Touch(editor, 1, 1, exchanged);
        Shown last;
        AnswerBox(QMessageBox::Ok, last);
        Press(editor, "delete");
        QVERIFY(last.seen);
        QCOMPARE(last.text, english ? QString("At least one set of recipe data should be retained!")
                                    : QString("配方数据需至少保留一组!"));
        QCOMPARE(editor->WorkingCopy().ratioCount, quint16(1));
        SpcData::Writer(SysReg::SystemLanguage, 0);
    }

    void aFullDatabase_data()
    {
        QTest::addColumn<bool>("exchanged");
        QTest::newRow("element per row refuses adding") << false;
        QTest::newRow("ratio per row adds") << true;
    }

    void aFullDatabase()
    {
        QFETCH(bool, exchanged);
        Start({OneElement(2)});
        RecipeEditor* editor = Open(exchanged);
        QVERIFY(editor);
        m_Commands.used = 95;
        Shown shown;
        if (!exchanged)
            AnswerBox(QMessageBox::Ok, shown);
        Press(editor, "add");
        QCOMPARE(shown.seen, !exchanged);
        if (!exchanged)
            QCOMPARE(shown.text, QString("数据库容量已满,禁止追加配比！"));
        QCOMPARE(editor->WorkingCopy().ratioCount, quint16(exchanged ? 3 : 2));
        // copying takes no room count
        Touch(editor, 1, 1, exchanged);
        Press(editor, "copy");
        QCOMPARE(editor->WorkingCopy().ratioCount, quint16(exchanged ? 4 : 3));
    }

    void savesTheGroupBeingEdited()
    {
        Start({OneElement(2), OneElement(2)});
        RecipeEditor* editor = Open(false, 0);
        QVERIFY(editor);
        TypeNumber({"4", "2"});
        OpenCell(editor, 2, 1, false);
        Press(editor, "add");
        // meanwhile a PLC makes group 1 current
        SpcData::Writer(SysReg::RecipeGroup, 1);
        g_Recipe.ParRefresh();
        QCOMPARE(g_Recipe.CurrentGroup(), quint16(1));
        Press(editor, "save");
        QVERIFY(!editor->HasUnsavedChanges());
        QCOMPARE(StoredWords(DbPath(), 0), (QList<quint16>{1, 42, 0}));
        QCOMPARE(StoredWords(DbPath(), 1), (QList<quint16>{1, 2}));
        QCOMPARE(g_Recipe.RatioCount(0), quint16(3));
        QCOMPARE(g_Recipe.RatioNames(0, 0), (QStringList{"r0", "r1", "New"}));
        QVERIFY(m_Commands.Lines().contains("sync"));
        // leaving after Save asks nothing
        Press(editor, "exit");
        QCOMPARE(g_WinControl.GetEditRecipeState(), quint8(2));
        // a restart reads what was saved
        Start({OneElement(2), OneElement(2)});
        QCOMPARE(g_Recipe.RatioCount(0), quint16(3));
        QCOMPARE(g_Recipe.GetRecipe(1, 0), quint16(42));
    }

    void aRefusedSaveStaysUnsaved_data()
    {
        QTest::addColumn<QString>("damage");
        QTest::newRow("row gone") << "delete from Recipe where id = 0";
        QTest::newRow("table gone") << "drop table RecipeRatio";
    }

    void aRefusedSaveStaysUnsaved()
    {
        QFETCH(QString, damage);
        SpcData::Writer(SysReg::SystemLanguage, 1);
        Start({OneElement(2)});
        RecipeEditor* editor = Open(false);
        QVERIFY(editor);
        TypeNumber({"7"});
        OpenCell(editor, 1, 1, false);
        QVERIFY(ExecOnDatabase(damage));

        Shown failure;
        AnswerBox(QMessageBox::Ok, failure);
        Press(editor, "save");
        QVERIFY(failure.seen);
        QCOMPARE(failure.text, QString("The recipe data could not be saved!"));
        QVERIFY(editor->HasUnsavedChanges());

        // leaving still asks; Yes saves again, fails again and stays
        QList<Shown> boxes;
        AnswerBoxes({QMessageBox::Yes, QMessageBox::Ok}, boxes);
        Press(editor, "exit");
        QCOMPARE(boxes.size(), 2);
        QCOMPARE(boxes.at(0).title, QString("Infor"));
        QCOMPARE(boxes.at(1).text, failure.text);
        QCOMPARE(g_WinControl.GetEditRecipeState(), quint8(1));
        QVERIFY(editor->HasUnsavedChanges());
        SpcData::Writer(SysReg::SystemLanguage, 0);
    }

    void leaving_data()
    {
        QTest::addColumn<bool>("change");
        QTest::addColumn<int>("answer");   // QMessageBox::Yes or No; 0 asks nothing
        QTest::newRow("unchanged asks nothing") << false << 0;
        QTest::newRow("No discards") << true << int(QMessageBox::No);
        QTest::newRow("Yes saves") << true << int(QMessageBox::Yes);
    }

    void leaving()
    {
        QFETCH(bool, change);
        QFETCH(int, answer);
        Start({OneElement(2)});
        RecipeEditor* editor = Open(false);
        QVERIFY(editor);
        if (change)
            Press(editor, "add");
        Shown shown;
        if (answer)
            AnswerBox(QMessageBox::StandardButton(answer), shown);
        Press(editor, "exit");
        QCOMPARE(shown.seen, answer != 0);
        if (answer) {
            QCOMPARE(shown.text, QString("配方数据已经修改，是否先保存后退出?"));
            QCOMPARE(shown.names, QStringList({"是", "否"}));
        }
        QCOMPARE(g_WinControl.GetEditRecipeState(), quint8(2));
        const bool saved = answer == QMessageBox::Yes;
        QCOMPARE(g_Recipe.RatioCount(0), quint16(saved ? 3 : 2));
        QCOMPARE(StoredWords(DbPath(), 0).size(), saved ? 3 : 2);
        // the ratio count register keeps the editor's last count
        if (change)
            QCOMPARE(SpcData::Read(SysReg::RecipeRatioCount), quint16(3));
    }

    void aDeletedCurrentRatioIsNotLeftSelected()
    {
        Start({OneElement(3)});
        SpcData::Writer(SysReg::RecipeRatio, 2);
        g_Recipe.ParRefresh();
        QCOMPARE(g_Recipe.CurrentRatio(), quint16(2));
        RecipeEditor* editor = Open(false);
        QVERIFY(editor);
        Touch(editor, 3, 1, false);
        Press(editor, "delete");
        Press(editor, "save");
        QCOMPARE(g_Recipe.CurrentRatio(), quint16(1));
        QCOMPARE(SpcData::Read(SysReg::RecipeRatio), quint16(1));
    }
};

QTEST_MAIN(TestRecipeEditor)
#include "tst_recipeeditor.moc"
