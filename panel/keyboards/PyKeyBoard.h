#pragma once
// The panel's keyboard for Chinese and English text. In Chinese mode the
// typed letters form a pinyin, which is looked up in the dictionary
// RunTime/UnderlyRes/pinyin.txt; four candidate characters show at a time,
// with pages back and forth, and touching one appends it to the text. In
// English mode the keys type letters, digits and symbols directly.
//
// Opened by the host for a pinyin request, Enter writes the text into
// consecutive registers (GBK, two bytes a word, low byte first) and emits
// InputString; opened by a recipe editor itself, Enter only emits it. The
// text of a hidden request (a password) is masked while it is typed.
#include "AbstractKeyboard.h"
#include "PKeyButton.h"

#include <QList>
#include <QMap>
#include <QPair>
#include <QStringList>

class QButtonGroup;
class QLineEdit;
class QPushButton;

class PyKeyBoard : public AbstractKeyboard
{
    Q_OBJECT
public:
    using ModeRows = QList<QList<PKeyButton::StcMode>>;
    // The keys of the four rows, left to right, one mode list per key.
    static const ModeRows modeListBar1;
    static const ModeRows modeListBar2;
    static const ModeRows modeListBar3;
    static const ModeRows modeListBar4;

    explicit PyKeyBoard(QWidget* parent);
    ~PyKeyBoard() override;

Q_SIGNALS:
    void InputString(QString text);

public Q_SLOTS:
    void slotSwitchCapsLock();
    void slotSwitchSpecialChar();
    void slotSwitchEnOrCh();
    void slotButtonReleased(const int& key, const QString& text);
    void slotBtnPreWord();
    void slotBtnNextWord();
    void slotBtnWordClickd(int id);
    void slotBtnEnterClicked();
    void slotBtnEscClicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    using Candidates = QList<QPair<QString, QString>>;   // (pinyin, characters)

    void InitChineseLib();
    PKeyButton* CreateButton(const QList<PKeyButton::StcMode>& modes);
    void SetButtonAttribute();
    void ClearChinesData();
    void SetButtonText(const QString& pinyin);
    void ShowCandidates(const QStringList& texts);
    void SetArrowsEnabled(bool enabled);
    QList<PKeyButton*> Keys() const;

    QLineEdit* m_TextEdit = nullptr;
    QLineEdit* m_PinyinEdit = nullptr;
    QButtonGroup* m_CandidateGroup = nullptr;
    QList<QPushButton*> m_Arrows;   // previous page, next page
    bool m_Chinese = true;
    // A hidden request's text shows as dots and never goes into the log.
    bool m_Hidden = false;
    QString m_Typed;
    QString m_Search;
    Candidates m_Candidates;
    int m_Scan = 0;
    quint16 m_PageIndex = 0;
    QList<QStringList> m_Pages;
    QMap<QString, Candidates> m_Dictionary;   // by the pinyin's first letter
};
