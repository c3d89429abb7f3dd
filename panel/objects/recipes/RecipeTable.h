#pragma once
// The recipe display table (object kind 13): the values of one recipe
// group of the recipe store, read-only, ratios as rows or as columns as
// the group lays them out. It follows the panel's language and shows
// changed recipe data on the next refresh (one update a tick however many
// values changed, a model reset only when the group's counts changed); the
// display condition hides it. GUI thread only.
#include <QColor>
#include <QList>
#include <QStringList>
#include <QTableView>
#include <memory>

class BaseExDisplayFnc;
class QDataStream;
class Recipe;
class ReSqlModel;
struct ObjectContext;

class RecipeTable : public QTableView
{
    Q_OBJECT
public:
    RecipeTable(QDataStream& stream, const ObjectContext& context);
    ~RecipeTable() override;

    ReSqlModel* Model() const { return m_Model; }
    quint16 RowHeight() const { return m_RowHeight; }
    // Updates of the model since it was built, and those that were resets.
    int Updates() const { return m_Updates; }
    int Resets() const { return m_Resets; }

public Q_SLOTS:
    void slotTimeUpdate();
    void slotUpdateColumnWidth();

private:
    void ApplyColumns();

    Recipe* m_Store = nullptr;
    quint8 m_Language = 0;
    std::unique_ptr<BaseExDisplayFnc> m_Display;
    ReSqlModel* m_Model = nullptr;
    QList<quint16> m_Hidden;
    QList<quint16> m_Widths;
    quint16 m_RowHeight = 0;
    int m_Updates = 0;
    int m_Resets = 0;
};
