// The interface languages: every translatable text of the editor has a
// finished English translation, refused input and failures reach the user in
// English through the real code paths, and Qt's own buttons and dialogs read
// Chinese in the Chinese interface.
#include "AddressCheck.h"
#include "CommConnect.h"
#include "EditorGlobals.h"
#include "FakeUiService.h"
#include "Frame.h"
#include "FrameEditForm.h"
#include "HConnect.h"
#include "HMI.h"
#include "MainWindow.h"
#include "NewPrjWizard.h"
#include "OutputRows.h"
#include "QNProject.h"
#include "StartUp.h"
#include "TestAppDir.h"
#include "TestDefinitions.h"
#include "TestRoot.h"
#include "Utility.h"
#include "buttons/BitButton.h"

#include <QAbstractButton>
#include <QFile>
#include <QHash>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTranslator>
#include <QWizard>
#include <QXmlStreamReader>
#include <QtTest>

#include <functional>

namespace {

// One message of a .ts file.
struct TsMessage
{
    QString context;
    QString source;
    QString comment;            // disambiguation, part of the key
    QString translation;        // numerus forms joined
    QString type;               // "", "unfinished", "obsolete" or "vanished"
    QString translatorComment;
    QString file;
};

// What a translator writes on a translation that deliberately keeps the
// Chinese text (a font family name, for example).
const QString SameInEnglish = QStringLiteral("same in English");

QString Key(const TsMessage& m)
{
    return m.context + QChar(0) + m.source + QChar(0) + m.comment;
}

QString Pair(const TsMessage& m)
{
    QString source = m.source;
    source.replace(QLatin1Char('\n'), QLatin1String("\\n"));
    return QStringLiteral("(%1, \"%2\")").arg(m.context, source)
           + (m.comment.isEmpty() ? QString() : QStringLiteral(" [%1]").arg(m.comment));
}

bool HasHan(const QString& text)
{
    static const QRegularExpression han(QStringLiteral("\\p{Han}"));
    return text.contains(han);
}

// The messages of a .ts file, or an error text.
QList<TsMessage> ReadTs(const QString& path, QString* error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("cannot open ") + path;
        return {};
    }
    QList<TsMessage> messages;
    QXmlStreamReader xml(&file);
    QString context;
    TsMessage message;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isEndElement() && xml.name() == QLatin1String("message"))
            messages << message;
        if (!xml.isStartElement())
            continue;
        const QStringRef name = xml.name();
        if (name == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (name == QLatin1String("message")) {
            message = TsMessage();
            message.context = context;
            message.file = path;
        } else if (name == QLatin1String("source")) {
            message.source = xml.readElementText();
        } else if (name == QLatin1String("comment")) {
            message.comment = xml.readElementText();
        } else if (name == QLatin1String("translatorcomment")) {
            message.translatorComment = xml.readElementText();
        } else if (name == QLatin1String("translation")) {
            message.type = xml.attributes().value(QLatin1String("type")).toString();
            message.translation = xml.readElementText(QXmlStreamReader::IncludeChildElements);
        } else if (name != QLatin1String("TS") && name != QLatin1String("context")) {
            xml.skipCurrentElement();
        }
    }
    if (xml.hasError())
        *error = QStringLiteral("%1: %2").arg(path, xml.errorString());
    return messages;
}

// lupdate over the editor's sources and forms: every text the code marks
// for translation, with the context it is looked up in. Warnings such as a
// tr() in a class without Q_OBJECT (whose texts are looked up in another
// context than lupdate's) go to `warnings`.
QList<TsMessage> ScanEditor(const QString& folder, QStringList* warnings, QString* error)
{
    const QString ts = folder + QStringLiteral("/editor.ts");
    QProcess lupdate;
    lupdate.start(QStringLiteral(QN_LUPDATE),
                  {QStringLiteral("-silent"), QStringLiteral("-extensions"), QStringLiteral("cpp,h,ui"),
                   QStringLiteral("-locations"), QStringLiteral("none"), QStringLiteral(QN_EDITOR_SOURCE_DIR),
                   QStringLiteral("-ts"), ts});
    if (!lupdate.waitForFinished(60000) || lupdate.exitStatus() != QProcess::NormalExit || lupdate.exitCode() != 0) {
        *error = QStringLiteral("lupdate failed: ") + lupdate.errorString() + QString::fromLocal8Bit(lupdate.readAllStandardError());
        return {};
    }
    for (const QString& line : QString::fromLocal8Bit(lupdate.readAllStandardError()).split(QLatin1Char('\n'))) {
        if (!line.trimmed().isEmpty())
            warnings->append(line.trimmed());
    }
    return ReadTs(ts, error);
}

// The sources of the English catalogue, as the build merges them.
QList<TsMessage> ReadEnglishCatalogue(QString* error)
{
    QList<TsMessage> messages;
    for (const QString& path : QStringLiteral(QN_EN_TS_FILES).split(QLatin1Char('|'), Qt::SkipEmptyParts)) {
        messages += ReadTs(path, error);
        if (!error->isEmpty())
            break;
    }
    return messages;
}

bool Finished(const TsMessage& m)
{
    return m.type.isEmpty() && !m.translation.isEmpty();
}

// Installs the editor's translators of one interface language as the editor
// does, and the Chinese ones again at the end (the source texts, which the
// other tests compare).
class ScopedLanguage
{
public:
    explicit ScopedLanguage(const QString& language)
        : m_Old(g_CurLang)
    {
        g_CurLang = language;
        StartUp::InstallTranslators(language);
    }
    ~ScopedLanguage()
    {
        g_CurLang = m_Old;
        StartUp::InstallTranslators(QStringLiteral("Chinese"));
    }

private:
    QString m_Old;
};

// A failure provoked through the editor's own code, with the file it uses.
using Provoke = std::function<void(const QString& path)>;

} // namespace

Q_DECLARE_METATYPE(Provoke)

class TestTranslations : public QObject
{
    Q_OBJECT

    QScopedPointer<TestAppDir> m_App;
    QScopedPointer<FakeUiService> m_Ui;
    HMI* m_Root = nullptr;

    static void Report(const char* what, const QStringList& pairs)
    {
        for (const QString& pair : pairs)
            qWarning("%s: %s", what, qPrintable(pair));
    }

private Q_SLOTS:
    void initTestCase()
    {
        m_App.reset(new TestAppDir);
        m_App->OpenEditorFolders();
        g_ShowMessageOn = true;
    }

    void init()
    {
        m_Ui.reset(new FakeUiService);
        m_Root = OpenSettledRoot();
        Utility::ClearMessages();
    }

    void cleanup()
    {
        QNProject::ClearProject();
        if (g_HMI == m_Root)
            CloseTestRoot(m_Root);
        m_Ui.reset();
    }

    // ---- the English catalogue ----

    // Every text the code hands to tr(), translate() or a NOOP mark, and every
    // text of a form, has one finished English translation under its own
    // context and disambiguation; an entry for another context, an obsolete
    // one or a second one does not count. Entries whose text left the code may
    // stay (other branches still use them).
    void everyTextHasAnEnglishTranslation()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        QString error;
        QStringList warnings;
        const QList<TsMessage> code = ScanEditor(folder.path(), &warnings, &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QVERIFY2(code.size() > 1000, "lupdate found too few texts in the editor");
        const QList<TsMessage> catalogue = ReadEnglishCatalogue(&error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QMultiHash<QString, TsMessage> byKey;
        for (const TsMessage& m : catalogue)
            byKey.insert(Key(m), m);
        QTranslator shipped;
        QVERIFY(shipped.load(QStringLiteral(":/lang/English")));

        QStringList missing, doubled, chinese, notShipped;
        for (const TsMessage& text : code) {
            const QList<TsMessage> entries = byKey.values(Key(text));
            QList<TsMessage> finished;
            for (const TsMessage& entry : entries) {
                if (Finished(entry))
                    finished << entry;
            }
            if (finished.isEmpty()) {
                missing << Pair(text);
            } else if (entries.size() > 1) {
                QStringList files;
                for (const TsMessage& entry : entries)
                    files << QFileInfo(entry.file).fileName();
                doubled << Pair(text) + QStringLiteral(" in ") + files.join(QStringLiteral(", "));
            } else if (HasHan(finished.first().translation) && finished.first().translatorComment != SameInEnglish) {
                chinese << Pair(text) + QStringLiteral(" -> ") + finished.first().translation;
            } else if (shipped.translate(qPrintable(text.context), qPrintable(text.source),
                                         text.comment.isEmpty() ? nullptr : qPrintable(text.comment))
                           .isEmpty()) {
                notShipped << Pair(text);
            }
        }
        Report("lupdate", warnings);
        Report("no finished English translation", missing);
        Report("translated more than once", doubled);
        Report("translation left in Chinese", chinese);
        Report("not in the built catalogue", notShipped);
        QVERIFY2(warnings.isEmpty() && missing.isEmpty() && doubled.isEmpty() && chinese.isEmpty()
                     && notShipped.isEmpty(),
                 qPrintable(QStringLiteral("%1 lupdate warnings, %2 texts without English, %3 translated more than "
                                           "once, %4 left in Chinese, %5 not built")
                                .arg(warnings.size())
                                .arg(missing.size())
                                .arg(doubled.size())
                                .arg(chinese.size())
                                .arg(notShipped.size())));
    }

    // ---- failures in the English interface ----

    void failuresReachTheUserInEnglish_data()
    {
        QTest::addColumn<QString>("file");           // below a temporary folder
        QTest::addColumn<QByteArray>("content");     // null: the file does not exist
        QTest::addColumn<Provoke>("provoke");
        QTest::addColumn<QString>("title");          // of the message box; empty: an output-window row
        QTest::addColumn<QString>("text");           // its start; <path> and <name> stand for the file's

        const Provoke openProject = [](const QString& path) { QNProject::OpenPrj(path); };
        const Provoke loadFrame = [](const QString& path) {
            g_HMI->editForm->NewFrame(1, QStringLiteral("F1"))->LoadFromFile(path, ReadingContext());
        };
        const Provoke checkPicture = [](const QString& path) { Utility::CheckPicValid(path, nullptr); };

        QTest::newRow("project file missing") << "none.tq" << QByteArray() << openProject << QString()
                                              << "HMI project file <path> does not exist!";
        QTest::newRow("project file damaged") << "bad.tq" << QByteArray("SGVsbG8gd29ybGQ=") << openProject
                                              << QString() << "Failed to open the project, the project file is damaged!";
        QTest::newRow("project file unreadable") << "empty.tq" << QByteArray("") << openProject << QString()
                                                 << "Failed to open the project, the project cannot be parsed!";
        QTest::newRow("frame file damaged") << "d.frm" << QByteArray("xy") << loadFrame << QString()
                                            << "File <name> is damaged and was not loaded!";
        QTest::newRow("frame file cannot be opened") << "no/such/x.frm" << QByteArray() << loadFrame << "Warning"
                                                     << "Cannot open file <path>: \n";
        QTest::newRow("invalid picture") << "p.png" << QByteArray("not a picture") << checkPicture << "Information"
                                         << "The image file is invalid and failed to load, please select it again!";
        QTest::newRow("invalid vector picture") << "p.svg" << QByteArray("<svg") << checkPicture << "Information"
                                                << "The picture is not a valid SVG vector graphic and failed to load, "
                                                   "please select it again!";
    }

    void failuresReachTheUserInEnglish()
    {
        QFETCH(QString, file);
        QFETCH(QByteArray, content);
        QFETCH(Provoke, provoke);
        QFETCH(QString, title);
        QFETCH(QString, text);
        QTemporaryDir folder;
        const QString path = folder.filePath(file);
        if (!content.isNull()) {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(content);
        }
        const QString expected
            = QString(text).replace(QLatin1String("<path>"), path).replace(QLatin1String("<name>"), QFileInfo(path).fileName());

        ScopedLanguage english(QStringLiteral("English"));
        provoke(path);

        QStringList shown = OutputTexts();
        if (!title.isEmpty()) {
            QCOMPARE(m_Ui->messages.size(), 1);
            QCOMPARE(m_Ui->messages.first().title, title);
            shown = m_Ui->MessageTexts();
        }
        QCOMPARE(shown.size(), 1);
        QVERIFY2(shown.first().startsWith(expected), qPrintable(shown.first()));
        QVERIFY2(!HasHan(shown.first()), qPrintable(shown.first()));
    }

    // The build's address check in English: "Error: ", the object's place
    // and the ending stay words apart, as the Chinese lines keep them.
    void addressProblemsReadApartInEnglish()
    {
        HConnect& com1 = *m_Root->commConnect->connects[1];
        com1.enabled = true;
        com1.regTypes = {{2, "D", 10, 0, 7999}};
        Frame* main = m_Root->editForm->NewFrame(1, QStringLiteral("Main"));
        auto* button = new BitButton(QRectF(0, 0, 80, 40));
        button->writeAddr.wordFlag = true;
        button->writeAddr.connection = 1;
        button->writeAddr.regName = QStringLiteral("D");
        button->writeAddr.addrText = QStringLiteral("8000");
        main->addItem(button);
        m_Root->editForm->AddToControlList(button);

        ScopedLanguage english(QStringLiteral("English"));
        QCOMPARE(AddressCheck::Problems(*m_Root, button->writeAddr, 1), QStringList{" Address Range exceeded"});
        StcAddr text = button->writeAddr;
        text.addrText = QStringLiteral("x");
        QCOMPARE(AddressCheck::Problems(*m_Root, text, 1), QStringList{" Format Error"});
        QVERIFY(!AddressCheck::CheckAllAddr(*m_Root));
        const QStringList shown = OutputTexts();
        QVERIFY2(!shown.isEmpty() && shown.first().startsWith(QLatin1String("Error: Frame-"))
                     && shown.first().endsWith(QLatin1String(" Address Range exceeded")),
                 qPrintable(shown.join(QLatin1Char('|'))));
    }

    // ---- Qt's own texts in the Chinese interface ----

    // The wizard's own buttons: Back and Help come from Qt, the rest from the
    // wizard itself.
    void wizardButtonsReadChinese()
    {
        ScopedLanguage chinese(QStringLiteral("Chinese"));
        g_PanelModels = StartUp::PanelModelTable();
        QScopedPointer<NewPrjWizard> wizard(new NewPrjWizard(MainWindow::GetInstance()));
        wizard->setOption(QWizard::HaveHelpButton);
        wizard->show();
        QCOMPARE(wizard->button(QWizard::BackButton)->text(), QStringLiteral("< 上一步(&B)"));
        QCOMPARE(wizard->button(QWizard::NextButton)->text(), QStringLiteral("下一步"));
        QCOMPARE(wizard->button(QWizard::FinishButton)->text(), QStringLiteral("完成"));
        QCOMPARE(wizard->button(QWizard::CancelButton)->text(), QStringLiteral("取消"));
        QCOMPARE(wizard->button(QWizard::HelpButton)->text(), QStringLiteral("帮助(&H)"));
    }

    // The texts of Qt's dialogs and menus that the editor shows.
    void qtTextsReadChinese_data()
    {
        QTest::addColumn<QString>("context");
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("chinese");
        QTest::newRow("message box Yes") << "QPlatformTheme" << "&Yes" << "是(&Y)";
        QTest::newRow("message box Yes to All") << "QPlatformTheme" << "Yes to &All" << "全部是(&A)";
        QTest::newRow("message box Discard") << "QPlatformTheme" << "Discard" << "放弃";
        QTest::newRow("wizard Back") << "QWizard" << "< &Back" << "< 上一步(&B)";
        QTest::newRow("wizard Next") << "QWizard" << "&Next >" << "下一步(&N) >";
        QTest::newRow("wizard Finish") << "QWizard" << "&Finish" << "完成(&F)";
        QTest::newRow("file dialog folder") << "QFileDialog" << "Look in:" << "查找范围：";
        QTest::newRow("file dialog new folder") << "QFileDialog" << "New Folder" << "新建文件夹";
        QTest::newRow("colour dialog") << "QColorDialog" << "&Basic colors" << "基本颜色(&B)";
        QTest::newRow("line edit menu") << "QLineEdit" << "&Copy" << "复制(&C)";
        QTest::newRow("text edit menu") << "QWidgetTextControl" << "Select All" << "全选";
        QTest::newRow("undo") << "QUndoStack" << "Undo %1" << "撤消 %1";
    }

    void qtTextsReadChinese()
    {
        QFETCH(QString, context);
        QFETCH(QString, source);
        QFETCH(QString, chinese);
        ScopedLanguage language(QStringLiteral("Chinese"));
        QCOMPARE(QCoreApplication::translate(qPrintable(context), qPrintable(source)), chinese);
    }
};

QTEST_MAIN(TestTranslations)
#include "tst_translations.moc"
