// The project's language table: defaults in both interface languages, its
// stream form, the load rules and the main window's two language selectors.
#include "EditorGlobals.h"
#include "MainWindow.h"
#include "MarkingTranslator.h"
#include "MultiLang.h"
#include "PanelFormat.h"
#include "TestRoot.h"

#include <QAction>
#include <QComboBox>
#include <QTranslator>
#include <QtTest>

using ByteList = QList<qint8>;

namespace {

// A stored table, field by field: int8 count, then per entry int8 used,
// int8 number, QString name.
QByteArray TableBytes(qint8 count, const ByteList& used, const ByteList& numbers, const QStringList& names)
{
    // The loop below writes six entries whatever count says, so a row can pair any count with a
    // full set of entries. All three lists must hold at least six elements, because they are
    // indexed without a check.
    QByteArray bytes;
    QDataStream s(&bytes, QIODevice::WriteOnly);
    // LoadInto pins its reading stream through the same call, so both sides agree on the stream
    // settings.
    PanelFormat::Pin(s);
    s << count;
    for (int i = 0; i < 6; ++i)
        s << used[i] << numbers[i] << names[i];
    return bytes;
}

// Each entry's number equals its position, which is also what a table holds after construction and
// after any load tested here.
const ByteList kNumbers = {0, 1, 2, 3, 4, 5};

QStringList Items(const QComboBox* combo)
{
    QStringList items;
    for (int i = 0; i < combo->count(); ++i)
        items << combo->itemText(i);
    return items;
}

QStringList Names(const MultiLang& table)
{
    QStringList names;
    for (const StcLanguage& lang : table.entries)
        names << lang.name;
    return names;
}

// Character i stands for entry i, leftmost first: entries 0, 2 and 4 in use give "101010". One
// string compare thus covers all the flags and shows the odd one on failure.
QString UsedMask(const MultiLang& table)
{
    QString mask;
    for (const StcLanguage& lang : table.entries)
        mask += lang.used ? '1' : '0';
    return mask;
}

// Returns what LoadFromStream returns. The stream is local to this function, so its status is lost
// unless the caller passes a pointer to receive it.
int LoadInto(MultiLang& table, const QByteArray& bytes, QDataStream::Status* status = nullptr)
{
    QDataStream s(bytes);
    PanelFormat::Pin(s);
    const int result = table.LoadFromStream(s);
    if (status)
        *status = s.status();
    return result;
}
} // namespace

// The tests share one main window and two globals. Constructing or loading a MultiLang rewrites
// the window's two selectors, so the selectors show the table handled last, and a test must set
// g_CurLang before it creates its table.
class TestLanguages : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // installTranslator does not take ownership, so the translator is a member and lives as long
    // as the test object.
    void initTestCase()
    {
        m_Window = MainWindow::GetInstance();
        QCoreApplication::installTranslator(&m_Translator);
    }
    // Qt Test calls this before every test function and every data row, so a language or project
    // state set by one row does not reach the next. Tests that expect English names set g_CurLang
    // themselves.
    void init()
    {
        g_CurLang = "Chinese";
        g_PrjOpened = false;
    }

    // A lone entry has the bare name "language" even though init has chosen the Chinese interface;
    // the numbered names appear only on the entries of a MultiLang.
    void entryDefaults()
    {
        const StcLanguage lang;
        QCOMPARE(lang.used, false);
        QCOMPARE(int(lang.number), 0);
        QCOMPARE(lang.name, QString("language"));
    }

    // The "QObject:" prefix comes from the marking translator and proves that a text was looked up
    // in that context. The English texts are expected without it.
    void newTable_data()
    {
        QTest::addColumn<QString>("interfaceLang");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QString>("allLanguages");
        QTest::newRow("Chinese")
            << "Chinese"
            << QStringList{"QObject:语言1", "QObject:语言2", "QObject:语言3", "QObject:语言4", "QObject:语言5",
                           "QObject:语言6"}
            << "QObject:所有语言";
        QTest::newRow("English") << "English"
                                 << QStringList{"language1", "language2", "language3", "language4",
                                                "language5", "language6"}
                                 << "All Language";
        // anything but exactly "English" is the Chinese interface
        QTest::newRow("english in lower case")
            << "english"
            << QStringList{"QObject:语言1", "QObject:语言2", "QObject:语言3", "QObject:语言4", "QObject:语言5",
                           "QObject:语言6"}
            << "QObject:所有语言";
    }
    void newTable()
    {
        QFETCH(QString, interfaceLang);
        QFETCH(QStringList, names);
        QFETCH(QString, allLanguages);
        g_CurLang = interfaceLang;
        // Planted before the table exists: the exact list compared below would still contain this
        // item if the constructor appended to the selector instead of refilling it.
        m_Window->curLangCombo->addItem("left over");
        const MultiLang table;
        QCOMPARE(int(table.count), 1);
        // A new table has one language in use, the first, and its count agrees with that.
        QCOMPARE(UsedMask(table), QString("100000"));
        for (int i = 0; i < 6; ++i)
            QCOMPARE(int(table.entries[i].number), i);
        QCOMPARE(Names(table), names);
        // The text selector has one extra item in front, so its index 0 means all languages and
        // index n means the nth used language. The other selector lists the used languages alone.
        QCOMPARE(Items(m_Window->textLangCombo), (QStringList{allLanguages, names[0]}));
        QCOMPARE(Items(m_Window->curLangCombo), QStringList{names[0]});
        QCOMPARE(m_Window->textLangCombo->currentIndex(), 0);
        QCOMPARE(m_Window->curLangCombo->currentIndex(), 0);
    }

    // Saving writes all six entries, including the five unused ones with their default names, not
    // just the count that is in use.
    void newTableStreamsFromFieldTable()
    {
        g_CurLang = "English";
        const MultiLang table;
        QByteArray written;
        {
            QDataStream s(&written, QIODevice::WriteOnly);
            PanelFormat::Pin(s);
            QCOMPARE(table.SaveToStream(s), 0);
        }
        const QStringList names = {"language1", "language2", "language3", "language4", "language5", "language6"};
        QCOMPARE(written, TableBytes(1, {1, 0, 0, 0, 0, 0}, kNumbers, names));
    }

    // What a stored table becomes, and what the selectors then list.
    void load_data()
    {
        // The count column is the table's count after loading, which can differ from the stored
        // byte. Unused entries still take their stored names, but the selectors leave them out.
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("usedMask");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QStringList>("textLangItems");
        const QStringList stored = {"A", "B", "C", "D", "E", "F"};
        QTest::newRow("three of six used, with gaps")
            << TableBytes(3, {1, 0, 1, 0, 1, 0}, kNumbers, stored) << 3 << "101010" << stored
            << QStringList{"All Language", "A", "C", "E"};
        // The table under test is new and has count 1, so a stored 0 leaves 1 in place while the
        // names and flags are still taken from the stream.
        QTest::newRow("count 0 keeps the count")
            << TableBytes(0, {1, 0, 0, 0, 0, 0}, kNumbers, stored) << 1 << "100000" << stored
            << QStringList{"All Language", "A"};
        // Flag bytes 2 and -1 load as unused. The count still becomes the stored 2, so it is not
        // recounted from the flags, and it may exceed the number of languages listed.
        QTest::newRow("only a stored 1 means used")
            << TableBytes(2, {1, 2, -1, 0, 0, 0}, kNumbers, stored) << 2 << "100000" << stored
            << QStringList{"All Language", "A"};
        QTest::newRow("number byte ignored")
            << TableBytes(6, {1, 1, 1, 1, 1, 1}, {9, 8, 7, -1, 0, 0}, stored) << 6 << "111111" << stored
            << QStringList{"All Language", "A", "B", "C", "D", "E", "F"};
        // QString() and "" have different stream forms, a null marker and a zero length, and both
        // must leave the default name. Entry 4 shows that the rule also holds for an unused entry.
        QTest::newRow("empty names keep the defaults")
            << TableBytes(3, {1, 1, 1, 0, 0, 0}, kNumbers, {"A", QString(), "", "D", "", "F"}) << 3 << "111000"
            << QStringList{"A", "language2", "language3", "D", "language5", "F"}
            << QStringList{"All Language", "A", "language2", "language3"};
    }
    void load()
    {
        QFETCH(QByteArray, stored);
        QFETCH(int, count);
        QFETCH(QString, usedMask);
        QFETCH(QStringList, names);
        QFETCH(QStringList, textLangItems);
        g_CurLang = "English";
        MultiLang table;
        // The constructor left one item here, so "other" gets index 1 and is selected. Loading
        // must both drop the item and bring the selection back to 0.
        m_Window->curLangCombo->addItem("other");
        m_Window->curLangCombo->setCurrentIndex(1);
        QDataStream::Status status;
        QCOMPARE(LoadInto(table, stored, &status), 0);
        QCOMPARE(status, QDataStream::Ok);
        QCOMPARE(int(table.count), count);
        QCOMPARE(UsedMask(table), usedMask);
        QCOMPARE(Names(table), names);
        for (int i = 0; i < 6; ++i)
            QCOMPARE(int(table.entries[i].number), i);
        QCOMPARE(Items(m_Window->textLangCombo), textLangItems);
        // mid(1) drops the "All Language" item, which only the text selector has.
        QCOMPARE(Items(m_Window->curLangCombo), textLangItems.mid(1));
        QCOMPARE(m_Window->textLangCombo->currentIndex(), 0);
        QCOMPARE(m_Window->curLangCombo->currentIndex(), 0);
    }

    // The default name kept for an empty stored name is the one of the
    // interface language the table was created in.
    void emptyNameKeepsNameOfCreation()
    {
        g_CurLang = "English";
        MultiLang table;
        // Changing the language between creation and loading separates the texts fixed at creation
        // from those looked up during the load.
        g_CurLang = "Chinese";
        LoadInto(table, TableBytes(2, {1, 1, 0, 0, 0, 0}, kNumbers, {"A", "", "", "", "", ""}));
        QCOMPARE(table.entries[1].name, QString("language2"));
        // "language2" stays English from creation, while the all-languages item is in Chinese
        // because its text follows g_CurLang at the time of the load.
        QCOMPARE(Items(m_Window->textLangCombo), (QStringList{"QObject:所有语言", "A", "language2"}));
    }

    // Only a table already in the form the loader keeps can come back unchanged: flags of 0 or 1,
    // numbers equal to positions, a count from 1 to 6 and no empty names. A stored number 9 in
    // entry 0, for example, would load as 0.
    void roundTripByteForByte()
    {
        const QByteArray stored =
            TableBytes(4, {1, 1, 1, 1, 0, 0}, kNumbers, {"中文", "English", "Deutsch", "Français", "x", "y"});
        MultiLang table;
        LoadInto(table, stored);
        QByteArray written;
        QDataStream s(&written, QIODevice::WriteOnly);
        PanelFormat::Pin(s);
        table.SaveToStream(s);
        QCOMPARE(written, stored);
    }

    // A count beyond six entries is damage: reported, the table and the
    // selectors stay as they were.
    void absurdCountIsRejected_data()
    {
        // 7 is the first count above the limit and 127 the largest an int8 holds. The byte 0xFF
        // reads as -1, so a negative count must be refused too.
        QTest::addColumn<int>("count");
        QTest::newRow("7") << 7;
        QTest::newRow("127") << 127;
        QTest::newRow("0xFF") << -1;
    }
    void absurdCountIsRejected()
    {
        QFETCH(int, count);
        g_CurLang = "English";
        MultiLang table;
        // Taken after the table is constructed, because construction itself refills the selector.
        const QStringList before = Items(m_Window->textLangCombo);
        QDataStream::Status status;
        // All six flags are set and all names differ from the defaults, so even a partly applied
        // load would show in the mask or in the first name.
        LoadInto(table, TableBytes(qint8(count), {1, 1, 1, 1, 1, 1}, kNumbers, {"A", "B", "C", "D", "E", "F"}),
                 &status);
        // The byte array is complete, so the stream does not run out by itself; this status has to
        // come from the loader's check of the count.
        QCOMPARE(status, QDataStream::ReadCorruptData);
        QCOMPARE(int(table.count), 1);
        QCOMPARE(UsedMask(table), QString("100000"));
        QCOMPARE(table.entries[0].name, QString("language1"));
        QCOMPARE(Items(m_Window->textLangCombo), before);
    }

    // Every proper prefix is tried, from no bytes up to one byte short. With a 4-byte length and
    // two bytes per character, a one-letter entry takes 8 bytes and the whole table 1 + 6 * 8 =
    // 49, so the cuts run from 0 to 48.
    void truncatedStreamIsReported()
    {
        const QByteArray stored = TableBytes(2, {1, 1, 0, 0, 0, 0}, kNumbers, {"A", "B", "C", "D", "E", "F"});
        for (int cut = 0; cut < stored.size(); ++cut) {
            MultiLang table;
            QDataStream::Status status;
            LoadInto(table, stored.left(cut), &status);
            QVERIFY2(status != QDataStream::Ok, qPrintable(QString("cut at %1").arg(cut)));
            // After a failed read the count must still be usable as a number of entries. What the
            // names and flags hold then is not checked.
            QVERIFY(table.count >= 1 && table.count <= 6);
        }
    }

    // The text-format actions follow the language-scope selector while a
    // project is open: all languages or the first one enable them.
    void textFormatActionsFollowLanguageScope_data()
    {
        // Without a project, enabled is the state set beforehand, chosen against what an open
        // project would give: index 1 would enable the actions, so false is expected, and index 3
        // would disable them, so true is expected.
        QTest::addColumn<bool>("projectOpen");
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("all languages") << true << 0 << true;
        QTest::newRow("first language") << true << 1 << true;
        QTest::newRow("second language") << true << 2 << false;
        QTest::newRow("sixth language") << true << 6 << false;
        QTest::newRow("no project: unchanged") << false << 1 << false;
        QTest::newRow("no project: unchanged either way") << false << 3 << true;
    }
    void textFormatActionsFollowLanguageScope()
    {
        QFETCH(bool, projectOpen);
        QFETCH(int, index);
        QFETCH(bool, enabled);
        g_CurLang = "English";
        // an open project shows its frame editor
        HMI* root = nullptr;
        if (projectOpen) {
            root = OpenSettledRoot();
            root->ShowEditForm();
            m_Window->show();
        }
        MultiLang table;
        // Six used languages give the text selector seven items, so every index from 0 to 6 in the
        // rows exists.
        LoadInto(table, TableBytes(6, {1, 1, 1, 1, 1, 1}, kNumbers, {"A", "B", "C", "D", "E", "F"}));
        // The main window's own actions, from its form.
        QAction* bold = m_Window->findChild<QAction*>("actBold");
        QAction* alignBottomRight = m_Window->findChild<QAction*>("actTextAlignBottomRight");
        QAction* other = m_Window->findChild<QAction*>("actSavePrj");
        QVERIFY(bold && alignBottomRight && other);
        g_PrjOpened = projectOpen;
        // QComboBox reports a change only when the index really changes, so the selector first
        // moves to a different item. The modulo wraps index 6 to 0.
        m_Window->textLangCombo->setCurrentIndex((index + 1) % 7);
        // start opposite to the expected state, so that only the slot can bring it there
        for (QAction* a : {bold, alignBottomRight})
            a->setEnabled(projectOpen ? !enabled : enabled);
        // This action is not a text-format one; it must still be disabled at the end, which shows
        // that the slot leaves it alone.
        other->setEnabled(false);
        m_Window->textLangCombo->setCurrentIndex(index);
        // The states are copied before the project is closed and compared only afterwards, because
        // a failing QCOMPARE returns at once and would skip the cleanup below.
        const bool boldEnabled = bold->isEnabled();
        const bool alignEnabled = alignBottomRight->isEnabled();
        if (root) {
            m_Window->hide();
            g_PrjOpened = false;
            CloseTestRoot(root);
        }
        QCOMPARE(boldEnabled, enabled);
        QCOMPARE(alignEnabled, enabled);
        QCOMPARE(other->isEnabled(), false);
    }

private:
    // Borrowed from MainWindow::GetInstance in initTestCase; the test does not delete it.
    MainWindow* m_Window = nullptr;
    // marks the texts translated in context "QObject"
    MarkingTranslator m_Translator{"QObject"};
};

QTEST_MAIN(TestLanguages)
#include "tst_languages.moc"
