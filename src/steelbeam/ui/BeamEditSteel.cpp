// The Steel page of the beam editor: the design choices of a steel beam (sections considered,
// check or choose, members, grade), its lateral restraint and the end conditions of
// BS 5950-1:2000 Table 13, deflection limits, web checks, report options and notes, bound to the
// editor's model (BeamEditModel, SteelEditPage).

#include "core/UserPrompts.h"
#include "core/ui/TypedChoices.h"
#include "notes/ui/StdNotesCombo.h"
#include "notes/ui/TextEditor.h"
#include "project/FieldDomain.h"
#include "project/ItemTypes.h"
#include "project/SteelUtils.h"
#include "project/ui/SectionPicker.h"
#include "steelbeam/BeamFields.h"
#include "steelbeam/RestraintTable.h"
#include "steelbeam/ui/BeamEditDlg.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace vt
{
namespace
{

// A box of the field's declared domain: the arrows step within it; typing is checked on Apply.
NumberBox* spin(QWidget* parent, const FieldDomain& domain, int step, int page)
{
    // A page step of 0 means none is given, and the box keeps its own default, as the flag
    // percentage does.
    auto* s = new NumberBox(parent);
    SetBoxDomain(s, domain);
    s->setSingleStep(step);
    if (page > 0)
        s->setPageStep(page);
    return s;
}

QToolButton* arrow(QWidget* parent, Qt::ArrowType type)
{
    auto* b = new QToolButton(parent);
    b->setArrowType(type);
    return b;
}

// The hint of the "by Weight" and "by Depth" choices from the project's Advance-section option.
QString advanceHint()
{
    // Any option other than the two named gets the "included" text.
    switch (PRJInfo().UseAdvSteel) {
    case uAdvFlag:
        return QStringLiteral("Additional Advance section will be shown as an alternative where suitable");
    case uAdvIgnore:
        return QStringLiteral("Additional Advance sections will be skipped");
    default:
        return QStringLiteral("Additional Advance sections will be included");
    }
}

} // namespace

QRadioButton* TVTBeamEditDlg::RestraintRadio(TRestraintConditions c) const
{
    // The array is indexed by the enum value itself, so the range test guards the access. Callers
    // must be ready for null.
    return c >= srcFull && c <= srcUser ? rbRestraint_[static_cast<std::size_t>(c)] : nullptr;
}

QLineEdit* TVTBeamEditDlg::RestPosEdit(int i) const
{
    // Positions count from 1 to 5, as in the model's RestPos; slot 0 is not used.
    return i >= 1 && i <= 5 ? esStlRestPos_[static_cast<std::size_t>(i)] : nullptr;
}

// Creates the controls, lays them out and then connects them. Handlers for signals that also fire
// when code sets a value lead to steelEdited or test filling_ themselves, so that filling the page
// is not taken for an edit.
QWidget* TVTBeamEditDlg::buildSteelPage()
{
    auto* page = new QWidget;
    enStlMinW_ = spin(page, kBeamMinWidth, 10, 25);
    enStlMinW_->setObjectName(QStringLiteral("enStlMinW"));
    enStlMaxW_ = spin(page, kBeamMaxWidth, 10, 25);
    enStlMaxW_->setObjectName(QStringLiteral("enStlMaxW"));
    auto* widths = new QHBoxLayout;
    widths->addWidget(new QLabel(QStringLiteral("Consider O/A section widths (mm) of "), page));
    widths->addWidget(enStlMinW_);
    widths->addWidget(new QLabel(QStringLiteral("to "), page));
    widths->addWidget(enStlMaxW_);
    widths->addStretch(1);

    gbSecTypes_ = new QGroupBox(QStringLiteral("Consider"), page);
    gbSecTypes_->setToolTip(QStringLiteral("Sections types shown here are selected in Config, User Setup"));
    auto* typesGrid = new QGridLayout(gbSecTypes_);
    // One letter per section type, and one tick box per letter. The number of boxes therefore
    // follows this text and is not fixed.
    const QString show = SteelPageShowList();
    for (int i = 0; i < show.size(); ++i) {
        const QChar letter = show.at(i);
        auto* box = new QCheckBox(SectionTypeCode(letter), gbSecTypes_);
        box->setObjectName(QStringLiteral("cbStlUse%1").arg(i + 1));
        box->setToolTip(SectionTypeName(letter));
        // A letter without a code has no caption to show. Its box stays disabled, and both filling
        // and reading pass over disabled boxes.
        box->setEnabled(!SectionTypeCode(letter).isEmpty());
        // The letter travels with the box, so fillSteelControls and readSteelControls match boxes
        // to f.Ticked by letter and not by place.
        box->setProperty("letter", QString(letter));
        // Six boxes to a row: the eighth, i = 7, goes to row 1, column 1.
        typesGrid->addWidget(box, i / 6, i % 6);
        cbStlUse_ << box;
        connect(box, &QCheckBox::toggled, this, [this] { steelEdited(); });
    }

    gbConsider_ = new QGroupBox(QStringLiteral("Consider "), page);
    // Needed for the red of showFailMessage: that colour is set in the palette's Window role, and
    // the box paints it only when it fills its own background.
    gbConsider_->setAutoFillBackground(true);
    // Has no caption of its own; the button beside it names the section to be checked.
    rbStlCheck_ = new QRadioButton(gbConsider_);
    btStlCheck_ = new QPushButton(gbConsider_);
    // Keeps Enter pressed elsewhere in the dialog from opening the section choice.
    btStlCheck_->setAutoDefault(false);
    btStlCheck_->setToolTip(QStringLiteral("Press to change\nsection being checked"));
    rbStlByWeight_ = new QRadioButton(QStringLiteral(" by Weight"), gbConsider_);
    rbStlByDepth_ = new QRadioButton(QStringLiteral(" by Depth"), gbConsider_);
    rbStlByDepth_->setObjectName(QStringLiteral("rbStlByDepth"));
    const QString hint = advanceHint();
    rbStlByWeight_->setToolTip(hint);
    rbStlByDepth_->setToolTip(hint);
    auto* considerLayout = new QGridLayout(gbConsider_);
    considerLayout->addWidget(rbStlCheck_, 0, 0);
    considerLayout->addWidget(btStlCheck_, 0, 1);
    considerLayout->addWidget(rbStlByWeight_, 1, 0, 1, 2);
    considerLayout->addWidget(rbStlByDepth_, 2, 0, 1, 2);

    auto* membersBox = new QGroupBox(QStringLiteral("Members"), page);
    auto* membersLayout = new QVBoxLayout(membersBox);
    rgMembers_ = new QButtonGroup(this);
    const char* memberCaptions[3] = {"1 Single", "2 Twin", "3 Triple"};
    for (int i = 0; i < 3; ++i) {
        auto* b = new QRadioButton(QString::fromLatin1(memberCaptions[i]), membersBox);
        // The ids run from 0 while the model counts members from 1, so "2 Twin" has id 1 and is
        // read as 1 + 1 = 2.
        rgMembers_->addButton(b, i);
        membersLayout->addWidget(b);
    }
    auto* gradeBox = new QGroupBox(QStringLiteral("Steel grade"), page);
    gradeBox->setToolTip(QStringLiteral("S355 is always used for hollow sections"));
    auto* gradeLayout = new QHBoxLayout(gradeBox);
    rgStlGrade_ = new QButtonGroup(this);
    for (int i = 0; i < 2; ++i) {
        auto* b = new QRadioButton(i == 0 ? QStringLiteral("S275") : QStringLiteral("S355"), gradeBox);
        // Id 0 is S275 and id 1 is S355; filling and reading the page rely on these numbers.
        rgStlGrade_->addButton(b, i);
        gradeLayout->addWidget(b);
    }
    auto* choiceRow = new QHBoxLayout;
    choiceRow->addWidget(gbConsider_, 2);
    choiceRow->addWidget(membersBox, 1);
    choiceRow->addWidget(gradeBox, 1);

    auto* restraintBox = new QGroupBox(QStringLiteral("Lateral restraint"), page);
    auto* rl = new QGridLayout(restraintBox);
    // Indexed by the restraint's enum value, which starts at 1 with srcFull. The empty first entry
    // keeps captions and values in step.
    const char* restraintCaptions[5] = {"", "Fully restrained", "Unrestrained", "Restrained at ...",
                                        "User-entered eff. length:"};
    for (int c = srcFull; c <= srcUser; ++c) {
        auto* b = new QRadioButton(QString::fromLatin1(restraintCaptions[c]), restraintBox);
        rbRestraint_[static_cast<std::size_t>(c)] = b;
        const auto cond = static_cast<TRestraintConditions>(c);
        // Uses clicked and not toggled: setChecked in fillSteelControls does not emit clicked, so
        // showing a restraint does not choose it again.
        connect(b, &QRadioButton::clicked, this, [this, cond] { restraintClicked(cond); });
    }
    rl->addWidget(rbRestraint_[srcFull], 0, 0);
    rl->addWidget(rbRestraint_[srcNone], 0, 1);
    rl->addWidget(rbRestraint_[srcSome], 1, 0);
    auto* positions = new QHBoxLayout;
    // A position is empty, "N/A" or a number on the span (m from R1); Apply names any other text.
    for (int i = 1; i <= 5; ++i) {
        auto* e = new QLineEdit(restraintBox);
        e->setObjectName(QStringLiteral("esStlRestPos%1").arg(i));
        e->setFixedWidth(52);
        esStlRestPos_[static_cast<std::size_t>(i)] = e;
        positions->addWidget(e);
        // textEdited comes from typing only, so the setText calls of fillSteelControls do not
        // arrive here.
        connect(e, &QLineEdit::textEdited, this, [this] { steelEdited(); });
    }
    positions->addWidget(new QLabel(QStringLiteral("m. from R1"), restraintBox));
    rl->addLayout(positions, 1, 1);
    rl->addWidget(rbRestraint_[srcUser], 2, 0);
    aeStlEffL_ = new QLineEdit(restraintBox);
    aeStlEffL_->setObjectName(QStringLiteral("aeStlEffL"));
    auto* effRow = new QHBoxLayout;
    effRow->addWidget(aeStlEffL_);
    effRow->addWidget(new QLabel(QStringLiteral(" (L=span; D=beam depth)"), restraintBox));
    effRow->addStretch(1);
    rl->addLayout(effRow, 2, 1);
    connect(aeStlEffL_, &QLineEdit::textEdited, this, [this](const QString& t) {
        // setText moves the cursor to the end, so its place is kept and put back; otherwise a
        // letter typed in the middle would throw the next one to the end. setText does not emit
        // textEdited, so the handler does not call itself.
        const int pos = aeStlEffL_->cursorPosition();
        aeStlEffL_->setText(t.toUpper());
        aeStlEffL_->setCursorPosition(pos);
        steelEdited();
    });

    // Takes the pointers by reference because it creates the widgets and stores them in the
    // dialog's members, so the same steps serve both supports.
    auto memo = [this, restraintBox](QPlainTextEdit*& m, QToolButton*& up, QToolButton*& down) {
        m = new QPlainTextEdit(restraintBox);
        // The text cannot be typed. It is stepped through by the arrow buttons, and the event
        // filter lets the dialog handle events on the box itself.
        m->setReadOnly(true);
        m->setToolTip(QStringLiteral("Click to select"));
        m->setFixedHeight(44);
        m->installEventFilter(this);
        up = arrow(restraintBox, Qt::UpArrow);
        down = arrow(restraintBox, Qt::DownArrow);
    };
    memo(memStlSupR1_, udR1Up_, udR1Down_);
    memo(memStlSupR2_, udR2Up_, udR2Down_);
    // Puts the label, the box and its two arrows in one row, with the arrows stacked without a gap
    // so that they look like one control.
    auto memoRow = [restraintBox](const QString& label, QPlainTextEdit* m, QToolButton* up,
                                  QToolButton* down) {
        auto* row = new QHBoxLayout;
        row->addWidget(new QLabel(label, restraintBox));
        row->addWidget(m, 1);
        auto* ud = new QVBoxLayout;
        ud->setSpacing(0);
        ud->addWidget(up);
        ud->addWidget(down);
        row->addLayout(ud);
        return row;
    };
    // Spans rows 3 and 4, beside the R1 and R2 rows.
    rl->addWidget(new QLabel(QStringLiteral("Support\nConditions:"), restraintBox), 3, 0, 2, 1);
    rl->addLayout(memoRow(QStringLiteral(" R1: "), memStlSupR1_, udR1Up_, udR1Down_), 3, 1);
    rl->addLayout(memoRow(QStringLiteral(" R2: "), memStlSupR2_, udR2Up_, udR2Down_), 4, 1);
    cbStlDestab_ = new QCheckBox(QStringLiteral("Loads are destabilizing"), restraintBox);
    rl->addWidget(cbStlDestab_, 5, 0, 1, 2);
    // The arrow buttons send the same key codes as the Up and Down keys, so memoStep has one way
    // of choosing the next condition.
    connect(udR1Up_, &QToolButton::clicked, this, [this] { memoStep(1, Qt::Key_Up); });
    connect(udR1Down_, &QToolButton::clicked, this, [this] { memoStep(1, Qt::Key_Down); });
    connect(udR2Up_, &QToolButton::clicked, this, [this] { memoStep(2, Qt::Key_Up); });
    connect(udR2Down_, &QToolButton::clicked, this, [this] { memoStep(2, Qt::Key_Down); });
    connect(cbStlDestab_, &QCheckBox::toggled, this, [this](bool on) {
        if (filling_)
            return;
        // The other controls are read first because fillSteelControls rewrites them from the
        // model, and a text typed but not stored would be lost. The refill then shows whatever
        // SetDestabilising changed.
        readSteelControls();
        SetDestabilising(model_.Steel(), on);
        fillSteelControls();
        markChanged(bpSteel);
    });

    aeStlCantR1EffL_ = new QLineEdit(page);
    aeStlCantR2EffL_ = new QLineEdit(page);
    coStlSpanMaxDef_ = new QComboBox(page);
    coStlCantR1MaxDef_ = new QComboBox(page);
    coStlCantR2MaxDef_ = new QComboBox(page);
    aeStlCantR1EffL_->setObjectName(QStringLiteral("aeStlCantR1EffL"));
    aeStlCantR2EffL_->setObjectName(QStringLiteral("aeStlCantR2EffL"));
    coStlSpanMaxDef_->setObjectName(QStringLiteral("coStlSpanMaxDef"));
    coStlCantR1MaxDef_->setObjectName(QStringLiteral("coStlCantR1MaxDef"));
    coStlCantR2MaxDef_->setObjectName(QStringLiteral("coStlCantR2MaxDef"));
    for (QLineEdit* e : {aeStlCantR1EffL_, aeStlCantR2EffL_}) {
        e->setFixedWidth(48);
        connect(e, &QLineEdit::textEdited, this, [this] { steelEdited(); });
    }
    // The items go in before the signal is connected below, so the first one becoming current does
    // not mark the page as changed.
    coStlSpanMaxDef_->addItems({QStringLiteral("L/360"), QStringLiteral("L/200")});
    for (QComboBox* c : {coStlSpanMaxDef_, coStlCantR1MaxDef_, coStlCantR2MaxDef_}) {
        c->setEditable(true);
        // The span already has its own pair, L/360 and L/200; the two cantilever boxes get L/180
        // and L/100.
        if (c != coStlSpanMaxDef_)
            c->addItems({QStringLiteral("L/180"), QStringLiteral("L/100")});
        // "L/2" typed stays L/2 (and is checked on Apply), never completed into "L/200".
        ui::KeepTypedChoice(c);
        connect(c, &QComboBox::currentTextChanged, this, [this] { steelEdited(); });
    }
    auto* limits = new QHBoxLayout;
    limits->addWidget(new QLabel(QStringLiteral("Cantilever effective length(s):"), page));
    limits->addWidget(aeStlCantR1EffL_);
    limits->addWidget(new QLabel(QStringLiteral("/"), page));
    limits->addWidget(aeStlCantR2EffL_);
    limits->addStretch(1);
    auto* deflections = new QHBoxLayout;
    deflections->addWidget(new QLabel(QStringLiteral("Deflection limits  Span:"), page));
    deflections->addWidget(coStlSpanMaxDef_);
    deflections->addWidget(new QLabel(QStringLiteral("Cantilever(s)  R1/R2: "), page));
    deflections->addWidget(coStlCantR1MaxDef_);
    deflections->addWidget(new QLabel(QStringLiteral("/"), page));
    deflections->addWidget(coStlCantR2MaxDef_);
    deflections->addStretch(1);

    cbCheckWebR1_ = new QCheckBox(QStringLiteral("Check web R1"), page);
    cbCheckWebR1_->setToolTip(QStringLiteral("Check web crushing and buckling at R1"));
    cbCheckWebR2_ = new QCheckBox(QStringLiteral("R2"), page);
    cbCheckWebR2_->setToolTip(QStringLiteral("Check web crushing and buckling at R2"));
    enStlFlag_ = spin(page, kBeamFlagPercent, 1, 0);
    enStlFlag_->setObjectName(QStringLiteral("enStlFlag"));
    cbStlFullPb_ = new QCheckBox(QStringLiteral("Show pb calculation"), page);
    cbStlFullPb_->setToolTip(QStringLiteral("If unchecked, shows pb value but not how derived"));
    cbStlDetails_ = new QCheckBox(QStringLiteral("Show details"), page);
    cbStlDetails_->setToolTip(QStringLiteral("Displays full calculation on screen instead of summary"));
    auto* options = new QHBoxLayout;
    options->addWidget(cbCheckWebR1_);
    options->addWidget(cbCheckWebR2_);
    options->addWidget(new QLabel(QStringLiteral("Flag values>"), page));
    options->addWidget(enStlFlag_);
    options->addWidget(new QLabel(QStringLiteral("%"), page));
    options->addWidget(cbStlFullPb_);
    options->addWidget(cbStlDetails_);
    options->addStretch(1);

    memStlNotes_ = new QPlainTextEdit(page);
    memStlNotes_->setToolTip(QStringLiteral("Notes relating to this calculation"));
    // The same limit is passed to the large editor below, so a line has one greatest length
    // whichever way it is typed.
    ui::HoldTypedLineLength(memStlNotes_, static_cast<int>(kNoteLineDomain.hi),
                            QStringLiteral("Steel notes"));
    btStlNotesEditor_ = new QPushButton(QStringLiteral("Editor"), page);
    btStlNotesEditor_->setToolTip(QStringLiteral("Use large window editor"));
    btStlNotesEditor_->setAutoDefault(false);
    auto* stdNotes = new QComboBox(page);
    stdNotes->setObjectName(QStringLiteral("acoStlStdNotes"));
    auto* useNote = new QPushButton(QStringLiteral("Use"), page);
    useNote->setObjectName(QStringLiteral("sbStlUseNote"));
    useNote->setToolTip(QStringLiteral("Use this note"));
    useNote->setAutoDefault(false);
    auto* addNote = new QPushButton(QStringLiteral("Add"), page);
    addNote->setObjectName(QStringLiteral("sbStlAddNote"));
    addNote->setToolTip(QStringLiteral("Add this note"));
    addNote->setAutoDefault(false);
    FillStdNotesCombo(stdNotes, {NoteFormat::nfText}, {useNote, addNote});
    auto* notesBar = new QHBoxLayout;
    notesBar->addWidget(new QLabel(QStringLiteral("Notes:"), page));
    notesBar->addWidget(stdNotes, 1);
    notesBar->addWidget(useNote);
    notesBar->addWidget(addNote);
    notesBar->addWidget(btStlNotesEditor_);

    auto* layout = new QVBoxLayout(page);
    layout->addLayout(widths);
    layout->addWidget(gbSecTypes_);
    layout->addLayout(choiceRow);
    layout->addWidget(restraintBox);
    layout->addLayout(limits);
    layout->addLayout(deflections);
    layout->addLayout(options);
    layout->addLayout(notesBar);
    layout->addWidget(memStlNotes_, 1);

    for (NumberBox* s : {enStlMinW_, enStlMaxW_, enStlFlag_})
        connect(s, &NumberBox::valueChanged, this, [this] { steelEdited(); });
    for (QCheckBox* c : {cbCheckWebR1_, cbCheckWebR2_, cbStlFullPb_, cbStlDetails_})
        connect(c, &QCheckBox::toggled, this, [this] { steelEdited(); });
    // The order matters: the red ground is cleared, steelEdited stores the choice, and only then
    // can the button's caption be made from the model.
    for (QRadioButton* r : {rbStlCheck_, rbStlByWeight_, rbStlByDepth_})
        connect(r, &QRadioButton::clicked, this, [this] {
            gbConsider_->setPalette(QPalette());
            steelEdited();
            refreshSectionButton();
        });
    // The caption is built from the model too, so the new member count must be stored before it is
    // refreshed.
    connect(rgMembers_, &QButtonGroup::idClicked, this, [this] {
        steelEdited();
        refreshSectionButton();
    });
    connect(rgStlGrade_, &QButtonGroup::idClicked, this, [this] { steelEdited(); });
    connect(memStlNotes_, &QPlainTextEdit::textChanged, this, [this] { steelEdited(); });
    connect(btStlCheck_, &QPushButton::clicked, this, [this] { sectionButtonClicked(); });
    // One handler serves both buttons: replace is worked out for each as it is connected, true for
    // "Use" and false for "Add". The focus moves to the notes only if InsertChosenNote reports
    // success.
    for (QPushButton* b : {useNote, addNote})
        connect(b, &QPushButton::clicked, this, [this, stdNotes, replace = b == useNote] {
            if (InsertChosenNote(stdNotes, memStlNotes_, replace))
                memStlNotes_->setFocus();
        });
    connect(btStlNotesEditor_, &QPushButton::clicked, this, [this] {
        // The editor works with "\r\n" line ends and the notes box with "\n", so "a\nb" goes out
        // as "a\r\nb" and is turned back on OK. Any other result leaves the notes as they are.
        QString text = memStlNotes_->toPlainText().split(QLatin1Char('\n')).join(QStringLiteral("\r\n"));
        if (EditTextModal(windowTitle() + QStringLiteral(" notes"), text,
                          static_cast<int>(kNoteLineDomain.hi)) == mrOk)
            memStlNotes_->setPlainText(text.split(QStringLiteral("\r\n")).join(QLatin1Char('\n')));
    });
    return page;
}

// Shows the model's steel fields in the controls. Many setters here emit change signals, and
// without the flag the first of them would read the rest of the page, still holding old values,
// back into the model.
void TVTBeamEditDlg::fillSteelControls()
{
    filling_ = true;
    const SteelPageFields& f = model_.Steel();
    ShowBoxValue(enStlMinW_, f.Typed, QStringLiteral("MinW"), f.MinW);
    ShowBoxValue(enStlMaxW_, f.Typed, QStringLiteral("MaxW"), f.MaxW);
    aeStlCantR1EffL_->setText(f.CantR1EffL);
    aeStlCantR2EffL_->setText(f.CantR2EffL);
    cbStlDestab_->setChecked(f.Destab);
    // A restraint outside the known range has no button, and the present choice is then left
    // standing.
    if (QRadioButton* r = RestraintRadio(f.Restraint))
        r->setChecked(true);
    for (int i = 1; i <= 5; ++i) {
        esStlRestPos_[static_cast<std::size_t>(i)]->setText(f.RestPos[static_cast<std::size_t>(i)]);
        // The positions are shown even when they cannot be edited; the model decides which
        // restraint opens them.
        esStlRestPos_[static_cast<std::size_t>(i)]->setEnabled(f.PositionsEnabled);
    }
    aeStlEffL_->setText(f.UserEffL);
    aeStlEffL_->setEnabled(f.UserEffLEnabled);
    aeStlEffL_->setFrame(!f.UserEffLEnabled);
    memStlSupR1_->setPlainText(f.MemoR1);
    memStlSupR2_->setPlainText(f.MemoR2);
    for (QWidget* w : {static_cast<QWidget*>(memStlSupR1_), static_cast<QWidget*>(memStlSupR2_),
                       static_cast<QWidget*>(udR1Up_), static_cast<QWidget*>(udR1Down_),
                       static_cast<QWidget*>(udR2Up_), static_cast<QWidget*>(udR2Down_)})
        w->setEnabled(f.MemosEnabled);
    coStlSpanMaxDef_->setCurrentText(f.SpanMaxDef);
    coStlCantR1MaxDef_->setCurrentText(f.CantR1MaxDef);
    coStlCantR2MaxDef_->setCurrentText(f.CantR2MaxDef);
    rbStlCheck_->setChecked(f.Consider == TStlOrder::soCheck);
    rbStlByWeight_->setChecked(f.Consider == TStlOrder::soWeight);
    rbStlByDepth_->setChecked(f.Consider == TStlOrder::soDepth);
    // A member count out of range is shown as the nearest choice: 0 becomes 1 and ticks id 0,
    // while 5 becomes 3 and ticks id 2.
    if (QAbstractButton* b = rgMembers_->button(std::clamp(f.Members, 1, 3) - 1))
        b->setChecked(true);
    for (QCheckBox* box : std::as_const(cbStlUse_))
        box->setChecked(box->isEnabled() && f.Ticked.contains(box->property("letter").toString()));
    if (QAbstractButton* b = rgStlGrade_->button(f.Grade == TStlGrade::S355 ? 1 : 0))
        b->setChecked(true);
    ShowBoxValue(enStlFlag_, f.Typed, QStringLiteral("FlagIf"), f.FlagIf);
    cbCheckWebR1_->setChecked(f.WebCheckR1);
    cbCheckWebR2_->setChecked(f.WebCheckR2);
    cbStlFullPb_->setChecked(f.FullPb);
    cbStlDetails_->setChecked(f.Details);
    memStlNotes_->setPlainText(f.Notes.join(QLatin1Char('\n')));
    // Cleared before the two calls below, which only refresh captions and buttons from the model.
    filling_ = false;
    refreshSectionButton();
    updateButtons();
}

// Copies the controls into the model's fields. The restraint and the section name are not read
// here: they change through ChooseRestraint and sectionButtonClicked.
void TVTBeamEditDlg::readSteelControls()
{
    // Without steel data there are no fields to write to, so callers may come here without testing
    // first.
    if (!model_.HasSteelData())
        return;
    SteelPageFields& f = model_.Steel();
    TakeBoxText(enStlMinW_, f.Typed, QStringLiteral("MinW"), f.MinW);
    TakeBoxText(enStlMaxW_, f.Typed, QStringLiteral("MaxW"), f.MaxW);
    f.CantR1EffL = aeStlCantR1EffL_->text();
    f.CantR2EffL = aeStlCantR2EffL_->text();
    f.Destab = cbStlDestab_->isChecked();
    for (int i = 1; i <= 5; ++i)
        f.RestPos[static_cast<std::size_t>(i)] = esStlRestPos_[static_cast<std::size_t>(i)]->text();
    f.UserEffL = aeStlEffL_->text();
    f.MemoR1 = memStlSupR1_->toPlainText();
    f.MemoR2 = memStlSupR2_->toPlainText();
    f.SpanMaxDef = coStlSpanMaxDef_->currentText();
    f.CantR1MaxDef = coStlCantR1MaxDef_->currentText();
    f.CantR2MaxDef = coStlCantR2MaxDef_->currentText();
    // By weight is also the result when no button is checked.
    f.Consider = rbStlCheck_->isChecked()     ? TStlOrder::soCheck
                 : rbStlByDepth_->isChecked() ? TStlOrder::soDepth
                                              : TStlOrder::soWeight;
    f.Members = rgMembers_->checkedId() + 1;
    // Rebuilt from nothing on each read, so unticking a box removes its letter. The letters end up
    // in the order of the boxes on the page.
    f.Ticked.clear();
    for (QCheckBox* box : std::as_const(cbStlUse_))
        if (box->isEnabled() && box->isChecked())
            f.Ticked += box->property("letter").toString();
    f.Grade = rgStlGrade_->checkedId() == 1 ? TStlGrade::S355 : TStlGrade::S275;
    TakeBoxText(enStlFlag_, f.Typed, QStringLiteral("FlagIf"), f.FlagIf);
    f.WebCheckR1 = cbCheckWebR1_->isChecked();
    f.WebCheckR2 = cbCheckWebR2_->isChecked();
    f.FullPb = cbStlFullPb_->isChecked();
    f.Details = cbStlDetails_->isChecked();
    // The reverse of the join in fillSteelControls. An empty box gives a list of one empty line,
    // not an empty list.
    f.Notes = memStlNotes_->toPlainText().split(QLatin1Char('\n'));
}

// Common handler for plain edits: the whole page is read, not just the control that changed, and
// the page is then marked.
void TVTBeamEditDlg::steelEdited()
{
    if (filling_)
        return;
    readSteelControls();
    markChanged(bpSteel);
}

// Typed texts are stored first, the model then applies the choice with what it enables or changes,
// and the refill shows the result. Refilling before the read would lose the typed texts.
void TVTBeamEditDlg::restraintClicked(TRestraintConditions c)
{
    readSteelControls();
    ChooseRestraint(model_.Steel(), c);
    fillSteelControls();
    markChanged(bpSteel);
}

// Moves a support condition one step. An end of 1 means R1 and any other value R2; key is a Qt key
// code.
void TVTBeamEditDlg::memoStep(int end, int key)
{
    readSteelControls();
    SteelPageFields& f = model_.Steel();
    // A reference into the model, so the assignment below stores the new text without a second
    // read of the page.
    QString& text = end == 1 ? f.MemoR1 : f.MemoR2;
    bool handled = false;
    const QString next = MemoKey(f, text, key, &handled);
    // A key that MemoKey does not handle changes neither the text nor the page's state.
    if (!handled)
        return;
    text = next;
    (end == 1 ? memStlSupR1_ : memStlSupR2_)->setPlainText(next);
    // Called directly because the two boxes have no change signal connected that would mark the
    // page.
    markChanged(bpSteel);
}

// Makes the button's caption and hint from the model, so it has to follow any change to the
// members or the section.
void TVTBeamEditDlg::refreshSectionButton()
{
    QString caption = SectionButtonCaption(model_.Steel());
    QString hint = caption;
    // A section the file named that the tables do not hold is said so, not shown as a section.
    if (model_.Steel().SectionRefused) {
        caption += QStringLiteral(" - not in the section tables");
        hint = QStringLiteral("The section \"") + model_.Steel().SectionName +
               QStringLiteral("\" read from the file is not in the section tables:\npress to choose the "
                              "section to check");
    }
    btStlCheck_->setText(caption);
    // While there is a failure message, the hint belongs to it (showFailMessage puts it there) and
    // must not be replaced.
    if (model_.FailMsg().isEmpty())
        btStlCheck_->setToolTip(hint);
}

// Works on copies of the name and the count, so cancelling the choice touches neither the model
// nor the buttons.
void TVTBeamEditDlg::sectionButtonClicked()
{
    readSteelControls();
    SteelPageFields& f = model_.Steel();
    QString name = f.SectionName;
    int count = f.Members;
    // Taken before the choice and compared in the same compact form afterwards, which is also the
    // form stored.
    const QString nameBefore = CompactSizeText(name);
    // Cancel leaves the page as it was: a beam designed by weight or depth stays so.
    if (SelectSectionToCheck(name, count) != mrOk)
        return;
    // A section chosen is the one checked, even the one the beam already has (the section a
    // design by weight found, fixed this way).
    const bool wasCheck = rbStlCheck_->isChecked();
    // setChecked does not emit clicked, so the handler of the three buttons does not run. What it
    // would do, storing the choice and clearing the red ground, is done here by hand.
    rbStlCheck_->setChecked(true);
    f.Consider = TStlOrder::soCheck;
    if (!wasCheck)
        gbConsider_->setPalette(QPalette());
    // The same section and count can still be a change: going from by weight to checking marks the
    // page, while choosing again what was already being checked does not.
    if (CompactSizeText(name) == nameBefore && count == f.Members) {
        if (!wasCheck)
            markChanged(bpSteel);
        return;
    }
    // Kept within 1 to 3 because the line below uses the count less 1 as a button id.
    f.Members = std::clamp(count, 1, 3);
    f.SectionName = CompactSizeText(name);
    f.SectionRefused = false;
    // Ticking by code does not emit idClicked, so the caption is refreshed and the page marked
    // below.
    if (QAbstractButton* b = rgMembers_->button(f.Members - 1))
        b->setChecked(true);
    refreshSectionButton();
    markChanged(bpSteel);
}

// Shows the model's failure message as a red ground and the button's hint. With no message, the
// untouched palette set at the end takes the red away again.
void TVTBeamEditDlg::showFailMessage()
{
    const QString fail = model_.FailMsg();
    QPalette p;
    if (!fail.isEmpty()) {
        p.setColor(QPalette::Window, Qt::red);
        btStlCheck_->setToolTip(fail);
    } else {
        btStlCheck_->setToolTip(QStringLiteral("Press to change\nsection being checked"));
    }
    gbConsider_->setPalette(p);
}

} // namespace vt
