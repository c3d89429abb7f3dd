#include "RecipeDataSet.h"

#include "DataTypes.h"
#include "EditorGlobals.h"
#include "HMI.h"
#include "InlineAddr.h"
#include "PanelFormat.h"
#include "ProbeDataBase.h"
#include "RecordContext.h"
#include "ShownState.h"
#include "StreamRead.h"
#include "Utility.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QMutexLocker>
#include <QSqlDatabase>
#include <QSqlQuery>

namespace RecipeDataSetLimits {
// The counts' stream widths.
constexpr int MaxRecipes = 0xFF;
constexpr int MaxParts = 0xFFFF;
// Fewest bytes a record can take in any stored form: judges a stored count.
constexpr quint64 MinRecipeBytes = 39;
constexpr quint64 MinPartBytes = 43;
// Fewest bytes of a group in a RecipeParam file: five flags, three numbers,
// twelve name lists and four counted lists.
constexpr qint64 MinBuildGroupBytes = 5 + 3 * 2 + 12 * 4 + 4 * 4;
} // namespace RecipeDataSetLimits

namespace RecipeDataSetProbe {

// One blob per group: the names of each language slot, each followed by a
// line feed, and one more line feed after every slot.
QByteArray NamesBlob(const QStringList (&names)[MultiLang::MaxLangCount])
{
    QByteArray blob;
    for (const QStringList& slot : names) {
        for (const QString& name : slot)
            blob += name.toUtf8() + '\n';
        blob += '\n';
    }
    return blob;
}

// The data words, each low byte first.
QByteArray DataBlob(const QList<quint16>& words)
{
    QByteArray blob;
    blob.reserve(words.size() * 2);
    for (quint16 word : words) {
        blob += char(word & 0xFF);
        blob += char(word >> 8);
    }
    return blob;
}

// Creates one of the three tables and fills it with one blob per group.
// The table names are fixed by the callers.
bool FillTable(QSqlDatabase& db, const QString& create, const QString& insert, const QVariantList& ids,
               const QVariantList& blobs)
{
    QSqlQuery query(db);
    if (!query.exec(create) || !query.prepare(insert))
        return false;
    query.addBindValue(ids);
    query.addBindValue(blobs);
    return query.execBatch();
}

} // namespace RecipeDataSetProbe

RecipeDataSet::RecipeDataSet(QObject* parent)
    : QThread(parent),
      probeValues{QStringLiteral("65535"),    QStringLiteral("4294967295"), QStringLiteral("32767"),
                  QStringLiteral("2147483647"), QStringLiteral("9999"),     QStringLiteral("99999999"),
                  QStringLiteral("999.999"),  QStringLiteral("false"),      QString::fromUtf8("最大值测试")}
{
    // started is emitted in the worker thread: the indicator is switched on
    // in the GUI thread
    connect(this, &QThread::started, QCoreApplication::instance(), [] { ShownState::Instance()->ShowBusy(true); },
            Qt::QueuedConnection);
}

RecipeDataSet::~RecipeDataSet()
{
    wait();
}

int RecipeDataSet::SaveToStream(QDataStream& s) const
{
    // A count wider than its field would leave records the reader cannot
    // find; the main window never lets the list get near it.
    const int count = qMin(recipes.size(), RecipeDataSetLimits::MaxRecipes);
    s << qint8(count);
    for (int i = 0; i < count; ++i)
        SaveRecipe(s, recipes.at(i));
    return 0;
}

void RecipeDataSet::SaveRecipe(QDataStream& s, const StcRecipe& recipe)
{
    s << recipe.name << recipe.description << recipe.ratioCount << recipe.editableInHmi << recipe.showRatioNumber
      << recipe.appendRatio << recipe.exchangeTable << recipe.useMappingAddr << qint16(recipe.mappingAddr);
    for (const QStringList& names : recipe.ratioNames)
        s << names;
    const int count = qMin(recipe.parts.size(), RecipeDataSetLimits::MaxParts);
    s << qint16(count);
    for (int i = 0; i < count; ++i)
        SavePart(s, recipe.parts.at(i));
    s << recipe.startOffset << recipe.totalWords;
}

void RecipeDataSet::SavePart(QDataStream& s, const StcRecipePart& part)
{
    for (const QString& name : part.names)
        s << name;
    s << qint8(part.dataType) << qint8(part.showType);
    InlineAddr::Write(s, part.dataAddr);
    s << part.values << part.wordOffset << part.wordLength << part.totalDigits << part.fracDigits;
}

RecipeDataSet::StreamForm RecipeDataSet::ProjectStreamForm()
{
    StreamForm form;
    form.wideRatioFields = !Utility::IsProjectOlderThan(QStringLiteral("V107T01"));
    form.ratioFlags = !Utility::IsProjectOlderThan(QStringLiteral("V106"));
    form.exchangeFlag = !Utility::IsProjectOlderThan(QStringLiteral("V107"));
    form.mapping = !Utility::IsProjectOlderThan(QStringLiteral("V107T03"));
    form.wideCount = Utility::CompareProjectVersion(QStringLiteral("V110")) >= 0
        || Utility::CompareProjectVersion(QStringLiteral("V109T02")) == 0;
    form.hwStation = !Utility::IsProjectOlderThan(QStringLiteral("V107T05"));
    return form;
}

int RecipeDataSet::LoadFromStream(QDataStream& s)
{
    const StreamForm form = ProjectStreamForm();
    quint8 count = 0;
    s >> count;
    recipes.clear();
    if (!StreamRead::CountFits(s, count, RecipeDataSetLimits::MinRecipeBytes))
        return 0;
    for (int i = 0; i < count; ++i) {
        StcRecipe recipe;
        recipe.parts.clear();
        LoadRecipe(s, form, recipe);
        if (s.status() != QDataStream::Ok)
            return 0;   // a damaged project is not probed
        // the stored layout is not trusted: lay the components out afresh
        recipe.UpdateOffsets(0);
        recipes.append(recipe);
    }
    if (count != 0)
        start();
    return 0;
}

void RecipeDataSet::LoadRecipe(QDataStream& s, const StreamForm& form, StcRecipe& recipe)
{
    s >> recipe.name >> recipe.description;
    if (form.wideRatioFields) {
        s >> recipe.ratioCount;
    } else {
        quint8 ratios = 0;
        s >> ratios;
        recipe.ratioCount = ratios;
    }
    s >> recipe.editableInHmi;
    if (form.ratioFlags)
        s >> recipe.showRatioNumber >> recipe.appendRatio;
    if (form.exchangeFlag)
        s >> recipe.exchangeTable;
    if (form.mapping)
        s >> recipe.useMappingAddr >> recipe.mappingAddr;
    for (QStringList& names : recipe.ratioNames)
        StreamRead::ReadStringList(s, names);

    quint16 count = 0;
    if (form.wideCount) {
        s >> count;
    } else {
        quint8 narrow = 0;
        s >> narrow;
        count = narrow;
    }
    if (!StreamRead::CountFits(s, count, RecipeDataSetLimits::MinPartBytes))
        return;
    for (int i = 0; i < count && s.status() == QDataStream::Ok; ++i) {
        StcRecipePart part;
        LoadPart(s, form, part);
        recipe.parts.append(part);
    }
    s >> recipe.startOffset >> recipe.totalWords;
}

void RecipeDataSet::LoadPart(QDataStream& s, const StreamForm& form, StcRecipePart& part)
{
    for (QString& name : part.names)
        s >> name;
    s >> part.dataType >> part.showType;
    InlineAddr::Read(s, part.dataAddr, form.hwStation);
    StreamRead::ReadStringList(s, part.values);
    s >> part.wordOffset;
    if (form.wideRatioFields) {
        s >> part.wordLength >> part.totalDigits >> part.fracDigits;
    } else {
        quint8 length = 0;
        s >> length;
        part.wordLength = length;
        if (part.dataType == DataType_Float)
            part.fracDigits = 3;
    }
}

void RecipeDataSet::run()
{
    QMutexLocker lock(&g_DataBaseMutex);
    // the worst-case files are written by the project root, in its work folder
    HMI* root = qobject_cast<HMI*>(parent());
    if (!root || g_WorkDir.isEmpty())
        return;
    MakeProbeCopy();
    QDir().mkpath(g_WorkDir + QStringLiteral("/PreCompiled/RunTime"));

    // The newest panel reads the file of its own version; like the build,
    // the probe writes each version's file for that version.
    const int newest = g_LastPanelVersion.mid(1, 3).toInt();
    for (int n = 108; n <= newest; ++n) {
        QDir().mkpath(root->GetPreCompiledParamDir(n));
        // the worker thread writes no messages: the build's pass of
        // the same version reports what the file's checks find
        RecordContext probe;
        probe.target = n;
        if (!root->WriteRecipeParam(true, probe))
            return;
    }
    if (newest > 107)
        BuildRecipeDataBase(root->GetPreCompiledParamDir(newest) + QStringLiteral("/RecipeParam"));
}

void RecipeDataSet::MakeProbeCopy()
{
    probeRecipes = recipes;
    for (StcRecipe& recipe : probeRecipes) {
        for (StcRecipePart& part : recipe.parts) {
            const QString value = probeValues.value(part.dataType);
            for (QString& text : part.values)
                text = value;
        }
    }
}

void RecipeDataSet::BuildRecipeDataBase(const QString& path)
{
    probeReady = false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return;
    QDataStream s(&file);
    PanelFormat::Pin(s);
    bool configured = false;
    s >> configured;
    const QString dbPath = ProbeDataBase::FilePath(QStringLiteral("Recipe.db"));
    if (!dbPath.isEmpty() && QFile::exists(dbPath))
        QFile::remove(dbPath);
    probeGroups.clear();
    if (!configured || s.status() != QDataStream::Ok)
        return;

    quint16 count = 0;
    s >> count;
    if (!StreamRead::CountFits(s, count, RecipeDataSetLimits::MinBuildGroupBytes))
        return;
    for (int i = 0; i < count; ++i) {
        StcRecipeBuildData group;
        group.Clear();
        group.LoadFromStream(s);
        // a damaged or inconsistent file sizes nothing
        if (s.status() != QDataStream::Ok || !group.IsConsistent())
            return;
        probeGroups.append(group);
    }
    file.close();

    using namespace RecipeDataSetProbe;
    QVariantList ids;
    QVariantList data;
    QVariantList ratioNames;
    QVariantList partNames;
    for (int i = 0; i < probeGroups.size(); ++i) {
        const StcRecipeBuildData& group = probeGroups.at(i);
        ids << i;
        data << DataBlob(group.data);
        ratioNames << NamesBlob(group.ratioNames);
        partNames << NamesBlob(group.partNames);
    }
    const auto create = [](QSqlDatabase&) { return true; };
    const auto insert = [&](QSqlDatabase& db) {
        return FillTable(db, QStringLiteral("create table Recipe (id INT PRIMARY KEY,data BLOB)"),
                         QStringLiteral("insert into Recipe (id,data) values (?,?)"), ids, data)
            && FillTable(db, QStringLiteral("create table RecipeRatio (id INT PRIMARY KEY,data BLOB)"),
                         QStringLiteral("insert into RecipeRatio (id,data) values (?,?)"), ids, ratioNames)
            && FillTable(db, QStringLiteral("create table RecipeElement (id INT PRIMARY KEY,data BLOB)"),
                         QStringLiteral("insert into RecipeElement (id,data) values (?,?)"), ids, partNames);
    };
    ProbeDataBase::Build(QStringLiteral("Recipe.db"), QStringLiteral("RecipeCon"), create, insert, probeDbSize,
                         probeReady);
}
