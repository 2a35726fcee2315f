#include "notes/ui/ScriptMemo.h"

#include "core/MessageBoxes.h"
#include "core/ui/TypedText.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QSet>
#include <QTextBlock>
#include <QVBoxLayout>

#include <algorithm>

namespace vt
{

// ---- highlighting --------------------------------------------------------------------------------

namespace
{

enum BlockState { kNormal = 0, kBraceComment = 1, kParenComment = 2 };

const QSet<QString>& Keywords()
{
    static const QSet<QString> words = [] {
        QSet<QString> s;
        for (const char* w :
             {"and",    "array",   "begin",  "break",    "case",      "class",   "const",     "continue",
              "div",    "do",      "downto", "else",     "end",       "except",  "exit",      "external",
              "false",  "finally", "for",    "function", "if",        "in",      "interface", "mod",
              "nil",    "not",     "of",     "or",       "procedure", "program", "raise",     "record",
              "repeat", "shl",     "shr",    "string",   "then",      "to",      "true",      "try",
              "type",   "until",   "uses",   "var",      "while",     "with",    "xor",       "result"})
            s.insert(QString::fromLatin1(w));
        return s;
    }();
    return words;
}

bool IsIdentStart(QChar c)
{
    return c.isLetter() || c == QLatin1Char('_');
}

bool IsIdentChar(QChar c)
{
    return c.isLetterOrNumber() || c == QLatin1Char('_');
}

} // namespace

PascalHighlighter::PascalHighlighter(QTextDocument* document) : QSyntaxHighlighter(document)
{
    keyword_.setFontWeight(QFont::Bold);
    keyword_.setForeground(QColor(0, 0, 128)); // navy
    string_.setForeground(QColor(0, 0, 255));
    comment_.setForeground(QColor(0, 128, 0));
    comment_.setFontItalic(true);
    number_.setForeground(QColor(128, 0, 128));
}

bool PascalHighlighter::IsKeyword(const QString& word)
{
    return Keywords().contains(word.toLower());
}

void PascalHighlighter::highlightBlock(const QString& text)
{
    const qsizetype n = text.size();
    qsizetype i = 0;
    int state = previousBlockState() < 0 ? kNormal : previousBlockState();
    while (i < n) {
        if (state == kBraceComment || state == kParenComment) {
            const QString close = state == kBraceComment ? QStringLiteral("}") : QStringLiteral("*)");
            const qsizetype end = text.indexOf(close, i);
            const qsizetype stop = end < 0 ? n : end + close.size();
            setFormat(static_cast<int>(i), static_cast<int>(stop - i), comment_);
            i = stop;
            if (end >= 0)
                state = kNormal;
            continue;
        }
        const QChar c = text.at(i);
        if (c == QLatin1Char('/') && i + 1 < n && text.at(i + 1) == QLatin1Char('/')) {
            setFormat(static_cast<int>(i), static_cast<int>(n - i), comment_);
            break;
        }
        if (c == QLatin1Char('{')) {
            state = kBraceComment;
            continue;
        }
        if (c == QLatin1Char('(') && i + 1 < n && text.at(i + 1) == QLatin1Char('*')) {
            state = kParenComment;
            setFormat(static_cast<int>(i), 2, comment_);
            i += 2;
            continue;
        }
        if (c == QLatin1Char('\'')) {
            qsizetype j = i + 1;
            while (j < n) {
                if (text.at(j) == QLatin1Char('\'')) {
                    if (j + 1 < n && text.at(j + 1) == QLatin1Char('\''))
                        j += 2; // a doubled quote inside the string
                    else
                        break;
                } else {
                    ++j;
                }
            }
            const qsizetype stop = std::min(n, j + 1);
            setFormat(static_cast<int>(i), static_cast<int>(stop - i), string_);
            i = stop;
            continue;
        }
        if (c == QLatin1Char('#') && i + 1 < n && (text.at(i + 1).isDigit() || text.at(i + 1) == '$')) {
            qsizetype j = i + 1;
            while (j < n && (text.at(j).isLetterOrNumber() || text.at(j) == QLatin1Char('$')))
                ++j;
            setFormat(static_cast<int>(i), static_cast<int>(j - i), string_);
            i = j;
            continue;
        }
        if (IsIdentStart(c)) {
            qsizetype j = i + 1;
            while (j < n && IsIdentChar(text.at(j)))
                ++j;
            if (IsKeyword(text.mid(i, j - i)))
                setFormat(static_cast<int>(i), static_cast<int>(j - i), keyword_);
            i = j;
            continue;
        }
        if (c.isDigit()) {
            qsizetype j = i + 1;
            while (j < n && (text.at(j).isLetterOrNumber() || text.at(j) == QLatin1Char('.')))
                ++j;
            setFormat(static_cast<int>(i), static_cast<int>(j - i), number_);
            i = j;
            continue;
        }
        ++i;
    }
    setCurrentBlockState(state);
}

// ---- memo and gutter -----------------------------------------------------------------------------

namespace
{

class Gutter : public QWidget
{
public:
    explicit Gutter(TScriptMemo* memo) : QWidget(memo), memo_(memo) {}
    QSize sizeHint() const override { return {memo_->GutterWidth(), 0}; }

protected:
    void paintEvent(QPaintEvent* event) override { memo_->PaintGutter(event); }

private:
    TScriptMemo* memo_;
};

} // namespace

TScriptMemo::TScriptMemo(QWidget* parent) : QPlainTextEdit(parent)
{
    setLineWrapMode(QPlainTextEdit::NoWrap);
    gutter_ = new Gutter(this);
    gutter_->setObjectName(QStringLiteral("ScriptGutter"));
    new PascalHighlighter(document());
    connect(this, &QPlainTextEdit::blockCountChanged, this, [this] { updateGutterWidth(); });
    connect(this, &QPlainTextEdit::updateRequest, this,
            [this](const QRect& r, int dy) { updateGutter(r, dy); });
    SetEditorFont(font());
}

void TScriptMemo::SetEditorFont(const QFont& font)
{
    setFont(font);
    gutterFont_ = font;
    if (font.pointSizeF() > 2)
        gutterFont_.setPointSizeF(font.pointSizeF() - 1);
    else if (font.pixelSize() > 2)
        gutterFont_.setPixelSize(font.pixelSize() - 1);
    gutter_->setFont(gutterFont_);
    setTabStopDistance(QFontMetricsF(font).horizontalAdvance(QLatin1Char(' ')) * 4);
    updateGutterWidth();
    gutter_->update();
}

int TScriptMemo::GutterWidth() const
{
    int digits = 1;
    for (int max = std::max(1, blockCount()); max >= 10; max /= 10)
        ++digits;
    digits = std::max(digits, 3);
    return 8 + QFontMetrics(gutterFont_).horizontalAdvance(QLatin1Char('9')) * digits;
}

void TScriptMemo::updateGutterWidth()
{
    setViewportMargins(GutterWidth(), 0, 0, 0);
}

void TScriptMemo::updateGutter(const QRect& rect, int dy)
{
    if (dy)
        gutter_->scroll(0, dy);
    else
        gutter_->update(0, rect.y(), gutter_->width(), rect.height());
}

void TScriptMemo::resizeEvent(QResizeEvent* event)
{
    QPlainTextEdit::resizeEvent(event);
    const QRect cr = contentsRect();
    gutter_->setGeometry(QRect(cr.left(), cr.top(), GutterWidth(), cr.height()));
}

void TScriptMemo::PaintGutter(QPaintEvent* event)
{
    QPainter p(gutter_);
    p.fillRect(event->rect(), QColor(236, 236, 236));
    p.setPen(QColor(128, 128, 128));
    p.setFont(gutterFont_);
    QTextBlock block = firstVisibleBlock();
    int number = block.blockNumber();
    int top = qRound(blockBoundingGeometry(block).translated(contentOffset()).top());
    int bottom = top + qRound(blockBoundingRect(block).height());
    const int width = gutter_->width() - 4;
    while (block.isValid() && top <= event->rect().bottom()) {
        if (block.isVisible() && bottom >= event->rect().top())
            p.drawText(0, top, width, bottom - top, Qt::AlignRight | Qt::AlignVCenter,
                       QString::number(number + 1));
        block = block.next();
        top = bottom;
        bottom = top + qRound(blockBoundingRect(block).height());
        ++number;
    }
}

int TScriptMemo::CaretRow() const
{
    return textCursor().blockNumber() + 1;
}

int TScriptMemo::CaretCol() const
{
    return textCursor().positionInBlock() + 1;
}

void TScriptMemo::SetCaret(int row, int col)
{
    const int rows = document()->blockCount();
    const QTextBlock block = document()->findBlockByNumber(std::clamp(row, 1, std::max(1, rows)) - 1);
    QTextCursor c(block);
    const int length = block.length() - 1; // without the block's end
    c.setPosition(block.position() + std::clamp(col - 1, 0, std::max(0, length)));
    setTextCursor(c);
    ensureCursorVisible();
}

namespace
{

QTextDocument::FindFlags Flags(bool matchCase, bool wholeWord, bool backwards)
{
    QTextDocument::FindFlags f;
    if (matchCase)
        f |= QTextDocument::FindCaseSensitively;
    if (wholeWord)
        f |= QTextDocument::FindWholeWords;
    if (backwards)
        f |= QTextDocument::FindBackward;
    return f;
}

} // namespace

bool TScriptMemo::FindText(const QString& text, bool matchCase, bool wholeWord, bool backwards)
{
    if (text.isEmpty())
        return false;
    return find(text, Flags(matchCase, wholeWord, backwards));
}

bool TScriptMemo::ReplaceText(const QString& text, const QString& with, bool matchCase, bool wholeWord)
{
    if (text.isEmpty())
        return false;
    QTextCursor c = textCursor();
    const Qt::CaseSensitivity cs = matchCase ? Qt::CaseSensitive : Qt::CaseInsensitive;
    if (c.hasSelection() && c.selectedText().compare(text, cs) == 0) {
        c.insertText(with);
        setTextCursor(c);
        FindText(text, matchCase, wholeWord, false);
        return true;
    }
    if (!FindText(text, matchCase, wholeWord, false))
        return false;
    c = textCursor();
    c.insertText(with);
    setTextCursor(c);
    return true;
}

int TScriptMemo::ReplaceAll(const QString& text, const QString& with, bool matchCase, bool wholeWord)
{
    if (text.isEmpty())
        return 0;
    int count = 0;
    QTextCursor edit(document());
    edit.beginEditBlock();
    QTextCursor found(document());
    while (true) {
        found = document()->find(text, found, Flags(matchCase, wholeWord, false));
        if (found.isNull())
            break;
        found.insertText(with);
        ++count;
    }
    edit.endEditBlock();
    return count;
}

// ---- find and replace ----------------------------------------------------------------------------

TScriptFindDialog::TScriptFindDialog(TScriptMemo* memo, QWidget* parent) : QDialog(parent), memo_(memo)
{
    setObjectName(QStringLiteral("ScriptFindDialog"));
    setWindowTitle(QStringLiteral("Find and replace"));
    edFind_ = new QLineEdit(this);
    edFind_->setObjectName(QStringLiteral("edFind"));
    edReplace_ = new QLineEdit(this);
    edReplace_->setObjectName(QStringLiteral("edReplace"));
    // What is searched for is no stored text; a replacement put into the script is held by the
    // script's own box.
    edFind_->setProperty(ui::kAnyTextProperty, true);
    edReplace_->setProperty(ui::kAnyTextProperty, true);
    cbCase_ = new QCheckBox(QStringLiteral("Match case"), this);
    cbWord_ = new QCheckBox(QStringLiteral("Whole words only"), this);
    cbUp_ = new QCheckBox(QStringLiteral("Search up"), this);
    auto* btFind = new QPushButton(QStringLiteral("Find next"), this);
    auto* btReplace = new QPushButton(QStringLiteral("Replace"), this);
    auto* btAll = new QPushButton(QStringLiteral("Replace all"), this);
    auto* btClose = new QPushButton(QStringLiteral("Close"), this);
    btFind->setDefault(true);

    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(QStringLiteral("Find:"), this), 0, 0);
    grid->addWidget(edFind_, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("Replace with:"), this), 1, 0);
    grid->addWidget(edReplace_, 1, 1);
    auto* options = new QHBoxLayout;
    options->addWidget(cbCase_);
    options->addWidget(cbWord_);
    options->addWidget(cbUp_);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    for (QPushButton* b : {btFind, btReplace, btAll, btClose})
        buttons->addWidget(b);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(options);
    layout->addLayout(buttons);

    connect(btFind, &QPushButton::clicked, this, [this] { FindNext(); });
    connect(btReplace, &QPushButton::clicked, this, [this] { ReplaceNext(); });
    connect(btAll, &QPushButton::clicked, this, [this] { ReplaceAllText(); });
    connect(btClose, &QPushButton::clicked, this, &QDialog::close);
}

void TScriptFindDialog::notFound()
{
    InfoMsg(QStringLiteral("Text not found"));
}

bool TScriptFindDialog::FindNext()
{
    const bool ok =
        memo_->FindText(edFind_->text(), cbCase_->isChecked(), cbWord_->isChecked(), cbUp_->isChecked());
    if (!ok)
        notFound();
    return ok;
}

bool TScriptFindDialog::ReplaceNext()
{
    const bool ok =
        memo_->ReplaceText(edFind_->text(), edReplace_->text(), cbCase_->isChecked(), cbWord_->isChecked());
    if (ok)
        emit replaced();
    else
        notFound();
    return ok;
}

int TScriptFindDialog::ReplaceAllText()
{
    const int n =
        memo_->ReplaceAll(edFind_->text(), edReplace_->text(), cbCase_->isChecked(), cbWord_->isChecked());
    if (n > 0)
        emit replaced();
    else
        notFound();
    return n;
}

} // namespace vt
