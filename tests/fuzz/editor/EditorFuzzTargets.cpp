// The editor's fuzz targets: the readers of screen files, of the project's
// parameter and configuration files, of pasted object records, of CSV
// tables, of project files (.tq) and of picture-library files (.ilb). Each
// runs the editor's own reading path on a file or on clipboard bytes, in an
// open project, and leaves the project as it found it.
#include "FuzzTargets.h"

#include "EditorFuzzSeeds.h"
#include "EditorFuzzSession.h"
#include "ExchangeTargets.h"

#include "AlarmItemTable.h"
#include "AlarmTableDlg.h"
#include "LogVarTable.h"
#include "LogVarTableDlg.h"
#include "RecipeDataDlg.h"
#include "StcRecipe.h"

#include "EditorGlobals.h"
#include "FakeUiService.h"
#include "Frame.h"
#include "FrameEditForm.h"
#include "HMI.h"
#include "HMIParam.h"
#include "ImgLibDlg.h"
#include "PopupForm.h"
#include "QNProject.h"
#include "RecordContext.h"
#include "StcTextLibSel.h"
#include "TextLibDlg.h"
#include "Utility1.h"

#include <QDir>
#include <QPushButton>
#include <memory>

namespace {

using Session = EditorFuzzSession;

// Runs `read` and ends the input, whatever it did.
bool Run(const std::function<bool()>& read)
{
    const bool taken = read();
    Session::EndInput();
    return taken;
}

// Whether the editor told the user that the operation succeeded: a message
// that starts with its text of success (some add a count to it).
bool Informed(const QString& text)
{
    for (const FakeUiService::Shown& shown : Session::Ui().messages) {
        if (shown.icon == QMessageBox::Information && shown.text.startsWith(text))
            return true;
    }
    return false;
}

bool ReadFrameFile(const QByteArray& bytes)
{
    return Run([&] {
        const QString path = Session::WriteInput(QStringLiteral("screen.frm"), bytes);
        std::unique_ptr<Frame> frame(new Frame(1, QStringLiteral("F1"), StcFrameProp(), Session::Root()->editForm));
        return frame->LoadFromFile(path, RecordContext::ForEditor()) == 0;
    });
}

bool ReadWindowFile(const QByteArray& bytes)
{
    return Run([&] {
        const QString path = Session::WriteInput(QStringLiteral("window.pfm"), bytes);
        std::unique_ptr<PopupForm> window(new PopupForm(1, QStringLiteral("W1"), Session::Root()->editForm));
        return window->LoadFromFile(path, RecordContext::ForEditor()) == 0;
    });
}

bool ReadClipboard(const QByteArray& bytes)
{
    return Run([&] {
        std::unique_ptr<Frame> frame(new Frame(1, QStringLiteral("F1"), StcFrameProp(), Session::Root()->editForm));
        QList<QGraphicsItem*> items;
        return frame->ReadPastedRecords(bytes, items);
    });
}

bool ReadHMIParam(const QByteArray& bytes)
{
    return Run([&] {
        HMI* root = Session::Root();
        // The name is the project folder: it comes back with the rest.
        HMIParam kept;
        kept.name = root->hmiParam->name;
        kept.model = root->hmiParam->model;
        kept.orientation = root->hmiParam->orientation;
        kept.width = root->hmiParam->width;
        kept.height = root->hmiParam->height;
        QFile::remove(root->ProjectDir() + "/HMIParam.vmt");
        QDir().mkpath(root->ProjectDir());
        QFile file(root->ProjectDir() + "/HMIParam.vmt");
        if (file.open(QIODevice::WriteOnly))
            file.write(bytes);
        file.close();
        const bool taken = root->LoadHMIParam() == 0;
        root->hmiParam->name = kept.name;
        root->hmiParam->model = kept.model;
        root->hmiParam->orientation = kept.orientation;
        root->hmiParam->width = kept.width;
        root->hmiParam->height = kept.height;
        return taken;
    });
}

bool ReadHMIConfig(const QByteArray& bytes)
{
    return Run([&] {
        HMI* root = Session::Root();
        const QString path = root->ProjectDir() + "/HMIConfig.vmt";
        auto load = [&](const QByteArray& content) {
            QDir().mkpath(root->ProjectDir());
            QFile file(path);
            if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
                file.write(content);
            file.close();
            return root->LoadHMIConfig(RecordContext::ForEditor()) == 0;
        };
        const bool taken = load(bytes);
        // Back to the settings of a new project for the next input.
        Session::EndInput();
        load(EditorFuzzSeeds::NewProjectConfig());
        return taken;
    });
}

bool ReadCsv(const QByteArray& bytes)
{
    return Run([&] {
        QList<QStringList> rows;
        return Utility1::ReadCsv(Session::WriteInput(QStringLiteral("table.csv"), bytes), rows);
    });
}

bool ReadTextLibCsv(const QByteArray& bytes)
{
    return Run([&] {
        Session::Ui().fileName = Session::WriteInput(QStringLiteral("texts.csv"), bytes);
        StcTextLibSel request(0, QString(), 0);
        std::unique_ptr<TextLibDlg> dialog(new TextLibDlg(nullptr, &request, nullptr));
        dialog->setAttribute(Qt::WA_DeleteOnClose, false);
        dialog->btnImportClicked();
        return Informed(TextLibDlg::tr("导入数据成功"));
    });
}

// Imports the bytes through a dialog's import button; true when the dialog
// told the user that the import succeeded.
bool Imported(QDialog* dialog, const QString& name, const QByteArray& bytes, const QString& success)
{
    dialog->setAttribute(Qt::WA_DeleteOnClose, false);
    Session::Ui().fileName = Session::WriteInput(name, bytes);
    dialog->findChild<QPushButton*>(QStringLiteral("btnImport"))->click();
    return Informed(success);
}

bool ReadAlarmCsv(const QByteArray& bytes)
{
    return Run([&] {
        AlarmItemTable* table = Session::Root()->alarmItemTable;
        const QList<StcAlarmItem> kept = table->alarms;
        std::unique_ptr<AlarmTableDlg> dialog(new AlarmTableDlg(table));
        const bool taken = Imported(dialog.get(), QStringLiteral("alarms.csv"), bytes, AlarmTableDlg::tr("报警列表导入成功！"));
        dialog.reset();
        table->alarms = kept;
        return taken;
    });
}

bool ReadRecipeCsv(const QByteArray& bytes)
{
    return Run([&] {
        StcRecipe recipe;
        std::unique_ptr<RecipeDataDlg> dialog(new RecipeDataDlg(&recipe));
        return Imported(dialog.get(), QStringLiteral("recipe.csv"), bytes, RecipeDataDlg::tr("配方导入成功！"));
    });
}

bool ReadLogVariableCsv(const QByteArray& bytes)
{
    return Run([&] {
        LogVarTable* table = Session::Root()->logVarTable;
        const QList<StcLogVarItem> kept = table->variables;
        std::unique_ptr<LogVarTableDlg> dialog(new LogVarTableDlg(table));
        const bool taken =
            Imported(dialog.get(), QStringLiteral("logvars.csv"), bytes, LogVarTableDlg::tr("日志变量表导入成功！"));
        dialog.reset();
        table->variables = kept;
        return taken;
    });
}

bool ReadProjectFile(const QByteArray& bytes)
{
    return Run([&] {
        const bool taken = QNProject::OpenPrj(Session::WriteInput(QStringLiteral("Fuzz.tq"), bytes));
        Session::EndInput();
        QNProject::ClearProject();
        return taken;
    });
}

bool ReadImageLibrary(const QByteArray& bytes)
{
    return Run([&] {
        QDir(g_CustomImgLibDir).removeRecursively();
        QDir().mkpath(g_CustomImgLibDir);
        Session::Ui().fileNames = QStringList(Session::WriteInput(QStringLiteral("Fuzz.ilb"), bytes));
        std::unique_ptr<ImgLibDlg> dialog(new ImgLibDlg(nullptr, 0, nullptr));
        dialog->setAttribute(Qt::WA_DeleteOnClose, false);
        QMetaObject::invokeMethod(dialog.get(), "actImportLib_triggered", Qt::DirectConnection);
        return Informed(ImgLibDlg::tr("导入图库成功！"));
    });
}

} // namespace

void FuzzTargets::Prepare(int& argc, char** argv)
{
    EditorFuzzSession::Open(argc, argv);
}

const QList<FuzzTarget>& FuzzTargets::All()
{
    static const QList<FuzzTarget> targets = QList<FuzzTarget>{
        {QStringLiteral("frame_file"), &ReadFrameFile, &EditorFuzzSeeds::FrameFiles},
        {QStringLiteral("window_file"), &ReadWindowFile, &EditorFuzzSeeds::WindowFiles},
        {QStringLiteral("clipboard"), &ReadClipboard, &EditorFuzzSeeds::ClipboardPayloads},
        {QStringLiteral("hmiparam"), &ReadHMIParam, &EditorFuzzSeeds::HMIParamFiles},
        {QStringLiteral("hmiconfig"), &ReadHMIConfig, &EditorFuzzSeeds::HMIConfigFiles},
        {QStringLiteral("csv"), &ReadCsv, &EditorFuzzSeeds::CsvTables},
        {QStringLiteral("textlib_csv"), &ReadTextLibCsv, &EditorFuzzSeeds::TextLibTables},
        {QStringLiteral("alarm_list_csv"), &ReadAlarmCsv, &EditorFuzzSeeds::AlarmTables},
        {QStringLiteral("recipe_part_csv"), &ReadRecipeCsv, &EditorFuzzSeeds::RecipeTables},
        {QStringLiteral("logvar_csv"), &ReadLogVariableCsv, &EditorFuzzSeeds::LogVariableTables},
        {QStringLiteral("project_tq"), &ReadProjectFile, &EditorFuzzSeeds::ProjectFiles},
        {QStringLiteral("image_library"), &ReadImageLibrary, &EditorFuzzSeeds::ImageLibraries},
    } + ExchangeTargets::All();
    return targets;
}
