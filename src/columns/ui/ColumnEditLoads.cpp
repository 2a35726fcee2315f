// The Loads page of the column editor: location, lengths, continuation above, the load grid with
// its keys, hints and colours, the additional moments and the position and load buttons placed
// about the cross-section picture.

#include "columns/ColumnFields.h"
#include "columns/ui/ColumnEditDlg.h"
#include "columns/ui/ColumnLoadGrid.h"
#include "columns/ui/SteelCrossSection.h"
#include "core/Colours.h"
#include "core/Fonts.h"
#include "core/GridColours.h"
#include "core/UserPrompts.h"
#include "core/ui/GridBands.h"
#include "core/ui/GridEditKeys.h"
#include "core/ui/ThemeStyles.h"
#include "core/ui/TypedChoices.h"
#include "loads/LoadGrid.h"
#include "loads/ui/BringForwardPicker.h"
#include "project/FieldDomain.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCompleter>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace vt
{
namespace
{

// The position, duration and description cells are held to their lengths (the description's its
// declared domain's, as the project file's reader takes it); the load and offset cells take any
// length: what they hold is checked on Apply, never cut.
const int kMaxChars[kColumnGridColumns] = {0, 2, 2, static_cast<int>(kColumnLoadName.hi), 0, 0};
// Headings by grid column, with column 0 blank because it holds the row number. The order matches
// the cells written by fillGridRow, and refuseGridKey also uses these texts to name the column in
// its message.
const char* const kHeadings[kColumnGridColumns] = {"", "Pos", "Dur", "Desc", "Load kN", "Offset"};

// The background for an offset cell the row does not use: the row's band colour drawn part of the
// way towards its own grey. The row counts from 1, so callers holding a grid index add one, or the
// odd and even bands would be swapped.
QColor noEditColour(int row)
{
    const QColor band = ToQColor(GridCellColor(row % 2 == 1 ? 1 : 2, true));
    const double t = row % 2 == 1 ? 0.3 : 0.5;
    const int grey = qGray(band.rgb());
    QColor c(int(band.red() + (grey - band.red()) * t), int(band.green() + (grey - band.green()) * t),
             int(band.blue() + (grey - band.blue()) * t));
    // A band that is already nearly grey hardly moves, so a shift of 24 or less (576 is 24
    // squared) is replaced by a plainly darker or lighter shade. A band of (200, 220, 240) has
    // grey 216 and at t = 0.5 becomes (208, 218, 228); the squared distance is 64 + 4 + 144 = 212,
    // so the darker band is used.
    const int dr = c.red() - band.red(), dg = c.green() - band.green(), db = c.blue() - band.blue();
    if (dr * dr + dg * dg + db * db <= 576)
        c = band.lightness() > 127 ? band.darker(111) : band.lighter(111);
    return c;
}

// The choices offered in the description cell. With no standard names there is still one entry, so
// the drop-down list never opens empty.
QStringList descriptionNames()
{
    QStringList names = StandardLoadNames();
    if (names.isEmpty())
        names << QStringLiteral("o.w.");
    return names;
}

} // namespace

// ---- grid and its cell editors ------------------------------------------------------------------------

QWidget* ColumnLoadDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                          const QModelIndex& index) const
{
    // Only the description column gets a drop-down box, and it stays editable so that any other
    // text can be typed. The other columns get a plain line edit.
    const int col = index.column();
    QWidget* editor = nullptr;
    if (col == 3) {
        auto* box = new QComboBox(parent);
        box->setEditable(true);
        box->addItems(descriptionNames());
        box->setMaxVisibleItems(12);
        box->setSizeAdjustPolicy(QComboBox::AdjustToContents);
        ui::HoldTypedLength(box->lineEdit(), kMaxChars[3], QStringLiteral("Load description"));
        box->completer()->setCompletionMode(QCompleter::InlineCompletion);
        // The row is copied out as a number because the handler runs long after this call, when
        // the index reference is no longer valid. The activated signal comes from a choice made by
        // the user, not from text set in code, so filling the editor does not trigger the jump to
        // the next cell.
        const int row = index.row();
        QObject::connect(box, &QComboBox::activated, box, [this, row](int) {
            if (standardPicked)
                standardPicked(row);
        });
        editor = box;
    } else {
        auto* edit = new QLineEdit(parent);
        // A limit of 0 in kMaxChars means no limit, so it must not be passed to setMaxLength,
        // which would then let nothing be typed.
        if (col > 0 && col < kColumnGridColumns && kMaxChars[col] > 0)
            edit->setMaxLength(kMaxChars[col]);
        editor = edit;
    }
    // Remembered so that CommitEditor can reach the open editor from outside the view's own
    // editing cycle.
    openEditor = editor;
    return editor;
}

void ColumnLoadDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    const QString text = index.data(Qt::EditRole).toString();
    // The text goes into the box's line edit rather than being looked up in the list, so a
    // description that is not a standard name is shown as it is.
    if (auto* box = qobject_cast<QComboBox*>(editor)) {
        SetCellEditorText(box->lineEdit(), text);
    } else if (auto* edit = qobject_cast<QLineEdit*>(editor)) {
        SetCellEditorText(edit, text);
    }
}

// Writing to the table's model raises cellChanged, and gridCellEdited then carries the text on to
// the ColumnEditModel. This is the only step from an editor to the stored row.
void ColumnLoadDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
                                      const QModelIndex& index) const
{
    if (auto* box = qobject_cast<QComboBox*>(editor))
        model->setData(index, box->currentText());
    else if (auto* edit = qobject_cast<QLineEdit*>(editor))
        model->setData(index, edit->text());
}

ColumnLoadGrid::ColumnLoadGrid(QWidget* parent) : QTableWidget(parent)
{
    delegate_ = new ColumnLoadDelegate(this);
    setItemDelegate(delegate_);
}

// Finishes an open cell edit as if the user had left the cell. Buttons that do not take the focus
// leave the editor open, so their handlers call this before they change rows.
void ColumnLoadGrid::CommitEditor()
{
    // The pointer alone does not prove that an edit is in progress, since it is set when an editor
    // is made and not reset here; the view's state is tested as well.
    QWidget* editor = delegate_->openEditor;
    if (!editor || state() != QAbstractItemView::EditingState)
        return;
    // The data must be committed first, because closeEditor only removes the editor and the typed
    // text would be lost. NoHint keeps the view from moving on to another cell.
    commitData(editor);
    closeEditor(editor, QAbstractItemDelegate::NoHint);
}

// ---- page -------------------------------------------------------------------------------------------------

QTableWidget* TQXVTStanchEditDlg::Grid() const
{
    return grid_;
}

// Builds the controls, then the layouts, and makes the connections to the edit handlers last, so
// that the starting texts and choices set here are not taken for edits by the user.
QWidget* TQXVTStanchEditDlg::buildLoadsPage()
{
    auto* page = new QWidget;
    edLocation_ = new QLineEdit(page);
    edLocation_->setObjectName(QStringLiteral("edLocation"));
    ui::HoldTypedLength(edLocation_, static_cast<int>(kLocationDomain.hi), QStringLiteral("Location"));
    aseLength_ = new QLineEdit(page);
    aseLength_->setObjectName(QStringLiteral("aseLength"));
    aseLength_->setFixedWidth(64);
    // No "0": an effective length of 0 is refused (a column that never buckles).
    const QStringList effChoices = {QStringLiteral("0.5L"), QStringLiteral("0.7L"), QStringLiteral("0.85L"),
                                    QStringLiteral("1.0L"), QStringLiteral("1.2L"), QStringLiteral("1.5L"),
                                    QStringLiteral("2.0L")};
    coLexXP_ = new QComboBox(page);
    coLeyXP_ = new QComboBox(page);
    for (QComboBox* box : {coLexXP_, coLeyXP_}) {
        box->setEditable(true);
        box->addItems(effChoices);
        box->setCurrentText(QStringLiteral("0.85L"));
        // "2" typed is 2 m, never completed into "2.0L".
        ui::KeepTypedChoice(box);
    }
    cbAbove_ = new QCheckBox(QStringLiteral("Continues above:"), page);
    enLengthAbove_ = new QLineEdit(page);
    enLengthAbove_->setObjectName(QStringLiteral("enLengthAbove"));
    enLengthAbove_->setFixedWidth(64);
    enLengthAbove_->setEnabled(false);

    grid_ = new ColumnLoadGrid(page);
    grid_->setObjectName(QStringLiteral("Grid1"));
    grid_->setColumnCount(kColumnGridColumns);
    grid_->setRowCount(kColumnGridRows);
    QStringList heads;
    for (const char* h : kHeadings)
        heads << QString::fromLatin1(h);
    grid_->setHorizontalHeaderLabels(heads);
    grid_->setFont(StyleUIFont().font);
    grid_->horizontalHeader()->setFont(StyleEmphFont().font);
    grid_->verticalHeader()->setVisible(false);
    grid_->verticalHeader()->setDefaultSectionSize(grid_->fontMetrics().height() + 4);
    grid_->setSelectionMode(QAbstractItemView::SingleSelection);
    grid_->setSelectionBehavior(QAbstractItemView::SelectItems);
    grid_->setMinimumHeight(116);
    // The grid edits as a spreadsheet; the position and duration keys (this form's filter,
    // installed after it) go first. A value typed where the row takes none is refused, and said.
    gridKeys_ = GridEditKeys::Install(
        grid_,
        [this](int row, int col) {
            // An empty string means the cell takes typed values; any other text is the reason
            // shown when typing is refused. A row outside the model gives no reason.
            return row >= 0 && row < model_.RowCount() ? model_.Row(row).TypedRefusal(col) : QString();
        },
        [this](const QString& reason) { refuseGridKey(reason); });
    grid_->installEventFilter(this);
    grid_->horizontalHeader()->setStretchLastSection(true);
    grid_->setToolTip(QStringLiteral("Click here to enter loads"));

    pnLoadHints_ = new QFrame(page);
    pnLoadHints_->setObjectName(QStringLiteral("pnLoadHints"));
    pnLoadHints_->setAutoFillBackground(true);
    {
        QPalette p = pnLoadHints_->palette();
        p.setColor(QPalette::Window, ToQColor(0xFFEBCC));
        p.setColor(QPalette::WindowText, QColor(Qt::black));
        pnLoadHints_->setPalette(p);
    }
    lLoadHint_ = new QLabel(QStringLiteral("Load position"), pnLoadHints_);
    btCopy_ = new QToolButton(pnLoadHints_);
    btCopy_->setText(QStringLiteral("Copy"));
    btCopy_->setToolTip(QStringLiteral("Copy selected load"));
    btDelete_ = new QToolButton(pnLoadHints_);
    btDelete_->setText(QStringLiteral("Delete"));
    btDelete_->setToolTip(QStringLiteral("Delete selected load"));
    // Clicking these buttons must not take the focus from the grid: gridFocusChanged hides the
    // hint panel when the focus leaves, and the buttons sit on that panel.
    btCopy_->setFocusPolicy(Qt::NoFocus);
    btDelete_->setFocusPolicy(Qt::NoFocus);
    auto* hints = new QHBoxLayout(pnLoadHints_);
    hints->setContentsMargins(4, 2, 4, 2);
    hints->addWidget(lLoadHint_, 1);
    hints->addWidget(btCopy_);
    hints->addWidget(btDelete_);
    // Hidden until gridFocusChanged sees the focus enter the grid.
    pnLoadHints_->setVisible(false);

    auto* gbMoments = new QGroupBox(QStringLiteral("Additional moments (kNm, factored)"), page);
    aeMxxXP_ = new QLineEdit(gbMoments);
    aeMyyXP_ = new QLineEdit(gbMoments);
    edAddMomentDesc_ = new QLineEdit(gbMoments);
    edAddMomentDesc_->setToolTip(QStringLiteral("Description (optional)"));
    edAddMomentDesc_->setPlaceholderText(QStringLiteral("Description (optional)"));
    ui::HoldTypedLength(edAddMomentDesc_, static_cast<int>(kColumnMomentDesc.hi),
                        QStringLiteral("Additional moment description"));
    auto* mom = new QHBoxLayout(gbMoments);
    mom->addWidget(new QLabel(QStringLiteral("Mxx"), gbMoments));
    mom->addWidget(aeMxxXP_);
    mom->addWidget(new QLabel(QStringLiteral("Myy"), gbMoments));
    mom->addWidget(aeMyyXP_);
    mom->addWidget(edAddMomentDesc_, 2);

    auto* pnLoadButtons = new QGroupBox(page);
    pnLoadButtons->setObjectName(QStringLiteral("pnLoadButtons"));
    xsec_ = new TOVSteelCrossSection(pnLoadButtons);
    xsec_->setFixedSize(65, 65);
    auto* about = new QGridLayout;
    const char* posCaptions[] = {"A", "1", "2", "3", "4"};
    for (int i = 0; i < 5; ++i) {
        auto* b = new QToolButton(pnLoadButtons);
        b->setText(QString::fromLatin1(posCaptions[i]));
        b->setCheckable(true);
        // Auto-exclusive works among buttons with the same parent, so the five position buttons
        // must all stay children of pnLoadButtons for only one to be checked at a time.
        b->setAutoExclusive(true);
        b->setFocusPolicy(Qt::NoFocus);
        btPos_[std::size_t(i)] = b;
        // The caption is also the position value handed to the model, so changing a caption
        // changes what is stored, not just what is shown.
        const QString pos = b->text();
        connect(b, &QToolButton::clicked, this, [this, pos] { PositionClicked(pos); });
    }
    btPos_[0]->setChecked(true);
    // 1 and 2 face the flanges (major axis), 3 and 4 the web sides (minor axis); A is axial.
    about->addWidget(btPos_[0], 0, 0);
    about->addWidget(btPos_[1], 0, 1, Qt::AlignHCenter);
    about->addWidget(btPos_[3], 1, 0, Qt::AlignVCenter);
    about->addWidget(xsec_, 1, 1);
    about->addWidget(btPos_[4], 1, 2, Qt::AlignVCenter);
    about->addWidget(btPos_[2], 2, 1, Qt::AlignHCenter);
    btBFReact_ = new QToolButton(pnLoadButtons);
    btBFReact_->setToolTip(QStringLiteral("Add B/F load"));
    btAddDeadLoad_ = new QToolButton(pnLoadButtons);
    btAddLiveLoad_ = new QToolButton(pnLoadButtons);
    for (QToolButton* b : {btBFReact_, btAddDeadLoad_, btAddLiveLoad_}) {
        b->setFocusPolicy(Qt::NoFocus);
        b->setMinimumWidth(64);
    }
    auto* pnAddButtons = new QVBoxLayout;
    pnAddButtons->addWidget(btBFReact_);
    pnAddButtons->addWidget(btAddDeadLoad_);
    pnAddButtons->addWidget(btAddLiveLoad_);
    pnAddButtons->addStretch(1);
    auto* lb = new QHBoxLayout(pnLoadButtons);
    lb->addLayout(about);
    lb->addLayout(pnAddButtons);
    // Called only once the add buttons exist, because it writes their captions. It also sets the
    // model's next position to agree with the button checked above.
    PositionClicked(QStringLiteral("A"));

    auto* form = new QGridLayout;
    auto* locLabel = new QLabel(QStringLiteral("Location:"), page);
    locLabel->setBuddy(edLocation_);
    form->addWidget(locLabel, 0, 0);
    form->addWidget(edLocation_, 0, 1, 1, 3);
    auto* lenLabel = new QLabel(QStringLiteral("Length (m):"), page);
    lenLabel->setBuddy(aseLength_);
    form->addWidget(lenLabel, 1, 0);
    form->addWidget(aseLength_, 1, 1);
    form->addWidget(cbAbove_, 1, 2);
    form->addWidget(enLengthAbove_, 1, 3);
    form->addWidget(new QLabel(QStringLiteral("Eff. length x-x:"), page), 2, 0);
    form->addWidget(coLexXP_, 2, 1);
    form->addWidget(new QLabel(QStringLiteral("Eff. length y-y:"), page), 2, 2);
    form->addWidget(coLeyXP_, 2, 3);
    auto* top = new QHBoxLayout;
    top->addLayout(form, 1);
    top->addWidget(pnLoadButtons);

    auto* layout = new QVBoxLayout(page);
    layout->addLayout(top);
    layout->addWidget(grid_, 1);
    layout->addWidget(pnLoadHints_);
    layout->addWidget(gbMoments);

    // Makes a handler that stores the typed text in the one field given by the member pointer. The
    // filling_ test matters for the two effective length boxes: currentTextChanged is also raised
    // when code sets the text, while textEdited is raised by the user's typing only.
    const auto edited = [this](QString ColumnEditFields::*field) {
        return [this, field](const QString& t) {
            if (filling_)
                return;
            model_.Fields().*field = t;
            markChanged();
        };
    };
    connect(edLocation_, &QLineEdit::textEdited, this, [this](const QString& t) {
        model_.Fields().Location = t;
        markChanged();
    });
    connect(aseLength_, &QLineEdit::textEdited, this, edited(&ColumnEditFields::Length));
    connect(coLexXP_, &QComboBox::currentTextChanged, this, edited(&ColumnEditFields::LexXP));
    connect(coLeyXP_, &QComboBox::currentTextChanged, this, edited(&ColumnEditFields::LeyXP));
    connect(enLengthAbove_, &QLineEdit::textEdited, this, edited(&ColumnEditFields::LenAbove));
    connect(aeMxxXP_, &QLineEdit::textEdited, this, edited(&ColumnEditFields::MxxXP));
    connect(aeMyyXP_, &QLineEdit::textEdited, this, edited(&ColumnEditFields::MyyXP));
    connect(edAddMomentDesc_, &QLineEdit::textEdited, this, edited(&ColumnEditFields::MomDesc));
    connect(cbAbove_, &QCheckBox::clicked, this, [this](bool on) {
        model_.SetAbove(on);
        // The length is read back after SetAbove so that the box shows what the model now holds.
        // The clicked signal, unlike toggled, is not raised when code sets the tick, so filling
        // the form does not come through here.
        const QSignalBlocker block(enLengthAbove_);
        enLengthAbove_->setText(model_.Fields().LenAbove);
        enLengthAbove_->setEnabled(on);
        updateButtons();
    });
    connect(grid_, &QTableWidget::cellChanged, this, [this](int r, int c) { gridCellEdited(r, c); });
    connect(grid_, &QTableWidget::currentCellChanged, this,
            [this](int r, int c, int, int) { gridCurrentChanged(r, c); });
    // After a standard description is picked the next cell is the load, or the position if the row
    // is not yet a load. The move is queued because changing the current cell at once would close
    // the drop-down box while its own signal is still being handled.
    grid_->Delegate()->standardPicked = [this](int row) {
        const bool hasPos = model_.Row(row).IsLoad();
        QTimer::singleShot(0, this, [this, row, hasPos] { grid_->setCurrentCell(row, hasPos ? 4 : 1); });
    };
    connect(btAddDeadLoad_, &QToolButton::clicked, this, [this] { AddLoadClicked(false); });
    connect(btAddLiveLoad_, &QToolButton::clicked, this, [this] { AddLoadClicked(true); });
    connect(btBFReact_, &QToolButton::clicked, this, [this] { BringForwardClicked(); });
    connect(btCopy_, &QToolButton::clicked, this, [this] { CopyClicked(); });
    connect(btDelete_, &QToolButton::clicked, this, [this] { DeleteClicked(); });
    // The signal is application-wide because the focus may go to a cell editor inside the grid or
    // to a control anywhere else; gridFocusChanged tells these apart.
    connect(qApp, &QApplication::focusChanged, this, [this] { gridFocusChanged(); });
    return page;
}

// ---- grid contents
// ------------------------------------------------------------------------------------------

void TQXVTStanchEditDlg::fillGridRow(int row)
{
    // Without the block each setText would raise cellChanged, and gridCellEdited would write the
    // cell back and mark the column as changed although nobody typed.
    const QSignalBlocker block(grid_);
    const ColumnGridRow& r = model_.Row(row);
    const QString cells[kColumnGridColumns] = {
        QString::number(row + 1), r.Pos, r.Dur, r.Desc, r.Load, r.Offset};
    for (int c = 0; c < kColumnGridColumns; ++c) {
        QTableWidgetItem* item = grid_->item(row, c);
        // Items are made on the first fill and reused after that, so later fills keep the same
        // item objects.
        if (!item) {
            item = new QTableWidgetItem;
            grid_->setItem(row, c, item);
        }
        item->setText(cells[c]);
        item->setTextAlignment(c == 0   ? Qt::Alignment(Qt::AlignRight | Qt::AlignVCenter)
                               : c <= 2 ? Qt::Alignment(Qt::AlignCenter)
                                        : Qt::Alignment(Qt::AlignLeft | Qt::AlignVCenter));
        // Every cell may be current (where the engineer clicked); it takes a typed value only
        // where the row uses it. Position and duration are set by their keys.
        Qt::ItemFlags flags = Qt::ItemIsEnabled;
        if (c > 0)
            flags |= Qt::ItemIsSelectable;
        if (c >= 3 && r.TypedRefusal(c).isEmpty())
            flags |= Qt::ItemIsEditable;
        item->setFlags(flags);
        static const char* tips[kColumnGridColumns] = {
            "",        "Position: A:Axial; 1234: Reaction", "Duration: D:Dead; L:Live", "Load desc",
            "Load kN", "Offset from face of member mm."};
        item->setToolTip(c == 5 && !r.IsFace() ? QString() : QString::fromLatin1(tips[c]));
    }
}

// Rebuilds the grid from the model, which is the source of truth; text in the grid that has not
// been committed is overwritten. Run it after any change in the number or order of rows.
void TQXVTStanchEditDlg::fillGrid()
{
    // The blocks in fillGridRow and colourGrid nest inside this one: each restores the state it
    // found, so the grid stays silent to the end. The setCurrentCell below is therefore silent too
    // and does not run gridCurrentChanged.
    const QSignalBlocker block(grid_);
    grid_->setRowCount(model_.RowCount());
    for (int r = 0; r < model_.RowCount(); ++r)
        fillGridRow(r);
    colourGrid();
    autosizeColumns(true);
    if (grid_->currentRow() < 0 || grid_->currentRow() >= model_.RowCount())
        grid_->setCurrentCell(0, 1);
}

// Marks missing entries and unused offset cells, and clears the background of the rest.
void TQXVTStanchEditDlg::colourGrid()
{
    // Setting a background raises cellChanged just as setting text does. gridCellEdited calls this
    // method, so without the block the two would call each other without end.
    const QSignalBlocker block(grid_);
    const int current = grid_->currentRow();
    const QColor missing = ToQColor(0x00D7FF);
    for (int r = 0; r < model_.RowCount(); ++r) {
        const ColumnGridRow& row = model_.Row(r);
        for (int c = 1; c < kColumnGridColumns; ++c) {
            QTableWidgetItem* item = grid_->item(r, c);
            if (!item)
                continue;
            const QString text = item->text();
            // A load row needs a description and a load, and a face row an offset as well. A "?"
            // is marked wherever it stands, but a blank only once the row is no longer current, so
            // a row still being filled in is not flagged. With position 1 and no offset the cell
            // stays plain until the user moves to another row.
            const bool needed = (row.IsLoad() && (c == 3 || c == 4)) || (row.IsFace() && c == 5);
            if (text.contains(QLatin1Char('?')) || (r != current && needed && text.trimmed().isEmpty()))
                item->setBackground(missing);
            else if (c == 5 && !row.IsFace())
                item->setBackground(noEditColour(r + 1));
            else
                item->setBackground(QBrush());
        }
    }
}

// Copies a typed cell into the model's row as plain text, without checking it. Position and
// duration fall to the default case because they are changed through GridKey and not by typing
// into the cell.
void TQXVTStanchEditDlg::gridCellEdited(int row, int col)
{
    if (filling_ || row < 0 || row >= model_.RowCount())
        return;
    const QString text = grid_->item(row, col)->text();
    ColumnGridRow& r = model_.Row(row);
    switch (col) {
    case 3:
        r.Desc = text;
        break;
    case 4:
        r.Load = text;
        break;
    case 5:
        r.Offset = text;
        break;
    default:
        return;
    }
    colourGrid();
    markChanged();
}

// The colours depend on which row is current, so moving to another row recolours the grid; that is
// when blanks in the row just left are marked.
void TQXVTStanchEditDlg::gridCurrentChanged(int row, int col)
{
    if (row < 0 || col < 0 || row >= model_.RowCount())
        return;
    btCopy_->setEnabled(model_.Row(row).IsLoad());
    updateHint();
    colourGrid();
}

// Shows the help for the current column, unless the row refuses typing there, in which case the
// reason takes its place.
void TQXVTStanchEditDlg::updateHint()
{
    const int row = grid_->currentRow();
    const int col = grid_->currentColumn();
    if (row < 0 || row >= model_.RowCount())
        return;
    QString hint;
    switch (col) {
    case 1:
        hint = QStringLiteral("Load position: A: Axial; 1/2: Offset from major axis; 3/4: do.\u00A0minor");
        if (model_.Row(row).Pos != QLatin1String("-"))
            hint += QStringLiteral("; '-': Delete");
        break;
    case 2:
        hint = QStringLiteral("Load duration: D: Dead; L:Live");
        break;
    case 3:
        hint = QStringLiteral("Load description");
        break;
    case 4:
        hint = QStringLiteral("Load kN");
        break;
    case 5:
        hint = QStringLiteral("Load offset mm. from face of member");
        break;
    default:
        break;
    }
    // A cell the row does not use says why it takes nothing typed.
    if (const QString refusal = model_.Row(row).TypedRefusal(col); !refusal.isEmpty())
        hint = refusal;
    lLoadHint_->setText(hint);
}

void TQXVTStanchEditDlg::gridFocusChanged()
{
    QWidget* focus = QApplication::focusWidget();
    // An open cell editor is a child of the grid, so it counts as the grid having the focus and
    // the panel does not flicker when an edit starts.
    const bool in = focus && (focus == grid_ || grid_->isAncestorOf(focus));
    // Nothing is done unless the state really changes, as this runs on every focus change in the
    // application. Focus on the B/F button does not count as leaving the grid.
    if (in == gridFocused_ || (!in && focus == btBFReact_))
        return;
    gridFocused_ = in;
    pnLoadHints_->setVisible(in);
    btCopy_->setVisible(in);
    btDelete_->setVisible(in);
    QPalette gp = grid_->palette();
    if (in) {
        SetGridBandColors(grid_);
        // The palette is read again after the band call, so that setting it at the end does not
        // undo what that call may have changed.
        gp = grid_->palette();
        gp.setColor(QPalette::Highlight, QColor(Qt::yellow));
        gp.setColor(QPalette::HighlightedText, QColor(Qt::black));
        grid_->setToolTip(QStringLiteral("Press F2 or double click\non a cell to edit contents"));
        updateHint();
    } else {
        ClearGridBandColors(grid_);
        gp = grid_->palette();
        gp.setColor(QPalette::Highlight, ToQColor(GridBandColor()));
        gp.setColor(QPalette::HighlightedText, gp.color(QPalette::Text));
        grid_->setToolTip(QStringLiteral("Click here to enter loads"));
    }
    grid_->setPalette(gp);
}

// Fits the columns to their texts and shares out the spare width. The three typed columns are
// measured over all rows, headings included, with one "X" of margin for each cell text.
void TQXVTStanchEditDlg::autosizeColumns(bool force)
{
    // At most once in 2 s (monotonic clock), unless the contents were just filled.
    if (!force && gridLastResize_.isValid() && gridLastResize_.elapsed() < 2000)
        return;
    gridLastResize_.start();
    const QFontMetrics fm(grid_->font());
    const int x = fm.horizontalAdvance(QLatin1Char('X'));
    const int col0 = 3 * x;
    grid_->setColumnWidth(0, col0);
    grid_->setColumnWidth(1, fm.horizontalAdvance(QStringLiteral(" Pos ")));
    grid_->setColumnWidth(2, fm.horizontalAdvance(QStringLiteral(" Dur ")));
    const char* heads[] = {" Desc ", " Load kN ", " Offset "};
    int need[3];
    for (int c = 3; c < kColumnGridColumns; ++c) {
        int n = fm.horizontalAdvance(QString::fromLatin1(heads[c - 3]));
        for (int r = 0; r < grid_->rowCount(); ++r)
            if (const QTableWidgetItem* item = grid_->item(r, c))
                n = std::max(n, fm.horizontalAdvance(item->text()) + x);
        need[c - 3] = n;
    }
    const int avail =
        grid_->viewport()->width() - grid_->columnWidth(0) - grid_->columnWidth(1) - grid_->columnWidth(2);
    // When the columns do not fit, only the description gives way, down to at most 12 "X" widths
    // (96 pixels for an 8 pixel "X"); loads and offsets keep the width of their figures.
    if (avail < need[0] + need[1] + need[2])
        need[0] = std::min(need[0], 4 * col0);
    // Each typed column gains a quarter of the spare width, and the stretched last section takes
    // up the rest. With 400 pixels available and needs of 120, 60 and 50, the spare is 170 and
    // each gains 42: 162, 102 and 92, with 44 left for the offset column.
    const int spare = std::max(0, avail - (need[0] + need[1] + need[2]));
    for (int c = 3; c < kColumnGridColumns; ++c)
        grid_->setColumnWidth(c, need[c - 3] + spare / 4);
}

// ---- keys and buttons -------------------------------------------------------------------------------------

void TQXVTStanchEditDlg::ForceGridCellEdit(int col, int row)
{
    // Queued so that the key or click being handled is finished before the focus and the current
    // cell move. Note the order, column before row. A negative row or a column of 0 or less keeps
    // the current one. An editor opens only on an editable cell, so a call for the duration column
    // just makes that cell current.
    QTimer::singleShot(0, this, [this, col, row] {
        grid_->setFocus();
        const int r = row >= 0 ? row : grid_->currentRow();
        const int c = col > 0 ? col : grid_->currentColumn();
        grid_->setCurrentCell(r, c);
        if (QTableWidgetItem* item = grid_->currentItem(); item && item->flags().testFlag(Qt::ItemIsEditable))
            gridKeys_->EditCurrent();
    });
}

// Handles one key on the position or duration cell. The model decides whether the key is taken;
// the grid is then refreshed and the cursor led on. Only the first character counts, in upper
// case, so "d" and "D" are the same.
void TQXVTStanchEditDlg::GridKey(const QString& text)
{
    const int row = grid_->currentRow();
    const int col = grid_->currentColumn();
    if (row < 0 || (col != 1 && col != 2) || text.isEmpty())
        return;
    const QChar k = text.at(0).toUpper();
    if (col == 2 && k == u'-') {
        // A load is dead or live: its duration is changed by its key, never emptied.
        if (!model_.Row(row).Dur.trimmed().isEmpty())
            refuseGridKey(QStringLiteral("a load is dead or live: type D or L to change it"));
        return;
    }
    if (col == 1 && k == u'-' && !model_.Row(row).IsLoad() && model_.Row(row).Desc.isEmpty() &&
        model_.Row(row).Load.isEmpty())
        return; // an empty row: nothing to clear
    // The model changes the row itself when it takes the key; false means the key has no meaning
    // in that column.
    const bool taken = col == 1 ? model_.PositionKey(row, k) : model_.DurationKey(row, k);
    if (!taken) {
        const QString key =
            k == u' ' ? QStringLiteral("a space") : QLatin1Char('"') + text.left(1) + QLatin1Char('"');
        refuseGridKey(col == 1 ? key + QStringLiteral(" is not a load position: type A (axial), 1 to 4 (a "
                                                      "face), or - to delete the row")
                               : key + QStringLiteral(" is not a duration: type D (dead) or L (live)"));
        return;
    }
    // A position key can change the number of rows, and then the whole grid is refilled and not
    // just this row.
    if (grid_->rowCount() != model_.RowCount())
        fillGrid();
    fillGridRow(row);
    colourGrid();
    updateHint();
    updateButtons();
    // The current cell has not moved, so no signal comes; the call brings the Copy button into
    // line with a row that has just become a load or ceased to be one.
    gridCurrentChanged(row, col);
    // Leads the user through a new load: "1" then "D" goes from position to duration and then
    // opens the description. After "-" the cursor stays where it is.
    if (col == 1 && k != u'-')
        ForceGridCellEdit(2, row);
    else if (col == 2)
        ForceGridCellEdit(3, row);
}

// Puts the row and column before the reason, counting rows from 1 as the grid shows them. An "x"
// typed on the position of the third row begins: Load row 3, Pos: "x" is not a load position.
void TQXVTStanchEditDlg::refuseGridKey(const QString& reason)
{
    const int col = grid_->currentColumn();
    const QString text =
        QStringLiteral("Load row %1, %2: ")
            .arg(grid_->currentRow() + 1)
            .arg(col >= 0 && col < kColumnGridColumns ? QString::fromLatin1(kHeadings[col]) : QString()) +
        reason;
    lLoadHint_->setText(text);
    Prompts().flashMessage(QStringLiteral("Not taken"), text, 0);
}

// Sets the position that the add buttons use for the next load. It is also called directly, so it
// checks the matching button itself; setChecked does not raise clicked, so it does not call itself
// again. Position "2" gives the captions "2D", "2L" and "B/F [2]".
void TQXVTStanchEditDlg::PositionClicked(const QString& pos)
{
    model_.SetNextPos(pos);
    for (QToolButton* b : btPos_)
        if (b->text() == pos)
            b->setChecked(true);
    btAddDeadLoad_->setText(pos + QStringLiteral("D"));
    btAddLiveLoad_->setText(pos + QStringLiteral("L"));
    if (pos == QLatin1String("A")) {
        btAddDeadLoad_->setToolTip(QStringLiteral("Add axial dead load"));
        btAddLiveLoad_->setToolTip(QStringLiteral("Add axial live load"));
    } else {
        btAddDeadLoad_->setToolTip(QStringLiteral("Add dead load, position ") + pos);
        btAddLiveLoad_->setToolTip(QStringLiteral("Add live load, position ") + pos);
    }
    btBFReact_->setText(QStringLiteral("B/F [") + pos + QStringLiteral("]"));
}

void TQXVTStanchEditDlg::AddLoadClicked(bool live)
{
    // A value still being typed is stored first, because fillGrid rewrites the cells from the
    // model and would lose it. The other row buttons do the same.
    commitCellEdit();
    const int row = model_.AddLoad(live);
    if (row < 0)
        return;
    fillGrid();
    updateButtons();
    ForceGridCellEdit(3, row);
}

void TQXVTStanchEditDlg::CopyClicked()
{
    commitCellEdit();
    const int row = model_.CopyLoad(grid_->currentRow());
    // A negative row means that nothing was copied, and the grid is left alone.
    if (row < 0)
        return;
    fillGrid();
    updateButtons();
    // The copy opens on its load value, whereas a new load opens on its description.
    ForceGridCellEdit(4, row);
}

void TQXVTStanchEditDlg::DeleteClicked()
{
    commitCellEdit();
    const int row = grid_->currentRow();
    if (row < 0)
        return;
    model_.DeleteLoad(row);
    fillGrid();
    updateButtons();
    // The cursor goes back to the same row number, on the position cell, so that repeated deletes
    // work from one place in the grid.
    grid_->setCurrentCell(row, 1);
    grid_->setFocus();
}

void TQXVTStanchEditDlg::BringForwardClicked()
{
    commitCellEdit();
    int source = 0, react = 0;
    QString desc, position = QStringLiteral("N/A");
    BringForwardLoad(model_.ItemId(), source, react, desc, position);
    // The picker fills source and react through references; a source still at 0 means that no load
    // was chosen, and nothing is changed.
    if (source <= 0)
        return;
    const int dead = model_.BringForward(source, react, desc);
    if (dead < 0)
        return;
    fillGrid();
    updateButtons();
    ForceGridCellEdit(3, dead);
}

void TQXVTStanchEditDlg::commitCellEdit()
{
    if (grid_)
        grid_->CommitEditor();
}

// Takes the keys for the position and duration cells before the grid's general key handling sees
// them; all other events pass on.
bool TQXVTStanchEditDlg::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == grid_ && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        const int col = grid_->currentColumn();
        // Shift and the keypad are let through, so capitals and keypad digits work. With Ctrl, Alt
        // or Meta held the key is left to the grid, which keeps shortcuts working.
        const bool plain =
            (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) == 0;
        // Tab, Enter, Escape and Backspace carry control characters as text, so isPrint leaves
        // them to the grid for moving about. Delete is not printable either and is recognised by
        // its key code.
        const bool typed = plain && !key->text().isEmpty() && key->text().at(0).isPrint();
        // Delete on the position clears the row's load as "-" does; on the duration it is refused.
        const bool cleared = plain && key->key() == Qt::Key_Delete;
        // A widget on the current cell means that something is already open there, and it keeps
        // its keys. Returning true stops the key here, so it is not handled a second time by
        // gridKeys_ or the table.
        if ((col == 1 || col == 2) && (typed || cleared) && !grid_->indexWidget(grid_->currentIndex())) {
            GridKey(cleared ? QStringLiteral("-") : key->text());
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace vt
