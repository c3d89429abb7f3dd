/*
 * Moves a chart's look between the dialog's widgets and the data that Bind points at. Bind has to
 * come first, since Load, Connect and WriteBack all go through its pointers. Load fills the
 * widgets, the handlers from Connect write a picked colour or register and send changed(), and
 * WriteBack copies the spin box and the check boxes, which send no changed().
 */
#include "charts/ChartLookPage.h"

#include "AddressFields.h"
#include "charts/ChartCursor.h"
#include "charts/ChartLook.h"
#include "DialogKit.h"
#include "Utility.h"

#include <QBrush>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

// The page is a child of the dialog, which deletes it. findChild gives null for a row the form
// lacks, and that marks the scroll bar and cursor rows as optional.
ChartLookPage::ChartLookPage(QWidget* dialog)
    : QObject(dialog)
    , m_Dialog(dialog)
    , m_AxisColour(DialogKit::Need<QPushButton>(dialog, "btnBgColor"))
    , m_Transparency(DialogKit::Need<QSpinBox>(dialog, "spinBgTransparency"))
    , m_GridAreaColour(DialogKit::Need<QPushButton>(dialog, "btnCurveBgColor"))
    , m_GridColour(DialogKit::Need<QPushButton>(dialog, "btnGridColor"))
    , m_ScaleColour(DialogKit::Need<QPushButton>(dialog, "btnScaleColor"))
    , m_GridX(DialogKit::Need<QCheckBox>(dialog, "ckbEnShowGridX"))
    , m_GridY(DialogKit::Need<QCheckBox>(dialog, "ckbEnShowGridY"))
    , m_Points(DialogKit::Need<QCheckBox>(dialog, "ckbDrawPointSign"))
    , m_Lines(DialogKit::Need<QCheckBox>(dialog, "ckbDrawConnectLine"))
    , m_ScrollBar(dialog->findChild<QCheckBox*>(QStringLiteral("ckbEnShowHorizontalScrollBar")))
    , m_Cursor(dialog->findChild<QCheckBox*>(QStringLiteral("ckbEnCursorX")))
    , m_CursorColour(dialog->findChild<QPushButton*>(QStringLiteral("btnCursorXColor")))
    , m_CursorAddr(dialog->findChild<QLineEdit*>(QStringLiteral("editCursorXWriteAddr")))
    , m_CursorPick(dialog->findChild<QPushButton*>(QStringLiteral("btnCursorXWriteAddr")))
{
    // The check box stands for its whole group: later code tests only m_Cursor before using the
    // colour button, the address field and the pick button, so a form with the check box needs
    // those too.
    if (m_Cursor) {
        m_CursorRows = {dialog->findChild<QWidget*>(QStringLiteral("lbCursorXColor")), m_CursorColour,
                        dialog->findChild<QWidget*>(QStringLiteral("lbCursorXWriteAddr")), m_CursorAddr, m_CursorPick};
    }
}

void ChartLookPage::Bind(QBrush* axisBrush, ChartLook* look, QColor* gridColour, QBrush* gridBrush, bool* scrollBar,
                         ChartCursor* cursor)
{
    // Only pointers are kept, so the bound data must live as long as the page uses it. A gridBrush
    // wins over gridColour; without one, gridColour must not be null.
    m_AxisBrush = axisBrush;
    m_Look = look;
    m_GridAreaValue = gridColour;
    m_GridAreaBrush = gridBrush;
    m_ScrollBarValue = scrollBar;
    m_CursorValue = cursor;
}

bool ChartLookPage::CursorOn() const
{
    // Reads the check box, not the bound value, so it gives the state on screen even before
    // WriteBack.
    return m_Cursor && m_Cursor->isChecked();
}

void ChartLookPage::Load()
{
    Utility::SetBtnColor(m_AxisColour, m_AxisBrush->color());
    m_Transparency->setValue(m_Look->bgTransparency);
    Utility::SetBtnColor(m_GridAreaColour, m_GridAreaBrush ? m_GridAreaBrush->color() : *m_GridAreaValue);
    Utility::SetBtnColor(m_GridColour, m_Look->gridColor);
    Utility::SetBtnColor(m_ScaleColour, m_Look->scaleColor);
    m_GridX->setChecked(m_Look->showGridX);
    m_GridY->setChecked(m_Look->showGridY);
    m_Points->setChecked(m_Look->drawPointSign);
    m_Lines->setChecked(m_Look->drawConnectLine);
    if (m_ScrollBar && m_ScrollBarValue)
        m_ScrollBar->setChecked(*m_ScrollBarValue);
    if (m_Cursor && m_CursorValue) {
        m_Cursor->setChecked(m_CursorValue->enCursorX);
        Utility::SetBtnColor(m_CursorColour, m_CursorValue->cursorColor);
        AddressFields::Show(m_CursorAddr, m_CursorValue->cursorWriteAddr[0]);
        // setChecked sends stateChanged only when the state really changes, so the rows are also
        // set here to match from the start.
        ShowCursorRows(m_CursorValue->enCursorX);
    }
}

void ChartLookPage::ShowCursorRows(bool on)
{
    DialogKit::SetVisible(m_CursorRows, on);
}

void ChartLookPage::PickColour(QPushButton* button, QColor* colour)
{
    if (DialogKit::PickColour(m_Dialog, button, colour))
        Q_EMIT changed();
}

// Call it once and after Bind: a second call would run each handler twice per click, and the
// cursor rows are wired only if a cursor is bound by now.
void ChartLookPage::Connect()
{
    connect(m_AxisColour, &QPushButton::clicked, this, [this] {
        // The brush gives its colour read-only, so a copy is edited and set back once the pick
        // succeeds.
        QColor colour = m_AxisBrush->color();
        if (DialogKit::PickColour(m_Dialog, m_AxisColour, &colour)) {
            m_AxisBrush->setColor(colour);
            Q_EMIT changed();
        }
    });
    connect(m_GridAreaColour, &QPushButton::clicked, this, [this] {
        if (!m_GridAreaBrush) {
            PickColour(m_GridAreaColour, m_GridAreaValue);
            return;
        }
        QColor colour = m_GridAreaBrush->color();
        if (DialogKit::PickColour(m_Dialog, m_GridAreaColour, &colour)) {
            m_GridAreaBrush->setColor(colour);
            Q_EMIT changed();
        }
    });
    connect(m_GridColour, &QPushButton::clicked, this, [this] { PickColour(m_GridColour, &m_Look->gridColor); });
    connect(m_ScaleColour, &QPushButton::clicked, this, [this] { PickColour(m_ScaleColour, &m_Look->scaleColor); });
    if (m_Cursor && m_CursorValue) {
        connect(m_Cursor, &QCheckBox::stateChanged, this, [this](int state) { ShowCursorRows(state != 0); });
        connect(m_CursorColour, &QPushButton::clicked, this,
                [this] { PickColour(m_CursorColour, &m_CursorValue->cursorColor); });
        connect(m_CursorPick, &QPushButton::clicked, this, [this] {
            if (AddressFields::Pick(m_Dialog, &m_CursorValue->cursorWriteAddr[0], m_CursorAddr))
                Q_EMIT changed();
        });
    }
}

void ChartLookPage::WriteBack()
{
    // Stored first, because the brush's alpha is taken from it below: 128 in the spin box gives
    // alpha 128, whatever alpha a picked colour brought. The cast keeps eight bits, so the spin
    // box range has to stay within 0 to 255.
    m_Look->bgTransparency = quint8(m_Transparency->value());
    QColor colour = m_AxisBrush->color();
    colour.setAlpha(m_Look->bgTransparency);
    m_AxisBrush->setColor(colour);
    m_Look->showGridX = m_GridX->isChecked();
    m_Look->showGridY = m_GridY->isChecked();
    m_Look->drawPointSign = m_Points->isChecked();
    m_Look->drawConnectLine = m_Lines->isChecked();
    if (m_ScrollBar && m_ScrollBarValue)
        *m_ScrollBarValue = m_ScrollBar->isChecked();
    if (m_Cursor && m_CursorValue)
        m_CursorValue->enCursorX = m_Cursor->isChecked();
}
