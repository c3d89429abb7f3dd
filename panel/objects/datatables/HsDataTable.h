#pragma once
// The history-data table (object kind 9): the rows of one history-data
// group, newest first, in a start-time, an end-time and one column per data
// item, as far as the record shows them. It reads its group again whenever
// the sampler signals it, shows or hides itself by its display condition
// and restyles its header when the project language changes. GUI thread
// only.
#include <QStringList>
#include <QTableView>
#include <memory>

class BaseExDisplayFnc;
class HsSqlModel;
class QDataStream;
struct ObjectContext;

class HsDataTable : public QTableView
{
    Q_OBJECT
public:
    // Reads the record after the kind byte, on context.parent; the rows
    // come from the context's history-data sampler.
    HsDataTable(QDataStream& stream, const ObjectContext& context);
    ~HsDataTable() override;

    HsSqlModel* Model() const { return m_Model; }
    int StyledLanguage() const { return m_Language; }

public Q_SLOTS:
    // One refresh tick of the host window.
    void slotTimeUpdate();

Q_SIGNALS:
    void signalLanguageChange();

private:
    void ApplyHeaderFont();
    void ApplyColumns();

    HsSqlModel* m_Model = nullptr;
    std::unique_ptr<BaseExDisplayFnc> m_Display;
    int m_Language = 0;
    QList<quint16> m_Hidden;
    QList<quint16> m_Widths;
    qint16 m_Shown = 0;
    int m_RowHeight = 0;
    QStringList m_HeaderFamilies;
    QStringList m_HeaderSizes;
};
