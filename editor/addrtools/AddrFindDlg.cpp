/*
 * Builds a small search dialog and, when it is confirmed, walks the whole project for one address.
 * The accept slot stores the typed text and the case option, then hands ProjectAddressWalk a
 * callback that tests each place with IsSameAddr and writes a message row for a match. The walk
 * runs inside accept, so the dialog closes only after the closing row is written.
 */
#include "AddrFindDlg.h"
#include "DialogKit.h"

#include "EditorGlobals.h"
#include "HMI.h"
#include "ProjectAddressWalk.h"
#include "StcAddr.h"
#include "Utility.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QRegularExpressionValidator>

// The roles the search's lines word their own way (AddressWalk::RoleText
// looks them up by their Chinese text in this context).
[[maybe_unused]] static const char* const s_SearchRoles[] = {
    QT_TRANSLATE_NOOP("AddrFindDlg", "-地址变量"),
    QT_TRANSLATE_NOOP("AddrFindDlg", "-游标线-写入地址"),
    QT_TRANSLATE_NOOP("AddrFindDlg", "-Y轴范围最小值地址"),
    QT_TRANSLATE_NOOP("AddrFindDlg", "-采样方式-触发位地址"),
};

AddrFindDlg::AddrFindDlg(QWidget* parent)
    : QDialog(parent)
    , ckbCaseSensitive(new QCheckBox(this))
    , lbFindAddr(new QLabel(this))
    , editFindAddr(new QLineEdit(this))
    , BtnBox(new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this))
    , line(new QFrame(this))
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("AddrFindDlg"));
    resize(160, 130);
    setWindowTitle(tr("地址查找"));
    ckbCaseSensitive->setObjectName(QStringLiteral("ckbCaseSensitive"));
    ckbCaseSensitive->setGeometry(20, 60, 85, 16);
    ckbCaseSensitive->setText(tr("区分大小写"));
    lbFindAddr->setObjectName(QStringLiteral("lbFindAddr"));
    lbFindAddr->setGeometry(20, 10, 140, 12);
    lbFindAddr->setText(tr("请输入要查找的地址："));
    editFindAddr->setObjectName(QStringLiteral("editFindAddr"));
    editFindAddr->setGeometry(20, 30, 120, 20);
    BtnBox->setObjectName(QStringLiteral("BtnBox"));
    BtnBox->setGeometry(20, 95, 120, 23);
    line->setObjectName(QStringLiteral("line"));
    line->setGeometry(20, 80, 120, 3);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    DialogKit::Prepare(this);

    // a register name, an optional underscore, letters and digits, and an
    // optional bit after a point: no connection or station part
    editFindAddr->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("^[a-zA-Z]+[_]?[0-9a-zA-Z]*[.]?[0-9]{1,2}$")), editFindAddr));
    BtnBox->button(QDialogButtonBox::Ok)->setText(tr("查找"));
    BtnBox->button(QDialogButtonBox::Cancel)->setText(tr("取消"));
    Utility::AdjustChildrenSize(this);
    // The check box comes first among the children, so it would take the
    // keyboard: the address typed after Ctrl+F would go nowhere.
    editFindAddr->setFocus();
    connect(BtnBox, &QDialogButtonBox::accepted, this, &AddrFindDlg::accept);
    connect(BtnBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

// The whole short text must be equal, not just its beginning: a search for D1 does not report D10.
// With caseSensitive 0, d10 finds D10; any other value demands the same case.
bool AddrFindDlg::IsSameAddr(bool inUse, const StcAddr& addr, const QString& sought, int caseSensitive)
{
    if (!inUse)
        return false;
    const Qt::CaseSensitivity cs = caseSensitive ? Qt::CaseSensitive : Qt::CaseInsensitive;
    return Utility::GetAddrShortText(addr).compare(sought, cs) == 0;
}

// The order is fixed as frame, pop-up window, system window, because accept picks the entries by
// index. These texts begin the rows that are written, so a changed wording also changes what a
// reader of the rows has to look for.
QStringList AddrFindDlg::ScreenPrefixes()
{
    return {tr("位置: 画面-"), tr("位置: 窗口-"), tr("位置: 系统窗口-")};
}

// Old messages are cleared before the heading is written, so the window holds the rows of this
// search alone. Without an open project the heading and the closing row still appear, with nothing
// between them.
void AddrFindDlg::accept()
{
    m_CaseSensitive = ckbCaseSensitive->isChecked() ? 1 : 0;
    m_Sought = editFindAddr->text();
    Utility::ClearMessages();
    Utility::ShowMessage(tr("查找地址 ") + m_Sought + QStringLiteral("..."), 0);
    if (g_HMI) {
        const QStringList screens = ScreenPrefixes();
        const ProjectAddressWalk::Prefixes prefixes{screens.at(0), screens.at(1), screens.at(2)};
        ProjectAddressWalk::Project(*g_HMI, AddressWalk(AddressWalk::Search), prefixes,
                                    [this](const AddressPlace& place) {
                                        // A place may come without an address record, so the
                                        // pointer is tested before it is dereferenced for the
                                        // comparison.
                                        if (place.address
                                            && IsSameAddr(place.inUse, *place.address, m_Sought, m_CaseSensitive))
                                            Utility::ShowMessage(place.Location(), 0);
                                    });
    }
    Utility::ShowMessage(tr("查找结束"), 0);
    QDialog::accept();
}
