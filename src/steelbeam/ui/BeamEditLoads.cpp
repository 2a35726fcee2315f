// The Loads page of the beam editor: location, span, kind, print options, Auto-OW, the 50-row
// load grid and the load notes, bound to the editor's model (BeamEditModel).

#include "core/Colours.h"
#include "core/Fonts.h"
#include "core/GridColours.h"
#include "core/MainLink.h"
#include "core/MessageBoxes.h"
#include "core/TextUtils.h"
#include "core/UserPrompts.h"
#include "core/ui/ExceptionGuard.h"
#include "core/ui/GridBands.h"
#include "core/ui/GridEditKeys.h"
#include "core/ui/ThemeStyles.h"
#include "core/ui/TypedChoices.h"
#include "core/ui/ViewPane.h"
#include "loads/LoadExpr.h"
#include "loads/NotesScript.h"
#include "loads/ui/BringForwardPicker.h"
#include "notes/ScriptRun.h"
#include "notes/ui/ScriptEditor.h"
#include "notes/ui/StdNotesCombo.h"
#include "notes/ui/TextEditor.h"
#include "project/FieldDomain.h"
#include "steelbeam/ui/BeamEditDlg.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCompleter>
#include <QDateTime>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>
#include <QScreen>
#include <QSplitter>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <QValidator>

#include <memory>

namespace vt
{
namespace
{

// The type, duration and description cells are held to their lengths; the value and position
// cells take any length: what they hold is checked on Apply, never cut.
const int kMaxChars[kLoadGridColumns] = {0, 2, 2, static_cast<int>(kBeamLoadName.hi), 0, 0, 0, 0};

// A description is typed to at most its length: a key or a paste that would make it longer is
// refused whole (the hint line says so), never cut to fit. A longer one the project file gave
// (a load brought forward from another item) is kept, and may be shortened but not lengthened.
class DescriptionLength : public QValidator
{
public:
    // The limit belongs to the one editor it was made for: it starts at the column's length, and
    // setEditorData resets it to suit the text it is about to show.
    DescriptionLength(int chars, QObject* parent) : QValidator(parent), chars_(chars) {}
    void setChars(int chars) { chars_ = chars; }
    int chars() const { return chars_; }
    State validate(QString& input, int&) const override
    {
        // Never answers Intermediate, so a line edit turns down the whole change at once and emits
        // inputRejected. With a limit of 30, a 28-character text takes two more characters, while
        // a paste of three (31) leaves all 28 as they were.
        return input.size() <= chars_ ? Acceptable : Invalid;
    }

private:
    int chars_;
};

// Cell editors: the description column offers the standard loads; the others are plain texts of
// the column's length.
class LoadCellDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // The row handed over is one-based, as the load grid of the model counts, not the zero-based
    // row of the Qt index. Both callbacks are tested before use, so a delegate with neither set
    // still edits.
    std::function<void(int row, const QString& name)> standardPicked;
    // The description as it is typed: its length, the most it takes, and whether a key or a paste
    // was just refused for making it longer.
    std::function<void(int length, int chars, bool refused)> descriptionTyped;

    // The view asks for an editor here, fills it through setEditorData and takes its text back
    // through setModelData. Those two tell the kinds of editor apart by class, so a third kind
    // made here needs a branch in both. The connections have the box as their context and end with
    // it.
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&,
                          const QModelIndex& index) const override
    {
        const int col = index.column();
        if (col == 3) {
            auto* box = new QComboBox(parent);
            // Has to come before the validator and the completer are set: a combo box that is not
            // editable has neither a line edit nor a completer, and both calls would give null.
            box->setEditable(true);
            box->addItems(StandardLoadNames());
            box->setMaxVisibleItems(12);
            auto* length = new DescriptionLength(kMaxChars[3], box);
            box->lineEdit()->setValidator(length);
            // Inline completion puts the rest of a standard name into the text as it is typed. A
            // name finished that way is never picked from the list, so gridCurrentChanged looks
            // for it when the cell is left.
            box->completer()->setCompletionMode(QCompleter::InlineCompletion);
            QLineEdit* line = box->lineEdit();
            // The length of the text taken (while a refusal is told, the box still holds the text
            // refused).
            auto taken = std::make_shared<int>(0);
            // textChanged is used rather than textEdited because it also fires when the text is
            // set by code, so the count includes the text the cell was opened with and not just
            // the keys after it.
            QObject::connect(line, &QLineEdit::textChanged, box, [this, length, taken](const QString& t) {
                *taken = static_cast<int>(t.size());
                if (descriptionTyped)
                    descriptionTyped(*taken, length->chars(), false);
            });
            QObject::connect(line, &QLineEdit::inputRejected, box, [this, length, taken] {
                if (descriptionTyped)
                    descriptionTyped(*taken, length->chars(), true);
            });
            const int row = index.row() + 1;
            // activated comes only from the user's own choice, not from a change of index made by
            // code, so filling the box cannot apply a load. The row is fixed when the editor
            // opens, which holds because an editor serves one cell.
            QObject::connect(box, &QComboBox::activated, box, [this, box, row](int i) {
                if (standardPicked)
                    standardPicked(row, box->itemText(i));
            });
            return box;
        }
        auto* edit = new QLineEdit(parent);
        // A 0 in the table means no limit, so the value and position columns keep the line edit's
        // own default. setMaxLength cuts a long paste to fit, which is why the description has a
        // validator instead.
        if (col >= 0 && col < kLoadGridColumns && kMaxChars[col] > 0)
            edit->setMaxLength(kMaxChars[col]);
        return edit;
    }
    void setEditorData(QWidget* editor, const QModelIndex& index) const override
    {
        const QString text = index.data(Qt::EditRole).toString();
        if (auto* box = qobject_cast<QComboBox*>(editor)) {
            // The limit is raised before the text goes in, so a stored description longer than the
            // column counts as valid and later keys are still held. With a column length of 30, a
            // stored text of 34 gives a limit of 34; once it is saved at 32 and reopened, the
            // limit is 32. The cast is dynamic_cast because the class has no Q_OBJECT, which
            // qobject_cast needs.
            if (auto* length = dynamic_cast<DescriptionLength*>(const_cast<QValidator*>(box->validator())))
                length->setChars(std::max(kMaxChars[3], static_cast<int>(text.size())));
            SetCellEditorText(box->lineEdit(), text);
        } else if (auto* edit = qobject_cast<QLineEdit*>(editor)) {
            // (A standard value's "!" is selected where the cell is opened for editing.)
            SetCellEditorText(edit, text);
        }
    }
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override
    {
        // The description is taken as it stands in the box, whether or not it is one of the listed
        // names. Setting the data makes the table emit cellChanged, and gridCellEdited then
        // carries the text into the edit model.
        if (auto* box = qobject_cast<QComboBox*>(editor))
            model->setData(index, box->currentText());
        else if (auto* edit = qobject_cast<QLineEdit*>(editor))
            model->setData(index, edit->text());
    }
};

// Mixes the row's band colour with its own grey, 30% on odd rows and 50% on even ones (rows count
// from one). Band (255, 200, 100) has grey 203, so an even row gives (229, 201, 151), clearly
// different, and it is kept. Band (200, 240, 200) has grey 220 and gives (210, 230, 210), too
// close to tell apart, so the band is darkened instead.
QColor noEditColour(int row)
{
    const QColor band = ToQColor(GridCellColor(row, true));
    const double t = row % 2 == 1 ? 0.3 : 0.5;
    const int grey = qGray(band.rgb());
    QColor c(int(band.red() + (grey - band.red()) * t), int(band.green() + (grey - band.green()) * t),
             int(band.blue() + (grey - band.blue()) * t));
    const int dr = c.red() - band.red(), dg = c.green() - band.green(), db = c.blue() - band.blue();
    // The squared distance is compared with 24 squared, which saves a root. A band that is already
    // grey moves by nothing at all, so it takes this branch every time; dark bands are lightened
    // and light ones darkened to keep the cell visible either way.
    if (dr * dr + dg * dg + db * db <= 576)
        c = band.lightness() > 127 ? band.darker(111) : band.lighter(111);
    return c;
}

} // namespace

// Widgets are made first, then laid out, and the signals joined last, so the starting texts and
// the empty grid items set nothing off. From then on each handler writes its control straight into
// model_.Loads(); the controls are only a view of it, refreshed by fillLoadControls. The page is
// returned without a parent, for the caller to place.
QWidget* TVTBeamEditDlg::buildLoadsPage()
{
    auto* page = new QWidget;
    edBeamLocation_ = new QLineEdit(page);
    edBeamLocation_->setObjectName(QStringLiteral("edBeamLocation"));
    ui::HoldTypedLength(edBeamLocation_, 60, QStringLiteral("Beam location"));
    edSpan_ = new QLineEdit(QStringLiteral("0.00"), page);
    edSpan_->setObjectName(QStringLiteral("edSpan"));
    edSpan_->setFixedWidth(64);
    // Keys typed in the span go through eventFilter first, where SpanKeyStep may turn one into a
    // step of the value before the line edit sees it.
    edSpan_->installEventFilter(this);
    udSpanUp_ = new QToolButton(page);
    udSpanUp_->setArrowType(Qt::UpArrow);
    udSpanDown_ = new QToolButton(page);
    udSpanDown_->setArrowType(Qt::DownArrow);
    rbIsLoadsOnly_ = new QRadioButton(QStringLiteral("Loads only"), page);
    rbIsSteelBeam_ = new QRadioButton(QStringLiteral("Steel beam"), page);
    cbPrintLoadingDiagram_ = new QCheckBox(QStringLiteral("Print loading diagram"), page);
    // The doubled ampersand shows as a single one; a lone "&" would be taken as the mark of a
    // shortcut letter.
    cbPrintBMdiagram_ = new QCheckBox(QStringLiteral("Print B.M. && S.F. diagram"), page);
    cbAutoOW_ = new QCheckBox(QStringLiteral("Auto-OW"), page);
    cbAutoOW_->setToolTip(QStringLiteral("Press Apply to add o.w. load if not already shown"));

    auto* top = new QHBoxLayout;
    auto* beamLabel = new QLabel(QStringLiteral("Beam:"), page);
    beamLabel->setBuddy(edBeamLocation_);
    top->addWidget(beamLabel);
    top->addWidget(edBeamLocation_, 1);
    auto* row2 = new QHBoxLayout;
    auto* spanLabel = new QLabel(QStringLiteral("Span:"), page);
    spanLabel->setBuddy(edSpan_);
    auto* ud = new QVBoxLayout;
    ud->setSpacing(0);
    ud->addWidget(udSpanUp_);
    ud->addWidget(udSpanDown_);
    row2->addWidget(spanLabel);
    row2->addWidget(edSpan_);
    row2->addLayout(ud);
    row2->addSpacing(8);
    row2->addWidget(rbIsLoadsOnly_);
    row2->addWidget(rbIsSteelBeam_);
    row2->addSpacing(8);
    row2->addWidget(cbAutoOW_);
    row2->addStretch(1);
    auto* row3 = new QHBoxLayout;
    row3->addWidget(cbPrintLoadingDiagram_);
    row3->addWidget(cbPrintBMdiagram_);
    row3->addStretch(1);

    grid_ = new QTableWidget(kLoadGridRows, kLoadGridColumns, page);
    grid_->setObjectName(QStringLiteral("Grid1"));
    // The column numbers are used as plain figures throughout: 1 type, 2 duration, 3 description,
    // 4 W1, 5 start or position, 6 W2, 7 end. Moving a column means changing these labels,
    // kMaxChars, the delegate and every test on a column number together.
    grid_->setHorizontalHeaderLabels(
        {QStringLiteral("#"), QStringLiteral("T"), QStringLiteral("D"), QStringLiteral("Desc"),
         QStringLiteral("W1"), QStringLiteral("Start/Pos"), QStringLiteral("W2"), QStringLiteral("End")});
    // The row numbers are the grid's row header; dragging a row there moves the load.
    grid_->setColumnHidden(0, true);
    grid_->verticalHeader()->setSectionsMovable(true);
    grid_->verticalHeader()->setDefaultAlignment(Qt::AlignRight | Qt::AlignVCenter);
    grid_->verticalHeader()->setToolTip(QStringLiteral("#"));
    grid_->setSelectionMode(QAbstractItemView::SingleSelection);
    grid_->horizontalHeader()->setStretchLastSection(false);
    grid_->horizontalHeader()->setSectionResizeMode(3, QHeaderView::Stretch);
    grid_->horizontalHeader()->setFont(StyleEmphFont().font);
    // The grid does not take ownership of a delegate given to setItemDelegate, so it is made the
    // delegate's parent here to have it deleted with the grid.
    auto* delegate = new LoadCellDelegate(grid_);
    delegate->standardPicked = [this](int row, const QString& name) { applyStandardLoad(row, name); };
    delegate->descriptionTyped = [this](int length, int chars, bool refused) {
        memoLoadHint_->setText(
            QStringLiteral("Load description: %1 of %2 characters").arg(length).arg(chars) +
            (refused ? QStringLiteral(" - no more fit: the key or text typed is not taken") : QString()));
    };
    grid_->setItemDelegate(delegate);
    grid_->verticalHeader()->setDefaultSectionSize(grid_->fontMetrics().height() + 6);
    grid_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // The grid edits as a spreadsheet; the type and duration keys (this form's filter, installed
    // after it) go first. A value typed where the row's load takes none is refused, and said.
    gridKeys_ = GridEditKeys::Install(
        grid_, [this](int row, int col) { return model_.Loads().Grid.TypedRefusal(col, row + 1); },
        [this](const QString& reason) { loadRefused(reason); });
    grid_->installEventFilter(this);
    // Every cell gets its item now, because fillGridRow, colourGrid and autosizeLoadColumns use
    // grid_->item() without a test for null. It is done before cellChanged is connected, so making
    // the items is not taken for an edit.
    for (int r = 0; r < kLoadGridRows; ++r)
        for (int c = 0; c < kLoadGridColumns; ++c) {
            auto* item = new QTableWidgetItem;
            // Type and duration are set by their keys, never typed into the cell.
            if (c == 1 || c == 2) {
                item->setTextAlignment(Qt::AlignCenter);
                item->setFlags(item->flags() & ~Qt::ItemIsEditable);
            }
            grid_->setItem(r, c, item);
        }

    auto glyphButton = [page](const QString& caption, const QString& hint) {
        auto* b = new QPushButton(caption, page);
        b->setToolTip(hint);
        // In a dialog a push button is auto-default unless told otherwise, and Return pressed in a
        // field could then set one of these off, adding or deleting a load by accident.
        b->setAutoDefault(false);
        b->setMaximumWidth(std::max(34, b->fontMetrics().horizontalAdvance(caption) + 24));
        return b;
    };
    btCopy_ = glyphButton(QStringLiteral("Copy"), QStringLiteral("Copy selected load"));
    btDelete_ = glyphButton(QStringLiteral("Delete"), QStringLiteral("Delete selected load"));
    const char* addHints[4] = {
        "Add dead UDL (Ctrl+Click for live)", "Add dead part UDL (Ctrl+Click for live)",
        "Add dead variable load (Ctrl+Click for live)", "Add dead point load (Ctrl+Click for live)"};
    // The position in "URVP" ties three things together: the caption, the hint in addHints and the
    // letter passed to AddLoadClicked by the connections further down. A new kind has to be put at
    // the same place in all of them.
    for (int i = 0; i < 4; ++i)
        btAdd_[static_cast<std::size_t>(i)] =
            glyphButton(QString(QStringLiteral("URVP").at(i)), QString::fromLatin1(addHints[i]));
    btBF_ = glyphButton(QStringLiteral("B/F"),
                        QStringLiteral("Brings forward load from another member as a point load"));
    memoLoadHint_ = new QLineEdit(page);
    memoLoadHint_->setReadOnly(true);
    // Without focus of its own, the line can be clicked while the grid keeps the focus. Were it to
    // take the focus, gridFocusChanged would see the grid left and clear the very hint being read.
    memoLoadHint_->setFocusPolicy(Qt::NoFocus);
    auto* gridButtons = new QHBoxLayout;
    gridButtons->addWidget(btCopy_);
    gridButtons->addWidget(btDelete_);
    for (QPushButton* b : btAdd_)
        gridButtons->addWidget(b);
    gridButtons->addWidget(btBF_);
    gridButtons->addStretch(1);

    auto* upper = new QWidget(page);
    auto* upperLayout = new QVBoxLayout(upper);
    upperLayout->setContentsMargins(0, 0, 0, 0);
    upperLayout->addWidget(grid_, 1);
    upperLayout->addLayout(gridButtons);
    upperLayout->addWidget(memoLoadHint_);

    pcLoadNotes_ = new QTabWidget(page);
    memLoadNotes_ = new QPlainTextEdit(pcLoadNotes_);
    memLoadNotes_->setObjectName(QStringLiteral("memLoadNotes"));
    memLoadNotes_->setPlaceholderText(QStringLiteral("Click here to enter notes or select script"));
    ui::HoldTypedLineLength(memLoadNotes_, static_cast<int>(kNoteLineDomain.hi),
                            QStringLiteral("Load notes"));
    vpLoadNoteOutput_ = new TOVViewPane(pcLoadNotes_);
    vpLoadNoteOutput_->setObjectName(QStringLiteral("vpLoadNoteOutput"));
    vpLoadNoteOutput_->SetBackground(QColor(255, 251, 240)); // cream
    vpLoadNoteOutput_->setToolTip(QStringLiteral("Click on the Source tab or Editor buttpn to edit"));
    // Source is tab 0 and Output is tab 1, and in the format box 0 is text and 1 is script. The
    // handlers test these numbers directly, so the order in which they are added matters.
    pcLoadNotes_->addTab(memLoadNotes_, QStringLiteral("Source"));
    pcLoadNotes_->addTab(vpLoadNoteOutput_, QStringLiteral("Output"));
    acoBeamNoteFormat_ = new QComboBox(page);
    acoBeamNoteFormat_->addItems({QStringLiteral("Text"), QStringLiteral("Pascal script")});
    acoLoadStdNotes_ = new QComboBox(page);
    acoLoadStdNotes_->setObjectName(QStringLiteral("acoLoadStdNotes"));
    auto* useNote = glyphButton(QStringLiteral("Use"), QStringLiteral("Use this note"));
    auto* addNote = glyphButton(QStringLiteral("Add"), QStringLiteral("Add this note"));
    useNote->setObjectName(QStringLiteral("sbLoadUseNote"));
    addNote->setObjectName(QStringLiteral("sbLoadAddNote"));
    // Load notes may be text or script.
    FillStdNotesCombo(acoLoadStdNotes_, {NoteFormat::nfText, NoteFormat::nfScript}, {useNote, addNote});
    btLoadEditor_ = glyphButton(QStringLiteral("Editor"), QStringLiteral("Activate large window editor"));
    auto* notesBar = new QHBoxLayout;
    notesBar->addWidget(acoBeamNoteFormat_);
    notesBar->addWidget(acoLoadStdNotes_, 1);
    notesBar->addWidget(useNote);
    notesBar->addWidget(addNote);
    notesBar->addWidget(btLoadEditor_);
    auto* lower = new QWidget(page);
    auto* lowerLayout = new QVBoxLayout(lower);
    lowerLayout->setContentsMargins(0, 0, 0, 0);
    lowerLayout->addLayout(notesBar);
    lowerLayout->addWidget(pcLoadNotes_, 1);

    loadSplitter_ = new QSplitter(Qt::Vertical, page);
    loadSplitter_->setToolTip(QStringLiteral("Drag up/down to change loads/notes split"));
    loadSplitter_->addWidget(upper);
    loadSplitter_->addWidget(lower);
    loadSplitter_->setChildrenCollapsible(false);
    loadSplitter_->setStretchFactor(0, 3);
    loadSplitter_->setStretchFactor(1, 1);
    // The loads panel never shrinks below six grid rows with the header and the button strip, nor grows
    // past the screen less five header heights; the notes panel keeps 7/3 of its toolbar's height.
    const int headerH = grid_->horizontalHeader()->sizeHint().height();
    const int stripH = btCopy_->sizeHint().height() + memoLoadHint_->sizeHint().height();
    // The sum of what the panel must show. With rows of 20, a header of 24, a strip of 50, a frame
    // of 1 and a spacing of 6 it comes to 120 + 24 + 50 + 2 + 12 = 208 pixels. The spacing counts
    // twice because three things are stacked.
    const int upperMin = 6 * grid_->verticalHeader()->defaultSectionSize() + headerH + stripH +
                         2 * grid_->frameWidth() + upperLayout->spacing() * 2;
    upper->setMinimumHeight(upperMin);
    // The maximum is never let below the minimum, so a very low screen leaves the panel at
    // upperMin instead of asking for two limits that contradict each other. A screen of 1040 with
    // a header of 24 allows 920.
    if (const QScreen* screen = page->screen())
        upper->setMaximumHeight(std::max(upperMin, screen->availableGeometry().height() - 5 * headerH));
    // The product is taken before the division: a height of 24 gives 168 / 3 = 56. Written as a
    // factor of (7 / 3), integer division would make it 2 and the height 48.
    lower->setMinimumHeight(acoBeamNoteFormat_->sizeHint().height() * 7 / 3);

    auto* layout = new QVBoxLayout(page);
    layout->addLayout(top);
    layout->addLayout(row2);
    layout->addLayout(row3);
    layout->addWidget(loadSplitter_, 1);

    // Every edit of the page marks it changed.
    connect(edBeamLocation_, &QLineEdit::textEdited, this, [this](const QString& t) {
        model_.Loads().Location = t;
        markChanged(bpLoads);
    });
    connect(edSpan_, &QLineEdit::textEdited, this, [this](const QString& t) {
        model_.Loads().Span = t;
        markChanged(bpLoads);
    });
    connect(edSpan_, &QLineEdit::editingFinished, this, [this] { spanLeft(); });
    // setText does not raise textEdited, so the stepped value is written to the model here by
    // hand; without that line the field and the model would differ until the next key.
    for (bool up : {true, false})
        connect(up ? udSpanUp_ : udSpanDown_, &QToolButton::clicked, this, [this, up] {
            edSpan_->setText(SpanArrowStep(edSpan_->text(), up));
            model_.Loads().Span = edSpan_->text();
            markChanged(bpLoads);
        });
    // clicked is used rather than toggled: one change of choice toggles both buttons and would run
    // the handler twice, and setChecked in fillLoadControls would run it as well.
    connect(rbIsLoadsOnly_, &QRadioButton::clicked, this, [this] { kindClicked(); });
    connect(rbIsSteelBeam_, &QRadioButton::clicked, this, [this] { kindClicked(); });
    // toggled also fires when fillLoadControls calls setChecked with a different state. What the
    // three check boxes then store is the value just read from the model, so the fields come out
    // unchanged.
    connect(cbPrintLoadingDiagram_, &QCheckBox::toggled, this, [this](bool on) {
        model_.Loads().PrintLoadDiagram = on;
        markChanged(bpLoads);
    });
    connect(cbPrintBMdiagram_, &QCheckBox::toggled, this, [this](bool on) {
        model_.Loads().PrintBMSFDiagram = on;
        markChanged(bpLoads);
    });
    connect(cbAutoOW_, &QCheckBox::toggled, this, [this](bool on) {
        model_.Loads().AutoOW = on;
        markChanged(bpLoads);
    });
    connect(memLoadNotes_, &QPlainTextEdit::textChanged, this, [this] {
        // setPlainText raises textChanged just as typing does. Without this test, filling the page
        // could work the format out from the text and overwrite the stored one before
        // fillLoadControls has read it, as formatFollowsText_ still has its value from the last
        // fill.
        if (filling_)
            return;
        // An empty editor gives a list holding one empty line, not an empty list, because a split
        // always returns at least one part.
        model_.Loads().Notes = memLoadNotes_->toPlainText().split(QLatin1Char('\n'));
        if (formatFollowsText_) {
            const bool script = TextHasScript(model_.Loads().Notes);
            model_.Loads().NoteFormat = script ? nfPascal : nfText;
            acoBeamNoteFormat_->setCurrentIndex(script ? 1 : 0);
        }
        markChanged(bpLoads);
    });
    connect(acoBeamNoteFormat_, &QComboBox::activated, this, [this](int i) {
        model_.Loads().NoteFormat = i == 1 ? nfPascal : nfText;
        formatFollowsText_ = false; // the engineer's choice stays until Use, Add or the editor
        markChanged(bpLoads);
        // Changing the format changes what the Output tab should show, so it is redrawn at once if
        // it is in front; otherwise it waits, since opening the tab redraws it.
        if (pcLoadNotes_->currentIndex() == 1)
            showNotesOutput();
    });
    connect(pcLoadNotes_, &QTabWidget::currentChanged, this, [this](int i) {
        // The output is made again each time its tab is opened, so it follows whatever was typed
        // on the Source tab since the last look.
        if (i == 1)
            RunGuarded([this] {
                showNotesOutput();
                return true;
            });
        else
            memLoadNotes_->setFocus();
    });
    connect(btLoadEditor_, &QPushButton::clicked, this, [this] {
        RunGuarded([this] {
            notesEditorClicked();
            return true;
        });
    });
    for (QPushButton* b : {useNote, addNote})
        connect(b, &QPushButton::clicked, this, [this, replace = b == useNote] {
            // A false result means no note went in, and then neither format nor tab is touched.
            // After an insertion the textChanged handler has already copied the text to the model,
            // which setNotesFormat relies on, since it reads the model and not the editor.
            if (!InsertChosenNote(acoLoadStdNotes_, memLoadNotes_, replace))
                return;
            setNotesFormat();
            if (replace)
                pcLoadNotes_->setCurrentIndex(0);
            memLoadNotes_->setFocus();
        });
    connect(grid_, &QTableWidget::cellChanged, this, [this](int r, int c) { gridCellEdited(r, c); });
    connect(grid_, &QTableWidget::currentCellChanged, this,
            [this](int r, int c, int pr, int pc) { gridCurrentChanged(r, c, pr, pc); });
    connect(grid_->verticalHeader(), &QHeaderView::sectionMoved, this, [this](int, int from, int to) {
        // The view's order is put back and the model's rows moved instead.
        QTimer::singleShot(0, this, [this, from, to] {
            // Moving sections back would emit sectionMoved again and move the model's rows a
            // second time, so the header is silenced. The loop settles positions from the top:
            // after each pass, every place up to that one holds its own row again.
            const QSignalBlocker block(grid_->verticalHeader());
            QHeaderView* h = grid_->verticalHeader();
            for (int logical = 0; logical < kLoadGridRows; ++logical)
                if (h->visualIndex(logical) != logical)
                    h->moveSection(h->visualIndex(logical), logical);
            // Since the header's order is restored after each drag, its positions are the same as
            // the grid's rows, and only need one added. Dragging the fifth row to second place
            // arrives as 4 and 1 and becomes MoveRow(5, 2). All rows are refilled because those in
            // between move too.
            model_.Loads().Grid.MoveRow(from + 1, to + 1);
            for (int r = 1; r <= kLoadGridRows; ++r)
                fillGridRow(r);
            colourGrid();
            markChanged(bpLoads);
        });
    });
    for (int i = 0; i < 4; ++i) {
        const QChar letter = QStringLiteral("URVP").at(i);
        // Acts on the press, so that Ctrl is read while the button goes down; read on release, a
        // key let go a moment early would turn a live load into a dead one.
        connect(btAdd_[static_cast<std::size_t>(i)], &QPushButton::pressed, this, [this, letter] {
            AddLoadClicked(letter, QApplication::keyboardModifiers().testFlag(Qt::ControlModifier));
        });
    }
    connect(btCopy_, &QPushButton::clicked, this, [this] { copyClicked(); });
    connect(btDelete_, &QPushButton::clicked, this, [this] { deleteClicked(); });
    connect(btBF_, &QPushButton::clicked, this, [this] { bringForwardClicked(); });
    return page;
}

// Copies one row from the model to the grid; the row is one-based. The blocker holds back the
// table's cellChanged, which would send each text back as an edit. The table's inner model still
// signals, so the view repaints.
void TVTBeamEditDlg::fillGridRow(int row)
{
    const QSignalBlocker block(grid_);
    const TLoadGrid& g = model_.Loads().Grid;
    for (int c = 0; c < kLoadGridColumns; ++c) {
        QTableWidgetItem* item = grid_->item(row - 1, c);
        item->setText(g.Cell(c, row));
        // A cell takes a typed value only where the row's load uses it; type and duration are
        // set by their keys.
        if (c >= 3) {
            const Qt::ItemFlags flags = item->flags();
            item->setFlags(g.CanSelect(c, row) ? flags | Qt::ItemIsEditable : flags & ~Qt::ItemIsEditable);
        }
    }
}

// Names the place from the grid's current cell, so it must be called while the refused cell is
// still current. A refusal in the duration column of the third row starts "Load row 3, D: ". The
// text stays on the hint line after the flash message has gone.
void TVTBeamEditDlg::loadRefused(const QString& reason)
{
    const int col = grid_->currentColumn();
    const QString field =
        grid_->horizontalHeaderItem(col) ? grid_->horizontalHeaderItem(col)->text() : QString();
    const QString text = QStringLiteral("Load row %1, %2: ").arg(grid_->currentRow() + 1).arg(field) + reason;
    memoLoadHint_->setText(text);
    Prompts().flashMessage(QStringLiteral("Not taken"), text, 0);
}

// The look of a cell depends on which row is current as well as on its contents, so this runs
// after a change of row as well as after an edit. A new background counts as a change of the item,
// and without the blocker it would come back here through gridCellEdited.
void TVTBeamEditDlg::colourGrid()
{
    const QSignalBlocker block(grid_);
    const int current = grid_->currentRow() + 1;
    const TLoadGrid& g = model_.Loads().Grid;
    for (int r = 1; r <= kLoadGridRows; ++r)
        for (int c = 1; c < kLoadGridColumns; ++c) {
            QTableWidgetItem* item = grid_->item(r - 1, c);
            switch (g.Look(c, r, current)) {
            case LoadCellLook::NoEdit:
                item->setBackground(noEditColour(r));
                break;
            case LoadCellLook::Missing:
                item->setBackground(QColor(255, 215, 0));
                break;
            default:
                // An empty brush removes the cell's own background, so the grid's base or band
                // colour shows through again after a cell stops being marked.
                item->setBackground(QBrush());
                break;
            }
        }
}

// The one place where the whole page is loaded from the model. filling_ is up while the controls
// change, so the notes and grid handlers ignore it, and it comes down before the output is drawn.
// The tabs and buttons are brought up to date last, from the finished state.
void TVTBeamEditDlg::fillLoadControls()
{
    filling_ = true;
    LoadPageFields& f = model_.Loads();
    edBeamLocation_->setText(f.Location);
    edSpan_->setText(f.Span);
    rbIsLoadsOnly_->setChecked(f.What != whStlBeam);
    rbIsSteelBeam_->setChecked(f.What == whStlBeam);
    cbPrintLoadingDiagram_->setChecked(f.PrintLoadDiagram);
    cbPrintBMdiagram_->setChecked(f.PrintBMSFDiagram);
    cbAutoOW_->setChecked(f.AutoOW);
    memLoadNotes_->setPlainText(f.Notes.join(QLatin1Char('\n')));
    acoBeamNoteFormat_->setCurrentIndex(f.NoteFormat == nfPascal ? 1 : 0);
    // A stored choice the text would not suggest stays while the notes are edited.
    formatFollowsText_ = (f.NoteFormat == nfPascal) == TextHasScript(f.Notes);
    for (int r = 1; r <= kLoadGridRows; ++r)
        fillGridRow(r);
    colourGrid();
    // If the cursor already stands in a description, its present text is taken as the one found on
    // entry. Otherwise a standard name loaded with the item would look newly typed when the cell
    // is left.
    descRow_ = grid_->currentColumn() == 3 ? grid_->currentRow() + 1 : 0;
    descOnEnter_ = descRow_ > 0 ? f.Grid.Cell(3, descRow_) : QString();
    filling_ = false;
    if (pcLoadNotes_->currentIndex() == 1)
        RunGuarded([this] {
            showNotesOutput();
            return true;
        });
    updateTabs();
    updateButtons();
}

// Takes the zero-based row Qt gives and stores the text as it was typed. The row is tidied by
// NormaliseRow only when the cursor moves to another row, so a half-entered load is not altered
// between its cells.
void TVTBeamEditDlg::gridCellEdited(int row, int col)
{
    if (filling_)
        return;
    model_.Loads().Grid.SetCell(col, row + 1, grid_->item(row, col)->text());
    colourGrid();
    markChanged(bpLoads);
}

// The order matters: what was typed in the description just left is judged first, then the record
// of the description being entered is set, then the row left behind is normalised, and only then
// is a standard load applied to it. The hint, widths, buttons and colours follow from the result.
void TVTBeamEditDlg::gridCurrentChanged(int row, int col, int prevRow, int prevCol)
{
    if (row < 0 || col < 0)
        return;
    TLoadGrid& g = model_.Loads().Grid;
    // A standard load's name typed or completed in the description acts as one picked.
    QString standard;
    // The text must differ from the one found on entry, so merely passing through a description
    // that holds a standard name does not apply that load again over values the engineer has since
    // changed.
    if (prevCol == 3 && prevRow >= 0 && descRow_ == prevRow + 1) {
        const QString desc = g.Cell(3, prevRow + 1);
        if (desc != descOnEnter_ && !StandardLoadSetting(desc).isEmpty())
            standard = desc;
    }
    descRow_ = col == 3 ? row + 1 : 0;
    descOnEnter_ = col == 3 ? g.Cell(3, row + 1) : QString();
    // Moving along a row does not normalise it; leaving it does. It is refilled because the model
    // may now hold different texts from those on screen.
    if (prevRow >= 0 && prevRow != row) {
        g.NormaliseRow(prevRow + 1);
        fillGridRow(prevRow + 1);
    }
    // This ends by moving the cursor back. If a standard name is typed in row 4 and the cursor
    // goes down to row 5, the posted step returns it to W1 of row 4, where the value is wanted
    // next.
    if (!standard.isEmpty())
        applyStandardLoad(prevRow + 1, standard);
    // A cell the row's load does not use may be current (it is where the engineer clicked), but
    // takes nothing typed: the hint line says why.
    const QString refusal = g.TypedRefusal(col, row + 1);
    memoLoadHint_->setText(refusal.isEmpty() ? g.HintLine(col, row + 1) : refusal);
    if (prevCol != col)
        autosizeLoadColumns();
    const QChar t = g.TypeOf(row + 1);
    // A row of type O can be deleted but not copied; a row of any other type than the five named
    // here enables neither button.
    btCopy_->setEnabled(t == u'U' || t == u'P' || t == u'R' || t == u'V');
    btDelete_->setEnabled(t == u'O' || t == u'U' || t == u'P' || t == u'R' || t == u'V');
    colourGrid();
}

// Column and row are one-based on the row side, as in the model, and if either is 0 the current
// cell is used. Callers must have refilled the row first, since fillGridRow sets the editable flag
// tested here; a cell without it becomes current but opens no editor.
void TVTBeamEditDlg::forceCellEdit(int col, int row, bool standardValue)
{
    grid_->setFocus();
    if (col > 0 && row > 0)
        grid_->setCurrentCell(row - 1, col);
    QTableWidgetItem* item = grid_->currentItem();
    if (!item || !item->flags().testFlag(Qt::ItemIsEditable))
        return;
    // Read before the editor opens, as the two cases are handled differently: a standard value
    // holding "!" wants just that mark replaced, while a plain one may be typed over as a whole.
    const bool factor = item->text().contains(QLatin1Char('!'));
    gridKeys_->EditCurrent(QString(), standardValue && !factor);
    // Written last because making the cell current runs gridCurrentChanged, which puts its own
    // hint on the same line.
    if (standardValue)
        memoLoadHint_->setText(factor
                                   ? QStringLiteral("Standard load: type the value of \"!\" in ") +
                                         item->text() + QStringLiteral(" (it replaces the \"!\" only)")
                                   : QStringLiteral("Standard load: ") + item->text() +
                                         QStringLiteral(" - type to replace it, or press Return to keep it"));
}

// Reached both from a pick in the description's list and from a name typed there and left. A name
// with no setting, or a row outside the grid, changes nothing. The model is updated at once; the
// grid catches up in the posted step.
void TVTBeamEditDlg::applyStandardLoad(int row, const QString& name)
{
    const QString setting = StandardLoadSetting(name);
    if (setting.isEmpty() || row < 1 || row > kLoadGridRows)
        return;
    TLoadGrid& g = model_.Loads().Grid;
    // Has to be read before the setting is applied, since afterwards there is no telling a value
    // the engineer entered from one the standard load supplied.
    const QString valueBefore = g.Cell(4, row);
    g.ApplyStandardLoad(row, setting);
    // The value is the standard one only where the row had none.
    const bool standardValue = valueBefore.isEmpty() && !g.Cell(4, row).trimmed().isEmpty();
    // Taken: leaving the cell does not apply it again.
    descOnEnter_ = g.Cell(3, row);
    descRow_ = row;
    // Posted, because both callers are still inside a signal at this point, either from the
    // description's editor or from the grid's change of cell, and closing one editor and opening
    // another should wait until that has finished.
    QTimer::singleShot(0, this, [this, row, standardValue] {
        // The description's editor (a name picked from its list) closes first, with the name.
        if (QWidget* ed = grid_->indexWidget(grid_->model()->index(row - 1, 3))) {
            // The text is committed before the editor is closed, so it reaches the model through
            // gridCellEdited. fillGridRow comes after both, so what the model holds is what the
            // row finally shows. If the editor has already gone, this is passed over.
            Q_EMIT grid_->itemDelegate()->commitData(ed);
            Q_EMIT grid_->itemDelegate()->closeEditor(ed, QAbstractItemDelegate::NoHint);
        }
        fillGridRow(row);
        colourGrid();
        markChanged(bpLoads);
        forceCellEdit(4, row, standardValue);
    });
}

// Puts the refused key into words: "x" in the type column is quoted as typed, while a space is
// spelled out because quotes around a blank would be hard to read.
void TVTBeamEditDlg::gridKeyRefused(int row, int col, const QString& text)
{
    const QString key =
        text == QLatin1String(" ") ? QStringLiteral("a space") : QLatin1Char('"') + text + QLatin1Char('"');
    const QString what =
        col == 1 ? key + QStringLiteral(" is not a load type: type U, R, V or P, or - to delete the row")
                 : key + QStringLiteral(" is not a duration: type D (dead) or L (live)");
    (void)row;
    loadRefused(what);
}

// Handles a key on the type or duration cell, which have no editor. The checks run from the row's
// own refusal through the Delete cases to the key's meaning, and only a key that passes them all
// reaches the refill and marks the page changed.
void TVTBeamEditDlg::GridKey(int key, const QString& text, Qt::KeyboardModifiers)
{
    const int row = grid_->currentRow() + 1;
    const int col = grid_->currentColumn();
    if (row < 1 || (col != 1 && col != 2) || text.isEmpty())
        return;
    TLoadGrid& g = model_.Loads().Grid;
    // The own weight's type and duration take no key (only its W1 changes).
    if (const QString refusal = g.TypedRefusal(col, row); !refusal.isEmpty()) {
        loadRefused(refusal);
        return;
    }
    // eventFilter passes Delete on with the text "-" but keeps its key code. On the type it
    // therefore acts as "-", while the tests on the key code can still tell the two apart on the
    // duration.
    const QChar k = key == Qt::Key_Delete ? QChar(u'-') : text.at(0);
    const QString before = g.Cell(col, row);
    if (key == Qt::Key_Delete && col == 2) {
        // A load is dead or live: its duration is changed by its key, never left empty.
        if (!before.trimmed().isEmpty())
            loadRefused(QStringLiteral("a load is dead or live: type D or L to change it"));
        return;
    }
    // Clearing a row that has no type and no value would change nothing, and leaving here keeps
    // the page from being marked as changed.
    if (key == Qt::Key_Delete && g.TypeOf(row) == u'-' && before.trimmed() == QLatin1String("-") &&
        g.Cell(4, row).isEmpty())
        return; // an empty row: nothing to clear
    // The result is the column to go to next, with 0 for none. For most keys 0 means the key was
    // not understood, but "-" on the type clears the load and has no next cell, so it is let
    // through; on the duration it is refused just below.
    const int next = col == 1 ? g.TypeKey(row, k) : g.DurationKey(row, k);
    if (next == 0 && k != u'-') {
        gridKeyRefused(row, col, text);
        return;
    }
    if (col == 2 && k == u'-') {
        gridKeyRefused(row, col, text);
        return;
    }
    fillGridRow(row);
    colourGrid();
    markChanged(bpLoads);
    // Posted so that the key press is over before an editor opens and takes the focus.
    if (next > 0)
        QTimer::singleShot(0, this, [this, next, row] { forceCellEdit(next, row); });
}

// AddLoad answers with the one-based row it used, or 0 when the grid is full, in which case
// nothing has changed. The row is filled before its description is opened, because filling is what
// makes that cell editable.
void TVTBeamEditDlg::AddLoadClicked(QChar letter, bool live)
{
    const int row = model_.Loads().Grid.AddLoad(letter, live);
    if (row == 0) {
        ShowTaskMessage(QStringLiteral("Cannot add any more loads"), QStringLiteral("The limit is 50 loads"),
                        {}, pbOk, 0, {}, 10);
        return;
    }
    fillGridRow(row);
    grid_->setCurrentCell(row - 1, 3);
    colourGrid();
    markChanged(bpLoads);
    QTimer::singleShot(0, this, [this, row] { forceCellEdit(3, row); });
}

void TVTBeamEditDlg::copyClicked()
{
    const int row = model_.Loads().Grid.CopyRow(grid_->currentRow() + 1);
    if (row == 0) {
        Prompts().messageDlgCentred(QStringLiteral("No room to append extra loads"), MsgDlgType::Warning,
                                    pbOk, 0);
        return;
    }
    // The cursor goes to the type cell of the copy, not of the original, so the next key changes
    // the new load.
    fillGridRow(row);
    grid_->setCurrentCell(row - 1, 1);
    grid_->setFocus();
    colourGrid();
    markChanged(bpLoads);
}

void TVTBeamEditDlg::deleteClicked()
{
    const int row = grid_->currentRow() + 1;
    if (row < 1)
        return;
    // A true result means the deletion also ends Auto-OW. The model's flag is cleared directly and
    // the box is silenced while it follows, so its toggled handler does not run for a change
    // already made.
    if (model_.Loads().Grid.DeleteRow(row)) {
        model_.Loads().AutoOW = false;
        const QSignalBlocker block(cbAutoOW_);
        cbAutoOW_->setChecked(false);
        Prompts().flashMessage(QStringLiteral("Auto o.w. option cancelled"), QString(), 0);
    }
    // The rows from the deleted one to the last are read again, as loads below may have moved up;
    // deleting row 48 refreshes 48, 49 and 50. Rows above keep their texts.
    for (int r = row; r <= kLoadGridRows; ++r)
        fillGridRow(r);
    colourGrid();
    markChanged(bpLoads);
}

void TVTBeamEditDlg::bringForwardClicked()
{
    int source = 0, react = 0;
    QString desc, position = QStringLiteral("0");
    BringForwardLoad(model_.ItemId(), source, react, desc, position);
    // No source was chosen, so neither the grid nor the page's changed mark is touched.
    if (source <= 0)
        return;
    const int row = model_.Loads().Grid.BringForward(source, react, desc, position);
    if (row == 0) {
        Prompts().messageDlgCentred(QStringLiteral("No room to append extra loads"), MsgDlgType::Warning,
                                    pbOk, 0);
        return;
    }
    fillGridRow(row);
    fillGridRow(row + 1);
    colourGrid();
    grid_->setFocus();
    markChanged(bpLoads);
    // The row returned and the one after it are in use, so the cursor goes to the type cell of the
    // next: for row 7 it lands on row 9, which is index 8 to Qt. When that would be past the last
    // row the cursor stays where it is.
    if (row + 2 <= kLoadGridRows)
        QTimer::singleShot(0, this, [this, row] { grid_->setCurrentCell(row + 1, 1); });
}

// Runs when Return is pressed or the field loses the focus. CheckSpanText works on a copy and may
// rewrite it, so the refusal message can still quote the text as the engineer left it.
void TVTBeamEditDlg::spanLeft()
{
    QString t = edSpan_->text();
    if (!CheckSpanText(t)) {
        // Left for Apply or Close: they refuse the span themselves (one message, not two).
        const QWidget* next = QApplication::focusWidget();
        if (next == btApply_ || next == btClose_)
            return;
        Prompts().messageDlgCentred(SpanRefusalText(edSpan_->text()), MsgDlgType::Warning, pbOk, 0);
        // The focus is given back after the present change of focus has run its course; set at
        // once, it could be lost to the field being entered. With the span field as context, the
        // call is dropped if the field is gone.
        QTimer::singleShot(0, edSpan_, [this] { edSpan_->setFocus(); });
        return;
    }
    if (t != edSpan_->text()) {
        edSpan_->setText(t);
        // setText does not raise textEdited, so the tidied span is put into the model here.
        model_.Loads().Span = t;
    }
}

// Both buttons come here, and the steel one alone decides the kind. HasSteelData is asked after
// SetKind, so it answers for the kind just chosen, and the steel controls are filled only if there
// is something to show.
void TVTBeamEditDlg::kindClicked()
{
    const TItemTypes kind = rbIsSteelBeam_->isChecked() ? whStlBeam : whLdOnlyBeam;
    model_.SetKind(kind);
    if (model_.HasSteelData())
        fillSteelControls();
    updateTabs();
}

// Hands the format back to the text after Use, Add or the editor. Setting the index by code does
// not raise activated, so the handler that records the engineer's own choice does not take the
// flag down again.
void TVTBeamEditDlg::setNotesFormat()
{
    const bool script = TextHasScript(model_.Loads().Notes);
    model_.Loads().NoteFormat = script ? nfPascal : nfText;
    acoBeamNoteFormat_->setCurrentIndex(script ? 1 : 0);
    formatFollowsText_ = true;
}

// Works from the model's notes, not the saved ones, so edits not yet applied are shown. Text goes
// to the pane line by line; a script is run first and its output shown. A script that stops is
// reported here and the exception goes no further.
void TVTBeamEditDlg::showNotesOutput()
{
    const QStringList& notes = model_.Loads().Notes;
    vpLoadNoteOutput_->Clear();
    if (model_.Loads().NoteFormat == nfPascal) {
        // The script runs on the edited notes with the item's values; its caption and
        // project-manager line are not touched before Apply.
        QStringList output;
        QStringList summary;
        try {
            RunScriptForItem(notesEngine_, model_.ItemId(), notes, output, summary);
        } catch (const std::exception& e) {
            // One message in plain words; the pane shows it too, as the report will.
            const QString message = ScriptStopMessage(e);
            output = QStringList{QStringLiteral("<e>") + message + QStringLiteral("<->")};
            vpLoadNoteOutput_->SetLines(&output);
            vpLoadNoteOutput_->Refresh();
            ShowTaskMessage(QStringLiteral("Script error"), message);
            return;
        }
        vpLoadNoteOutput_->SetLines(&output);
    } else {
        for (const QString& line : notes)
            vpLoadNoteOutput_->AddLine(line);
    }
    vpLoadNoteOutput_->Refresh();
}

void TVTBeamEditDlg::notesEditorClicked()
{
    try {
        // The editors work on a copy of the lines. Until one returns mrOk nothing in the page or
        // the model is altered, so cancelling, or an exception on the way, leaves the notes as
        // they were.
        QStringList lines = memLoadNotes_->toPlainText().split(QLatin1Char('\n'));
        const QString id = QString::number(model_.ItemId());
        int result = mrCancel;
        if (acoBeamNoteFormat_->currentIndex() == 1) {
            result =
                EditScriptBuffer(QStringLiteral("Item ") + id, lines, model_.ItemId(), model_.Loads().What);
        } else {
            // Joined and split with the same separator, so the lines come back as they went: "a"
            // and "b" travel as "a\r\nb" and return as two lines.
            QString text = lines.join(QStringLiteral("\r\n"));
            result = EditTextModal(QStringLiteral("Item ") + id + QStringLiteral(" beam load notes"), text,
                                   static_cast<int>(kNoteLineDomain.hi));
            if (result == mrOk)
                lines = text.split(QStringLiteral("\r\n"));
        }
        if (result != mrOk)
            return;
        model_.Loads().Notes = lines;
        // The model already has the lines, so the textChanged handler is kept out while the editor
        // is refilled; the format and the changed mark are dealt with below.
        filling_ = true;
        memLoadNotes_->setPlainText(lines.join(QLatin1Char('\n')));
        filling_ = false;
        // A format the engineer chose (the editor it opened) stays.
        if (formatFollowsText_)
            setNotesFormat();
        model_.SetChanged(bpLoads, true);
        updateButtons();
        if (pcLoadNotes_->currentIndex() == 1)
            showNotesOutput();
    } catch (const std::exception& e) {
        // Shown once here; nothing is passed on to be shown again.
        ShowTaskMessage(QStringLiteral("Script edit error"),
                        QStringLiteral("Error: ") + QString::fromUtf8(e.what()));
    }
}

// Keeps the look of the grid and notes in step with the focus. An open cell editor is a child of
// the grid and counts as inside, so going from cell to editor changes nothing. The B/F button is
// let pass too, since bringing a load forward returns the focus to the grid.
void TVTBeamEditDlg::gridFocusChanged()
{
    QWidget* focus = QApplication::focusWidget();
    const bool in = focus && (focus == grid_ || grid_->isAncestorOf(focus));
    if (in == gridFocused_ || (!in && focus == btBF_))
        return;
    gridFocused_ = in;
    QPalette gp = grid_->palette();
    QPalette mp = memLoadNotes_->palette();
    if (in) {
        // Editing loads: banded rows, a yellow selection, the notes greyed.
        SetGridBandColors(grid_);
        // The palette is read again after the band colours are set, as that may have altered it;
        // otherwise setPalette at the end would put the earlier colours back.
        gp = grid_->palette();
        gp.setColor(QPalette::Highlight, QColor(Qt::yellow));
        gp.setColor(QPalette::HighlightedText, QColor(Qt::black));
        grid_->setToolTip(QStringLiteral("Press F2 or double click\non a cell to edit contents"));
        mp.setColor(QPalette::Base, QColor(224, 224, 224));
        mp.setColor(QPalette::Text, QColor(64, 64, 64));
    } else {
        ClearGridBandColors(grid_);
        gp = grid_->palette();
        gp.setColor(QPalette::Highlight, ToQColor(GridBandColor()));
        gp.setColor(QPalette::HighlightedText, gp.color(QPalette::Text));
        grid_->setToolTip(QStringLiteral("Click here to enter loads"));
        memoLoadHint_->clear();
        // An empty palette takes the greys off altogether, so the notes go back to the colours
        // they inherit instead of to a remembered copy.
        mp = QPalette();
    }
    grid_->setPalette(gp);
    memLoadNotes_->setPalette(mp);
    // The output pane greys with the notes, and is cream again when the grid is left.
    vpLoadNoteOutput_->SetBackground(in ? ToQColor(ResolveColor(SysColour(COLOR_INACTIVECAPTIONTEXT)))
                                        : QColor(255, 251, 240));
}

void TVTBeamEditDlg::autosizeLoadColumns()
{
    // At most once in 2 s.
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    // A negative time means no sizing has been done yet, so the first call is never skipped.
    // Measuring every text of every row on each change of column would be slow, and the widths
    // would jump about under the cursor.
    if (lastAutosizeMs_ >= 0 && now - lastAutosizeMs_ < 2000)
        return;
    lastAutosizeMs_ = now;
    const QFontMetrics fm(grid_->font());
    const int x = fm.horizontalAdvance(QLatin1Char('X'));
    // The widths are built from the letter X. If it is 8 pixels wide, type and duration get 24 and
    // the value columns start at 48, growing to the widest header or text plus 8. The description
    // is left out because it stretches to take what remains.
    for (int c = 1; c <= 2; ++c)
        grid_->setColumnWidth(c, 3 * x);
    for (int c = 4; c < kLoadGridColumns; ++c) {
        int need = c == 5 ? fm.horizontalAdvance(QStringLiteral("Start/Posxx")) : 6 * x;
        need = std::max(need, fm.horizontalAdvance(grid_->horizontalHeaderItem(c)->text()) + x);
        for (int r = 0; r < kLoadGridRows; ++r)
            need = std::max(need, fm.horizontalAdvance(grid_->item(r, c)->text()) + x);
        grid_->setColumnWidth(c, need);
    }
}

// Events of several pages meet here. Resize and focus changes are acted on and then passed along,
// since the widgets need them as well; only key presses can be swallowed, by returning true.
bool TVTBeamEditDlg::eventFilter(QObject* watched, QEvent* event)
{
    if (bearEventFilter(watched, event))
        return true;
    // The splice picture follows the page's height (drawn after the layout has settled).
    if (watched == imgSplice_ && event->type() == QEvent::Resize)
        QTimer::singleShot(0, this, [this] { drawSplicePicture(); });
    // The new height is taken from the event itself and handed on for fitting the memo's font.
    if ((watched == memStlSupR1_ || watched == memStlSupR2_) && event->type() == QEvent::Resize)
        fitSupportMemoFont(static_cast<QPlainTextEdit*>(watched),
                           static_cast<QResizeEvent*>(event)->size().height());
    if ((watched == memStlSupR1_ || watched == memStlSupR2_) &&
        (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)) {
        // The memo being changed shows the style's hot-button colours and how to change it.
        auto* memo = static_cast<QPlainTextEdit*>(watched);
        const bool in = event->type() == QEvent::FocusIn;
        memo->setToolTip(in ? QStringLiteral("Click on arrowheads or\nuse cursor keys to change")
                            : QStringLiteral("Click to select"));
        QPalette p = memo->palette();
        if (in) {
            const QColor hot = ToQColor(ActiveThemeStyle().hotButton);
            p.setColor(QPalette::Base, hot);
            p.setColor(QPalette::Text, ReadableOn(p.color(QPalette::Text), hot, 4.5));
        } else {
            p = QPalette();
        }
        memo->setPalette(p);
    }
    // Posted because during FocusOut the next widget may not have the focus yet; a moment later
    // gridFocusChanged can ask the application which one has it.
    if (watched == grid_ && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut))
        QTimer::singleShot(0, this, [this] { gridFocusChanged(); });
    if (event->type() != QEvent::KeyPress)
        return QDialog::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    if (watched == edSpan_) {
        bool handled = false;
        const QString next = SpanKeyStep(edSpan_->text(), key->key(), &handled);
        // A key that steps the span is used up here, and the model is written by hand as setText
        // raises no textEdited. Other keys fall through to the line edit and are typed as usual.
        if (handled) {
            edSpan_->setText(next);
            model_.Loads().Span = next;
            markChanged(bpLoads);
            return true;
        }
    } else if (watched == grid_) {
        const int col = grid_->currentColumn();
        // Shift is left out on purpose of the test, so a capital letter counts as typed. Ctrl, Alt
        // and Meta combinations are not plain and go on to the grid's own key handling.
        const bool plain =
            (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) == 0;
        // Arrows and function keys carry no text, and Delete carries none that prints, so it needs
        // the separate test below.
        const bool typed = plain && !key->text().isEmpty() && key->text().at(0).isPrint();
        // Delete on the type clears the row's load as "-" does; on the duration it is refused.
        const bool cleared = plain && key->key() == Qt::Key_Delete;
        if ((col == 1 || col == 2) && (typed || cleared) && gridKeys_->IsDataCell(grid_->currentRow(), col)) {
            // Returning true afterwards keeps the key from the grid's spreadsheet keys, which
            // would otherwise handle it a second time.
            GridKey(key->key(), cleared ? QStringLiteral("-") : key->text(), key->modifiers());
            return true;
        }
    } else if (watched == memStlSupR1_ || watched == memStlSupR2_) {
        if (key->key() == Qt::Key_Up || key->key() == Qt::Key_Down ||
            (key->key() >= Qt::Key_A && key->key() <= Qt::Key_G)) {
            memoStep(watched == memStlSupR1_ ? 1 : 2, key->key());
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace vt
