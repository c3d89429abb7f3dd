#pragma once
#include "MultiLang.h"
#include "StcRecipePart.h"

#include <QAbstractTableModel>
#include <QList>
#include <QStringList>

// The working data of the recipe dialog as one table: a row per component,
// five fixed columns (name, address, data type, total and fraction digits)
// and then a column per ratio with the component's value text of that
// ratio. The dialog shows it twice, as it stands and exchanged (ratios as
// rows), so that both tables always hold the same cells; only the value
// cells are edited in place.
//
// The component records are the dialog's working copies; the model keeps
// their lengths and offsets as the recipe record holds them: a component
// takes words per value x ratio count words, laid out one component after
// the other from the recipe's start offset.
class RecipeTableModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    static constexpr int FixedColumns = 5;
    // The most ratios and components a recipe has.
    static constexpr int MaxRatios = 500;
    static constexpr int MaxParts = 65530;

    explicit RecipeTableModel(QObject* parent = nullptr);

    // Replaces the whole working data.
    void Reset(int ratioCount, const QStringList (&ratioNames)[MultiLang::MaxLangCount],
               const QList<StcRecipePart>& parts, qint16 startOffset);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    // The language of the component names and the ratio headers.
    int Language() const { return m_Lang; }
    void SetLanguage(int lang);

    // Ratios. A new ratio is named "配比" and its number in language 1,
    // "Recipe" and its number in the others, and every component gets the
    // value "0" in it; the components' lengths follow the count.
    int RatioCount() const { return m_RatioCount; }
    void SetRatioCount(int count);
    const QStringList& RatioNames(int lang) const { return m_RatioNames[lang]; }
    QString RatioName(int ratio, int lang) const { return m_RatioNames[lang].value(ratio); }
    // The name in the model's language.
    void SetRatioName(int ratio, const QString& name);
    // The names of every language at once (a CSV import).
    void SetRatioNames(const QStringList (&ratioNames)[MultiLang::MaxLangCount]);

    // Components.
    const QList<StcRecipePart>& Parts() const { return m_Parts; }
    int PartCount() const { return m_Parts.size(); }
    const StcRecipePart& Part(int k) const { return m_Parts.at(k); }
    // A component joins or replaces one with the current lengths and offsets.
    void AppendPart(const StcRecipePart& part);
    // Every component at once (a CSV import).
    void SetParts(const QList<StcRecipePart>& parts);
    // An edited component keeps its value texts (and the length its dialog
    // gave it); the later components move.
    void ReplacePart(int k, const StcRecipePart& part);
    void RemovePart(int k);
    void RemoveAllParts();

    // `part` with the length of `ratios` ratios and the offset after the
    // model's components before position `k`.
    StcRecipePart WithOffset(const StcRecipePart& part, int k) const;
    // The recipe-memory word of component k's value in `ratio`: the first
    // component's offset, whole ratios before it, then the words of the
    // components before k in the ratio.
    quint16 CellHmiAddr(int k, int ratio) const;
    // The words of one ratio, and of all ratios.
    qint64 WordsPerRatio() const;
    qint64 TotalWords() const;

    // Which component and ratio a cell holds; ratio -1 for a fixed column.
    static int RatioOfColumn(int column) { return column >= FixedColumns ? column - FixedColumns : -1; }
    static int ColumnOfRatio(int ratio) { return ratio + FixedColumns; }

private:
    // Offsets from the start offset and lengths of every component from `from` on.
    void LayOut(int from);
    QString NewRatioName(int lang, int number) const;

    int m_RatioCount = 1;
    QStringList m_RatioNames[MultiLang::MaxLangCount];
    QList<StcRecipePart> m_Parts;
    qint16 m_StartOffset = 0;
    int m_Lang = 0;
};
