#include "notes/ui/ScriptEditor.h"

#include "core/Colours.h"
#include "core/Config.h"
#include "core/FileOps.h"
#include "core/Fonts.h"
#include "core/HelpViewer.h"
#include "core/MainLink.h"
#include "core/MessageBoxes.h"
#include "core/NumberText.h"
#include "core/SettingIds.h"
#include "core/Settings.h"
#include "core/ui/ColourTabBar.h"
#include "core/ui/FormPlacement.h"
#include "core/ui/TypedChoices.h"
#include "core/ui/TypedText.h"
#include "core/ui/ViewPane.h"
#include "loads/NotesScript.h"
#include "notes/NotesLibrary.h"
#include "notes/ScriptPanes.h"
#include "notes/ScriptRun.h"
#include "notes/ui/ScriptMemo.h"
#include "notes/ui/StdNotesCombo.h"
#include "project/FieldDomain.h"
#include "project/MsgCalls.h"
#include "project/UserTextFile.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QFontDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QSaveFile>
#include <QSplitter>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace vt
{

namespace
{

QPointer<TScriptEditor> g_current;
ScriptEditorConfirm g_confirm;

// The view-pane tab widget with the item-kind tab colours.
class ColourTabWidget : public QTabWidget
{
public:
    explicit ColourTabWidget(QWidget* parent) : QTabWidget(parent)
    {
        auto* bar = new ColourTabBar(this);
        bar->setOwnerDraw(!SettingFlag(cfgTabsUseTheme));
        setTabBar(bar);
    }
};

// A font with its size held at most `maxPt` points.
QFont CappedSettingFont(int id, int maxPt)
{
    QFont f;
    ApplySettingFont(id, &f);
    if (f.pointSize() > maxPt)
        f.setPointSize(maxPt);
    return f;
}

} // namespace

TScriptEditor* CurrentScriptEditor()
{
    return g_current.data();
}

void SetScriptEditorConfirm(ScriptEditorConfirm confirm)
{
    g_confirm = std::move(confirm);
}

// ---- the form ------------------------------------------------------------------------------------

TScriptEditor::TScriptEditor(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("ScriptEditor"));
    setWindowTitle(QStringLiteral("SCRIPT EDITOR"));
    // The title bar has no system buttons: the form closes through its own buttons.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setMinimumSize(525, 500);
    setMaximumSize(2000, 2000);
    setProperty("HelpContext", kHelpContext);
    ui::SetStyleFormFont(this, InterfaceFont());

    auto* topBar = new QWidget(this);
    memo_ = new TScriptMemo(this);
    memo_->setObjectName(QStringLiteral("ScriptMemo"));
    memo_->setContextMenuPolicy(Qt::CustomContextMenu);
    QFont editorFont = memo_->font();
    editorFont.setStyleHint(QFont::TypeWriter);
    editorFont.setFamily(QStringLiteral("Monospace"));
    ApplySettingFont(cfgEditorFont, &editorFont);
    memo_->SetEditorFont(editorFont);
    // The script is kept in the item's notes, a line of the project file each: a line holds what a
    // note line holds, where typed or pasted (a line the file gave longer is kept as given).
    ui::HoldTypedLineLength(memo_, static_cast<int>(kNoteLineDomain.hi), QStringLiteral("Script"));
    buildTopBar(topBar);

    outline_ = new QTreeWidget(this);
    outline_->setObjectName(QStringLiteral("ScriptOutline"));
    outline_->setHeaderHidden(true);
    hSplit_ = new QSplitter(Qt::Horizontal, this);
    hSplit_->addWidget(outline_);
    hSplit_->addWidget(memo_);
    hSplit_->setStretchFactor(1, 1);
    hSplit_->setChildrenCollapsible(false);

    buildPages();
    vSplit_ = new QSplitter(Qt::Vertical, this);
    vSplit_->addWidget(hSplit_);
    vSplit_->addWidget(pages_);
    vSplit_->setStretchFactor(0, 1);
    vSplit_->setChildrenCollapsible(false);

    // The bottom tool bar.
    lbCursor_ = new QLabel(QStringLiteral(" -:- "), this);
    lbCursor_->setObjectName(QStringLiteral("lbCursor"));
    lbCursor_->setToolTip(QStringLiteral("Row/column"));
    lbCursor_->setMinimumWidth(70);
    btFont_ = new QToolButton(this);
    btFont_->setObjectName(QStringLiteral("btFont"));
    btFont_->setText(QStringLiteral("Font"));
    btTest_ = new QPushButton(QStringLiteral("Test script"), this);
    btTest_->setObjectName(QStringLiteral("btTest"));
    btHelp_ = new QPushButton(QStringLiteral("Help"), this);
    btHelp_->setObjectName(QStringLiteral("btHelp"));
    btOK_ = new QPushButton(QStringLiteral("&OK"), this);
    btOK_->setObjectName(QStringLiteral("btOK"));
    btClose_ = new QPushButton(QStringLiteral("Close"), this);
    btClose_->setObjectName(QStringLiteral("btCancel"));
    for (QPushButton* b : {btTest_, btHelp_, btOK_, btClose_})
        b->setAutoDefault(false);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(lbCursor_);
    bottom->addWidget(btFont_);
    // "Test script" sits in the middle of the space left of the right-hand buttons.
    bottom->addStretch(1);
    bottom->addWidget(btTest_);
    bottom->addStretch(1);
    bottom->addWidget(btHelp_);
    bottom->addWidget(btOK_);
    bottom->addWidget(btClose_);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(topBar);
    layout->addWidget(vSplit_, 1);
    layout->addLayout(bottom);

    // Pop-up menu of the editor.
    auto* popup = new QMenu(this);
    popup->setObjectName(QStringLiteral("PopupMenu1"));
    const auto menuAction = [popup](const QString& text, const QString& keys) {
        QAction* a = popup->addAction(text);
        a->setShortcut(QKeySequence(keys));
        return a;
    };
    QAction* aCut = menuAction(QStringLiteral("Cut"), QStringLiteral("Ctrl+X"));
    QAction* aCopy = menuAction(QStringLiteral("Copy"), QStringLiteral("Ctrl+C"));
    QAction* aPaste = menuAction(QStringLiteral("Paste"), QStringLiteral("Ctrl+V"));
    QAction* aAll = menuAction(QStringLiteral("Select All"), QStringLiteral("Ctrl+A"));
    connect(memo_, &QWidget::customContextMenuRequested, this,
            [this, popup](const QPoint& p) { popup->popup(memo_->viewport()->mapToGlobal(p)); });
    connect(aCut, &QAction::triggered, this, [this] {
        memo_->cut();
        setTextChanged(true);
    });
    connect(aCopy, &QAction::triggered, memo_, &QPlainTextEdit::copy);
    connect(aPaste, &QAction::triggered, this, [this] {
        memo_->paste();
        setTextChanged(true);
    });
    connect(aAll, &QAction::triggered, memo_, &QPlainTextEdit::selectAll);

    memo_->installEventFilter(this);
    connect(memo_, &QPlainTextEdit::textChanged, this, [this] { textEdited(); });
    connect(memo_, &QPlainTextEdit::cursorPositionChanged, this, [this] { showCursor(); });
    connect(memo_, &QPlainTextEdit::undoAvailable, sbUndo_, &QWidget::setEnabled);
    connect(memo_, &QPlainTextEdit::redoAvailable, sbRedo_, &QWidget::setEnabled);
    connect(outline_, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem* item) {
        const int row = item ? item->data(0, Qt::UserRole).toInt() : 0;
        if (row > 0) {
            memo_->SetCaret(row, 1);
            memo_->setFocus();
        }
    });
    connect(outline_, &QTreeWidget::itemClicked, outline_, &QTreeWidget::itemActivated);
    connect(btFont_, &QToolButton::clicked, this, [this] { ChooseFont(); });
    connect(btTest_, &QPushButton::clicked, this, [this] { TestScript(); });
    connect(btHelp_, &QPushButton::clicked, this, [this] {
        emit helpRequested(kHelpContext);
        ShowHelp(kHelpContext);
    });
    connect(btOK_, &QPushButton::clicked, this, [this] {
        modalResult_ = mrOk;
        close();
    });
    connect(btClose_, &QPushButton::clicked, this, [this] {
        modalResult_ = mrCancel;
        close();
    });

    findDlg_ = new TScriptFindDialog(memo_, this);
    connect(findDlg_, &TScriptFindDialog::replaced, this, [this] { setTextChanged(true); });

    if (Config().dialogsUseEnterEsc)
        ui::SetDefaultButtons(this);

    // Position and size as last closed; the output area's height and the outline's width.
    ui::PlaceWindow(this, QRect(SettingInt(cfgScriptEditorLeft), SettingInt(cfgScriptEditorTop),
                                std::max(525, SettingInt(cfgScriptEditorWidth)),
                                std::max(500, SettingInt(cfgScriptEditorHeight))));
    const int outputHeight = std::max(60, SettingInt(cfgScriptEditorOutputHeight));
    vSplit_->setSizes({std::max(100, height() - outputHeight), outputHeight});
    const int outlineWidth = std::max(40, SettingInt(cfgScriptEditorLeftPanelWidth));
    hSplit_->setSizes({outlineWidth, std::max(100, width() - outlineWidth)});

    FillStdNotesCombo(cbNotes_, {NoteFormat::nfText, NoteFormat::nfScript}, {sbUseNote_, sbAddNote_});
    setFontHint();
    BuildReferencePanes();
    btOK_->setEnabled(false);
    sbUndo_->setEnabled(false);
    sbRedo_->setEnabled(false);
    // The script becomes an item's notes: it takes only what a project file holds.
    ui::KeepProjectTexts(memo_);
}

TScriptEditor::~TScriptEditor()
{
    if (g_current == this)
        g_current = nullptr;
}

void TScriptEditor::buildTopBar(QWidget* bar)
{
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(0, 0, 0, 0);
    const auto tool = [bar, row](const char* name, const QString& text, const QString& hint) {
        auto* b = new QToolButton(bar);
        b->setObjectName(QString::fromLatin1(name));
        b->setText(text);
        b->setToolTip(hint);
        row->addWidget(b);
        return b;
    };
    QToolButton* sbLoad = tool("sbLoad", QStringLiteral("Load"), QStringLiteral("Load file from disk"));
    QToolButton* sbSave = tool("sbSave", QStringLiteral("Save"), QStringLiteral("Save text to disk"));
    QToolButton* sbCut = tool("sbCut", QStringLiteral("Cut"), QStringLiteral("Cut"));
    QToolButton* sbCopy = tool("sbCopy", QStringLiteral("Copy"), QStringLiteral("Copy"));
    QToolButton* sbPaste = tool("sbPaste", QStringLiteral("Paste"), QStringLiteral("Paste"));
    QToolButton* sbFind = tool("sbFind", QStringLiteral("Find"), QStringLiteral("Find and replace"));
    sbFont_ = tool("sbFont", QStringLiteral("Font"), QStringLiteral("Change editor font"));
    sbRedo_ = tool("sbRedo", QStringLiteral("Redo"), QStringLiteral("Redo"));
    sbUndo_ = tool("sbUndo", QStringLiteral("Undo"), QStringLiteral("Undo"));
    sbUseNote_ = tool("sbUseNote", QStringLiteral("Use"), QStringLiteral("Use this note"));
    sbAddNote_ = tool("sbAddNote", QStringLiteral("Add"), QStringLiteral("Add this note"));
    cbNotes_ = new QComboBox(bar);
    cbNotes_->setObjectName(QStringLiteral("cbNotes"));
    cbNotes_->setMinimumContentsLength(16);
    cbNotes_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    row->addWidget(cbNotes_, 1);

    connect(sbLoad, &QToolButton::clicked, this, [this] { LoadFromDisk(); });
    connect(sbSave, &QToolButton::clicked, this, [this] { SaveToDisk(); });
    connect(sbCut, &QToolButton::clicked, this, [this] {
        memo_->cut();
        setTextChanged(true);
    });
    connect(sbCopy, &QToolButton::clicked, memo_, &QPlainTextEdit::copy);
    connect(sbPaste, &QToolButton::clicked, this, [this] {
        memo_->paste();
        setTextChanged(true);
    });
    connect(sbFind, &QToolButton::clicked, this, [this] { ShowFindDialog(); });
    connect(sbFont_, &QToolButton::clicked, this, [this] { ChooseFont(); });
    connect(sbUndo_, &QToolButton::clicked, memo_, &QPlainTextEdit::undo);
    connect(sbRedo_, &QToolButton::clicked, memo_, &QPlainTextEdit::redo);
    connect(sbUseNote_, &QToolButton::clicked, this, [this] { UseNote(false); });
    connect(sbAddNote_, &QToolButton::clicked, this, [this] { UseNote(true); });
}

void TScriptEditor::buildPages()
{
    pages_ = new ColourTabWidget(this);
    pages_->setObjectName(QStringLiteral("ScriptPages"));
    vpOutput_ = new TOVViewPane(pages_);
    vpOutput_->setObjectName(QStringLiteral("vpOutput"));
    vpOutput_->SetBackground(ToQColor(ResolveColor(SettingColor(cfgColourSteelBeams))));
    vpVars_ = new TOVViewPane(pages_);
    vpVars_->setObjectName(QStringLiteral("vpVariables"));
    vpVars_->SetBackground(QColor(255, 251, 240)); // cream
    memUseful_ = new QPlainTextEdit(pages_);
    memUseful_->setObjectName(QStringLiteral("memUseful"));
    memUseful_->setReadOnly(true);
    memUseful_->setLineWrapMode(QPlainTextEdit::NoWrap);
    vpLibrary_ = new TOVViewPane(pages_);
    vpLibrary_->setObjectName(QStringLiteral("vpLibrary"));
    vpLibrary_->SetBackground(QColor(255, 251, 240));
    pages_->addTab(vpOutput_, QStringLiteral("Script output"));
    pages_->addTab(vpVars_, QStringLiteral("Script variables"));
    pages_->addTab(memUseful_, QStringLiteral("Useful functions"));
    pages_->addTab(vpLibrary_, QStringLiteral("Library functions"));
}

void TScriptEditor::Start(const QString& caption, const QStringList& lines, int id, TItemTypes what)
{
    fWhat_ = what;
    itemId_ = id;
    buffer_ = lines;
    if (!caption.isEmpty()) {
        coreCaption_ = QStringLiteral("Editing ") + caption;
        setWindowTitle(coreCaption_);
    }
}

QStringList TScriptEditor::EditorLines() const
{
    const QString text = memo_->toPlainText();
    if (text.isEmpty())
        return {};
    return text.split(QLatin1Char('\n'));
}

void TScriptEditor::setMemoLines(const QStringList& lines)
{
    loading_ = true;
    memo_->setPlainText(lines.join(QLatin1Char('\n')));
    loading_ = false;
    RebuildOutline();
}

// ---- edits -----------------------------------------------------------------------------------

void TScriptEditor::setTextChanged(bool value)
{
    fTextChanged_ = value;
    setWindowTitle(value ? QStringLiteral("* ") + coreCaption_ : coreCaption_);
    if (value) {
        btOK_->setEnabled(true);
        btClose_->setText(QStringLiteral("Cancel"));
    }
}

void TScriptEditor::textEdited()
{
    if (loading_)
        return;
    setTextChanged(true);
    RebuildOutline();
}

void TScriptEditor::showCursor()
{
    lbCursor_->setText(QStringLiteral("%1:%2").arg(memo_->CaretRow()).arg(memo_->CaretCol()));
}

void TScriptEditor::RebuildOutline()
{
    outline_->clear();
    const std::function<void(QTreeWidgetItem*, const script::OutlineEntry&)> add =
        [this, &add](QTreeWidgetItem* parent, const script::OutlineEntry& e) {
            auto* item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(outline_);
            item->setText(0, e.text);
            item->setData(0, Qt::UserRole, e.row);
            for (const script::OutlineEntry& child : e.children)
                add(item, child);
        };
    for (const script::OutlineEntry& e : script::ScriptOutline(EditorLines()))
        add(nullptr, e);
    outline_->expandAll();
}

void TScriptEditor::UseNote(bool append)
{
    if (InsertChosenNote(cbNotes_, memo_, !append))
        setTextChanged(true);
}

// ---- fonts -----------------------------------------------------------------------------------

void TScriptEditor::setFontHint()
{
    const QString hint = QStringLiteral("Change font from ") + FontDescription(memo_->font());
    btFont_->setToolTip(hint);
}

void TScriptEditor::ChooseFont()
{
    bool ok = false;
    const QFont f = QFontDialog::getFont(&ok, memo_->font(), this, QStringLiteral("Editor font"),
                                         QFontDialog::MonospacedFonts);
    if (!ok)
        return;
    memo_->SetEditorFont(f);
    setFontHint();
}

void TScriptEditor::setOutputFonts()
{
    // Normal text, note and emphasis text (both from the emphasis font) at most 11 points; section
    // and heading fonts at most 12 points.
    vpOutput_->PaintBox()->setFont(CappedSettingFont(cfgNormalFont, 11));
    const QFont emph = CappedSettingFont(cfgEmphasisFont, 11);
    vpOutput_->SetNoteFont(emph);
    vpOutput_->SetEmpFont(emph);
    vpOutput_->SetSecFont(CappedSettingFont(cfgSectionFont, 12));
    vpOutput_->SetHeadFont(CappedSettingFont(cfgSubheadFont, 12));
}

// ---- reference pages -------------------------------------------------------------------------

void TScriptEditor::ShowVars()
{
    ScratchScriptScope scope(engine_);
    engine_.clear();
    SetScripterVars(itemId_, scope);
    const QStringList lines =
        ScriptVariablesPaneLines(fWhat_, [this](const QString& name) { return engine_.hostValue(name); });
    engine_.clear(); // the scratch texts go with the scope
    vpVars_->SetLines(&lines);
    vpVars_->Refresh();
}

void TScriptEditor::BuildReferencePanes()
{
    libraryColumns_ = ScriptLibraryColumns(width());
    const QStringList lines = ScriptLibraryPaneLines(width());
    vpLibrary_->SetLines(&lines);
    vpLibrary_->Refresh();
    memUseful_->setPlainText(ScriptUsefulFunctionsLines().join(QLatin1Char('\n')));
}

// ---- test runs -------------------------------------------------------------------------------

bool TScriptEditor::TestScript()
{
    pages_->setCurrentIndex(pgOutput);
    vpOutput_->Clear();
    tsScriptOut_.clear();
    try {
        RunScriptForItem(engine_, itemId_, EditorLines(), tsScriptOut_, tsScriptSummary_);
        vpOutput_->SetLines(&tsScriptOut_);
        vpOutput_->Refresh();
        return true;
    } catch (const std::exception& e) {
        vpOutput_->Refresh();
        // One message in plain words; the caret goes to the place the engine names.
        ShowTaskMessage(QStringLiteral("Script error"), ScriptStopMessage(e));
        const auto* se = dynamic_cast<const script::ScriptError*>(&e);
        if (se && se->row() >= 1) {
            memo_->SetCaret(se->row(), std::max(1, se->col()));
            memo_->setFocus();
        } else if (GoToMessagePosition(QString::fromUtf8(e.what()))) {
            memo_->setFocus();
        }
        return false;
    }
}

bool TScriptEditor::GoToMessagePosition(const QString& message)
{
    // "... at position <row>,<col>": the word after the message's first character.
    const qsizetype at = message.indexOf(QLatin1String("position"), 1);
    if (at < 1)
        return false;
    const QString rest = message.mid(at + 9);
    const qsizetype comma = rest.indexOf(QLatin1Char(','));
    const int row = ParseIntStr(comma < 0 ? rest : rest.left(comma));
    const int col = comma < 0 ? 1 : ParseIntStr(rest.mid(comma + 1));
    if (row < 1)
        return false;
    memo_->SetCaret(row, std::max(1, col));
    return true;
}

// ---- files -----------------------------------------------------------------------------------

void TScriptEditor::LoadFromDisk()
{
    const QString file = AskOpenFileName(
        QStringLiteral("SELECT SCRIPT FILE"), Config().scriptDir, QString(), QString(),
        QStringLiteral(
            "Common script files,*.ovpas,Vantrose script files,*.ovvpas,All files,*.*,Text files,*.txt"),
        true, false);
    if (file.isEmpty())
        return;
    QFile f(file);
    if (QFileInfo(file).size() > kMaxUserTextBytes || !f.open(QIODevice::ReadOnly)) {
        ShowTaskMessage(QStringLiteral("Error"), QStringLiteral("The script file could not be read"), file);
        return;
    }
    // By its byte-order mark, else Windows-1252: the way the notes library reads script files.
    TextFileEncoding encoding = TextFileEncoding::Ansi;
    const QStringList lines = DecodeLibraryText(f.readAll(), encoding);
    QTextCursor c(memo_->document());
    c.select(QTextCursor::Document);
    c.insertText(lines.join(QLatin1Char('\n')));
    PostToMain(Msg::wmProjectChanged);
    vpOutput_->Clear();
    vpOutput_->Refresh();
}

void TScriptEditor::SaveToDisk()
{
    const QString file = AskSaveFileName(
        QStringLiteral("SAVE SCRIPT"), Config().scriptDir, QString(), QStringLiteral("ovvpas"),
        QStringLiteral("Vantrose script,*.ovvpas,Common script files,*.ovpas,Text file,*.txt,All files,*.*"));
    if (file.isEmpty() || !PathIsFree(BackupExistingFile(file)))
        return;
    // Windows-1252 unless a character needs UTF-8 (then with its mark), as the library reads them.
    QSaveFile out(file);
    if (!out.open(QIODevice::WriteOnly) ||
        out.write(EncodeLibraryText(EditorLines(), TextFileEncoding::Ansi)) < 0 || !out.commit()) {
        ShowTaskMessage(QStringLiteral("Error"), QStringLiteral("The script could not be saved"), file);
        return;
    }
    // The imported-scripts list learns the file, so the supplied-script import leaves it alone.
    const QString listFile = HandledScriptsFile();
    if (!QFileInfo::exists(listFile))
        return;
    QStringList list;
    {
        QFile in(listFile);
        if (!in.open(QIODevice::ReadOnly))
            return;
        TextFileEncoding encoding = TextFileEncoding::Ansi;
        list = DecodeLibraryText(in.readAll(), encoding);
    }
    list << QFileInfo(file).absoluteFilePath().toUpper();
    list.sort();
    list.removeDuplicates();
    if (!PathIsFree(BackupExistingFile(listFile)))
        return;
    QSaveFile listOut(listFile);
    if (!listOut.open(QIODevice::WriteOnly) ||
        listOut.write(EncodeLibraryText(list, TextFileEncoding::Ansi)) < 0 || !listOut.commit())
        ShowTaskMessage(QStringLiteral("Error"),
                        QStringLiteral("The imported-scripts list could not be saved"), listFile);
}

void TScriptEditor::ShowFindDialog()
{
    const QString selected = memo_->textCursor().selectedText();
    if (!selected.isEmpty() && !selected.contains(QChar::ParagraphSeparator))
        findDlg_->FindEdit()->setText(selected);
    findDlg_->show();
    findDlg_->raise();
    findDlg_->FindEdit()->setFocus();
}

// ---- showing, resizing and closing -----------------------------------------------------------

void TScriptEditor::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (event->spontaneous())
        return;
    fTextChanged_ = false;
    setOutputFonts();
    setMemoLines(buffer_);
    memo_->document()->clearUndoRedoStacks();
    sbUndo_->setEnabled(false);
    sbRedo_->setEnabled(false);
    pages_->setCurrentIndex(pgOutput);
    ShowVars();
    btOK_->setEnabled(false);
    btClose_->setText(QStringLiteral("Close"));
    ui::PlaceWindow(this);
}

void TScriptEditor::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        outline_->expandAll();
}

bool TScriptEditor::eventFilter(QObject* watched, QEvent* event)
{
    // Entering the editor expands the outline.
    if (watched == memo_ && event->type() == QEvent::FocusIn)
        outline_->expandAll();
    return QDialog::eventFilter(watched, event);
}

void TScriptEditor::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    BuildReferencePanes();
}

void TScriptEditor::reject()
{
    // Escape closes through the close question.
    modalResult_ = mrCancel;
    close();
}

void TScriptEditor::closeEvent(QCloseEvent* event)
{
    if (fTextChanged_ && modalResult_ != mrOk) {
        const QString caption = windowTitle();
        const QString message = QStringLiteral("Script has changed");
        const int answer = g_confirm ? g_confirm(caption, message) : ConfirmChanges(caption, message, 0);
        if (answer == mrCancel) {
            event->ignore();
            return;
        }
        if (answer == mrYes)
            modalResult_ = mrOk;
    }
    // Geometry, output height, outline width and the editor font are kept for the next time.
    const QRect g = geometry();
    SetSettingInt(cfgScriptEditorLeft, g.left());
    SetSettingInt(cfgScriptEditorWidth, g.width());
    SetSettingInt(cfgScriptEditorTop, g.top());
    SetSettingInt(cfgScriptEditorHeight, g.height());
    SetSettingInt(cfgScriptEditorOutputHeight, pages_->height());
    SetSettingInt(cfgScriptEditorLeftPanelWidth, outline_->width());
    SetSettingFont(cfgEditorFont, memo_->font());
    buffer_ = EditorLines();
    findDlg_->close();
    event->accept();
    done(modalResult_ == mrOk ? QDialog::Accepted : QDialog::Rejected);
}

// ---- entry point -----------------------------------------------------------------------------

int EditScriptBuffer(const QString& caption, QStringList& lines, int id, TItemTypes what)
{
    TScriptEditor editor;
    g_current = &editor;
    editor.Start(caption, lines, id, what);
    editor.exec();
    const int result = editor.ModalResult() == mrOk ? mrOk : mrCancel;
    if (result == mrOk)
        lines = editor.Buffer();
    return result;
}

} // namespace vt
