/*
 * Shows and edits the standard load names and the standard notes on two tabbed pages. Load names
 * are copied into the grid before the dialog runs and handed back after it closes, while note
 * changes go into the shared notes list at once and are saved by ShowLibraryDialog at the end.
 * Most note actions finish in refillList, which reloads the list and, through SelectNote and
 * noteSelected, the fields. The enabled state of the save button is the record of unsaved edits,
 * and filling_ and tidying_ keep the handlers from reacting to changes the code makes itself.
 */
#include "notes/ui/NoteEditDlg.h"
#include "core/HelpViewer.h"

#include "core/Config.h"
#include "core/FileOps.h"
#include "core/Folders.h"
#include "core/MessageBoxes.h"
#include "core/SettingIds.h"
#include "core/Settings.h"
#include "core/TextUtils.h"
#include "core/UserPrompts.h"
#include "core/ui/ColourTabBar.h"
#include "core/ui/FormPlacement.h"
#include "core/ui/GridEditKeys.h"
#include "core/ui/TypedText.h"
#include "notes/ui/TextEditor.h"
#include "platform/CompoundFile.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSaveFile>
#include <QScreen>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace vt
{

namespace
{

// Dialog memory for the run: the page and the note shown when the dialog last closed.
int g_lastPage = 0;
// Is -1 when no note was selected at closing; showEvent then selects none again.
int g_lastNote = 0;

const char* const kLoadNamesText =
    "These descriptions appear in the load description drop-down lists in the beam and column edit "
    "dialogs. Double click on a cell or press [F2] to put it into editing mode. Optionally you can enter "
    "a load type, duration and value (!=user input here)";

// split() gives one empty entry after a final newline, and for an empty memo, so one such entry is
// dropped: "a\n" gives one line, "a\n\n" gives "a" and a blank line, and empty text gives no
// lines.
QStringList MemoLines(const QPlainTextEdit* memo)
{
    QStringList lines = memo->toPlainText().split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

} // namespace

TNoteEditDlg::TNoteEditDlg(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("LIBRARY"));
    setObjectName(QStringLiteral("NoteEditDlg"));
    auto* outer = new QVBoxLayout(this);
    tabs_ = new ColourTabBar(this);
    tabs_->setOwnerDraw(!SettingFlag(cfgTabsUseTheme));
    tabs_->addTab(QStringLiteral("Standard load names"));
    tabs_->addTab(QStringLiteral("Standard notes and scripts"));
    pages_ = new QStackedWidget(this);
    auto* loadPage = new QWidget(pages_);
    auto* notesPage = new QWidget(pages_);
    buildLoadNamesPage(loadPage);
    buildNotesPage(notesPage);
    // The pages go in the same order as the tabs, because the tab index is used directly as the
    // page index.
    pages_->addWidget(loadPage);
    pages_->addWidget(notesPage);
    connect(tabs_, &QTabBar::currentChanged, pages_, &QStackedWidget::setCurrentIndex);
    outer->addWidget(tabs_);
    outer->addWidget(pages_, 1);

    auto* panel = new QHBoxLayout;
    auto* help = new QPushButton(QStringLiteral("Help"), this);
    auto* close = new QPushButton(QStringLiteral("Close"), this);
    connect(help, &QPushButton::clicked, this, [] { ShowHelp(100045); }); // the library's help
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    panel->addWidget(help);
    panel->addStretch(1);
    panel->addWidget(close);
    outer->addLayout(panel);

    // Position and height of the last run; the width follows the note page's button row.
    const int w = std::max(sizeHint().width(), 560);
    // A stored height that is missing or too small is raised to what the layout asks for.
    const int h = std::max(SettingInt(cfgLibraryHeight), sizeHint().height());
    ui::PlaceWindow(this, QRect(SettingInt(cfgLibraryLeft), SettingInt(cfgLibraryTop), w, h));
    // The load names and notes go into items' lines: they take only what a project file holds.
    ui::KeepProjectTexts(this);
}

// Lays out the load names as a table whose hidden column 0 holds the row number and whose columns
// 1 to 4 hold name, type, duration and value. LoadNameRows and SetLoadNameRows rely on that shift
// of one.
void TNoteEditDlg::buildLoadNamesPage(QWidget* page)
{
    auto* box = new QVBoxLayout(page);
    auto* text = new QLabel(QString::fromLatin1(kLoadNamesText), page);
    text->setWordWrap(true);
    box->addWidget(text);
    grid_ = new QTableWidget(kLoadNameCount, 5, page);
    grid_->setHorizontalHeaderLabels({QStringLiteral("#"), QStringLiteral("Name"), QStringLiteral("Type"),
                                      QStringLiteral("Duration"), QStringLiteral("Value")});
    // The row numbers are the grid's row header: dragging a number moves the row's four data columns.
    grid_->verticalHeader()->setSectionsMovable(true);
    grid_->verticalHeader()->setDefaultAlignment(Qt::AlignRight | Qt::AlignVCenter);
    grid_->verticalHeader()->setToolTip(QStringLiteral("Drag a row number to move the row"));
    connect(grid_->verticalHeader(), &QHeaderView::sectionMoved, this,
            [this](int, int oldVisual, int newVisual) {
                // The header keeps its order; the texts move instead.
                QHeaderView* h = grid_->verticalHeader();
                // Moving the section back emits sectionMoved again, which without the block would
                // run this handler a second time.
                const QSignalBlocker block(h);
                h->moveSection(newVisual, oldVisual);
                MoveLoadNameRow(oldVisual, newVisual);
                // The selection follows the moved texts; column 1 is the name, the first visible
                // column.
                grid_->setCurrentCell(newVisual, 1);
            });
    // Edits as a spreadsheet: a click selects, typing replaces, F2, Enter or a double-click edit.
    GridEditKeys::Install(grid_);
    grid_->setFont(font());
    QFont header = font();
    header.setBold(true);
    // pointSizeF() is -1 for a font sized in pixels, and a point size has to stay above zero.
    if (header.pointSizeF() > 1)
        header.setPointSizeF(header.pointSizeF() - 1);
    grid_->horizontalHeader()->setFont(header);
    for (int r = 0; r < kLoadNameCount; ++r) {
        auto* n = new QTableWidgetItem(QString::number(r + 1));
        n->setFlags(Qt::ItemIsEnabled);
        n->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        grid_->setItem(r, 0, n);
        // Each data cell gets an item here, so the row readers and writers can use item()
        // directly.
        for (int c = 1; c <= 4; ++c) {
            auto* item = new QTableWidgetItem;
            if (c == 2 || c == 3)
                item->setTextAlignment(Qt::AlignCenter);
            grid_->setItem(r, c, item);
        }
    }
    const int narrow = 2 * fontMetrics().height();
    grid_->setColumnWidth(2,
                          std::max(narrow, fontMetrics().horizontalAdvance(QStringLiteral("Duration")) + 8));
    grid_->setColumnWidth(3,
                          std::max(narrow, fontMetrics().horizontalAdvance(QStringLiteral("Duration")) + 8));
    grid_->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    grid_->horizontalHeader()->setSectionResizeMode(4, QHeaderView::Stretch);
    grid_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    grid_->setColumnHidden(0, true);
    // Connected after the cells are filled, so creating the items does not run tidyCell.
    connect(grid_, &QTableWidget::cellChanged, this, &TNoteEditDlg::tidyCell);
    box->addWidget(grid_, 1);
}

// Builds the note list, its buttons and the edit fields, then connects them. The first refillList
// comes last because it reaches the title, the memo and the buttons.
void TNoteEditDlg::buildNotesPage(QWidget* page)
{
    auto* box = new QVBoxLayout(page);
    box->addWidget(new QLabel(QStringLiteral("Standard notes:"), page));
    list_ = new QListWidget(page);
    box->addWidget(list_, 1);
    auto* row = new QHBoxLayout;
    delete_ = new QPushButton(QStringLiteral("Delete"), page);
    up_ = new QPushButton(QStringLiteral("Move Up"), page);
    down_ = new QPushButton(QStringLiteral("Move Down"), page);
    auto* import = new QPushButton(QStringLiteral("Import"), page);
    auto* exportBtn = new QPushButton(QStringLiteral("Export"), page);
    for (QPushButton* b : {delete_, up_, down_, import, exportBtn})
        row->addWidget(b);
    box->addLayout(row);
    box->addWidget(new QLabel(QStringLiteral("Title:"), page));
    title_ = new QLineEdit(page);
    box->addWidget(title_);
    box->addWidget(new QLabel(QStringLiteral("Text/Script:"), page));
    memo_ = new QPlainTextEdit(page);
    memo_->setLineWrapMode(QPlainTextEdit::NoWrap);
    box->addWidget(memo_, 2);
    fileLabel_ = new QLabel(QStringLiteral("Notes file: ") + Config().stdNotesFile, page);
    fileLabel_->setToolTip(Config().stdNotesFile);
    box->addWidget(fileLabel_);
    auto* row2 = new QHBoxLayout;
    auto* editor = new QPushButton(QStringLiteral("Editor"), page);
    editor->setToolTip(QStringLiteral("Edit selected note in large window editor"));
    save_ = new QPushButton(QStringLiteral("Save changes"), page);
    addNew_ = new QPushButton(QStringLiteral("Add as new note"), page);
    row2->addWidget(editor);
    row2->addStretch(1);
    row2->addWidget(save_);
    row2->addWidget(addNew_);
    box->addLayout(row2);

    connect(list_, &QListWidget::currentRowChanged, this, [this] { noteSelected(); });
    // textEdited fires only for typing, not for setText(), so the title needs no filling_ test.
    // The memo's textChanged fires for both and does need it.
    connect(title_, &QLineEdit::textEdited, this, [this] { setEdited(true); });
    connect(memo_, &QPlainTextEdit::textChanged, this, [this] {
        if (!filling_)
            setEdited(true);
    });
    connect(save_, &QPushButton::clicked, this, [this] { saveChanges(false); });
    connect(addNew_, &QPushButton::clicked, this, [this] { saveChanges(true); });
    connect(delete_, &QPushButton::clicked, this, &TNoteEditDlg::deleteNote);
    connect(up_, &QPushButton::clicked, this, [this] { moveNote(-1); });
    connect(down_, &QPushButton::clicked, this, [this] { moveNote(+1); });
    connect(editor, &QPushButton::clicked, this, &TNoteEditDlg::openEditor);
    connect(exportBtn, &QPushButton::clicked, this, &TNoteEditDlg::exportNote);
    connect(import, &QPushButton::clicked, this, &TNoteEditDlg::importNote);
    refillList(-1);
    setEdited(false);
}

// Searches the whole dialog, both pages included, for an exact caption and returns the first
// match, or nullptr when there is none.
QPushButton* TNoteEditDlg::Button(const QString& caption) const
{
    for (QPushButton* b : findChildren<QPushButton*>())
        if (b->text() == caption)
            return b;
    return nullptr;
}

std::array<LoadNameRow, kLoadNameCount> TNoteEditDlg::LoadNameRows() const
{
    std::array<LoadNameRow, kLoadNameCount> rows;
    for (int r = 0; r < kLoadNameCount; ++r)
        for (int c = 0; c < 4; ++c)
            rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] = grid_->item(r, c + 1)->text();
    return rows;
}

// Each text that changes emits cellChanged, so types and durations set here pass through tidyCell
// as typed ones do.
void TNoteEditDlg::SetLoadNameRows(const std::array<LoadNameRow, kLoadNameCount>& rows)
{
    for (int r = 0; r < kLoadNameCount; ++r)
        for (int c = 0; c < 4; ++c)
            grid_->item(r, c + 1)->setText(rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]);
}

// Takes one row out and closes the gap by rotating the rows between the two places. With rows A B
// C D, moving 1 to 3 gives A C D B, and moving 3 to 1 gives A D B C. Equal or out-of-range
// positions change nothing.
void TNoteEditDlg::MoveLoadNameRow(int from, int to)
{
    if (from == to || from < 0 || to < 0 || from >= kLoadNameCount || to >= kLoadNameCount)
        return;
    std::array<LoadNameRow, kLoadNameCount> rows = LoadNameRows();
    const auto first = rows.begin();
    if (from < to)
        std::rotate(first + from, first + from + 1, first + to + 1);
    else
        std::rotate(first + to, first + from, first + from + 1);
    SetLoadNameRows(rows);
}

// Reduces a type or duration cell to the form the Tidy functions return, and tells the user when
// that loses something. If "u" becomes "U" nothing is said, as only the case differs. If "UX"
// becomes "U" the message appears, because the result is shorter than the trimmed input; blanks at
// the end alone do not count.
void TNoteEditDlg::tidyCell(int row, int column)
{
    if (tidying_ || (column != 2 && column != 3))
        return;
    QTableWidgetItem* item = grid_->item(row, column);
    if (!item)
        return;
    const QString typed = item->text();
    const QString tidy = column == 2 ? TidyLoadType(typed) : TidyLoadDuration(typed);
    // A letter the cell does not hold is said, never dropped without a word (a letter typed in
    // lower case is only put in upper case).
    if (tidy.compare(typed.left(tidy.size()), Qt::CaseInsensitive) != 0 ||
        tidy.size() < typed.trimmed().size())
        Prompts().flashMessage(
            QStringLiteral("Not taken"),
            QStringLiteral("Standard load %1, %2: \"%3\" - ")
                    .arg(row + 1)
                    .arg(column == 2 ? QStringLiteral("type") : QStringLiteral("duration"), typed) +
                (column == 2
                     ? QStringLiteral("the type is one letter: U, P, R or V")
                     : QStringLiteral(
                           "the duration is D or G (dead), L or Q (live); Q takes one more letter (QA)")),
            0);
    if (tidy != typed) {
        // setText() emits cellChanged and so calls this method again; the flag makes that inner
        // call return at once.
        tidying_ = true;
        item->setText(tidy);
        tidying_ = false;
    }
}

// Rebuilds the list from the notes list and selects row `select`. The flag is up while rows are
// removed and added, so that a change of current row in between does not load a note; it must be
// down again before SelectNote, or noteSelected would do nothing.
void TNoteEditDlg::refillList(int select)
{
    filling_ = true;
    list_->clear();
    const TNotesList& notes = GetNotesList();
    for (int i = 0; i < notes.Count(); ++i)
        list_->addItem(notes.Title(i));
    filling_ = false;
    SelectNote(select);
}

void TNoteEditDlg::SelectNote(int index)
{
    // An index past the end selects nothing, as -1 does.
    if (index >= list_->count())
        index = -1;
    list_->setCurrentRow(index);
    // Called directly because setCurrentRow() emits no signal when the row number stays the same,
    // although the note behind it may be a different one after a refill. When the row does change,
    // the same note is just loaded twice.
    noteSelected();
}

// Loads the selected note into the fields and marks them unedited. With no selection the fields
// keep their text. The flag stops setPlainText() from marking the memo as edited.
void TNoteEditDlg::noteSelected()
{
    if (filling_)
        return;
    const int i = list_->currentRow();
    filling_ = true;
    if (i >= 0) {
        QStringList lines;
        title_->setText(GetLibraryNote(i, lines));
        memo_->setPlainText(lines.join(QLatin1Char('\n')));
        // The memo holds only text, so the note's encoding is kept beside it for saveChanges to
        // store again.
        memoEncoding_ = GetNotesList().Note(i).Encoding();
    }
    filling_ = false;
    setEdited(false);
}

// Besides switching the buttons, this sets what done() later reads to decide whether to ask about
// saving.
void TNoteEditDlg::setEdited(bool edited)
{
    save_->setEnabled(edited);
    addNew_->setEnabled(edited);
    updateButtons();
}

// Up needs a row above and Down a row below, so with 3 notes row 2 can only go up. Delete needs at
// least two notes, which keeps the last one in the library.
void TNoteEditDlg::updateButtons()
{
    const int i = list_->currentRow();
    const int n = list_->count();
    up_->setEnabled(i > 0);
    down_->setEnabled(i >= 0 && i < n - 1);
    delete_->setEnabled(i >= 0 && n >= 2);
}

// Stores the fields over the selected note or, with `asNew`, at the index one past the last. With
// 5 notes a new one goes to index 5.
void TNoteEditDlg::saveChanges(bool asNew)
{
    const int selected = list_->currentRow();
    const int at = asNew ? GetNotesList().Count() : selected;
    SetLibraryNote(at, title_->text(), TNoteText(MemoLines(memo_), memoEncoding_));
    // Count() is read again after the store, so that a note added at the end is the one selected.
    int show = asNew ? GetNotesList().Count() - 1 : std::max(selected, 0);
    if (!asNew && selected < 0)
        show = 0;
    // Reloads the fields from the stored note, which also clears the edited state.
    refillList(show);
}

void TNoteEditDlg::deleteNote()
{
    const int i = list_->currentRow();
    if (i < 0)
        return;
    if (ConfirmMsg(QStringLiteral("DELETE \"") + list_->item(i)->text() + QStringLiteral("\" from library"),
                   pbYes | pbNo) != mrYes)
        return;
    DeleteLibraryNote(i);
    // After the deletion index i belongs to the following note, which becomes selected. If the
    // last was deleted, the one before it is taken: removing index 3 of 4 leaves 3 notes and
    // selects 2.
    refillList(i < GetNotesList().Count() ? i : i - 1);
}

// Swaps the selected note with its neighbour, `by` being -1 or +1, and keeps it selected in its
// new place. A move past either end does nothing.
void TNoteEditDlg::moveNote(int by)
{
    const int i = list_->currentRow();
    const int j = i + by;
    if (i < 0 || j < 0 || j >= GetNotesList().Count())
        return;
    GetNotesList().Exchange(i, j);
    refillList(j);
}

// Edits a copy of the memo's text. An accepted text is put back with filling_ down, so it counts
// as an edit and reaches the library only when saved.
void TNoteEditDlg::openEditor()
{
    QString text = memo_->toPlainText();
    if (EditTextModal(QStringLiteral("Standard note ") + title_->text(), text) == QDialog::Accepted)
        memo_->setPlainText(text);
    raise();
    activateWindow();
}

// Writes the selected note as the library holds it, in its own encoding, and not what is being
// typed in the fields.
void TNoteEditDlg::exportNote()
{
    const int i = list_->currentRow();
    if (i < 0)
        return;
    FileDialogArgs args;
    args.title = QStringLiteral("EXPORT FILE NAME");
    args.filter = QStringLiteral("Text files,*.txt,All files,*.*");
    args.defaultExtension = QStringLiteral("txt");
    args.defaultFolder = Config().scriptDir;
    args.fileName = ValidFileName(list_->item(i)->text() + QStringLiteral(".txt"));
    QString path = Prompts().saveFileDialog(args);
    if (path.isEmpty())
        return;
    // Done before the existence test, so that the test looks at the name that will really be
    // written.
    path = AddDefaultExtension(path, QStringLiteral("txt"));
    // The order matters: the existing file is backed up only once the user has agreed to overwrite
    // it, and a refusal or a path still in use ends the export.
    if (QFileInfo::exists(path) && (!ConfirmOverwrite(path) || !PathIsFree(BackupExistingFile(path))))
        return;
    const TNoteText& note = GetNotesList().Note(i);
    // QSaveFile writes to a temporary file and replaces the target in commit(), so a failed write
    // leaves an existing file as it was.
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(EncodeLibraryText(note.Lines(), note.Encoding())) < 0 ||
        !f.commit()) {
        ShowTaskMessage(QStringLiteral("Export error"), QStringLiteral("The note could not be written"),
                        QStringLiteral("File: ") + path);
        return;
    }
    if (QFileInfo::exists(path))
        ShowTaskInfo(QStringLiteral("Export OK"),
                     QStringLiteral("The ") + QStringLiteral("note text") +
                         QStringLiteral(" has been exported to the file below"),
                     path);
}

// Reads a text file into the fields and stores it straight away as a new note titled after the
// file. A cancelled dialog or a failed read leaves the fields and the library unchanged.
void TNoteEditDlg::importNote()
{
    FileDialogArgs args;
    args.title = QStringLiteral("Import standard note or script from file");
    args.filter = QStringLiteral("Common scripts,*.ovpas,All files,*.*");
    args.defaultExtension = QStringLiteral("ovpas");
    args.defaultFolder = ProgramFolder() + QStringLiteral("/Scripts");
    const QStringList files = Prompts().openFileDialog(args);
    if (files.isEmpty())
        return;
    const QString path = files.first();
    const UserTextRead read = ReadUserTextFile(path);
    if (!read.ok) {
        ShowTaskMessage(QStringLiteral("File read error"),
                        QStringLiteral("The file could not be read: ") + read.error,
                        QStringLiteral("File: ") + path);
        return;
    }
    filling_ = true;
    memo_->setPlainText(read.lines.join(QLatin1Char('\n')));
    // Plain UTF-8 is kept as UTF-8 with a byte order mark; other encodings stay as read. This has
    // to be set before saveChanges, which stores it with the note.
    memoEncoding_ = read.encoding == TextFileEncoding::Utf8 ? TextFileEncoding::Utf8Bom : read.encoding;
    QString name = QFileInfo(path).fileName();
    // Only the last extension is cut: "span.v2.ovpas" gives "span.v2", and a name without a dot
    // stays whole.
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    if (dot >= 0)
        name = name.left(dot);
    title_->setText(name);
    filling_ = false;
    // Only a file whose extension begins with "ov" changes the script folder, which is where
    // exportNote starts its dialog; importing a .txt file leaves it alone.
    if (QFileInfo(path).suffix().startsWith(QLatin1String("ov")))
        Config().scriptDir = QFileInfo(path).absolutePath();
    saveChanges(true);
}

void TNoteEditDlg::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    const int count = GetNotesList().Count();
    // Goes back to the note of the last run. If the library has become shorter, the middle note is
    // taken: a remembered 9 with 5 notes gives 2.
    int select = g_lastNote;
    if (count == 0)
        select = -1;
    else if (select >= count)
        select = count / 2;
    SelectNote(select);
    tabs_->setCurrentIndex(g_lastPage);
    // Set as well as the tab because the tab bar emits no change when it already stands at that
    // index.
    pages_->setCurrentIndex(g_lastPage);
}

// accept() and reject() both end here, so each way of closing asks about unsaved edits. Cancel
// returns before QDialog::done, which leaves the dialog open and stores no position.
void TNoteEditDlg::done(int r)
{
    if (save_->isEnabled()) {
        const int answer = ConfirmMsg(QStringLiteral("Save changes"), pbYes | pbNo | pbCancel);
        if (answer == mrCancel)
            return;
        if (answer == mrYes)
            saveChanges(false);
    }
    // Read after a possible save, since saving can change the selected row.
    g_lastPage = tabs_->currentIndex();
    g_lastNote = list_->currentRow();
    SetSettingInt(cfgLibraryLeft, x());
    SetSettingInt(cfgLibraryTop, y());
    SetSettingInt(cfgLibraryHeight, height());
    QDialog::done(r);
}

// Loads the library, runs the dialog and writes everything back. The dialog's result is not looked
// at: load names and notes are saved however it was closed, as the question about unsaved edits
// has already been settled in done().
void ShowLibraryDialog(QWidget* parent)
{
    LoadNotesLibrary();
    const QString path = Config().stdNotesFile;
    // Tested before the dialog opens, so nobody edits notes for a file that is not a compound
    // file.
    if (!IsCompoundFile(path)) {
        ShowTaskMessage(QStringLiteral("Editing Standard Notes not possible"),
                        QStringLiteral("The Standard Notes file could not be opened"),
                        QStringLiteral("File: ") + path);
        return;
    }
    TNoteEditDlg dlg(parent);
    dlg.SetLoadNameRows(ReadLoadNames());
    dlg.exec();
    WriteLoadNames(dlg.LoadNameRows());
    // A failed save is reported here and does not reach the caller as an exception.
    try {
        SaveNotesLibrary();
    } catch (const std::exception& e) {
        ShowTaskMessage(QStringLiteral("Error"),
                        QStringLiteral("Error writing standard note file: ") +
                            QString::fromStdString(e.what()),
                        QStringLiteral("File: ") + path);
    }
}

// Makes the next dialog open on the load names page with the first note selected.
void ResetNoteEditDlgPlace()
{
    g_lastPage = 0;
    g_lastNote = 0;
}

} // namespace vt
