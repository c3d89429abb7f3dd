#pragma once
// The panel's recipe memory. A recipe group is a table whose columns are its
// elements (values at device registers) and whose rows are its ratios. The
// memory holds every group's values, keeps them in Recipe.db across power
// cycles, lets operators and PLCs choose the current group and ratio,
// carries out the recipe commands (download to the devices, upload from
// them, save, reload, edit), mirrors the current ratio into local
// registers, serves the recipe register area and formats cell values.
//
// The GUI thread runs Init, ParRefresh, SetOrd, Save, Load and the register
// area of the screen objects; the polling threads run their part of a
// transfer through the RecipeTransfer interface. The lock guards the data
// lists, the name lists and the transfer state; the group list and the
// element placements never change after Init.
#include "HMIPar.h"
#include "RecipeNames.h"
#include "RecipeTransfer.h"
#include "StcRecipeDataType.h"

#include <QDataStream>
#include <QList>
#include <QReadWriteLock>
#include <QString>
#include <QStringList>
#include <QVariant>

struct StcRecipeRow;
#include <QVector>
#include <atomic>
#include <memory>

// One recipe group: elements are its columns, ratios its rows.
struct StcRecipeParam
{
    static constexpr int LanguageCount = RecipeNames::LanguageCount;

    bool editable = true;
    bool showRatioNumbers = false;
    bool mayAddRatios = false;
    bool exchanged = false;
    bool mapped = false;
    quint16 elementCount = 3;
    quint16 ratioCount = 1;
    quint16 mappingAddress = 0;
    QList<quint16> data;
    QStringList elementNames[LanguageCount];
    QStringList ratioNames[LanguageCount];
    QList<quint8> dataTypes;
    QList<StcRecipeDataType> elements;
    QList<quint16> totalDigits;
    QList<quint16> fractionDigits;

    int WordsPerRatio() const;
    void ClearStruct() { *this = StcRecipeParam(); }
};

class Recipe : public RecipeTransfer
{
public:
    // Commands of LW64042 and the recipe-command button.
    enum Command : quint8 {
        CmdNone = 0, CmdDownload = 1, CmdUpload = 2, CmdUploadSave = 3, CmdSaveFromRegisters = 4,
        CmdReload = 5, CmdEdit = 6
    };
    // A group that may add ratios stops growing here.
    static constexpr int MaxRatios = 500;

    Recipe();
    ~Recipe() override;

    // Reads <project folder>/RecipeParam and Recipe.db. False when the file
    // cannot be opened, is damaged, or a group's data is not its ratio count
    // times its words per ratio (the project is rejected).
    bool Init();
    // The same from a stream (the file's contents).
    bool Init(QDataStream& stream);

    bool IsConfigured() const { return m_Configured; }
    const QList<StcRecipeParam>& Groups() const { return m_Groups; }
    quint16 CurrentGroup() const { return m_CurrentGroup; }
    quint16 CurrentRatio() const { return m_CurrentRatio; }
    // The group's ratio count (under the lock; uploads may append ratios).
    quint16 RatioCount(quint16 group);
    // The group's ratio names of a language.
    QStringList RatioNames(quint16 group, int language);

    // Commands.
    bool SetOrd(quint8 command);
    quint8 GetOrd() override { return m_Command; }
    quint8 TransferOrd() override { return m_TransferCommand; }
    void ComStart();
    void ComComplete(quint8 bit) override;
    quint8 GetComState() override;

    // Transfers (RecipeTransfer): the current group's elements.
    int ComItemNum() override;
    void GetComInfor(int item, StcRecipeDataType& info) override;
    void GetDateList(int item, QList<unsigned short>& values) override;
    void SetDateList(int item, const QList<unsigned short>& values, bool& add) override;
    void GetDateList(int item, QList<unsigned short>& values, bool explicitGroup, quint16 group);
    void SetDateList(int item, const QList<unsigned short>& values, bool& add, bool explicitGroup, quint16 group);

    // Mirrors of the mapped groups' current ratio in local registers.
    void SaveRatioDataToRegister() override;
    void SaveRegisterDataToRecipe() override;

    // Recipe.db: stores the current group (first taking the mirrored
    // registers when fromRegisters), reloads it. False when the group could
    // not be stored.
    bool Save(bool fromRegisters);
    void Load();

    // The recipe editor's side: a copy of a group to work on, and the
    // edited copy's ratio count, names and data put back into that group
    // and stored in Recipe.db (the group edited, whichever is current by
    // then). False when the database did not take it; the memory holds the
    // edits either way.
    StcRecipeParam GroupCopy(quint16 group);
    bool SaveEditedGroup(quint16 group, const StcRecipeParam& edited);

    // Every 100 ms from the main loop; true when an upload stored values.
    bool ParRefresh();

    bool EditRecipe() const;
    void SetUpdateTale(bool update) { m_UpdateTable = update; }
    bool GetUpdateTable() const { return m_UpdateTable; }

    // The recipe register area, always the current group (or group);
    // index is a word index into all the group's ratios. The screens show
    // it as registers: every change of it, and of the current group, counts
    // as a register change (RegisterMemory.h).
    quint16 GetRecipe(quint16 index);
    quint16 GetRecipe(quint16 index, quint16 group);
    quint32 GetLRecipe(quint16 index);
    quint32 GetLRecipe(quint16 index, quint16 group);
    qint32 GetLIntRecipe(quint16 index);
    qint32 GetLIntRecipe(quint16 index, quint16 group);
    float GetFRecipe(quint16 index);
    float GetFRecipe(quint16 index, quint16 group);
    QByteArray GetAsciiRecipe(quint16 first, quint16 count);
    QString GetAsciiRecipe(quint16 first, quint16 count, quint16 group);
    void SetRecipe(quint16 index, quint16 value);
    void SetRecipe(quint16 index, quint32 value);

    // One cell's value decoded by the element's data type.
    QVariant GetRecipeToTable(quint16 group, quint16 index, quint16 element, quint16 totalDigits,
                              quint16 fractionDigits);

    // How the CSV import dialog takes a file in (set by the import button).
    void SetCsvImportMode(quint16 mode) { m_CsvImportMode = mode; }
    quint16 CsvImportMode() const { return m_CsvImportMode; }
    // Puts whole ratios of `words` into the current group, replacing its
    // ratios or after them, each named `prefix` and its number; stops at
    // MaxRatios. The ratio count reaches LW64693, the tables redraw and the
    // mirrors take the current ratio. The number (from 1) of the first
    // ratio of `words` left out, 0 when all were taken.
    int ImportRatios(const QList<quint16>& words, bool replace, const QString& prefix);
    // CSV export to the U-disk (settings set by the export button first).
    void SetCsvExport(quint16 startRatio, quint16 ratioCount, const QString& fileName, quint8 namingMode);
    void ExportRecipeToCSV();
    // The export's file for the settings, "" when there is nothing to export.
    QString CsvFilePath();
    // How the writing of an export file ended.
    enum class CsvWrite { Done, NotCreated, NotWritten };
    // Writes the header and ratio lines into path, replacing a file there
    // only once they are all on the stick. NotWritten: the stick did not
    // take them whole (full, or taken away); the file of that name stays
    // as it was.
    CsvWrite WriteCsv(const QString& path);
    bool ExportMessageOpen() const { return m_ExportMessageOpen; }

    // Back to the state of process start (tests).
    void Reset();

private:
    bool ReadGroup(QDataStream& stream, StcRecipeParam& group);
    void LoadDatabase();
    // Takes the groups stored in Recipe.db, or stores the project's there;
    // false when the database does not open or takes nothing.
    bool ReadDatabase();
    // Writes the group's row of Recipe.db; false when it was not written.
    bool StoreGroup(quint16 group);
    // Every group's row of Recipe.db, as the groups stand.
    QList<StcRecipeRow> Rows() const;
    bool ValidGroup(quint16 group) const { return group < m_Groups.size(); }
    bool WordsAt(quint16 group, quint32 index, int count) const;
    quint32 ReadLong(quint16 index, quint16 group);
    void AppendUploadRatio();
    // Whether an upload waits for the element: false for a station that its
    // control bit switched off.
    static bool UploadExpects(const StcRecipeDataType& element);
    // At the end of an upload: the new ratio it appended goes again when an
    // element it waited for was not delivered.
    void TakeBackUndeliveredRatio();
    // The mapped groups in the order the mirror writes their registers.
    QList<int> MirrorOrder() const;
    // Whether the registers [first, first + count) still show the group's
    // words after the mirror wrote the groups in that order.
    bool ShownInRegisters(const QList<int>& order, int group, int first, int count) const;
    // The panel's own elements of a transfer; true when an upload stored
    // values.
    bool MoveLocalElements();

    bool m_Configured = false;
    // Written by the GUI thread; the channel threads read it once they find
    // their bit of the transfer state set.
    std::atomic<quint8> m_Command { CmdNone };
    // The command the last transfer was started with (TransferOrd).
    std::atomic<quint8> m_TransferCommand { CmdNone };
    // Written under m_Lock; read without it, as every channel thread looks
    // at it before each of its requests.
    std::atomic<quint8> m_TransferState { 0 };
    quint16 m_CurrentRatio = 0;
    quint16 m_CurrentGroup = 0;
    QList<StcRecipeParam> m_Groups;
    QReadWriteLock m_Lock;
    std::unique_ptr<HMIPar> m_RatioRegister;
    std::unique_ptr<HMIPar> m_SelectRegister;
    std::unique_ptr<HMIPar> m_DownloadRegister;
    qint8 m_RegisterFlags = 0;
    // Raised by whoever changes the recipe data (a channel thread storing
    // an upload, a macro's write), looked at and lowered by the GUI thread
    // at its refresh.
    std::atomic<bool> m_UpdateTable { false };
    bool m_Refresh = false;
    // The ratio an upload into a group that may add ratios fills: appended
    // once when the upload starts, so that every element of every channel
    // lands in the same new ratio; -1 when the upload goes into the
    // current ratio.
    int m_UploadRatio = -1;
    // Per element of the current group, whether the upload into a new ratio
    // stored its words; guarded by the lock.
    QVector<bool> m_UploadDelivered;

    quint16 m_CsvImportMode = 0;
    quint16 m_CsvStartRatio = 0;
    quint16 m_CsvRatioCount = 0;
    QString m_CsvFileName;
    quint8 m_CsvNamingMode = 0;
    bool m_ExportMessageOpen = false;
};

extern Recipe g_Recipe;
