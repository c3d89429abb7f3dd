/*
 * Builds an on-screen keyboard that types directly or composes Chinese words from pinyin. In
 * Chinese mode slotButtonReleased collects letters in m_Typed, SetButtonText looks them up in
 * m_Dictionary and fills four candidate buttons, and a chosen candidate is appended to the text
 * edit. Function keys act through the plain released() connected in SetButtonAttribute, after the
 * same release has passed through slotButtonReleased. Enter writes the text to the registers if
 * the keyboard was opened for a request of g_KeyBuff, and hands it over through InputString.
 */
#include "PyKeyBoard.h"

#include "KeyBuff.h"
#include "KeyboardForm.h"
#include "LogVarEvent.h"
#include "PublicFnc.h"
#include "Utility.h"

#include <QApplication>
#include <QButtonGroup>
#include <QFile>
#include <QHBoxLayout>
#include <QIcon>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTextCodec>
#include <QTextDecoder>
#include <QVBoxLayout>

#include <memory>

namespace PinyinLayout {

using Mode = PKeyButton::StcMode;
constexpr auto Derived = PKeyButton::TypeFromText;

// A letter key: lower case, upper case (both with the upper-case letter's
// code) and a third mode.
QList<Mode> Letter(char lower, int thirdKey, const char* third, const char* thirdCaption = nullptr)
{
    // Qt's letter codes run in order from Key_A, so 'c' gives Key_A + 2, Key_C. This holds for
    // lower-case a to z only.
    const int key = Qt::Key_A + (lower - 'a');
    const QString letter = QString(QLatin1Char(lower));
    // The null content makes PKeyButton use the text as the caption. A separate caption is needed
    // for "&", which a Qt button takes as a shortcut mark: "&&" shows one "&", while the text
    // delivered stays "&".
    return {Mode(key, letter, QVariant(), Derived), Mode(key, letter.toUpper(), QVariant(), Derived),
            Mode(thirdKey, QLatin1String(third),
                 thirdCaption ? QVariant(QLatin1String(thirdCaption)) : QVariant(), Derived)};
}

QList<Mode> Single(int key, const char* text, const char* caption)
{
    // fromLatin1 turns "" into an empty string that is not null, so PKeyButton keeps the empty
    // caption. The space key thus shows its icon alone and still delivers " ".
    return {Mode(key, QLatin1String(text), QString::fromLatin1(caption), Derived)};
}

QString UnderlyRes(const char* file)
{
    return Utility::s_HMIPath + QStringLiteral("/RunTime/UnderlyRes/") + QLatin1String(file);
}

const char* const EditStyle = "background-color:#7FFFD4; border:none; padding:3px;";
const char* const BlueStyle = "QPushButton{background: #4395ff; border-radius: 5px;margin: 5px;color: white; }"
                              "QPushButton:pressed {background: #00ffff }";
const char* const FunctionStyle = "QPushButton{background-color: #4395ff; margin: 5px; border-radius: 5px;}"
                                  "QPushButton:pressed {background: #00ffff }";

} // namespace PinyinLayout

using namespace PinyinLayout;

const PyKeyBoard::ModeRows PyKeyBoard::modeListBar1 = {
    Letter('q', Qt::Key_1, "1"), Letter('w', Qt::Key_2, "2"), Letter('e', Qt::Key_3, "3"),
    Letter('r', Qt::Key_4, "4"), Letter('t', Qt::Key_5, "5"), Letter('y', Qt::Key_6, "6"),
    Letter('u', Qt::Key_7, "7"), Letter('i', Qt::Key_8, "8"), Letter('o', Qt::Key_9, "9"),
    Letter('p', Qt::Key_0, "0"),
};
// Several symbols share Key_unknown, so only their text tells them apart.
const PyKeyBoard::ModeRows PyKeyBoard::modeListBar2 = {
    Letter('a', Qt::Key_unknown, "~"), Letter('s', Qt::Key_unknown, "!"), Letter('d', Qt::Key_At, "@"),
    Letter('f', Qt::Key_NumberSign, "#"), Letter('g', Qt::Key_Percent, "%"), Letter('h', Qt::Key_unknown, "'"),
    Letter('j', Qt::Key_unknown, "&", "&&"), Letter('k', Qt::Key_unknown, "*"), Letter('l', Qt::Key_unknown, "?"),
};
// The function keys have to stay first and last, because the constructor gives these two places a
// slightly larger stretch.
const PyKeyBoard::ModeRows PyKeyBoard::modeListBar3 = {
    Single(Qt::Key_CapsLock, "", ""),       Letter('z', Qt::Key_ParenLeft, "("), Letter('x', Qt::Key_ParenRight, ")"),
    Letter('c', Qt::Key_Minus, "-"),        Letter('v', Qt::Key_unknown, "_"),   Letter('b', Qt::Key_unknown, ":"),
    Letter('n', Qt::Key_Semicolon, ";"),    Letter('m', Qt::Key_Slash, "/"),     Single(Qt::Key_Backspace, "", ""),
};
// The order matches the stretches in the constructor, one for each entry. Both modes of the
// language key have the code Key_Context1, so the key is still recognised after its caption has
// changed.
const PyKeyBoard::ModeRows PyKeyBoard::modeListBar4 = {
    Single(Qt::Key_Mode_switch, "", "?123"),
    {Mode(Qt::Key_Context1, QString(), QStringLiteral("CH"), Derived),
     Mode(Qt::Key_Context1, QString(), QStringLiteral("EN"), Derived)},
    Single(Qt::Key_Space, " ", ""),
    Single(Qt::Key_Enter, "", ""),
};

PyKeyBoard::PyKeyBoard(QWidget* parent)
    : AbstractKeyboard(parent)
{
    // Takes over a pending request: the hidden flag is copied, and KeyboardOpen later tells
    // slotBtnEnterClicked to write to the registers. Opened without a request, the keyboard leaves
    // the kind as it is.
    if (g_KeyBuff.keyboardKind == KeyBuff::PinyinKeyboard) {
        m_Hidden = g_KeyBuff.hidden;
        g_KeyBuff.keyboardKind = KeyBuff::KeyboardOpen;
    }
    m_Chinese = PublicFnc::GetSysLanguage() != QLatin1String("English");
    KeyboardForm::Apply(this);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    resize(g_PublicFnc.Ishorizontal() ? 550 : 480, 390);

    m_TextEdit = new QLineEdit(this);
    m_TextEdit->setObjectName(QStringLiteral("text"));
    if (m_Hidden)
        m_TextEdit->setEchoMode(QLineEdit::Password);
    m_PinyinEdit = new QLineEdit(this);
    m_PinyinEdit->setObjectName(QStringLiteral("pinyin"));
    auto* editRow = new QHBoxLayout;
    for (QLineEdit* edit : {m_TextEdit, m_PinyinEdit}) {
        edit->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        edit->setStyleSheet(QLatin1String(EditStyle));
        editRow->addWidget(edit);
    }
    m_TextEdit->setFocus();

    auto* candidateRow = new QHBoxLayout;
    candidateRow->addSpacing(20);
    // Candidate row buttons take no focus, so that a click on them does not pull it away from the
    // line edits.
    auto button = [this, candidateRow](const QString& name) {
        auto* b = new QPushButton(this);
        b->setObjectName(name);
        b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        b->setFocusPolicy(Qt::NoFocus);
        b->setStyleSheet(QLatin1String(BlueStyle));
        candidateRow->addWidget(b);
        return b;
    };
    QPushButton* previous = button(QStringLiteral("previous"));
    previous->setIcon(QIcon(UnderlyRes("arrowleft.svg")));
    connect(previous, &QAbstractButton::released, this, &PyKeyBoard::slotBtnPreWord);
    m_CandidateGroup = new QButtonGroup(this);
    // The ids 0 to 3 are also the positions in a candidate page; ShowCandidates and
    // slotBtnWordClickd rely on this.
    for (int id = 0; id < 4; ++id)
        m_CandidateGroup->addButton(button(QStringLiteral("candidate%1").arg(id)), id);
    connect(m_CandidateGroup, &QButtonGroup::idClicked, this, &PyKeyBoard::slotBtnWordClickd);
    QPushButton* next = button(QStringLiteral("next"));
    next->setIcon(QIcon(UnderlyRes("arrowright.svg")));
    connect(next, &QAbstractButton::released, this, &PyKeyBoard::slotBtnNextWord);
    m_Arrows = {previous, next};
    QPushButton* esc = button(QStringLiteral("esc"));
    esc->setText(QStringLiteral("Esc"));
    connect(esc, &QAbstractButton::released, this, &PyKeyBoard::slotBtnEscClicked);
    candidateRow->addSpacing(20);

    auto* row1 = new QHBoxLayout;
    for (const auto& modes : modeListBar1)
        row1->addWidget(CreateButton(modes), 0);
    auto* row2 = new QHBoxLayout;
    row2->addSpacing(20);
    for (const auto& modes : modeListBar2)
        row2->addWidget(CreateButton(modes), 0);
    row2->addSpacing(20);
    auto* row3 = new QHBoxLayout;
    row3->setSpacing(0);
    for (int i = 0; i < modeListBar3.size(); ++i)
        row3->addWidget(CreateButton(modeListBar3.at(i)), i == 0 || i == modeListBar3.size() - 1 ? 70 : 69);
    auto* row4 = new QHBoxLayout;
    row4->setSpacing(0);
    // Shares of the row's width, adding up to 100. An entry added to modeListBar4 needs a stretch
    // here too, or the loop reads past the end of the array.
    const int stretches[] = {12, 10, 56, 22};
    for (int i = 0; i < modeListBar4.size(); ++i)
        row4->addWidget(CreateButton(modeListBar4.at(i)), stretches[i]);

    // Has to follow the creation of the keys, since it finds them as children of this widget.
    SetButtonAttribute();
    auto* rows = new QVBoxLayout(this);
    rows->setContentsMargins(5, 5, 5, 5);
    rows->setSpacing(0);
    rows->setSizeConstraint(QLayout::SetNoConstraint);
    rows->addLayout(editRow, 12);
    rows->addLayout(candidateRow, 12);
    for (QHBoxLayout* row : {row1, row2, row3, row4})
        rows->addLayout(row, 15);
    InitChineseLib();
}

PyKeyBoard::~PyKeyBoard()
{
    // Frees the shared keyboard state however the keyboard was closed, by Enter or by Esc.
    g_KeyBuff.keyboardKind = KeyBuff::NoKeyboard;
}

PKeyButton* PyKeyBoard::CreateButton(const QList<PKeyButton::StcMode>& modes)
{
    auto* key = new PKeyButton(modes, this);
    // The string-based connection works although the slot takes const references: Qt reduces both
    // signatures to (int, QString) before comparing them.
    key->OnResponse(this, SLOT(slotButtonReleased(const int&, const QString&)));
    key->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    return key;
}

QList<PKeyButton*> PyKeyBoard::Keys() const
{
    // The keys are direct children because CreateButton passes this as their parent. Candidate and
    // arrow buttons are plain QPushButtons and are not found.
    return findChildren<PKeyButton*>(QString(), Qt::FindDirectChildrenOnly);
}

void PyKeyBoard::InitChineseLib()
{
    m_Dictionary.clear();
    // Without the file the dictionary stays empty; SetButtonText then finds no list for a letter
    // and drops it.
    QFile file(UnderlyRes("pinyin.txt"));
    if (!file.open(QIODevice::ReadOnly))
        return;
    static const QRegularExpression characters(QStringLiteral("^[\\x{4E00}-\\x{9FA5}]+"));
    while (!file.atEnd()) {
        // A line holds the characters and, right behind them, their pinyin: "你好nihao" is stored
        // under "n" as the pair "nihao" and "你好". Anything between the two parts would become the
        // start of the pinyin. Candidates keep the order of the file.
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        const QRegularExpressionMatch match = characters.match(line);
        if (!match.hasMatch())
            continue;
        const QString pinyin = line.mid(match.capturedLength());
        // a line without a pinyin could never be found
        if (pinyin.isEmpty())
            continue;
        m_Dictionary[pinyin.left(1)].append({pinyin, match.captured()});
    }
}

void PyKeyBoard::SetButtonAttribute()
{
    // Two thirds of 9% of the width and of 20% of the height, in whole pixels: 550 by 390 gives 2
    // * 49 / 3 = 32 by 2 * 78 / 3 = 52.
    const QSize iconSize(2 * int(width() * 0.09) / 3, 2 * int(height() * 0.2) / 3);
    for (PKeyButton* key : Keys()) {
        const int code = key->GetMode().key;
        const char* icon = code == Qt::Key_Space       ? "space.png"
                         : code == Qt::Key_Backspace   ? "backspace.png"
                         : code == Qt::Key_Enter       ? "enter.png"
                         : code == Qt::Key_CapsLock    ? "caplock.png"
                                                       : nullptr;
        if (icon) {
            key->setIcon(QIcon(UnderlyRes(icon)));
            key->setIconSize(iconSize);
            key->setStyleSheet(QLatin1String(FunctionStyle));
        }
        // This method runs again on each resize. UniqueConnection keeps the repeated calls from
        // connecting a slot twice, which would make one press of caps lock switch the case there
        // and back.
        if (code == Qt::Key_Enter)
            connect(key, &QAbstractButton::released, this, &PyKeyBoard::slotBtnEnterClicked, Qt::UniqueConnection);
        else if (code == Qt::Key_CapsLock)
            connect(key, &QAbstractButton::released, this, &PyKeyBoard::slotSwitchCapsLock, Qt::UniqueConnection);
        else if (code == Qt::Key_Mode_switch)
            connect(key, &QAbstractButton::released, this, &PyKeyBoard::slotSwitchSpecialChar, Qt::UniqueConnection);
        else if (code == Qt::Key_Context1)
            connect(key, &QAbstractButton::released, this, &PyKeyBoard::slotSwitchEnOrCh, Qt::UniqueConnection);
    }
    for (QPushButton* arrow : qAsConst(m_Arrows))
        arrow->setIconSize(iconSize);
}

void PyKeyBoard::resizeEvent(QResizeEvent* event)
{
    AbstractKeyboard::resizeEvent(event);
    SetButtonAttribute();
}

void PyKeyBoard::paintEvent(QPaintEvent*)
{
    KeyboardForm::Paint(this);
}

void PyKeyBoard::slotButtonReleased(const int& key, const QString& text)
{
    static const QRegularExpression letter(QStringLiteral("^[a-zA-Z]$"));
    // A letter starts a composition, and from then on every key belongs to it until m_Typed is
    // empty again. Backspace shortens the pinyin, not the text, and a key without text only
    // repeats the search.
    if (m_Chinese && (letter.match(text).hasMatch() || !m_Typed.isEmpty())) {
        if (key == Qt::Key_Backspace)
            m_Typed.chop(1);
        else if (!text.isEmpty())
            m_Typed.append(text);
        SetButtonText(m_Typed);
        return;
    }
    // After a switch to Chinese the pinyin edit may hold the focus, so the text edit gets it back
    // before the key is passed on.
    m_TextEdit->setFocus();
    onKeyPressed(key, text);
    // Drops a pinyin begun in Chinese mode, which the switch to English leaves in m_Typed.
    if (!m_Chinese)
        m_Typed.clear();
}

void PyKeyBoard::ShowCandidates(const QStringList& texts)
{
    // value() gives an empty string past the end of the list, so a short or empty list blanks the
    // remaining buttons.
    for (int id = 0; id < 4; ++id)
        m_CandidateGroup->button(id)->setText(texts.value(id));
}

void PyKeyBoard::SetArrowsEnabled(bool enabled)
{
    for (QPushButton* arrow : qAsConst(m_Arrows))
        arrow->setEnabled(enabled);
}

void PyKeyBoard::SetButtonText(const QString& pinyin)
{
    if (pinyin.isEmpty())
        m_PinyinEdit->clear();
    // The dictionary is keyed by first letter only; the rest of the pinyin is matched below. An
    // empty pinyin is treated like a letter without entries: the composition ends and the
    // candidates are blanked.
    const auto list = pinyin.isEmpty() ? m_Dictionary.constEnd() : m_Dictionary.constFind(pinyin.left(1));
    if (list == m_Dictionary.constEnd()) {
        m_Typed.clear();
        ShowCandidates({});
        return;
    }
    m_Search = pinyin;
    m_Candidates = *list;
    m_PinyinEdit->setText(m_Typed);
    QStringList page;
    m_Scan = m_Candidates.size() - 1;
    for (int i = 0; i < m_Candidates.size(); ++i) {
        // Matching by beginning offers words before their pinyin is complete: "ni" also finds
        // "nihao".
        if (!m_Candidates.at(i).first.startsWith(pinyin))
            continue;
        if (page.size() == 4) {
            // The fifth match is not shown; its index is where slotBtnNextWord goes on.
            m_Scan = i;
            break;
        }
        page << m_Candidates.at(i).second;
    }
    while (page.size() < 4)
        page << QString();
    ShowCandidates(page);
    // A new search starts the page history afresh, with this page at index 0.
    m_Pages = {page};
    m_PageIndex = 0;
    if (m_Candidates.size() > 4)
        SetArrowsEnabled(true);
}

void PyKeyBoard::slotBtnNextWord()
{
    if (m_Candidates.size() <= 4 || m_Scan >= m_Candidates.size())
        return;
    QStringList page;
    // Reads on from m_Scan until four words are found or an entry does not begin with m_Search.
    // Matches therefore have to lie next to each other in the list.
    while (m_Scan < m_Candidates.size() && page.size() < 4 && m_Candidates.at(m_Scan).first.startsWith(m_Search))
        page << m_Candidates.at(m_Scan++).second;
    // every page takes four places of the scan, so that the previous page
    // finds its start four places back
    while (page.size() < 4) {
        page << QString();
        // With six matching candidates and m_Scan at 4, the page takes entries 4 and 5, and the
        // two blanks move m_Scan on to 8. Going back subtracts 4, so the next page starts at 4
        // again.
        ++m_Scan;
    }
    ShowCandidates(page);
    ++m_PageIndex;
    // Pages from the new index on are cut off before this one is added, so paging back and forward
    // again does not store a page twice.
    m_Pages = m_Pages.mid(0, m_PageIndex);
    m_Pages.append(page);
}

void PyKeyBoard::slotBtnPreWord()
{
    if (m_PageIndex == 0)
        return;
    --m_PageIndex;
    if (m_PageIndex < m_Pages.size()) {
        // Earlier pages come from the history, not from a new scan; m_Scan only has to move back
        // so that the next page starts in the right place.
        ShowCandidates(m_Pages.at(m_PageIndex));
        m_Scan -= 4;
    }
}

void PyKeyBoard::slotBtnWordClickd(int id)
{
    if (!m_Chinese)
        return;
    const QString chosen = m_CandidateGroup->button(id)->text();
    // Blank buttons of a page that is not full do nothing.
    if (chosen.isEmpty())
        return;
    // The word goes to the end of the text, wherever the cursor stands, and setText leaves the
    // cursor behind it.
    m_TextEdit->setText(m_TextEdit->text() + chosen);
    ClearChinesData();
}

void PyKeyBoard::ClearChinesData()
{
    m_PinyinEdit->clear();
    m_TextEdit->setFocus();
    m_Search.clear();
    // With no candidates left, slotBtnNextWord returns at once. The dictionary is kept for the
    // next composition.
    m_Candidates.clear();
    m_Typed.clear();
    ShowCandidates({});
    SetArrowsEnabled(true);
}

void PyKeyBoard::slotSwitchEnOrCh()
{
    m_Chinese = !m_Chinese;
    if (!m_Chinese) {
        m_TextEdit->setFocus();
        SetArrowsEnabled(false);
    } else {
        m_PinyinEdit->setFocus();
    }
    for (PKeyButton* key : Keys()) {
        // The language key moves to its other caption while upper-case letters go back to lower
        // case. They have to, since slotSwitchCapsLock does nothing in Chinese mode. Keys on the
        // symbol page keep their symbols.
        if (key->GetMode().key == Qt::Key_Context1)
            key->SwitchENCH();
        else
            key->SwitchLowerCase();
    }
}

void PyKeyBoard::slotSwitchCapsLock()
{
    if (m_Chinese)
        return;
    // Each key turns its own case around; keys showing a symbol and the function keys ignore the
    // call.
    for (PKeyButton* key : Keys())
        key->SwitchCapLock();
}

void PyKeyBoard::slotSwitchSpecialChar()
{
    // A composition does not survive the change of page: the pinyin typed so far is dropped, while
    // the text edit keeps its content.
    ClearChinesData();
    for (PKeyButton* key : Keys())
        key->SwitchSpecialChar();
}

void PyKeyBoard::slotBtnEnterClicked()
{
    // Only the text edit counts; a pinyin still being composed is not part of the result.
    const QString text = m_TextEdit->text();
    if (g_KeyBuff.keyboardKind == KeyBuff::KeyboardOpen) {
        // the text is cut at the request's length, even inside a character;
        // the log holds what the registers took, without a character cut
        QTextCodec* gbk = QTextCodec::codecForName("GBK");
        // WriteTextWords returns the bytes that were written, which the log entry below is made
        // from. Inform comes after it, so the notification does not go out ahead of the text.
        const QByteArray written = g_KeyBuff.WriteTextWords(gbk->fromUnicode(text), '\0', false);
        g_KeyBuff.Inform();
        if (!m_Hidden) {
            // A decoder keeps state and holds back an incomplete last character, waiting for more
            // bytes. If five bytes of three two-byte characters were written, the log gets two
            // characters.
            std::unique_ptr<QTextDecoder> decoder(gbk->makeDecoder());
            g_LogVarEvent.CheckLog(g_KeyBuff.address, g_KeyBuff.sendCode, g_KeyBuff.attribute,
                                   decoder->toUnicode(written));
        }
    }
    // Sent with the full text, not the cut one, and also when nothing was written to registers.
    Q_EMIT InputString(text);
    close();
}

void PyKeyBoard::slotBtnEscClicked()
{
    // Closes without a write, a log entry or InputString.
    close();
}
