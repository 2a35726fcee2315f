#pragma once

// The script editor's memo: a plain-text editor with a line-number gutter (the editor font one
// point smaller) and Pascal highlighting (keywords, strings, comments), plus its find-and-replace
// dialog. The memo knows nothing of scripts beyond their look.

#include <QDialog>
#include <QPlainTextEdit>
#include <QSyntaxHighlighter>
#include <QTextCharFormat>

class QCheckBox;
class QLineEdit;

namespace vt
{

// Keywords bold, strings ('...' with '' inside) and comments (// to the line's end, { ... } and
// (* ... *) over several lines) in their own colours. A brace or "(*" inside a string is text.
class PascalHighlighter : public QSyntaxHighlighter
{
    Q_OBJECT
public:
    explicit PascalHighlighter(QTextDocument* document);

    // The words shown as keywords (lower case).
    static bool IsKeyword(const QString& word);

protected:
    void highlightBlock(const QString& text) override;

private:
    QTextCharFormat keyword_;
    QTextCharFormat string_;
    QTextCharFormat comment_;
    QTextCharFormat number_;
};

class TScriptMemo : public QPlainTextEdit
{
    Q_OBJECT
public:
    explicit TScriptMemo(QWidget* parent = nullptr);

    // The editor font; the gutter takes it one point smaller.
    void SetEditorFont(const QFont& font);
    QFont GutterFont() const { return gutterFont_; }
    int GutterWidth() const;

    // 1-based caret row and column.
    int CaretRow() const;
    int CaretCol() const;
    // Moves the caret to a 1-based row and column (held within the text), scrolls it into view.
    void SetCaret(int row, int col);

    // Finds the next occurrence after the caret (before it when backwards), selecting it; false
    // when there is none.
    bool FindText(const QString& text, bool matchCase, bool wholeWord, bool backwards);
    // Replaces the selection when it is the text, then finds the next; false when nothing was found.
    bool ReplaceText(const QString& text, const QString& with, bool matchCase, bool wholeWord);
    // Replaces every occurrence as one undo step; the count replaced.
    int ReplaceAll(const QString& text, const QString& with, bool matchCase, bool wholeWord);

    void PaintGutter(QPaintEvent* event);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void updateGutterWidth();
    void updateGutter(const QRect& rect, int dy);

    QWidget* gutter_ = nullptr;
    QFont gutterFont_;
};

// The find-and-replace dialog of the memo: "Text not found" when a search finds nothing.
class TScriptFindDialog : public QDialog
{
    Q_OBJECT
public:
    TScriptFindDialog(TScriptMemo* memo, QWidget* parent);

    QLineEdit* FindEdit() const { return edFind_; }
    QLineEdit* ReplaceEdit() const { return edReplace_; }
    // The buttons' work; each reports "Text not found" when nothing was found.
    bool FindNext();
    bool ReplaceNext();
    int ReplaceAllText();

signals:
    // A replacement changed the text.
    void replaced();

private:
    void notFound();

    TScriptMemo* memo_;
    QLineEdit* edFind_ = nullptr;
    QLineEdit* edReplace_ = nullptr;
    QCheckBox* cbCase_ = nullptr;
    QCheckBox* cbWord_ = nullptr;
    QCheckBox* cbUp_ = nullptr;
};

} // namespace vt
