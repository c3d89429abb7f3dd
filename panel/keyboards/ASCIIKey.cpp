/*
 * Builds the keys of all pages once, over each other in one grid, and changes page by showing and
 * hiding groups of them. A pressed key arrives in KeyDisplay, which changes the page, edits m_Text
 * or carries out Enter. The mailbox g_KeyBuff supplies the length limit, the hidden flag, the
 * target register and the password kind. Enter for a text writes the registers before the keyboard
 * closes, while an accepted CSV password only sets a flag that the destructor acts on.
 */
#include "ASCIIKey.h"

#include "DataAccess.h"
#include "Key.h"
#include "KeyBuff.h"
#include "KeyboardForm.h"
#include "LogVarEvent.h"
#include "PublicFnc.h"
#include "Recipe.h"
#include "SpcData.h"
#include "UserRight.h"

#include <QLabel>
#include <QTextCodec>

namespace AsciiKeyLayout {

// A short text filled with a blank keeps the register's text readable; the
// user password registers are filled with 0, as the user administration
// reads them.
constexpr quint16 PasswordFirst = SysReg::UserPasswords;
// Both ends belong to the range, 36 registers in all, the same ones LogVarEvent::CheckLog refuses
// to log.
constexpr quint16 PasswordLast = SysReg::UserPasswords + 35;

} // namespace AsciiKeyLayout

using namespace AsciiKeyLayout;
using namespace KeyboardForm;

ASCIIKey::ASCIIKey(QWidget* parent)
    : BaseKeyboard(parent)
{
    // InitUi comes first: LoadData writes into the limit labels it creates, and showFirstPage
    // hides keys through the list it fills. Until a page is chosen, no group has been hidden.
    InitUi();
    LoadData();
    showFirstPage();
}

ASCIIKey::~ASCIIKey()
{
    g_KeyBuff.keyboardKind = KeyBuff::NoKeyboard;
    // The password kind is still needed here, so it is reset only after both tests. Closing with
    // Esc leaves m_PasswordAccepted false, and neither CSV action starts.
    if (m_PasswordAccepted && g_KeyBuff.passwordKind == KeyBuff::CsvImportPassword)
        g_KeyBuff.SetSysKey(KeyBuff::CsvImportDialog);
    else if (m_PasswordAccepted && g_KeyBuff.passwordKind == KeyBuff::CsvExportPassword)
        g_Recipe.ExportRecipeToCSV();
    // Back to plain text entry, so that a password kind does not carry over to the next keyboard.
    g_KeyBuff.passwordKind = KeyBuff::WriteText;
    // the password to match is needed no longer than its keyboard
    g_KeyBuff.expectedPassword.clear();
}

void ASCIIKey::InitUi()
{
    setObjectName(QStringLiteral("ASCIIKey"));
    g_KeyBuff.keyboardKind = KeyBuff::KeyboardOpen;
    KeyboardForm::Apply(this);

    const QFont font = BoldFont(20);
    const int w = g_PublicFnc.Ishorizontal() ? 615 : 450;
    const int h = 300;
    setFixedSize(w, h);
    // Ten columns with gaps of 5 and margins of 10 fill the width: at 615, u is 55 and 10 * 55 + 9
    // * 5 = 595. Eight columns give b = 70 and 8 * 70 + 7 * 5 = 595 too, so both kinds of row end
    // at the same edge.
    const int u = (w - 65) / 10;
    const int b = (w - 55) / 8;
    // Five bands, the display and four key rows: v is 46, the rows start at 86, 137, 188 and 239,
    // and the last ends at 285 of 300.
    const int v = (h - 70) / 5;

    m_Minimum = Label(this, "Minimum", font, LimitStyle);
    m_Maximum = Label(this, "Maximum", font, LimitStyle);
    m_Minimum->setGeometry(QRect(QPoint(w / 3 - 50, 10), QPoint(2 * (w / 3) - 51, 24)));
    m_Maximum->setGeometry(m_Minimum->geometry().right() + 21, 10, w / 3, 15);
    m_Display = Label(this, "InputVal", font, DisplayStyle);
    m_Display->setGeometry(QRect(QPoint(10, 30 + y()), QPoint(w - 11, v + 29 + y())));

    // columns counts the 10 (or, eight-column rows of page 2, 8) columns
    auto add = [&](Group group, const QString& caption, const QString& name, int row, int column, int span,
                   bool eight = false) {
        Key* key = new Key(this);
        // The name matters beyond styling: KeyDisplay tells some keys apart by it, such as the two
        // Caps keys, whose captions are equal.
        key->setObjectName(name);
        key->SetKey(caption);
        key->setFont(font);
        const int width = eight ? b : u;
        key->setGeometry(10 + column * (width + 5), v + 40 + row * (v + 5), span * width + (span - 1) * 5, v);
        m_Keys.append({group, key});
    };
    auto character = [&](Group group, const QString& caption, int row, int column, bool eight = false) {
        // Qt shows a doubled ampersand as one character; a single one would mark a shortcut. The
        // object name takes the plain character, and KeyDisplay turns the doubled caption back
        // into one.
        const QString name = caption == QLatin1String("&&") ? QStringLiteral("&") : caption;
        add(group, caption, QStringLiteral("pushButton") + name, row, column, 1, eight);
    };
    auto characters = [&](Group group, const QStringList& captions, int row, int first, bool eight = false) {
        for (int i = 0; i < captions.size(); ++i)
            character(group, captions.at(i), row, first + i, eight);
    };
    auto letters = [&](Group group, char from, char to, int row, int first) {
        for (char c = from; c <= to; ++c)
            character(group, QString(QLatin1Char(c)), row, first + (c - from));
    };

    characters(CharFirst, {"1", "2", "3", "4", "5", "6", "7", "8", "9", "0"}, 0, 0);
    characters(CharFirst, {"-", "/", ":", ";", "(", ")", "$", "&&", "@", "\""}, 1, 0);
    add(CharFirst, QStringLiteral("#+="), QStringLiteral("pushButtonchars"), 2, 0, 2);
    characters(CharSecond, {"+", "=", "_", "\\", "|", "~", "<", ">"}, 0, 0, true);
    characters(CharSecond, {"[", "]", "{", "}", "#", "%", "^", "*"}, 1, 0, true);
    add(CharSecond, QStringLiteral("123"), QStringLiteral("pushButton123"), 2, 0, 2);
    // These six take columns 2 to 7 of the third row, between the page key (0 and 1) and Del (8
    // and 9). Both symbol pages show them.
    characters(CharAways, {".", "?", "!", "'", ",", "`"}, 2, 2);
    letters(CharThird, 'A', 'J', 0, 0);
    letters(CharThird, 'K', 'T', 1, 0);
    add(CharThird, QStringLiteral("Caps"), QStringLiteral("pushButtonupper"), 2, 0, 2);
    letters(CharThird, 'U', 'Z', 2, 2);
    letters(CharFourth, 'a', 'j', 0, 0);
    letters(CharFourth, 'k', 't', 1, 0);
    add(CharFourth, QStringLiteral("Caps"), QStringLiteral("pushButtonlower"), 2, 0, 2);
    letters(CharFourth, 'u', 'z', 2, 2);
    // ABC and the 123 key below share one place; each page shows just one of them.
    add(AbcKey, QStringLiteral("ABC"), QStringLiteral("pushButtonABC"), 3, 0, 2);
    add(NumKey, QStringLiteral("123"), QStringLiteral("pushButtonNum"), 3, 0, 2);
    add(FunctionKeys, Caption("Del", "后退"), QStringLiteral("pushButtonDel"), 2, 8, 2);
    add(FunctionKeys, Caption("Esc", "取消"), QStringLiteral("pushButtonEsc"), 3, 2, 2);
    add(FunctionKeys, Caption("Space", "空格"), QStringLiteral("pushButtonSpace"), 3, 4, 2);
    add(FunctionKeys, Caption("Enter", "确认"), QStringLiteral("pushButtonEnter"), 3, 6, 2);
    add(FunctionKeys, Caption("Clr", "清除"), QStringLiteral("pushButtonClr"), 3, 8, 2);
}

void ASCIIKey::LoadData()
{
    LoadData(g_KeyBuff.textLength);
}

void ASCIIKey::LoadData(unsigned char length)
{
    m_Minimum->setText(QStringLiteral("Min:%1").arg(0));
    m_Maximum->setText(QStringLiteral("Max:%1").arg(length));
    // KeyDisplay checks the limit in the mailbox, so the length is stored there as well as shown.
    g_KeyBuff.textLength = length;
    m_Text.clear();
}

// Each call settles every group except the function keys: those not listed are hidden, so no
// earlier page shows through.
void ASCIIKey::ShowGroups(std::initializer_list<Group> shown)
{
    for (const auto& entry : qAsConst(m_Keys)) {
        if (entry.first != FunctionKeys)
            entry.second->setVisible(std::find(shown.begin(), shown.end(), entry.first) != shown.end());
    }
}

void ASCIIKey::showFirstPage()
{
    ShowGroups({CharFirst, CharAways, AbcKey});
}

void ASCIIKey::showSecondPage()
{
    ShowGroups({CharSecond, CharAways, AbcKey});
}

void ASCIIKey::showThirdPage()
{
    ShowGroups({CharThird, NumKey});
}

void ASCIIKey::showFourthPage()
{
    ShowGroups({CharFourth, NumKey});
}

void ASCIIKey::ShowText()
{
    // Only the display is masked, one asterisk for each character; m_Text keeps the real entry for
    // Enter.
    m_Display->setText(g_KeyBuff.hidden ? QString(m_Text.size(), QLatin1Char('*')) : m_Text);
    m_Display->repaint();
}

// Page keys return early and leave the text alone. Keys that edit it, and Enter, run on to
// ShowText at the end.
void ASCIIKey::KeyDisplay(QString key)
{
    // Any further key withdraws an acceptance and removes the error mark of a wrong password.
    m_PasswordAccepted = false;
    m_Display->setStyleSheet(QLatin1String(ClearMark));
    // The Caps key named "upper" sits on the upper-case page and leads to the lower-case one;
    // "lower" does the reverse.
    if (key == QLatin1String("ABC") || key == QLatin1String("pushButtonupper")) {
        showFourthPage();
        return;
    }
    if (key == QLatin1String("pushButtonNum") || key == QLatin1String("pushButton123")) {
        showFirstPage();
        return;
    }
    if (key == QLatin1String("pushButtonlower")) {
        showThirdPage();
        return;
    }
    if (key == QLatin1String("#+=")) {
        showSecondPage();
        return;
    }

    if (IsKey(key, "Del", "后退")) {
        m_Text.chop(1);
    } else if (IsKey(key, "Clr", "清除")) {
        m_Text.clear();
    } else if (IsKey(key, "Esc", "取消")) {
        close();
        return;
    } else if (IsKey(key, "Enter", "确认")) {
        switch (g_KeyBuff.passwordKind) {
        case KeyBuff::WriteText:
            ButtonEnterClicked();
            close();
            break;
        case KeyBuff::LoginPassword:
            g_UserRight.EnterPassword(m_Text);
            m_Text.clear();
            close();
            break;
        case KeyBuff::CsvImportPassword:
        case KeyBuff::CsvExportPassword:
            if (m_Text == g_KeyBuff.expectedPassword) {
                m_PasswordAccepted = true;
                close();
            } else {
                // A wrong password keeps the keyboard open with its text, to be corrected or
                // cleared.
                m_Display->setStyleSheet(QLatin1String(ErrorMark));
                m_Display->repaint();
            }
            break;
        default:
            break;
        }
    } else if (m_Text.size() < g_KeyBuff.textLength) {
        // Reached only below the limit: with a length of 8, the eighth character is taken at size
        // 7 and a ninth is ignored.
        if (IsKey(key, "Space", "空格"))
            m_Text.append(QLatin1Char(' '));
        else if (key == QLatin1String("&&"))
            m_Text.append(QLatin1Char('&'));
        else
            m_Text.append(key);
    }
    // Enter comes here even after close(), so the keyboard object must outlive that call.
    ShowText();
}

void ASCIIKey::ButtonEnterClicked()
{
    // a device register of the same number is no password of the panel's
    const bool password = RegAttr::Area(g_KeyBuff.attribute) == RegAttr::AreaLocal
        && g_KeyBuff.address >= PasswordFirst && g_KeyBuff.address <= PasswordLast;
    // The registers are written before the entry is logged, as CheckLog expects. The fill differs
    // because a blank would become part of a stored password.
    g_KeyBuff.WriteTextWords(QTextCodec::codecForName("GBK")->fromUnicode(m_Text), password ? '\0' : ' ',
                        g_KeyBuff.options & KeyBuff::HighByteFirst);
    g_KeyBuff.Inform();
    // A hidden entry is a password: it never goes into the log.
    if (!password && !g_KeyBuff.hidden)
        g_LogVarEvent.CheckLog(g_KeyBuff.address, g_KeyBuff.sendCode, g_KeyBuff.attribute, m_Text);
}

void ASCIIKey::paintEvent(QPaintEvent*)
{
    KeyboardForm::Paint(this);
}
