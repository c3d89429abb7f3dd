/*
 * Builds sample inputs by filling editor objects with known values, letting the editor's own save
 * and export code write them to a path in the session's input folder, and reading the bytes back.
 * Dialog exports get their path from the session's fake UI service. Several builders borrow the
 * session's shared root, so they put back what they changed or clear the project when done. The
 * session must be open before any of them runs. A save that reports failure gives empty bytes or
 * leaves its entry out.
 */
#include "EditorFuzzSeeds.h"

#include "EditorFuzzSession.h"

#include "AlarmItemTable.h"
#include "AlarmTableDlg.h"
#include "LogVarTable.h"
#include "LogVarTableDlg.h"
#include "PlcAddr.h"
#include "RecipeDataDlg.h"
#include "StcRecipe.h"

#include "buttons/BitButton.h"
#include "EditorGlobals.h"
#include "FakeUiService.h"
#include "Frame.h"
#include "FrameEditForm.h"
#include "buttons/FrameButton.h"
#include "GraphicsItemGroup.h"
#include "HMI.h"
#include "HMIParam.h"
#include "ImgLibDlg.h"
#include "MultiLang.h"
#include "ObjectTypeRegistry.h"
#include "PopupForm.h"
#include "ProjectZip.h"
#include "QNProject.h"
#include "StcTextLibSel.h"
#include "TestRoot.h"
#include "TextLibDlg.h"
#include "TextLibSet.h"
#include "Utility1.h"
#include "buttons/WordButton.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <memory>

namespace {

using Session = EditorFuzzSession;

// A file that can't be opened gives the same empty array as an empty file.
QByteArray FileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A path in the input folder for a writer to write to (nothing there yet).
QString OutputPath(const QString& name)
{
    // WriteInput creates the missing folders along with an empty file. Removing only the file
    // leaves the folder in place for the writer, and a leftover of an earlier call can't be read
    // as the new result.
    const QString path = Session::WriteInput(name, QByteArray());
    QFile::remove(path);
    return path;
}

// The local rectangle is centred on the origin, so `pos` is the middle of the object: at (100, 60)
// it covers x 60 to 140 and y 40 to 80. The cast is unchecked, so T::Type must be registered for T
// itself.
template<typename T>
T* NewObject(const QPointF& pos)
{
    auto* item = static_cast<T*>(ObjectTypeRegistry::Create(T::Type, QRectF(-40, -20, 80, 40)));
    item->setPos(pos);
    return item;
}

// A button of each kind with its defaults, a group of two and a group
// inside a group; with `faces`, faces filled with gradients of each kind and
// a texture, which their records carry as Qt brushes.
QList<QGraphicsItem*> Objects(bool faces)
{
    // The objects belong to the caller, which gives them to a screen or deletes them.
    auto* bit = NewObject<BitButton>(QPointF(100, 60));
    auto* word = NewObject<WordButton>(QPointF(200, 60));
    auto* frame = NewObject<FrameButton>(QPointF(300, 60));
    if (faces) {
        QLinearGradient linear(QPointF(0, 0), QPointF(80, 40));
        linear.setColorAt(0, Qt::red);
        linear.setColorAt(1, Qt::blue);
        // The focal point (35, 15) differs from the centre (40, 20) but lies within the radius of
        // 30, so centre and focus are separate values in the record. The one stop sits at 0.5,
        // with none at the ends.
        QRadialGradient radial(QPointF(40, 20), 30, QPointF(35, 15));
        radial.setColorAt(0.5, Qt::green);
        QConicalGradient conical(QPointF(40, 20), 90);
        conical.setColorAt(0, Qt::white);
        conical.setColorAt(1, Qt::black);
        // A new QImage of this kind has uninitialised pixels, so the fill is needed to get the
        // same bytes on each run. Alpha 200 makes the texture partly transparent.
        QImage texture(4, 4, QImage::Format_ARGB32);
        texture.fill(QColor(10, 20, 30, 200));
        bit->offFace.borderBrush = QBrush(linear);
        bit->onBgBrush = QBrush(radial);
        bit->onFace.borderBrush = QBrush(texture);
        word->face.borderBrush = QBrush(conical);
        frame->face.borderBrush = QBrush(Qt::darkGreen, Qt::Dense4Pattern);
        // The set with faces ends here, before any group is made: three single buttons.
        return {bit, word, frame};
    }
    GraphicsItemGroup* pair =
        GroupItems({NewObject<BitButton>(QPointF(100, 200)), NewObject<WordButton>(QPointF(200, 200))});
    // The inner group holds a bit and a frame button; the outer one holds that group and a word
    // button. The list returned below has five top-level entries, though eight buttons are reached
    // through them.
    GraphicsItemGroup* nested = GroupItems({GroupItems({NewObject<BitButton>(QPointF(100, 300)),
                                                        NewObject<FrameButton>(QPointF(200, 300))}),
                                            NewObject<WordButton>(QPointF(300, 300))});
    return {bit, word, frame, pair, nested};
}

// The file a screen writes with the objects on it.
template<typename Screen>
QByteArray SavedScreen(Screen* screen, const QList<QGraphicsItem*>& objects)
{
    // Takes over the screen, which is destroyed on return; the objects go to it through addItem,
    // so the caller must not delete them.
    std::unique_ptr<Screen> owned(screen);
    for (QGraphicsItem* item : objects)
        screen->addItem(item);
    // The name is the same for each screen, so the bytes have to be read before the next save
    // replaces the file.
    const QString path = OutputPath(QStringLiteral("seed.screen"));
    return screen->SaveToFile(path) == 0 ? FileBytes(path) : QByteArray();
}

// `make` has to return a new screen on each call, because SavedScreen destroys the one it gets.
QMap<QString, QByteArray> Screens(const std::function<Frame*()>& make)
{
    return {{QStringLiteral("empty"), SavedScreen(make(), {})},
            {QStringLiteral("objects"), SavedScreen(make(), Objects(false))},
            {QStringLiteral("faces"), SavedScreen(make(), Objects(true))}};
}

// Saves the shared root's parameters with another model and orientation. The old values go back
// whether or not the save worked, so later users of the root don't see the change.
QByteArray SavedParam(int orientation, const QString& model)
{
    HMIParam* param = Session::Root()->hmiParam;
    const QString oldModel = param->model;
    const quint8 oldOrientation = param->orientation;
    param->model = model;
    param->orientation = quint8(orientation);
    const bool saved = Session::Root()->SaveHMIParam() == 0;
    param->model = oldModel;
    param->orientation = oldOrientation;
    return saved ? FileBytes(Session::Root()->ProjectDir() + "/HMIParam.vmt") : QByteArray();
}

// The configuration file of a root after `fill` has set it up.
QByteArray SavedConfig(const std::function<void(HMI*)>& fill)
{
    // A root of its own keeps what `fill` changes out of the session's root. It must live until
    // the file is read, since it also supplies the folder.
    std::unique_ptr<HMI> root(NewSettledRoot(Session::Root()->hmiParam->name));
    fill(root.get());
    const bool saved = root->SaveHMIConfig() == 0;
    return saved ? FileBytes(root->ProjectDir() + "/HMIConfig.vmt") : QByteArray();
}

// Language 0 gets the texts as given and the others get their index appended, so "Run" becomes
// "Run2" in language 2. Each language then has exactly stateCount texts, and a mix-up between
// languages shows in the text.
StcTextLib TextLib(const QString& name, const QStringList& texts)
{
    StcTextLib lib;
    lib.name = name;
    lib.stateCount = qint16(texts.size());
    lib.texts[0] = texts;
    for (int l = 1; l < StcTextLib::LangCount; ++l) {
        for (const QString& text : texts)
            lib.texts[l].append(text + QString::number(l));
    }
    return lib;
}

// Answers the naming dialog of a new picture library with `name`.
std::function<int(QDialog*)> NameAnswer(const QString& name)
{
    // The name is captured by value, so the answer can outlive the caller's string. A dialog
    // without an editName field is accepted as it stands; accept() makes the result
    // QDialog::Accepted.
    return [name](QDialog* dialog) {
        if (auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("editName")))
            edit->setText(name);
        dialog->accept();
        return dialog->result();
    };
}

} // namespace

QMap<QString, QByteArray> EditorFuzzSeeds::FrameFiles()
{
    return Screens([] {
        auto* frame = new Frame(1, QStringLiteral("主画面"), StcFrameProp(), Session::Root()->editForm);
        frame->setSceneRect(0, 0, 800, 480);
        return frame;
    });
}

// Unlike the frame with its fixed 800 by 480, a window's scene takes its size from the window's
// own default width and height.
QMap<QString, QByteArray> EditorFuzzSeeds::WindowFiles()
{
    return Screens([] {
        auto* window = new PopupForm(2, QStringLiteral("窗口"), Session::Root()->editForm);
        window->setSceneRect(0, 0, window->width, window->height);
        return window;
    });
}

// The records are made from loose objects, with no screen or file in between.
QMap<QString, QByteArray> EditorFuzzSeeds::ClipboardPayloads()
{
    QMap<QString, QByteArray> seeds;
    for (bool faces : {false, true}) {
        const QList<QGraphicsItem*> objects = Objects(faces);
        seeds.insert(faces ? QStringLiteral("faces") : QStringLiteral("objects"), Frame::WriteItemRecords(objects));
        // No screen has taken these objects, so they are freed here, after their records are
        // written.
        qDeleteAll(objects);
    }
    return seeds;
}

QMap<QString, QByteArray> EditorFuzzSeeds::HMIParamFiles()
{
    return {{QStringLiteral("horizontal"), SavedParam(0, QStringLiteral("QN07000"))},
            {QStringLiteral("vertical"), SavedParam(1, QStringLiteral("QN10200"))}};
}

QByteArray EditorFuzzSeeds::NewProjectConfig()
{
    // Built on the first call and then kept, so later calls return the same bytes without making
    // another root. The first call needs an open session.
    static const QByteArray config = SavedConfig([](HMI*) {});
    return config;
}

QMap<QString, QByteArray> EditorFuzzSeeds::HMIConfigFiles()
{
    return {{QStringLiteral("new-project"), NewProjectConfig()},
            {QStringLiteral("languages-and-text-libraries"), SavedConfig([](HMI* root) {
                 // Turns on a second language beside the defaults. The two libraries below have 2
                 // and 3 states, so their state counts differ within one file.
                 root->multiLang->entries[1].used = true;
                 root->textLibSet->libs = {TextLib(QStringLiteral("阀门"), {QStringLiteral("开"), QStringLiteral("关")}),
                                           TextLib(QStringLiteral("Pump"), {QStringLiteral("Run"), QStringLiteral("Stop"),
                                                                           QStringLiteral("Fault")})};
             })}};
}

QMap<QString, QByteArray> EditorFuzzSeeds::CsvTables()
{
    // The rows cover the cases that need quoting (a comma, a quote, a line break), an empty field,
    // text outside ASCII and an empty row. Their lengths are 3, 3, 0 and 2, so the table isn't
    // rectangular.
    const QList<QStringList> rows{{QStringLiteral("a"), QStringLiteral("b,c"), QStringLiteral("x\"y")},
                                  {QStringLiteral("报警"), QString(), QStringLiteral("line\nbreak")},
                                  {},
                                  {QStringLiteral("100"), QStringLiteral("-3.5")}};
    const QString path = OutputPath(QStringLiteral("seed.csv"));
    return {{QStringLiteral("table"), Utility1::WriteCsv(path, rows) ? FileBytes(path) : QByteArray()}};
}

QMap<QString, QByteArray> EditorFuzzSeeds::TextLibTables()
{
    // The dialog works on this local set and request. Both are declared before it, so they are
    // destroyed after it.
    TextLibSet libs;
    libs.libs = {TextLib(QStringLiteral("阀门"), {QStringLiteral("开"), QStringLiteral("关")}),
                 TextLib(QStringLiteral("Pump"), {QStringLiteral("Run"), QStringLiteral("Stop")})};
    StcTextLibSel request(0, QString(), 0);
    std::unique_ptr<TextLibDlg> dialog(new TextLibDlg(&libs, &request, nullptr));
    // The unique_ptr owns the dialog; deletion on close would free it a second time.
    dialog->setAttribute(Qt::WA_DeleteOnClose, false);
    const QString path = OutputPath(QStringLiteral("seed-texts.csv"));
    // The path has to be set before the export starts, because the fake service answers the file
    // question with it.
    Session::Ui().fileName = path;
    dialog->btnExportClicked();
    Session::EndInput();
    return {{QStringLiteral("two-libraries"), FileBytes(path)}};
}

namespace {

// The file a dialog's export button writes at `name`.
QByteArray Exported(QDialog* dialog, const QString& name)
{
    // The caller keeps ownership, so closing must not delete the dialog. It needs a button with
    // the object name btnExport, which is clicked as a user would. EndInput waits for running
    // workers before the file is read.
    dialog->setAttribute(Qt::WA_DeleteOnClose, false);
    const QString path = OutputPath(name);
    Session::Ui().fileName = path;
    dialog->findChild<QPushButton*>(QStringLiteral("btnExport"))->click();
    Session::EndInput();
    return FileBytes(path);
}

} // namespace

QMap<QString, QByteArray> EditorFuzzSeeds::AlarmTables()
{
    // The message has quotes, a comma and a line break, which the CSV must quote. Only languages 0
    // and 5 are filled, leaving a gap of empty ones between them.
    StcAlarmItem bit;
    bit.addr = ParsedAddr(false, QStringLiteral("HW_Bit3.2"));
    bit.alarmType = AlarmType_BitOff;
    bit.messages[0] = QStringLiteral("say \"on\", then\nstop");
    bit.messages[5] = QStringLiteral("六");
    bit.jump = true;
    bit.jumpNumber = QStringLiteral("001");
    StcAlarmItem word;
    word.dataType = DataType_UInt32;
    word.addr = ParsedAddr(true, QStringLiteral("HW100"));
    word.alarmType = AlarmType_OutOfRange;
    // Both limits are above 2147483647, the largest signed 32-bit value, and the upper one is the
    // largest unsigned. They survive only if handled as unsigned.
    word.lowerLimit = QStringLiteral("4000000000");
    word.upperLimit = QStringLiteral("4294967295");
    // Address and type are paired by position: HW7 is read as a float and HW_Bit0.1 as a bool. The
    // two lists must keep the same length.
    word.watchAddr = {ParsedAddr(true, QStringLiteral("HW7")), ParsedAddr(false, QStringLiteral("HW_Bit0.1"))};
    word.watchDataType = {qint8(DataType_Float), qint8(DataType_Bool)};
    AlarmItemTable* table = Session::Root()->alarmItemTable;
    // The table belongs to the shared root, so its alarms are kept and put back once the export
    // has been read.
    const QList<StcAlarmItem> kept = table->alarms;
    table->alarms = {bit, word};
    std::unique_ptr<AlarmTableDlg> dialog(new AlarmTableDlg(table));
    const QByteArray file = Exported(dialog.get(), QStringLiteral("seed-alarms.csv"));
    table->alarms = kept;
    return {{QStringLiteral("bit-and-word"), file}};
}

QMap<QString, QByteArray> EditorFuzzSeeds::RecipeTables()
{
    StcRecipe recipe;
    recipe.name = QStringLiteral("Dough");
    // The count must match the names per language and the values per part, three of each here.
    // Only the first two languages are filled.
    recipe.ratioCount = 3;
    recipe.ratioNames[0] = QStringList{QStringLiteral("甲"), QStringLiteral("乙"), QStringLiteral("丙")};
    recipe.ratioNames[1] = QStringList{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")};
    auto part = [](const QString& name, quint8 dataType, const QString& addr, const QStringList& values) {
        StcRecipePart made;
        made.names[0] = name;
        made.names[1] = name + QStringLiteral(", en");
        made.dataType = dataType;
        made.totalDigits = 5;
        made.dataAddr = ParsedAddr(true, addr);
        made.values = values;
        // The length covers all values of the part: at two words per value, three values give 6.
        // It is computed last, when the type, digits and values are set.
        made.wordLength = qint16(made.WordsPerValue() * values.size());
        return made;
    };
    recipe.parts = {part(QStringLiteral("flour"), DataType_UInt16, QStringLiteral("HW10"), {"1", "2", "3"}),
                    part(QStringLiteral("water"), DataType_Int32, QStringLiteral("HW20"), {"-4", "5", "6"}),
                    part(QStringLiteral("label"), DataType_String, QStringLiteral("HW30"), {"a\"b,c", "de", "f"})};
    // Runs once the parts are in their final order and have their lengths.
    recipe.UpdateOffsets(0);
    std::unique_ptr<RecipeDataDlg> dialog(new RecipeDataDlg(&recipe));
    return {{QStringLiteral("three-by-three"), Exported(dialog.get(), QStringLiteral("seed-recipe.csv"))}};
}

QMap<QString, QByteArray> EditorFuzzSeeds::LogVariableTables()
{
    LogVarTable* table = Session::Root()->logVarTable;
    const QList<StcLogVarItem> kept = table->variables;
    StcLogVarItem word;
    word.name = QStringLiteral("speed, left");
    // The word variable sets the address type to go with its word address; the bit variable below
    // keeps the default.
    word.addrType = 1;
    word.addr = ParsedAddr(true, QStringLiteral("HW10"));
    StcLogVarItem bit;
    bit.name = QStringLiteral("say \"on\"");
    bit.addr = ParsedAddr(false, QStringLiteral("HW_Bit3.2"));
    table->variables = {word, bit};
    std::unique_ptr<LogVarTableDlg> dialog(new LogVarTableDlg(table));
    const QByteArray file = Exported(dialog.get(), QStringLiteral("seed-logvars.csv"));
    table->variables = kept;
    return {{QStringLiteral("word-and-bit"), file}};
}

QMap<QString, QByteArray> EditorFuzzSeeds::ProjectFiles()
{
    // Starts from a cleared project. Root() is asked only afterwards, as it builds a new root when
    // the global one is null.
    QNProject::ClearProject();
    HMI* root = Session::Root();
    Frame* frame = root->editForm->NewFrame(1, QStringLiteral("主画面"));
    for (QGraphicsItem* item : Objects(false))
        frame->addItem(item);
    auto* window = new PopupForm(2, QStringLiteral("窗口"), root->editForm);
    root->editForm->NewPopupForm(window);
    for (QGraphicsItem* item : Objects(true))
        window->addItem(item);
    const QString path = OutputPath(QStringLiteral("seed.tq"));
    QMap<QString, QByteArray> seeds;
    if (QNProject::SavePrj(path, false)) {
        seeds.insert(QStringLiteral("base64-zip"), FileBytes(path));
        // A plain zip archive of the same folder opens too.
        const QString zip = OutputPath(QStringLiteral("seed.zip"));
        // Packs the folder that SavePrj has just filled, so this has to come before the project is
        // cleared.
        if (ProjectZip::CompressDir(zip, g_SaveDir))
            seeds.insert(QStringLiteral("plain-zip"), FileBytes(zip));
    }
    // Waits for the root's workers first; clearing then keeps these screens out of whatever runs
    // next.
    Session::EndInput();
    QNProject::ClearProject();
    return seeds;
}

QMap<QString, QByteArray> EditorFuzzSeeds::ImageLibraries()
{
    // Starts from an empty library folder, so the export holds only what is made here.
    QDir(g_CustomImgLibDir).removeRecursively();
    QDir().mkpath(g_CustomImgLibDir);
    QStringList pictures;
    for (const QColor& colour : {QColor(Qt::red), QColor(Qt::green)}) {
        QImage picture(8, 8, QImage::Format_RGB32);
        picture.fill(colour);
        // Drops the "#" of the colour name: red, "#ff0000", becomes ff0000.png and green becomes
        // 00ff00.png.
        const QString path = OutputPath(colour.name().mid(1) + ".png");
        picture.save(path);
        pictures << path;
    }
    std::unique_ptr<ImgLibDlg> dialog(new ImgLibDlg(nullptr, 0, nullptr));
    dialog->setAttribute(Qt::WA_DeleteOnClose, false);
    // The custom kind must be selected before the actions below, which work on the dialog's
    // current selection.
    dialog->findChild<QComboBox*>(QStringLiteral("cbImgLibType"))->setCurrentIndex(ImgLibDlg::CusLib);
    FakeUiService& ui = Session::Ui();
    ui.onExec = NameAnswer(QStringLiteral("Pumps"));
    // The slots are called by name, so renaming one breaks the call without a compile error. A
    // direct connection runs each to its end before the next line, which the order needs: library,
    // group, pictures, export.
    QMetaObject::invokeMethod(dialog.get(), "actNewLib_triggered", Qt::DirectConnection);
    // The naming answer is meant for the new library alone and must not reach later dialogs.
    ui.onExec = nullptr;
    ui.fileNames = pictures;
    QMetaObject::invokeMethod(dialog.get(), "btnNewImgGroupClicked", Qt::DirectConnection);
    QMetaObject::invokeMethod(dialog.get(), "btnImportImgClicked", Qt::DirectConnection);
    ui.fileNames.clear();
    const QString path = OutputPath(QStringLiteral("seed.ilb"));
    ui.fileName = path;
    QMetaObject::invokeMethod(dialog.get(), "actExportLib_triggered", Qt::DirectConnection);
    Session::EndInput();
    // The dialog goes before the folder it worked on. The exported file lies in the input folder,
    // so it is still there to read.
    dialog.reset();
    QDir(g_CustomImgLibDir).removeRecursively();
    return {{QStringLiteral("one-group"), FileBytes(path)}};
}
