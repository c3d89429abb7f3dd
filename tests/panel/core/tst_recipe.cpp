// Recipe memory on real files: RecipeParam written from its field table
// into a project folder, Recipe.db in a database folder. The database round
// trip, the refusal of a file whose data length is wrong, stored ratio
// counts winning over the project's, empty names across a restart (and the
// first name form still read), uploads into a group that may add ratios,
// the register area, the mirrors and the CSV export.
#include "CommandRecorder.h"
#include "FullStick.h"
#include "ImageAnswers.h"
#include "PanelFormat.h"
#include "PanelPaths.h"
#include "Recipe.h"
#include "RecipeCsvImport.h"
#include "RecipeDbWords.h"
#include "RecipeNames.h"
#include "RecipeParamBytes.h"
#include "RecipeStore.h"
#include "RegisterMemory.h"
#include "RuntimeRegisterServices.h"
#include "SpcData.h"
#include "PublicFnc.h"
#include "Utility.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QScopeGuard>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTextCodec>
#include <QtTest>
#include <csignal>
#include <cstring>
#include <sys/wait.h>
#include <unistd.h>
#include <atomic>
#include <thread>

namespace {

using namespace RecipeParamBytes;

// 3 elements of 1, 2 and 1 words.
Group ThreeElements()
{
    Group g;
    g.elements = {{0, 1, 100, 0, 5, 0}, {0, 2, 200, 1, 10, 0}, {0, 1, 300, 2, 5, 0}};
    g.ratioNames = QStringList{"r0", "r1", "r2"};
    g.elementNames = QStringList{"a", "b", "c"};
    return g;
}

QList<QMessageBox*> VisibleMessageBoxes()
{
    QList<QMessageBox*> boxes;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible())
            boxes.append(box);
    }
    return boxes;
}

} // namespace

class TestRecipe : public QObject
{
    Q_OBJECT

    QTemporaryDir m_Root;
    CommandRecorder m_Commands;

    QString DbPath() const { return Utility::s_DataBasePath + "/Recipe.db"; }

    void WriteProject(const QList<Group>& groups, const Controls& controls = {})
    {
        QDir().mkpath(Utility::s_PathFileFolder);
        QFile file(Utility::s_PathFileFolder + "/RecipeParam");
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(RecipeParam(groups, controls));
    }

    bool Start(const QList<Group>& groups, const Controls& controls = {})
    {
        WriteProject(groups, controls);
        return g_Recipe.Init();
    }

private Q_SLOTS:
    void initTestCase()
    {
        PanelPaths::Use(m_Root.path());
        ProcessRunner::SetInstance(&m_Commands);
        // the channel threads reach the memory through the installed services
        RuntimeRegisterServices::Install();
    }

    void init()
    {
        QDir(Utility::s_DataBasePath).removeRecursively();
        QDir().mkpath(Utility::s_DataBasePath);
        ClearLocalWords();
    }

    void layoutAndRoundTrip()
    {
        QVERIFY(Start({ThreeElements()}));
        QVERIFY(g_Recipe.IsConfigured());
        QCOMPARE(g_Recipe.Groups().first().WordsPerRatio(), 4);
        // ratio 2's second element holds data words 9 and 10
        g_Recipe.SetRecipe(quint16(9), quint32(0x00BB00AA));
        QCOMPARE(g_Recipe.GetLRecipe(9), quint32(0x00BB00AA));
        QList<unsigned short> words;
        SpcData::Writer(SysReg::RecipeRatio, 2);
        g_Recipe.ParRefresh();
        QCOMPARE(g_Recipe.CurrentRatio(), quint16(2));
        g_Recipe.GetDateList(1, words);
        QCOMPARE(words, (QList<unsigned short>{0xAA, 0xBB}));

        g_Recipe.Save(false);
        QCOMPARE(StoredWords(DbPath(), 0).mid(9, 2), (QList<quint16>{0xAA, 0xBB}));
        QVERIFY(m_Commands.Lines().contains("sync"));

        // a restart takes the stored values, not the project's
        QVERIFY(Start({ThreeElements()}));
        QCOMPARE(g_Recipe.GetRecipe(9), quint16(0xAA));
        QCOMPARE(g_Recipe.GetRecipe(10), quint16(0xBB));

        // reload undoes an unsaved change
        g_Recipe.SetRecipe(quint16(0), quint16(777));
        g_Recipe.Load();
        QCOMPARE(g_Recipe.GetRecipe(0), quint16(1));
    }

    void rejectsWrongDataLength_data()
    {
        QTest::addColumn<int>("dataWords");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("11 words for 4 x 3") << 11 << false;
        QTest::newRow("13 words for 4 x 3") << 13 << false;
        QTest::newRow("12 words for 4 x 3") << 12 << true;
    }

    void rejectsWrongDataLength()
    {
        QFETCH(int, dataWords);
        QFETCH(bool, accepted);
        Group g = ThreeElements();
        g.dataWords = dataWords;
        QCOMPARE(Start({g}), accepted);
        QCOMPARE(g_Recipe.IsConfigured(), accepted);
        QCOMPARE(QFile::exists(DbPath()) && QFileInfo(DbPath()).size() > 0, accepted);
    }

    void storedRatioCountWins_data()
    {
        QTest::addColumn<int>("storedWords");
        QTest::addColumn<int>("ratios");
        QTest::newRow("40 words of 4 per ratio") << 40 << 10;
        QTest::newRow("not a whole ratio: rebuilt") << 41 << 3;
        QTest::newRow("odd byte count: rebuilt") << -1 << 3;
    }

    void storedRatioCountWins()
    {
        QFETCH(int, storedWords);
        QFETCH(int, ratios);
        QVERIFY(Start({ThreeElements()}));
        {
            QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "edit");
            db.setDatabaseName(DbPath());
            QVERIFY(db.open());
            QSqlQuery q(db);
            q.prepare("UPDATE Recipe set data = ? where id = 0");
            q.addBindValue(storedWords < 0 ? QByteArray(7, '\1') : QByteArray(storedWords * 2, '\5'));
            QVERIFY(q.exec());
            db.close();
        }
        QSqlDatabase::removeDatabase("edit");
        QVERIFY(Start({ThreeElements()}));
        QCOMPARE(int(g_Recipe.RatioCount(0)), ratios);
        QCOMPARE(SpcData::Read(SysReg::RecipeRatioCount), quint16(ratios));
        // a rebuilt store holds the project's values again
        QCOMPARE(StoredWords(DbPath(), 0).size(), ratios * 4);
    }

    void emptyNamesSurviveRestart()
    {
        Group g = ThreeElements();
        g.ratioNames = QStringList{"", "second", ""};
        g.elementNames = QStringList{"a", "", "c"};
        QVERIFY(Start({g}));
        g_Recipe.SetRecipe(quint16(5), quint16(4242));
        g_Recipe.Save(false);
        QVERIFY(Start({g}));
        QCOMPARE(g_Recipe.RatioNames(0, 0), g.ratioNames);
        QCOMPARE(g_Recipe.Groups().first().elementNames[0], g.elementNames);
        // the operator's value was not thrown away with a rebuild
        QCOMPARE(g_Recipe.GetRecipe(5), quint16(4242));
    }

    void readsFirstNameForm()
    {
        QStringList names[6];
        names[0] = QStringList{"x", "y", "z"};
        names[3] = QStringList{"v"};
        QStringList decoded[6];
        QVERIFY(RecipeNames::Decode(RecipeNames::EncodeLineForm(names), decoded));
        for (int l = 0; l < 6; ++l)
            QCOMPARE(decoded[l], names[l]);
        QVERIFY(!RecipeNames::Decode(QByteArray("x\ny\n\n"), decoded));
        names[1] = QStringList{"", ""};
        QVERIFY(RecipeNames::Decode(RecipeNames::Encode(names), decoded));
        QCOMPARE(decoded[1], names[1]);
        QVERIFY(!RecipeNames::Decode(RecipeNames::Encode(names).chopped(1), decoded));
    }

    // An empty Recipe.db (a file of no bytes, as a cut-off first write
    // leaves it) is no damage: the store is built in it from the project,
    // and what the operator saves then stays across a restart.
    void anEmptyDatabaseFileIsBuiltFromTheProject()
    {
        {
            QFile file(DbPath());
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        QCOMPARE(QFileInfo(DbPath()).size(), qint64(0));
        QVERIFY(Start({ThreeElements()}));
        QVERIFY(g_Recipe.IsConfigured());
        QCOMPARE(int(g_Recipe.RatioCount(0)), 3);
        QCOMPARE(StoredWords(DbPath(), 0), g_Recipe.Groups().first().data);
        g_Recipe.SetRecipe(quint16(5), quint16(4242));
        g_Recipe.Save(false);
        QVERIFY(Start({ThreeElements()}));
        QCOMPARE(g_Recipe.GetRecipe(5), quint16(4242));
        g_Recipe.Reset();
    }

    // A Recipe.db that holds no database (or a damaged one) and cannot be
    // rebuilt would fail every save: recipes are off, the project still
    // runs, and the file is left as it was for whoever can mend it.
    void anUnusableDatabaseSwitchesRecipesOff_data()
    {
        QTest::addColumn<QString>("damage");
        QTest::newRow("not a database") << "garbage";
        QTest::newRow("a damaged header") << "header";
        QTest::newRow("a folder in its place") << "folder";
    }

    void anUnusableDatabaseSwitchesRecipesOff()
    {
        QFETCH(QString, damage);
        if (damage == "folder") {
            QVERIFY(QDir().mkpath(DbPath()));
        } else {
            // a real database of the project first, then damaged
            QVERIFY(Start({ThreeElements()}));
            QFile file(DbPath());
            QVERIFY(file.open(QIODevice::ReadWrite));
            const qint64 size = file.size();
            QVERIFY(size > 100);
            if (damage == "garbage")
                file.write(QByteArray(int(size), '\x5A'));
            else
                file.write(QByteArray(100, '\x5A'));   // the 100-byte header of the file
        }
        QByteArray before;
        if (QFileInfo(DbPath()).isFile()) {
            QFile file(DbPath());
            QVERIFY(file.open(QIODevice::ReadOnly));
            before = file.readAll();
        }
        QVERIFY(Start({ThreeElements()}));
        QVERIFY(!g_Recipe.IsConfigured());
        QVERIFY(!g_Recipe.EditRecipe());
        // no command is taken, none saves
        SpcData::Writer(SysReg::RecipeCommand, Recipe::CmdSaveFromRegisters);
        g_Recipe.ParRefresh();
        QCOMPARE(g_Recipe.GetOrd(), quint8(Recipe::CmdNone));
        QVERIFY(!g_Recipe.SaveEditedGroup(0, g_Recipe.GroupCopy(0)));
        if (!before.isEmpty()) {
            QFile file(DbPath());
            QVERIFY(file.open(QIODevice::ReadOnly));
            QCOMPARE(file.readAll(), before);
        }
        g_Recipe.Reset();
    }

    // A start on a full disk makes Recipe.db but not its tables: the
    // recipes run from the project all the same, and once the disk has
    // room a save makes the tables, which the next start reads.
    void aStartOnAFullDiskKeepsTheRecipes()
    {
        WriteProject({ThreeElements()});
        {
            FullStick disk(0);
            QVERIFY(disk.IsSet());
            QVERIFY(g_Recipe.Init());
        }
        QVERIFY(g_Recipe.IsConfigured());
        g_Recipe.SetRecipe(quint16(9), quint32(0x00BB00AA));
        QVERIFY(g_Recipe.Save(false));
        QCOMPARE(StoredWords(DbPath(), 0).mid(9, 2), (QList<quint16>{0xAA, 0xBB}));
        QVERIFY(g_Recipe.Init());
        QCOMPARE(g_Recipe.GetLRecipe(9), quint32(0x00BB00AA));
    }

    void uploadAppendsOneRatio()
    {
        // element 0 on a master channel, elements 1 and 2 in the panel
        Group g = ThreeElements();
        g.mayAdd = true;
        g.elements[0].connection = 1;
        QVERIFY(Start({g}));
        LocalWord[200] = 21;
        LocalWord[201] = 22;
        LocalWord[300] = 31;
        SpcData::Writer(SysReg::RecipeCommand, 3);
        g_Recipe.ParRefresh();
        QCOMPARE(SpcData::Read(SysReg::RecipeCommand), quint16(0));
        QCOMPARE(g_Recipe.GetOrd(), quint8(3));
        QCOMPARE(g_Recipe.RatioCount(0), quint16(4));
        QCOMPARE(SpcData::Read(SysReg::RecipeRatioCount), quint16(4));
        // the panel's own elements are stored before the channel's element 0
        QVERIFY(g_Recipe.ParRefresh());
        QCOMPARE(SpcData::Read(SysReg::RecipeCommandState), quint16(3));
        bool add = true;
        RecipeTransfer::Current()->SetDateList(0, {11}, add);
        RecipeTransfer::Current()->ComComplete(1);
        for (quint8 slot = 2; slot <= 4; ++slot)
            g_Recipe.ComComplete(slot);
        g_Recipe.ParRefresh();
        QCOMPARE(g_Recipe.GetOrd(), quint8(0));
        QCOMPARE(g_Recipe.RatioCount(0), quint16(4));
        QCOMPARE(g_Recipe.RatioNames(0, 0).last(), QString("New"));
        QCOMPARE(g_Recipe.RatioNames(0, 5).last(), QString("New"));
        for (int w = 0; w < 12; ++w)
            QCOMPARE(g_Recipe.GetRecipe(quint16(w)), quint16(w + 1));
        QCOMPARE(StoredWords(DbPath(), 0).mid(12), (QList<quint16>{11, 21, 22, 31}));
    }

    // An upload into a new ratio keeps it only when every element it asked
    // for arrived: the channel hands over what its read got, nothing from a
    // silent device, the first chunks of a read cut short.
    void uploadKeepsANewRatioOnlyWhenDelivered_data()
    {
        QTest::addColumn<QList<quint16>>("read");   // what the channel read for element 1
        QTest::addColumn<bool>("kept");
        QTest::newRow("device answered") << QList<quint16>{41, 42} << true;
        QTest::newRow("device silent") << QList<quint16>{} << false;
        QTest::newRow("read cut short") << QList<quint16>{41} << false;
    }

    void uploadKeepsANewRatioOnlyWhenDelivered()
    {
        QFETCH(QList<quint16>, read);
        QFETCH(bool, kept);
        // element 1 on a master channel, elements 0 and 2 in the panel
        Group g = ThreeElements();
        g.mayAdd = true;
        g.elements[1].connection = 1;
        QVERIFY(Start({g}));
        LocalWord[100] = 11;
        LocalWord[300] = 31;
        QVERIFY(g_Recipe.SetOrd(3));
        QVERIFY(g_Recipe.ParRefresh());
        bool add = true;
        RecipeTransfer::Current()->SetDateList(1, read, add);
        for (quint8 slot = 1; slot <= 4; ++slot)
            RecipeTransfer::Current()->ComComplete(slot);
        g_Recipe.ParRefresh();
        QCOMPARE(g_Recipe.GetOrd(), quint8(0));
        const quint16 ratios = kept ? 4 : 3;
        QCOMPARE(g_Recipe.RatioCount(0), ratios);
        QCOMPARE(SpcData::Read(SysReg::RecipeRatioCount), ratios);
        QCOMPARE(g_Recipe.RatioNames(0, 0).size(), int(ratios));
        // the file names the ratios in the first language only
        QCOMPARE(g_Recipe.RatioNames(0, 5).size(), kept ? 1 : 0);
        QCOMPARE(g_Recipe.RatioNames(0, 0).last(), kept ? QString("New") : QString("r2"));
        const QList<quint16> stored = StoredWords(DbPath(), 0);
        QCOMPARE(stored.size(), 4 * ratios);
        if (kept)
            QCOMPARE(stored.mid(12), (QList<quint16>{11, 41, 42, 31}));
        // the ratios there before are untouched
        for (int w = 0; w < 12; ++w)
            QCOMPARE(stored.at(w), quint16(w + 1));
    }

    void uploadWithoutAddingGoesToCurrentRatio_data()
    {
        QTest::addColumn<bool>("mayAdd");
        QTest::addColumn<int>("ratios");
        QTest::newRow("group may not add") << false << 3;
        QTest::newRow("group full at 500") << true << 500;
    }

    void uploadWithoutAddingGoesToCurrentRatio()
    {
        QFETCH(bool, mayAdd);
        QFETCH(int, ratios);
        Group g = ThreeElements();
        g.mayAdd = mayAdd;
        g.ratios = quint16(ratios);
        QVERIFY(Start({g}));
        SpcData::Writer(SysReg::RecipeRatio, 1);
        g_Recipe.ParRefresh();
        LocalWord[100] = 9;
        QVERIFY(g_Recipe.SetOrd(2));
        g_Recipe.ParRefresh();
        QCOMPARE(int(g_Recipe.RatioCount(0)), ratios);
        QCOMPARE(g_Recipe.GetRecipe(4), quint16(9));
    }

    // A command given while a transfer runs replaces the pending one, and
    // takes no part in that transfer: the channels and the panel's own
    // elements go on moving what the transfer was started for. A download
    // given during an upload would write the recipe's words over the
    // registers the upload was to read (on a device too, by the channels
    // that had not taken their part yet).
    void aCommandGivenDuringATransferTakesNoPartInIt()
    {
        Group g = ThreeElements();
        g.elements[1].connection = 1;
        QVERIFY(Start({g}));
        LocalWord[100] = 11;
        LocalWord[300] = 31;
        RecipeTransfer* store = RecipeTransfer::Current();
        QVERIFY(g_Recipe.SetOrd(2));
        QVERIFY(g_Recipe.SetOrd(1));
        QCOMPARE(g_Recipe.GetOrd(), quint8(1));
        QCOMPARE(store->TransferOrd(), quint8(2));
        g_Recipe.ParRefresh();
        for (quint8 slot = 1; slot <= 4; ++slot)
            store->ComComplete(slot);
        g_Recipe.ParRefresh();
        QCOMPARE(g_Recipe.GetOrd(), quint8(0));
        QCOMPARE(LocalWord[100], quint16(11));
        QCOMPARE(LocalWord[300], quint16(31));
        QCOMPARE(g_Recipe.GetRecipe(0), quint16(11));
        QCOMPARE(g_Recipe.GetRecipe(3), quint16(31));
    }

    // A channel thread takes its part of a transfer as soon as it finds its
    // bit of the transfer state set, and moves what the pending command
    // asks: it must find that command, never the none before it (its part
    // would then be done with nothing moved, an upload taken back as not
    // delivered). A thread standing for COM1's looks at the state the whole
    // time while transfers start one after the other.
    void aChannelFindsTheCommandOfTheTransferItTakesPartIn_data()
    {
        QTest::addColumn<quint8>("command");
        QTest::newRow("download") << quint8(1);
        QTest::newRow("upload") << quint8(2);
        QTest::newRow("upload and save") << quint8(3);
    }
    void aChannelFindsTheCommandOfTheTransferItTakesPartIn()
    {
        QFETCH(quint8, command);
        Group g = ThreeElements();
        g.elements[1].connection = 1;
        QVERIFY(Start({g}));
        RecipeTransfer* store = RecipeTransfer::Current();
        constexpr quint8 Com1Bit = 1 << 1;
        std::atomic_bool stop { false };
        std::atomic_int parts { 0 };
        std::atomic_int withoutCommand { 0 };
        std::thread channel([&] {
            while (!stop) {
                if (!(store->GetComState() & Com1Bit))
                    continue;
                if (store->GetOrd() != command)
                    ++withoutCommand;
                ++parts;
                store->ComComplete(1);
            }
        });
        const auto stopChannel = qScopeGuard([&] {
            stop = true;
            channel.join();
        });
        QElapsedTimer clock;
        clock.start();
        int transfers = 0;
        for (; transfers < 2000 && clock.elapsed() < 3000; ++transfers) {
            QVERIFY(g_Recipe.SetOrd(command));
            for (quint8 slot = 2; slot <= 4; ++slot)
                store->ComComplete(slot);
            // the main loop's part, until the channel has done its own
            QElapsedTimer waited;
            waited.start();
            while (g_Recipe.GetOrd() != 0) {
                QVERIFY2(waited.elapsed() < 5000, "the transfer did not end");
                g_Recipe.ParRefresh();
            }
        }
        QVERIFY(transfers > 0);
        QCOMPARE(parts.load(), transfers);
        QCOMPARE(withoutCommand.load(), 0);
    }

    // The screens show the register area as registers and skip their
    // refresh while the register change count stands still: every way the
    // current group's words change counts, a write of what a word holds
    // does not.
    void registerAreaChangesAreCounted_data()
    {
        QTest::addColumn<QString>("way");
        QTest::addColumn<bool>("counted");
        QTest::newRow("16-bit write") << "write16" << true;
        QTest::newRow("32-bit write") << "write32" << true;
        QTest::newRow("the value a word holds") << "same" << false;
        QTest::newRow("an element uploaded") << "upload" << true;
        QTest::newRow("a reload from the database") << "reload" << true;
        QTest::newRow("another current group") << "group" << true;
        QTest::newRow("an edited group saved") << "edited" << true;
    }

    void registerAreaChangesAreCounted()
    {
        QFETCH(QString, way);
        QFETCH(bool, counted);
        Group other = ThreeElements();
        other.data = QList<quint16>();
        for (int k = 0; k < 12; ++k)
            other.data.append(quint16(50 + k));
        QVERIFY(Start({ThreeElements(), other}));
        if (way == "reload")
            g_Recipe.SetRecipe(quint16(0), quint16(777));
        const quint32 before = RegisterChanges();
        bool add = false;
        StcRecipeParam edited = g_Recipe.GroupCopy(0);
        if (way == "write16")
            g_Recipe.SetRecipe(quint16(0), quint16(500));
        else if (way == "write32")
            g_Recipe.SetRecipe(quint16(4), quint32(0x00070000));
        else if (way == "same")
            g_Recipe.SetRecipe(quint16(0), g_Recipe.GetRecipe(0));
        else if (way == "upload")
            g_Recipe.SetDateList(2, {99}, add);
        else if (way == "reload")
            g_Recipe.Load();
        else if (way == "group") {
            SpcData::Writer(SysReg::RecipeGroup, 1);
            const quint32 written = RegisterChanges();
            g_Recipe.ParRefresh();
            QCOMPARE(g_Recipe.CurrentGroup(), quint16(1));
            QVERIFY(RegisterChanges() != written);
            return;
        } else if (way == "edited") {
            edited.data[1] = 1234;
            QVERIFY(g_Recipe.SaveEditedGroup(0, edited));
        }
        QCOMPARE(RegisterChanges() != before, counted);
    }

    // Registers of a device that picks the ratio or has one written to it
    // do nothing while the device has sent nothing: the image's 0 there
    // would write ratio 0 over what the device holds. What it sends then
    // acts.
    void aDeviceAsksForNoRatioBeforeItAnswered_data()
    {
        QTest::addColumn<bool>("download");
        QTest::newRow("select") << false;
        QTest::newRow("download") << true;
    }
    void aDeviceAsksForNoRatioBeforeItAnswered()
    {
        QFETCH(bool, download);
        AllocComWord(64);
        Controls controls;
        (download ? controls.download : controls.select) = 30;
        controls.area = ImageAnswers::Plc;
        QVERIFY(Start({ThreeElements()}, controls));
        SpcData::Writer(SysReg::RecipeRatio, 2);
        ImageAnswers::Place(30, {0});
        for (int i = 0; i < 3; ++i)
            g_Recipe.ParRefresh();
        QCOMPARE(g_Recipe.GetOrd(), quint8(Recipe::CmdNone));
        QCOMPARE(g_Recipe.CurrentRatio(), quint16(2));
        ImageAnswers::Deliver(30, {1});
        g_Recipe.ParRefresh();
        QCOMPARE(g_Recipe.CurrentRatio(), quint16(1));
        QCOMPARE(g_Recipe.GetOrd(), quint8(download ? Recipe::CmdDownload : Recipe::CmdNone));
        g_Recipe.Reset();
        AllocComWord(0);
    }

    void notEditableRefusesWrites()
    {
        Group g = ThreeElements();
        g.editable = false;
        QVERIFY(Start({g}));
        g_Recipe.SetRecipe(quint16(0), quint16(500));
        QCOMPARE(g_Recipe.GetRecipe(0), quint16(1));
        QVERIFY(!g_Recipe.SetOrd(7));
    }

    void mirrorsFollowRatioAndGroup()
    {
        Group a = ThreeElements();
        a.mapped = true;
        a.mapping = 1000;
        a.ratios = 6;
        Group b = ThreeElements();
        b.mapped = true;
        b.mapping = 2000;
        b.ratios = 6;
        b.data = QList<quint16>();
        for (int k = 0; k < 24; ++k)
            b.data.append(quint16(100 + k));
        QVERIFY(Start({a, b}));
        SpcData::Writer(SysReg::RecipeRatio, 5);
        g_Recipe.ParRefresh();
        QCOMPARE(LocalWord[1000], quint16(21));
        QCOMPARE(LocalWord[2003], quint16(123));
        SpcData::Writer(SysReg::RecipeGroup, 1);
        g_Recipe.ParRefresh();
        QCOMPARE(g_Recipe.CurrentGroup(), quint16(1));
        QCOMPARE(g_Recipe.CurrentRatio(), quint16(5));
        // command 4 takes the mirrored registers into the current ratio
        LocalWord[2000] = 4000;
        QVERIFY(g_Recipe.SetOrd(4));
        QCOMPARE(g_Recipe.GetRecipe(20), quint16(4000));
        QCOMPARE(StoredWords(DbPath(), 1).at(20), quint16(4000));
    }

    // Groups that share one register area: the area shows the current
    // group's ratio, and what is taken from it goes into the current group
    // alone, never into a group whose words it does not show.
    void sharedMirrorShowsTheCurrentGroup()
    {
        Group a = ThreeElements();
        a.mapped = true;
        a.mapping = 1000;
        Group b = a;
        b.data = QList<quint16>();
        for (int k = 0; k < 12; ++k)
            b.data.append(quint16(100 + k));
        // c shares only its last element's word with the area
        Group c = a;
        c.mapping = 997;
        c.data = QList<quint16>();
        for (int k = 0; k < 12; ++k)
            c.data.append(quint16(200 + k));
        QVERIFY(Start({a, b, c}));
        const auto area = [] { return QList<quint16>{LocalWord[1000], LocalWord[1001], LocalWord[1002], LocalWord[1003]}; };
        QCOMPARE(area(), (QList<quint16>{1, 2, 3, 4}));
        SpcData::Writer(SysReg::RecipeRatio, 1);
        g_Recipe.ParRefresh();
        QCOMPARE(area(), (QList<quint16>{5, 6, 7, 8}));
        QCOMPARE(LocalWord[997], quint16(204));

        LocalWord[1000] = 4000;
        LocalWord[997] = 4100;
        QVERIFY(g_Recipe.SetOrd(4));
        QCOMPARE(g_Recipe.GetRecipe(4, 0), quint16(4000));
        QCOMPARE(g_Recipe.GetRecipe(4, 1), quint16(104));
        // c's own words are taken, the one the area covers is not
        QCOMPARE(g_Recipe.GetRecipe(4, 2), quint16(4100));
        QCOMPARE(g_Recipe.GetRecipe(7, 2), quint16(207));
        g_Recipe.ParRefresh();
        QCOMPARE(g_Recipe.GetOrd(), quint8(0));

        SpcData::Writer(SysReg::RecipeGroup, 1);
        g_Recipe.ParRefresh();
        QCOMPARE(area(), (QList<quint16>{104, 105, 106, 107}));
        QCOMPARE(g_Recipe.GetRecipe(4, 0), quint16(4000));
    }

    void cellValues()
    {
        Group g;
        g.elements = {{0, 2, 0, 6, 4, 2}, {0, 4, 0, 8, 8, 0}, {0, 1, 0, 4, 4, 0}};
        g.ratios = 1;
        float value = 1.5f;
        quint32 bits = 0;
        std::memcpy(&bits, &value, 4);
        g.data = {quint16(bits & 0xFFFF), quint16(bits >> 16), quint16('A' | ('B' << 8)), quint16('C'), 0, 0,
                  0x1234};
        g.elementNames = QStringList{"f", "t", "bcd"};
        QVERIFY(Start({g}));
        QCOMPARE(g_Recipe.GetRecipeToTable(0, 0, 0, 4, 2).toString(), QString("1.50"));
        QCOMPARE(g_Recipe.GetRecipeToTable(0, 2, 1, 8, 0).toString(), QString("ABC"));
        QCOMPARE(g_Recipe.GetRecipeToTable(0, 6, 2, 4, 0).toInt(), 1234);
    }

    void csvExport_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("lines");
        QTest::newRow("start 8 count 5 of 10") << 8 << 5 << 3;
        QTest::newRow("start 0 count 2") << 0 << 2 << 3;
        QTest::newRow("start at the ratio count") << 10 << 5 << 0;
    }

    void csvExport()
    {
        QFETCH(int, start);
        QFETCH(int, count);
        QFETCH(int, lines);
        Group g = ThreeElements();
        g.ratios = 10;
        g.elementNames = QStringList{"甲", "b", "c"};
        QVERIFY(Start({g}));
        const QString usb = Utility::SystemPath("/mnt/usb");
        QDir(usb).removeRecursively();
        QDir().mkpath(usb);
        g_Recipe.SetCsvExport(quint16(start), quint16(count), "rcp", 0);
        const QString path = g_Recipe.CsvFilePath();
        if (lines == 0) {
            QVERIFY(path.isEmpty());
            return;
        }
        QCOMPARE(g_Recipe.WriteCsv(path), Recipe::CsvWrite::Done);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QList<QByteArray> content = file.readAll().split('\n');
        QCOMPARE(content.size(), lines + 1);
        QCOMPARE(QTextCodec::codecForName("GBK")->toUnicode(content.at(0)), QString("甲,b,c"));
        // ratio r holds words 4r+1 .. 4r+4; element 1 is 32-bit
        const int r = start;
        QCOMPARE(content.at(1), QString("%1,%2,%3").arg(4 * r + 1).arg((4 * r + 3) * 65536 + 4 * r + 2).arg(4 * r + 4).toLatin1());
    }

    void csvNumberedNames()
    {
        QVERIFY(Start({ThreeElements()}));
        const QString usb = Utility::SystemPath("/mnt/usb");
        QDir(usb).removeRecursively();
        QDir().mkpath(usb);
        for (const char* name : {"/name-0.csv", "/name-1.csv"}) {
            QFile f(usb + name);
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        g_Recipe.SetCsvExport(0, 1, "name", 1);
        QCOMPARE(g_Recipe.CsvFilePath(), usb + "/name-2.csv");
    }

    // The export button's file name comes from the frame file: a name that
    // is no plain file name is refused with the export's failure message
    // and nothing outside the stick is removed or written; a link on the
    // stick under the export's name is replaced, its target left alone.
    void csvExportStaysOnTheStick_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("exported");
        QTest::newRow("climbing out") << "../../outside/escaped" << false;
        QTest::newRow("a folder") << "outside/escaped" << false;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("a link under the name") << "escaped" << true;
    }
    void csvExportStaysOnTheStick()
    {
        QFETCH(QString, name);
        QFETCH(bool, exported);
        QVERIFY(Start({ThreeElements()}));
        const QString usb = Utility::SystemPath("/mnt/usb");
        QDir(usb).removeRecursively();
        QDir().mkpath(usb);
        QDir().mkpath(usb + "/outside");
        QDir().mkpath(QFileInfo(Utility::s_UdiskFilePath).path());
        QFile(Utility::s_UdiskFilePath).open(QIODevice::WriteOnly);
        // where the climbing name leads, beside the stick's folder
        const QString outside = QDir::cleanPath(usb + "/../../outside/escaped.csv");
        QDir().mkpath(QFileInfo(outside).path());
        for (const QString& path : {outside, usb + "/outside/escaped.csv"}) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("panel file\n");
        }
        QVERIFY(QFile::link(outside, usb + "/escaped.csv"));
        g_Recipe.SetCsvExport(0, 1, name, 0);
        g_Recipe.ExportRecipeToCSV();
        const QList<QMessageBox*> boxes = VisibleMessageBoxes();
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes.first()->text(), exported ? QString::fromUtf8("导出完成!") : QString::fromUtf8("导出前创建CSV文件失败!"));
        boxes.first()->button(QMessageBox::Ok)->click();
        for (const QString& path : {outside, usb + "/outside/escaped.csv"}) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadOnly));
            QCOMPARE(file.readAll(), QByteArray("panel file\n"));
        }
        QCOMPARE(QFileInfo(usb + "/escaped.csv").isSymLink(), !exported);
        QFile::remove(Utility::s_UdiskFilePath);
    }

    // A stick that fills up during the export, or a power cut at its
    // write: the file of that name stays as it was (an older export, or
    // none), so that an import never takes a shortened file for the
    // recipe. The box says the file could not be written, never that the
    // export is done, and the next export leaves nothing but its file.
    void csvExportOnAFullStick_data()
    {
        QTest::addColumn<int>("room");
        QTest::addColumn<QByteArray>("older");
        QTest::addColumn<bool>("cut");
        QTest::newRow("no room") << 0 << QByteArray() << false;
        QTest::newRow("room for the header only") << 8 << QByteArray() << false;
        QTest::newRow("no room, an older file") << 0 << QByteArray("abc,d,e\n1,2,3\n") << false;
        QTest::newRow("room for the header only, an older file") << 8 << QByteArray("abc,d,e\n1,2,3\n") << false;
        QTest::newRow("a cut at its write, an older file") << 0 << QByteArray("abc,d,e\n1,2,3\n") << true;
    }
    void csvExportOnAFullStick()
    {
        QFETCH(int, room);
        QFETCH(QByteArray, older);
        QFETCH(bool, cut);
        Group g = ThreeElements();
        g.ratios = 10;
        g.elementNames = QStringList{"abc", "d", "e"};
        QVERIFY(Start({g}));
        const QString usb = Utility::SystemPath("/mnt/usb");
        QDir(usb).removeRecursively();
        QDir().mkpath(usb);
        QDir().mkpath(QFileInfo(Utility::s_UdiskFilePath).path());
        QFile(Utility::s_UdiskFilePath).open(QIODevice::WriteOnly);
        const auto pulled = qScopeGuard([] { QFile::remove(Utility::s_UdiskFilePath); });
        if (!older.isEmpty()) {
            QFile file(usb + "/full.csv");
            QVERIFY(file.open(QIODevice::WriteOnly));
            QCOMPARE(file.write(older), qint64(older.size()));
        }
        g_Recipe.SetCsvExport(0, 10, "full", 0);
        const QStringList kept = older.isEmpty() ? QStringList() : QStringList{"full.csv"};
        const auto bytes = [](const QString& path) {
            QFile file(path);
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        };
        const auto shown = [&] {
            QStringList csv;
            PublicFnc::FindLocalFileFromPath(usb, "*.csv", csv);
            return csv;
        };
        if (cut) {
            // the panel goes down at the write: the limit's signal ends a
            // process of its own there
            const QString path = g_Recipe.CsvFilePath();
            const pid_t child = ::fork();
            if (child == 0) {
                rlimit limit{rlim_t(room), rlim_t(room)};
                std::signal(SIGXFSZ, SIG_DFL);
                ::setrlimit(RLIMIT_FSIZE, &limit);
                g_Recipe.WriteCsv(path);
                ::_exit(0);
            }
            QVERIFY(child > 0);
            int status = 0;
            QCOMPARE(::waitpid(child, &status, 0), child);
            QVERIFY(WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ);
        } else {
            {
                FullStick stick{rlim_t(room)};
                QVERIFY(stick.IsSet());
                g_Recipe.ExportRecipeToCSV();
            }
            const QList<QMessageBox*> boxes = VisibleMessageBoxes();
            QCOMPARE(boxes.size(), 1);
            QCOMPARE(boxes.first()->text(), QString::fromUtf8("写入CSV文件失败：U盘已满或已拔出!"));
            QCOMPARE(boxes.first()->icon(), QMessageBox::Warning);
            boxes.first()->button(QMessageBox::Ok)->click();
            QCOMPARE(QDir(usb).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot), kept);
        }
        QCOMPARE(shown(), kept);
        QCOMPARE(bytes(usb + "/full.csv"), older);

        QCOMPARE(g_Recipe.WriteCsv(g_Recipe.CsvFilePath()), Recipe::CsvWrite::Done);
        QCOMPARE(QDir(usb).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
                 QStringList{"full.csv"});
        QCOMPARE(bytes(usb + "/full.csv").count('\n'), 11);
    }

    // A file read against a group of a 16-bit unsigned, a 32-bit signed, a
    // 16-bit BCD and a five-character text element: the words of its
    // ratios, or where it first fails.
    void csvImportRead_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("replacing");
        QTest::addColumn<int>("outcome");
        QTest::addColumn<int>("line");
        QTest::addColumn<int>("column");
        QTest::addColumn<QList<quint16>>("words");
        const QString header = "甲,b,c,txt\n";
        using R = RecipeCsvImport;
        QTest::newRow("two ratios") << header + "12,-2,1234,ab\n65535,70000,0,\n" << true << int(R::Read) << 0 << 0
                                    << QList<quint16>{12, 0xFFFE, 0xFFFF, 0x1234, 0x6261, 0, 0,
                                                      65535, 0x1170, 0x0001, 0, 0, 0, 0};
        QTest::newRow("empty and missing fields, extra ones, no last line end")
            << header + "12,,3\n1,2,3,abcdef,99" << true << int(R::Read) << 0 << 0
            << QList<quint16>{12, 0, 0, 3, 0, 0, 0, 1, 2, 0, 3, 0x6261, 0x6463, 0x65};
        QTest::newRow("a blank line is a ratio of zeros")
            << header + "1,1,1,a\n\n" << true << int(R::Read) << 0 << 0
            << QList<quint16>{1, 1, 0, 1, 0x61, 0, 0, 0, 0, 0, 0, 0, 0, 0};
        QTest::newRow("white space and CR around a line") << header + "  7,8,9,x \r\n" << true << int(R::Read) << 0
                                                          << 0 << QList<quint16>{7, 8, 0, 9, 0x78, 0, 0};
        QTest::newRow("GBK text cut to its length")
            << header + "0,0,0,中文字\n" << true << int(R::Read) << 0 << 0
            << QList<quint16>{0, 0, 0, 0, 0xD0D6, 0xC4CE, 0xD7};
        QTest::newRow("header only, appending") << header << false << int(R::Read) << 0 << 0 << QList<quint16>{};
        QTest::newRow("header only, replacing") << header << true << int(R::NoRatio) << 0 << 0 << QList<quint16>{};
        QTest::newRow("empty file") << "" << false << int(R::ColumnCount) << 1 << 0 << QList<quint16>{};
        QTest::newRow("a column more") << "甲,b,c,txt,d\n1\n" << true << int(R::ColumnCount) << 1 << 0
                                       << QList<quint16>{};
        QTest::newRow("names in another order") << "b,甲,c,txt\n1\n" << true << int(R::Names) << 1 << 0
                                                << QList<quint16>{};
        QTest::newRow("names in another case") << "甲,B,c,txt\n1\n" << true << int(R::Names) << 1 << 0
                                               << QList<quint16>{};
        QTest::newRow("unsigned -1") << header + "1,1,1,a\n-1,1,1,a\n" << true << int(R::BadField) << 3 << 1
                                     << QList<quint16>{};
        QTest::newRow("16-bit above 65535") << header + "65536\n" << true << int(R::BadField) << 2 << 1
                                            << QList<quint16>{};
        QTest::newRow("32-bit signed beyond") << header + "1,2147483648\n" << true << int(R::BadField) << 2 << 2
                                              << QList<quint16>{};
        QTest::newRow("BCD 10000") << header + "1,1,10000\n" << true << int(R::BadField) << 2 << 3
                                   << QList<quint16>{};
        QTest::newRow("not a number") << header + "1,1,1,a\n1,x,1,a\n" << true << int(R::BadField) << 3 << 2
                                      << QList<quint16>{};
    }

    void csvImportRead()
    {
        QFETCH(QString, text);
        QFETCH(bool, replacing);
        QFETCH(int, line);
        QFETCH(int, column);
        QFETCH(QList<quint16>, words);
        Group g;
        g.elements = {{0, 1, 100, 0, 5, 0}, {0, 2, 200, 3, 10, 0}, {0, 1, 300, 4, 4, 0}, {0, 3, 400, 8, 5, 0}};
        g.elementNames = QStringList{"甲", "b", "c", "txt"};
        g.ratioNames = QStringList{"r0", "r1", "r2"};
        QVERIFY(Start({g}));
        const RecipeCsvImport::Result read = RecipeCsvImport::Parse(QTextCodec::codecForName("GBK")->fromUnicode(text),
                                                                   g_Recipe.Groups().first(), replacing);
        QTEST(int(read.outcome), "outcome");
        QCOMPARE(read.line, line);
        QCOMPARE(read.column, column);
        QCOMPARE(read.words, words);
        QCOMPARE(read.ratios, words.size() / 7);
    }

    void csvImportFloatAndOtherTypes()
    {
        QList<quint16> words;
        QVERIFY(RecipeCsvImport::AppendField("1.5", 6, 0, 2, words));
        QCOMPARE(words, (QList<quint16>{0x0000, 0x3FC0}));
        QVERIFY(RecipeCsvImport::AppendField("99999999", 5, 0, 2, words));
        QCOMPARE(words.mid(2), (QList<quint16>{0x9999, 0x9999}));
        QVERIFY(!RecipeCsvImport::AppendField("100000000", 5, 0, 2, words));
        QVERIFY(!RecipeCsvImport::AppendField("1e40", 6, 0, 2, words));
        // bits and unknown codes have no CSV form
        QVERIFY(!RecipeCsvImport::AppendField("1", 7, 0, 1, words));
        QVERIFY(!RecipeCsvImport::AppendField("1", 9, 0, 1, words));
        QCOMPARE(words.size(), 4);
    }

    // Replacing names the ratios from 0, appending from the ratio count;
    // the count reaches LW64693 and a mapped group's mirror the current
    // ratio's new values.
    void csvImportRatios_data()
    {
        QTest::addColumn<int>("before");
        QTest::addColumn<bool>("replace");
        QTest::addColumn<int>("imported");
        QTest::addColumn<int>("after");
        QTest::addColumn<int>("leftOut");
        QTest::addColumn<QString>("firstNew");
        QTest::newRow("replace 3 by 2") << 3 << true << 2 << 2 << 0 << "配比0";
        QTest::newRow("append 2 to 3") << 3 << false << 2 << 5 << 0 << "配比3";
        QTest::newRow("append 20 to 490") << 490 << false << 20 << 500 << 11 << "配比490";
    }

    void csvImportRatios()
    {
        QFETCH(int, before);
        QFETCH(bool, replace);
        QFETCH(int, imported);
        QFETCH(int, after);
        QFETCH(int, leftOut);
        QFETCH(QString, firstNew);
        Group g = ThreeElements();
        g.ratios = quint16(before);
        g.ratioNames.clear();
        for (int r = 0; r < before; ++r)
            g.ratioNames << QString("r%1").arg(r);
        g.mapped = true;
        g.mapping = 500;
        QVERIFY(Start({g}));
        QList<quint16> words;
        for (int r = 0; r < imported; ++r)
            words << quint16(1000 + r) << quint16(r) << 0 << 7;
        QCOMPARE(g_Recipe.ImportRatios(words, replace, "配比"), leftOut);
        QCOMPARE(int(g_Recipe.RatioCount(0)), after);
        QCOMPARE(int(SpcData::Read(SysReg::RecipeRatioCount)), after);
        QCOMPARE(g_Recipe.Groups().first().data.size(), after * 4);
        const QStringList names = g_Recipe.RatioNames(0, 5);
        QCOMPARE(names.size(), after);
        QCOMPARE(names.at(replace ? 0 : before), firstNew);
        QVERIFY(g_Recipe.GetUpdateTable());
        // ratio 0 is current: the mirror holds its words
        const quint16 first = replace ? 1000 : 1;
        QCOMPARE(LocalWord[500], first);
        if (!replace)
            QCOMPARE(g_Recipe.GetRecipe(quint16(before * 4)), quint16(1000));
    }

    // What the export's box tells the operator, in the panel's two system
    // languages, for each way an export ends; a second request while the
    // box is open is ignored, and its OK lets the next export through.
    void csvExportMessages_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<bool>("stick");
        QTest::addColumn<int>("start");   // of the group's 3 ratios
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("warning");
        QTest::addColumn<QString>("text");
        QTest::newRow("no stick") << 0 << false << 0 << "x" << true << "未检测到可用的U盘!";
        QTest::newRow("no stick, English") << 1 << false << 0 << "x" << true << "The avaliable udisk is not detected!";
        QTest::newRow("no ratio there") << 0 << true << 3 << "x" << true << "设置的导出配比位置无数据可导出!";
        QTest::newRow("no ratio there, English")
            << 1 << true << 3 << "x" << true << "There is no data to export for the set ratio position!";
        QTest::newRow("no file name") << 0 << true << 0 << "a/b" << true << "导出前创建CSV文件失败!";
        QTest::newRow("no file name, English")
            << 1 << true << 0 << "a/b" << true << "Failed to create CSV file before export!";
        QTest::newRow("exported") << 0 << true << 0 << "配方" << false << "导出完成!";
        QTest::newRow("exported, English") << 1 << true << 0 << "配方" << false << "Success in export!";
    }
    void csvExportMessages()
    {
        QFETCH(int, language);
        QFETCH(bool, stick);
        QFETCH(int, start);
        QFETCH(QString, name);
        QFETCH(bool, warning);
        QFETCH(QString, text);
        QVERIFY(Start({ThreeElements()}));
        const QString usb = Utility::SystemPath("/mnt/usb");
        QDir(usb).removeRecursively();
        QDir().mkpath(usb);
        QDir().mkpath(QFileInfo(Utility::s_UdiskFilePath).path());
        if (stick)
            QVERIFY(QFile(Utility::s_UdiskFilePath).open(QIODevice::WriteOnly));
        else
            QFile::remove(Utility::s_UdiskFilePath);
        const auto restore = qScopeGuard([] {
            SpcData::Writer(SysReg::SystemLanguage, 0);
            QFile::remove(Utility::s_UdiskFilePath);
            for (QMessageBox* open : VisibleMessageBoxes())
                open->button(QMessageBox::Ok)->click();
        });
        SpcData::Writer(SysReg::SystemLanguage, quint16(language));
        g_Recipe.SetCsvExport(quint16(start), 1, name, 0);
        g_Recipe.ExportRecipeToCSV();
        QVERIFY(g_Recipe.ExportMessageOpen());
        QList<QMessageBox*> boxes = VisibleMessageBoxes();
        QCOMPARE(boxes.size(), 1);
        QMessageBox* box = boxes.first();
        QCOMPARE(box->text(), text);
        QCOMPARE(box->icon(), warning ? QMessageBox::Warning : QMessageBox::Information);
        QVERIFY(!box->isModal());
        QCOMPARE(QFile::exists(usb + "/" + name + ".csv"), !warning);
        // a second request while the box is open is ignored
        g_Recipe.ExportRecipeToCSV();
        QCOMPARE(VisibleMessageBoxes().size(), 1);
        box->button(QMessageBox::Ok)->click();
        QVERIFY(!g_Recipe.ExportMessageOpen());
    }
};

QTEST_MAIN(TestRecipe)
#include "tst_recipe.moc"
