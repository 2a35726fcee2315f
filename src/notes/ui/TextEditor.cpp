#include "notes/ui/TextEditor.h"
#include "core/HelpViewer.h"

#include "core/Fonts.h"
#include "core/MainLink.h"
#include "core/MessageBoxes.h"
#include "core/SettingIds.h"
#include "core/Settings.h"
#include "core/UserPrompts.h"
#include "core/ui/FormPlacement.h"
#include "core/ui/TypedChoices.h"
#include "core/ui/TypedText.h"
#include "notes/NotesLibraryView.h"
#include "platform/Cp1252.h"
#include "project/FieldDomain.h"
#include "project/MsgCalls.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFontDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTextBlock>
#include <QToolButton>
#include <QVBoxLayout>

namespace vt
{

namespace
{

QPointer<TTextEditor> g_modeless;

QString TrimRightBlanks(const QString& s)
{
    qsizetype n = s.size();
    while (n > 0 && s.at(n - 1).unicode() <= u' ')
        --n;
    return s.left(n);
}

} // namespace

QStringList TrimEditorLines(const QStringList& lines)
{
    QStringList out = lines;
    while (out.size() > 1 && TrimRightBlanks(out.last()).isEmpty())
        out.removeLast();
    for (QString& line : out)
        line = TrimRightBlanks(line);
    return out;
}

TTextEditor* CurrentTextEditor()
{
    // A closed editor waits for the event loop to delete it: never shown again for another page.
    TTextEditor* editor = g_modeless.data();
    return Editors().Holds(editor) ? editor : nullptr;
}

// ---- the form ----------------------------------------------------------------------------------------

TTextEditor::TTextEditor(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TextEditor"));
    setWindowTitle(QStringLiteral("TEXT EDITOR"));
    setMinimumSize(525, 200);
    setMaximumSize(2000, 2000);
    setProperty("HelpContext", 100036);
    ui::SetStyleFormFont(this, InterfaceFont());

    auto* header = new QHBoxLayout;
    const auto tool = [this, header](const QString& name, const QString& text) {
        auto* b = new QToolButton(this);
        b->setObjectName(name);
        b->setText(text);
        b->setToolTip(text);
        header->addWidget(b);
        return b;
    };
    QToolButton* btCut = tool(QStringLiteral("sbCut"), QStringLiteral("Cut"));
    QToolButton* btCopy = tool(QStringLiteral("sbCopy"), QStringLiteral("Copy"));
    QToolButton* btPaste = tool(QStringLiteral("sbPaste"), QStringLiteral("Paste"));
    cbLinkLines_ = new QCheckBox(QStringLiteral("Link lines"), this);
    cbLinkLines_->setObjectName(QStringLiteral("cbLinkLines"));
    cbLinkLines_->setToolTip(
        QStringLiteral("If checked consecutive untagged lines will be linked into paragraphs"));
    header->addWidget(cbLinkLines_);
    header->addStretch(1);
    btUseNote_ = new QPushButton(QStringLiteral("Use this note"), this);
    btUseNote_->setObjectName(QStringLiteral("btUseNote"));
    btAddNote_ = new QPushButton(QStringLiteral("Add this note"), this);
    btAddNote_->setObjectName(QStringLiteral("btAddNote"));
    cbNotes_ = new QComboBox(this);
    cbNotes_->setObjectName(QStringLiteral("cbNotes"));
    cbNotes_->setMinimumWidth(90);
    cbNotes_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    cbNotes_->setMinimumContentsLength(8);
    header->addWidget(btUseNote_);
    header->addWidget(btAddNote_);
    header->addWidget(cbNotes_);

    memo_ = new QPlainTextEdit(this);
    memo_->setObjectName(QStringLiteral("Memo1"));
    memo_->setLineWrapMode(QPlainTextEdit::NoWrap);
    // A user text page's file takes any character: the memo is checked at Apply, by the page's kind.
    memo_->setProperty(ui::kAnyTextProperty, true);
    memo_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memo_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memo_->setContextMenuPolicy(Qt::CustomContextMenu);
    QFont memoFont = memo_->font();
    ApplySettingFont(cfgEditorFont, &memoFont);
    memo_->setFont(memoFont);

    auto* popup = new QMenu(this);
    popup->setObjectName(QStringLiteral("PopupMenu1"));
    QAction* aCut = popup->addAction(QStringLiteral("Cut"));
    aCut->setShortcut(QKeySequence(QStringLiteral("Ctrl+X")));
    QAction* aCopy = popup->addAction(QStringLiteral("Copy"));
    aCopy->setShortcut(QKeySequence(QStringLiteral("Ctrl+C")));
    QAction* aPaste = popup->addAction(QStringLiteral("Paste"));
    aPaste->setShortcut(QKeySequence(QStringLiteral("Ctrl+V")));
    QAction* aSelectAll = popup->addAction(QStringLiteral("Select All"));
    aSelectAll->setShortcut(QKeySequence(QStringLiteral("Ctrl+A")));
    connect(memo_, &QWidget::customContextMenuRequested, this,
            [this, popup](const QPoint& p) { popup->popup(memo_->viewport()->mapToGlobal(p)); });
    const auto cut = [this] {
        memo_->cut();
        SetTextChanged(true);
    };
    const auto paste = [this] {
        memo_->paste();
        SetTextChanged(true);
    };
    connect(btCut, &QToolButton::clicked, this, cut);
    connect(aCut, &QAction::triggered, this, cut);
    connect(btCopy, &QToolButton::clicked, memo_, &QPlainTextEdit::copy);
    connect(aCopy, &QAction::triggered, memo_, &QPlainTextEdit::copy);
    connect(btPaste, &QToolButton::clicked, this, paste);
    connect(aPaste, &QAction::triggered, this, paste);
    connect(aSelectAll, &QAction::triggered, memo_, &QPlainTextEdit::selectAll);

    auto* footer = new QHBoxLayout;
    lbCursor_ = new QLabel(QStringLiteral(" -:- "), this);
    lbCursor_->setObjectName(QStringLiteral("lbCursor"));
    lbCursor_->setToolTip(QStringLiteral("Row/column"));
    lbCursor_->setMinimumWidth(70);
    btFont_ = new QToolButton(this);
    btFont_->setObjectName(QStringLiteral("btFont"));
    btFont_->setText(QStringLiteral("Font"));
    btFont_->setToolTip(QStringLiteral("Change editor font"));
    btHelp_ = new QPushButton(QStringLiteral("&Help"), this);
    btHelp_->setObjectName(QStringLiteral("btHelp"));
    btApply_ = new QPushButton(QStringLiteral("&Apply"), this);
    btApply_->setObjectName(QStringLiteral("btApply"));
    btUndo_ = new QPushButton(QStringLiteral("&Undo"), this);
    btUndo_->setObjectName(QStringLiteral("btUndo"));
    btClose_ = new QPushButton(QStringLiteral("&Close"), this);
    btClose_->setObjectName(QStringLiteral("btClose"));
    for (QPushButton* b : {btHelp_, btApply_, btUndo_, btClose_})
        b->setAutoDefault(false);
    footer->addWidget(lbCursor_);
    footer->addWidget(btFont_);
    footer->addStretch(1);
    footer->addWidget(btHelp_);
    footer->addWidget(btApply_);
    footer->addWidget(btUndo_);
    footer->addWidget(btClose_);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(header);
    layout->addWidget(memo_, 1);
    layout->addLayout(footer);

    connect(memo_, &QPlainTextEdit::textChanged, this, [this] {
        if (!loading_)
            SetTextChanged(true);
    });
    connect(memo_, &QPlainTextEdit::cursorPositionChanged, this, [this] { showCursor(); });
    connect(cbLinkLines_, &QCheckBox::clicked, this, [this] { SetTextChanged(true); });
    connect(btApply_, &QPushButton::clicked, this, [this] { applyClicked(); });
    connect(btUndo_, &QPushButton::clicked, this, [this] { Reload(); });
    connect(btClose_, &QPushButton::clicked, this, [this] { close(); });
    connect(btHelp_, &QPushButton::clicked, this, [this] {
        emit helpRequested(100036);
        ShowHelp(100036);
    });
    connect(btFont_, &QToolButton::clicked, this, [this] { chooseFont(); });
    connect(btUseNote_, &QPushButton::clicked, this, [this] { UseNote(false); });
    connect(btAddNote_, &QPushButton::clicked, this, [this] { UseNote(true); });

    btApply_->setEnabled(false);
    btUndo_->setEnabled(false);
    fillNotes();

    // Position and size as last closed, fitted to the monitor.
    ui::PlaceWindowAtKept(this, QRect(SettingInt(cfgEditorLeft), SettingInt(cfgEditorTop),
                                      SettingInt(cfgEditorWidth), SettingInt(cfgEditorHeight)));
}

TTextEditor::~TTextEditor() = default;

void TTextEditor::fillNotes()
{
    QStringList titles;
    noteIndexes_.clear();
    if (LibraryNoteCount() > 0)
        FillNoteTitles(titles, noteIndexes_, {NoteFormat::nfText});
    cbNotes_->clear();
    cbNotes_->addItems(titles);
    const bool any = !titles.isEmpty();
    cbNotes_->setEnabled(any);
    btUseNote_->setEnabled(any);
    btAddNote_->setEnabled(any);
    if (any)
        cbNotes_->setCurrentIndex(0);
}

void TTextEditor::UseNote(bool append)
{
    const int k = cbNotes_->currentIndex();
    if (k < 0 || k >= noteIndexes_.size())
        return;
    QStringList note;
    GetLibraryNote(noteIndexes_.at(k), note);
    QStringList lines = append ? MemoLines() : QStringList{};
    // A held text takes no library note that would make a line longer past its length.
    if (lineChars_ > 0 &&
        ui::CharsPastLineLength(QStringList(lines + note).join(QLatin1Char('\n')), lineChars_) >
            ui::CharsPastLineLength(memo_->toPlainText(), lineChars_)) {
        Prompts().flashMessage(
            QStringLiteral("Not taken"),
            QStringLiteral("A line holds at most %1 characters - the note \"%2\" has a longer "
                           "one, and is not put in")
                .arg(lineChars_)
                .arg(cbNotes_->currentText()),
            0);
        return;
    }
    lines << note;
    SetMemoLines(lines);
    SetTextChanged(true);
}

void TTextEditor::HoldLineLength(int chars)
{
    if (chars <= 0 || lineChars_ > 0)
        return;
    lineChars_ = chars;
    ui::HoldTypedLineLength(memo_, chars, windowTitle());
}

void TTextEditor::SetTextChanged(bool value)
{
    if (value == fTextChanged_)
        return;
    fTextChanged_ = value;
    btApply_->setEnabled(value);
    btUndo_->setEnabled(value);
}

QStringList TTextEditor::MemoLines() const
{
    const QString text = memo_->toPlainText();
    if (text.isEmpty())
        return {};
    return text.split(QLatin1Char('\n'));
}

void TTextEditor::SetMemoLines(const QStringList& lines)
{
    loading_ = true;
    memo_->setPlainText(lines.join(QLatin1Char('\n')));
    loading_ = false;
}

void TTextEditor::showCursor()
{
    const QTextCursor c = memo_->textCursor();
    lbCursor_->setText(QStringLiteral(" %1:%2 ").arg(c.blockNumber() + 1).arg(c.positionInBlock() + 1));
}

void TTextEditor::chooseFont()
{
    bool ok = false;
    const QFont f = QFontDialog::getFont(&ok, memo_->font(), this, QStringLiteral("Editor font"));
    if (ok)
        memo_->setFont(f);
}

// ---- items -------------------------------------------------------------------------------------------

bool TTextEditor::SetItemId(int v)
{
    if (v == fItemId_)
        return true;
    if (fTextChanged_) {
        const int answer = ConfirmChanges(windowTitle(), QStringLiteral("Text has changed"), 0);
        if (answer == mrCancel || answer == 0)
            return false;
        if (answer == mrYes && !Apply())
            return false;
    }
    fItemId_ = v;
    if (v >= 0)
        tsTextPtr_ = TextPageLines(v); // none for an item that is not a text page
    Reload();
    return true;
}

void TTextEditor::Reload()
{
    if (tsTextPtr_) {
        SetMemoLines(*tsTextPtr_);
        if (cbLinkLines_->isEnabled())
            cbLinkLines_->setChecked(TextPageLinkLines(fItemId_));
    }
    SetTextChanged(false);
}

bool TTextEditor::Apply()
{
    // Without a list (an item that is not a text page) there is nothing to apply to.
    if (!tsTextPtr_)
        return true;
    const QStringList lines = TrimEditorLines(MemoLines());
    if (projectFileText_) {
        const QList<char32_t> bad = CharsOutsideCp1252(lines);
        if (!bad.isEmpty()) {
            // The first such character selected, so that the engineer sees which and where.
            const QString text = memo_->toPlainText();
            for (qsizetype i = 0; i < text.size(); ++i) {
                const char32_t first = bad.front();
                const qsizetype len = first > 0xFFFF ? 2 : 1;
                if (CharsOutsideCp1252(QStringView(text).mid(i, len)).value(0) == first) {
                    QTextCursor c = memo_->textCursor();
                    c.setPosition(int(i));
                    c.setPosition(int(i + len), QTextCursor::KeepAnchor);
                    memo_->setTextCursor(c);
                    break;
                }
            }
            ShowTaskMessage(
                QStringLiteral("Text not applied"),
                QStringLiteral("A project file cannot hold ") + NameChars(bad) +
                    QStringLiteral(" (it stores Windows-1252 text). Replace or delete it, then apply."),
                windowTitle());
            memo_->setFocus(Qt::OtherFocusReason);
            return false;
        }
    }
    *tsTextPtr_ = lines;
    if (cbLinkLines_->isEnabled())
        SetTextPageLinkLines(fItemId_, cbLinkLines_->isChecked());
    SetTextChanged(false);
    if (fItemId_ > 0) {
        SendToMain(Msg::wmShowItem, fItemId_, 0);
        SaveTextPage(fItemId_);
    }
    PostToMain(Msg::wmPrjMgrUpdate);
    return true;
}

void TTextEditor::applyClicked()
{
    if (!Apply())
        return;
    PostToMain(Msg::wmPrjMgrUpdate);
    if (fItemId_ < 0)
        accept();
}

void TTextEditor::SetProjectFileText(bool value)
{
    projectFileText_ = value;
    ui::SetFileTextForm(memo_, FileTextForm::Lines);
    memo_->setProperty(ui::kAnyTextProperty, !value);
    if (value)
        ui::KeepProjectTexts(memo_);
}

void TTextEditor::StartModal(const QString& caption, const QString& text)
{
    modal_ = true;
    projectFileText_ = true;
    cbLinkLines_->setChecked(true);
    cbLinkLines_->setEnabled(false);
    privateLines_ = text.isEmpty() ? QStringList{} : text.split(QStringLiteral("\r\n"));
    tsTextPtr_ = &privateLines_;
    btApply_->setText(QStringLiteral("OK"));
    if (!caption.isEmpty())
        setWindowTitle(QStringLiteral("Editing ") + caption);
    SetItemId(-1);
    // An item's notes go into its lines of the project file as free text (";" written as "`"):
    // what the file cannot hold is refused where it is typed, as in the item's own notes box.
    SetProjectFileText(true);
    ui::SetFileTextForm(memo_, kNoteLineDomain.textForm);
}

// ---- showing and closing -----------------------------------------------------------------------------

void TTextEditor::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    ui::PlaceWindow(this);
    // The caret is in the text: what is typed as the editor opens goes into it.
    memo_->setFocus(Qt::ActiveWindowFocusReason);
}

void TTextEditor::closeEvent(QCloseEvent* event)
{
    bool keep = false; // modal use: the answer "apply changes" keeps the edited text
    if (fTextChanged_) {
        const int answer = ConfirmChanges(windowTitle(), QStringLiteral("Text has changed"), 0);
        if (answer == mrCancel) {
            event->ignore();
            return;
        }
        if (answer == mrYes) {
            if (!Apply()) {
                event->ignore();
                return;
            }
            keep = modal_;
        } else {
            SetTextChanged(false);
        }
    }
    if (!(windowState() & (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen))) {
        const QRect g(ui::KeptPlace(this), size());
        SetSettingInt(cfgEditorLeft, g.left());
        SetSettingInt(cfgEditorWidth, g.width());
        SetSettingInt(cfgEditorTop, g.top());
        SetSettingInt(cfgEditorHeight, g.height());
    }
    SetSettingFont(cfgEditorFont, memo_->font());
    if (!modal_ && fItemId_ >= 0) {
        Editors().Closed(this);
        PostToMain(Msg::wmEditorClosed);
    }
    if (keep) {
        event->accept();
        done(QDialog::Accepted);
        return;
    }
    closing_ = true;
    QDialog::closeEvent(event);
    closing_ = false;
}

void TTextEditor::reject()
{
    if (closing_)
        QDialog::reject();
    else
        close();
}

// ---- entry points ------------------------------------------------------------------------------------

int EditTextModal(const QString& caption, QString& text, int lineChars)
{
    if (TTextEditor* open = CurrentTextEditor())
        open->close();
    TTextEditor editor;
    editor.StartModal(caption, text);
    editor.HoldLineLength(lineChars);
    const int result = editor.exec() == QDialog::Accepted ? mrOk : mrCancel;
    if (result == mrOk)
        text = editor.EditedLines()->join(QStringLiteral("\r\n"));
    return result;
}

TTextEditor* EditTextPage(const QString& fileName, int id)
{
    // Only a text page has lines to edit.
    if (!TextPageLines(id))
        return nullptr;
    // One item editor at a time.
    if (!Editors().CloseOtherKinds(EditorKind::Text))
        return nullptr;
    TTextEditor* editor = CurrentTextEditor();
    if (!editor) {
        // Owned by the main window, so that it stays in front of it.
        editor = new TTextEditor(ui::ProgramMainWindow());
        editor->setAttribute(Qt::WA_DeleteOnClose);
        g_modeless = editor;
    }
    Editors().Open(editor);
    if (!editor->SetItemId(id)) {
        // Cancel at the question: the page edited stays in front with its edits.
        ShowItemStillEdited(*editor, id);
        editor->raise();
        editor->activateWindow();
        return editor;
    }
    editor->SetProjectFileText(fileName.isEmpty());
    // The form every item editor's caption takes: "ITEM 13: PROJECT TEXT".
    editor->setWindowTitle(QStringLiteral("ITEM ") + QString::number(id) + QStringLiteral(": ") +
                           (fileName.isEmpty() ? QStringLiteral("PROJECT TEXT")
                                               : QStringLiteral("USER TEXT PAGE FILE ") + fileName));
    editor->show();
    editor->raise();
    // Reused for another page as well: the keys go to the text, not to the button last pressed.
    editor->activateWindow();
    editor->Memo()->setFocus(Qt::ActiveWindowFocusReason);
    return editor;
}

} // namespace vt
