// The two pages of the connection editor: their controls, captions, lists, limits and hints.

#include "connections/ui/ConnEditDlg.h"

#include "connections/ConnFields.h"
#include "core/ui/TypedChoices.h"
#include "project/FieldDomain.h"
#include "project/ui/DomainBox.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace vt
{

// How the box is set up: the domain goes in first and the step follows. The problem rule set at
// the end holds `domain` by reference for as long as the box lives, so the domain must outlive the
// box; a temporary passed here would leave the rule reading a dead object. That rule is what
// firstRefusal and scatterNumberFields reach through problem().
ConnSpin::ConnSpin(int step, const FieldDomain& domain, QWidget* parent) : NumberBox(parent)
{
    SetBoxDomain(this, domain);
    // A step of 0 or less becomes 1, since a value cannot be brought to a multiple of 0.
    setSingleStep(std::max(step, 1));
    setRoundSteps(true);
    setAccelerated(true);
    // Only a starting value: gatherNumberFields later writes the item's own figure into the box as
    // text.
    setValue(0);
    // The declared domain's reason first: the words the project file's reader gives for the value.
    setProblemRule([&domain](const QString& text) { return FieldTypedProblem(domain, text); });
}

// Repaints the mark from the text held at this moment; the mark then stands until the next call,
// so it must be called again after the value changes. A box without the zero mark is left as it
// is.
void ConnSpin::checkNotZero()
{
    if (!zeroMark_)
        return;
    const std::optional<int> v = wholeNumber();
    // A text that is no whole number gives no value and so clears the mark: "0" is marked, "12"
    // and "abc" are not. Refusing "abc" is the work of problem(), not of the colour.
    marked_ = v && *v == 0;
    // The empty sheet gives the box its normal look back. The selector keeps the border and ground
    // to the spin box itself instead of passing them on to its child widgets.
    setStyleSheet(marked_ ? QStringLiteral("QAbstractSpinBox { border: 1px solid red; background: yellow; }")
                          : QString());
}

namespace
{

// Captions are read as Latin-1, one byte to a character, so a UTF-8 caption with accents or
// symbols would show wrongly. The parent owns the label.
QLabel* Label(const char* text, QWidget* parent)
{
    return new QLabel(QString::fromLatin1(text), parent);
}

// Beside a plate or cleat length: what a length of 0 does.
QLabel* LaidOutHint(QWidget* parent)
{
    auto* l = new QLabel(QStringLiteral("0: laid out for the beam"), parent);
    l->setToolTip(QStringLiteral("A length of 0 lets the program lay out the length and the number of bolts "
                                 "at every check: the least length on a 10 mm step that passes every check"));
    return l;
}

// Fills both grade boxes, so that the supported beam and the support offer the same list in the
// same order. The box is not editable: a grade outside the list cannot be typed.
QComboBox* Grades(QWidget* parent)
{
    auto* c = new QComboBox(parent);
    c->addItems({QStringLiteral("S275"), QStringLiteral("S355")});
    return c;
}

} // namespace

// Creates and places the controls only: no signal is connected and no item data is read here, so
// both member lists and the standard notes start empty. It must run before anything that uses
// these pointers, which are null until then; firstRefusal, for one, reads the load and location
// boxes without a test. The page owns the widgets and is laid out as a grid two columns wide.
void TConnEditDlg::buildMembersPage(QWidget* page)
{
    auto* g = new QGridLayout(page);
    g->addWidget(Label("Supported beam:", page), 0, 0);
    lbSupported = new QListWidget(page);
    lbSupported->setObjectName(QStringLiteral("lbSupported"));
    g->addWidget(lbSupported, 1, 0, 1, 2);
    btSelect1 = new QPushButton(QStringLiteral("Change section ..."), page);
    coUserSec1Grade = Grades(page);
    auto* r1 = new QHBoxLayout;
    r1->addWidget(btSelect1);
    r1->addWidget(coUserSec1Grade);
    g->addLayout(r1, 2, 0, 1, 2);
    // Radio buttons exclude each other among those with the same parent, so each set gets its own
    // group box. Put straight on the page, a choice of R2 would clear the choice under "connects
    // to".
    auto* react = new QGroupBox(QStringLiteral("Reaction"), page);
    rbR1 = new QRadioButton(QStringLiteral("R1"), react);
    rbR2 = new QRadioButton(QStringLiteral("R2"), react);
    auto* rl = new QHBoxLayout(react);
    rl->addWidget(rbR1);
    rl->addWidget(rbR2);
    // One of the pair is set from the start; a click can then move the choice but not remove it.
    rbR1->setChecked(true);
    g->addWidget(react, 3, 0);
    auto* lw = new QHBoxLayout;
    lw->addWidget(Label("Load kN:", page));
    // A plain line edit, not a ConnSpin, because a load may have decimals. It is therefore not
    // among the number fields: firstRefusal checks it separately, and only while it is enabled.
    aeUserLoad = new QLineEdit(page);
    aeUserLoad->setToolTip(QStringLiteral("Factored load on connection (kN)"));
    lw->addWidget(aeUserLoad);
    g->addLayout(lw, 3, 1);

    auto* to = new QGroupBox(QStringLiteral("connects to"), page);
    rbBeamWeb = new QRadioButton(QStringLiteral("Beam web"), to);
    rbStnFlange = new QRadioButton(QStringLiteral("Column flange"), to);
    rbStnWeb = new QRadioButton(QStringLiteral("Column web"), to);
    auto* tl = new QHBoxLayout(to);
    tl->addWidget(rbBeamWeb);
    tl->addWidget(rbStnFlange);
    tl->addWidget(rbStnWeb);
    g->addWidget(to, 4, 0, 1, 2);
    g->addWidget(Label("of ..", page), 5, 0);
    lbSupport = new QListWidget(page);
    lbSupport->setObjectName(QStringLiteral("lbSupport"));
    g->addWidget(lbSupport, 6, 0, 1, 2);
    btSelect2 = new QPushButton(QStringLiteral("Change section ..."), page);
    coUserSec2Grade = Grades(page);
    auto* r2 = new QHBoxLayout;
    r2->addWidget(btSelect2);
    r2->addWidget(coUserSec2Grade);
    g->addLayout(r2, 7, 0, 1, 2);

    auto* loc = new QHBoxLayout;
    loc->addWidget(Label("Location:", page));
    // As long as the project file holds it (a limit would cut a longer location read without a word).
    edLocation = new QLineEdit(page);
    loc->addWidget(edLocation);
    g->addLayout(loc, 8, 0, 1, 2);
    cbShowDetails = new QCheckBox(QStringLiteral("Show details"), page);
    g->addWidget(cbShowDetails, 9, 0);
    auto* print = new QGroupBox(QStringLiteral("Include drawing on printout:"), page);
    // The group belongs to the dialog and only refers to the buttons, which the group box owns.
    rgPrintOp = new QButtonGroup(this);
    auto* pl = new QHBoxLayout(print);
    int id = 0;
    for (const char* t : {"No", "RH Beam", "LH Beam"}) {
        auto* b = new QRadioButton(QString::fromLatin1(t), print);
        // The ids follow the order of the captions: 0 for "No", 1 for "RH Beam", 2 for "LH Beam".
        // Reordering the captions changes what a given id means.
        rgPrintOp->addButton(b, id++);
        pl->addWidget(b);
    }
    g->addWidget(print, 10, 0, 1, 2);

    g->addWidget(Label("Notes", page), 11, 0);
    auto* nl = new QHBoxLayout;
    coStdNotes = new QComboBox(page);
    coStdNotes->setObjectName(QStringLiteral("coStdNotes"));
    sbUseNote = new QPushButton(QStringLiteral("Use"), page);
    sbUseNote->setObjectName(QStringLiteral("sbUseNote"));
    sbUseNote->setToolTip(QStringLiteral("Use this note"));
    sbAddNote = new QPushButton(QStringLiteral("Add"), page);
    sbAddNote->setObjectName(QStringLiteral("sbAddNote"));
    sbAddNote->setToolTip(QStringLiteral("Add this note"));
    sbLargeEditor = new QPushButton(QStringLiteral("..."), page);
    sbLargeEditor->setToolTip(QStringLiteral("Large window editor"));
    nl->addWidget(coStdNotes, 1);
    nl->addWidget(sbUseNote);
    nl->addWidget(sbAddNote);
    nl->addWidget(sbLargeEditor);
    g->addLayout(nl, 12, 0, 1, 2);
    memNotes = new QPlainTextEdit(page);
    memNotes->setObjectName(QStringLiteral("memNotes"));
    // The limit is read from the upper end of the note line's domain, so a change of the domain
    // carries over to typing.
    ui::HoldTypedLineLength(memNotes, static_cast<int>(kNoteLineDomain.hi), QStringLiteral("Notes"));
    g->addWidget(memNotes, 13, 0, 1, 2);
    // The only row with a stretch, so the notes take the spare height when the dialog grows.
    g->setRowStretch(13, 1);
}

// Builds the page from top to bottom and must run before buildNumberFields, which copies the box
// pointers made here into its table; run the other way round, the table would hold nulls. As on
// the members page, nothing is connected or filled from the item.
void TConnEditDlg::buildDetailsPage(QWidget* page)
{
    auto* v = new QVBoxLayout(page);
    lReaction2 = new QLabel(page);
    lLocation2 = new QLabel(page);
    lSupportedName = new QLabel(page);
    lSupportName = new QLabel(page);
    // Texts as typed: a location "Bay <2> & <b>north</b>" is no markup.
    for (QLabel* l : {lReaction2, lLocation2, lSupportedName, lSupportName}) {
        l->setTextFormat(Qt::PlainText);
        v->addWidget(l);
    }
    auto* g = new QGridLayout;
    v->addLayout(g);
    int row = 0;
    const auto add = [&](const char* label, QWidget* w, QWidget* extra = nullptr) {
        // Puts one line into the grid and moves on. `row` is shared with the lines placed by hand
        // below, so the order of the calls is the order on the page.
        g->addWidget(Label(label, page), row, 0);
        g->addWidget(w, row, 1);
        if (extra)
            g->addWidget(extra, row, 2);
        ++row;
    };
    aseTopCl = new ConnSpin(10, kConnTopCl, page);
    add("Top of beam - top of plate or cleat:", aseTopCl);
    aseNDT = new ConnSpin(10, kConnNotchTop, page);
    add("Notch depth (top):", aseNDT);
    aseNDB = new ConnSpin(10, kConnNotchBottom, page);
    add("(bottom):", aseNDB);
    aseNotchLen = new ConnSpin(25, kConnNotchLen, page);
    add("Notch length:", aseNotchLen);
    // A beam connecting to a column is not notched: the notch boxes are disabled, saying why.
    lNotchNone = new QLabel(QStringLiteral("Not notched: the beam connects to a column"), page);
    lNotchNone->setObjectName(QStringLiteral("lNotchNone"));
    lNotchNone->setWordWrap(true);
    lNotchNone->setVisible(false);
    // Four lines have been added, so `row` is 4: the label starts at row 1 and spans rows 1 to 3,
    // beside the top depth, bottom depth and length. A line added among these needs both 3s looked
    // at again.
    g->addWidget(lNotchNone, row - 3, 2, 3, 1);
    // A notch the check took otherwise than typed (raised to the least, none to a column): both.
    lNotchTaken = new QLabel(page);
    lNotchTaken->setObjectName(QStringLiteral("lNotchTaken"));
    lNotchTaken->setTextFormat(Qt::PlainText);
    lNotchTaken->setWordWrap(true);
    lNotchTaken->setVisible(false);
    g->addWidget(lNotchTaken, row++, 0, 1, 3);

    auto* bolts = new QHBoxLayout;
    bolts->addWidget(Label("Use", page));
    // 1 to 15 rows: a count of 0 is no bolt group (refused at Apply naming the field and the range,
    // as the project file's reader refuses it).
    aseBoltNo = new ConnSpin(1, kConnBolts, page);
    bolts->addWidget(aseBoltNo);
    bolts->addWidget(Label("No sets of", page));
    coBoltDiam = new QComboBox(page);
    // The bolt sizes, M22 included so that a stored M22 is shown and kept.
    coBoltDiam->addItems({QStringLiteral("M10"), QStringLiteral("M12"), QStringLiteral("M16"),
                          QStringLiteral("M20"), QStringLiteral("M22"), QStringLiteral("M24"),
                          QStringLiteral("M27"), QStringLiteral("M30")});
    bolts->addWidget(coBoltDiam);
    acoBoltGrade = new QComboBox(page);
    acoBoltGrade->addItems({QStringLiteral("8.8"), QStringLiteral("10.9")});
    bolts->addSpacing(5);
    bolts->addWidget(acoBoltGrade);
    bolts->addWidget(Label("bolts at", page));
    aseBoltPitch = new ConnSpin(5, kConnPitch, page);
    bolts->addWidget(aseBoltPitch);
    bolts->addWidget(Label("mm c/s", page));
    bolts->addStretch(1);
    g->addLayout(bolts, row++, 0, 1, 3);
    // Placed by hand because `add` does not hand back its label, and this one is kept: for an end
    // plate the same box gives the horizontal bolt centres (see fieldName).
    lBoltOffset = Label("Bolt centres - face of support:", page);
    aseBoltOffset = new ConnSpin(5, kConnOffset, page);
    g->addWidget(lBoltOffset, row, 0);
    g->addWidget(aseBoltOffset, row++, 1);
    aseEndCl = new ConnSpin(5, kConnEndCl, page);
    add("Beam end - face of support:", aseEndCl);

    // The pages are stacked as 0 cleats, 1 end plate, 2 fin plate, in the order they are added
    // below. The page shown must agree with fieldInUse, which counts the cleat page for every kind
    // but the two plates; otherwise Apply would check and store boxes the user does not see.
    Notebook1 = new QStackedWidget(page);
    // Cleats.
    auto* cleat = new QWidget(Notebook1);
    auto* cg = new QGridLayout(cleat);
    cg->addWidget(Label("Section size:", cleat), 0, 0);
    coAngleSize = new QComboBox(cleat);
    // Six sizes, the number kAngleSizes states; a size added or removed here needs that constant
    // changed too. The texts also serve as the keys AngleThicknesses is asked with, so their
    // spacing matters.
    coAngleSize->addItems({QStringLiteral("60 x 60"), QStringLiteral("70 x 70"), QStringLiteral("80 x 80"),
                           QStringLiteral("90 x 90"), QStringLiteral("100 x 100"),
                           QStringLiteral("120 x 120")});
    cg->addWidget(coAngleSize, 0, 1);
    cg->addWidget(Label("x", cleat), 0, 2);
    // Left empty here, as the thicknesses offered depend on the size chosen.
    coAngleThk = new QComboBox(cleat);
    cg->addWidget(coAngleThk, 0, 3);
    cg->addWidget(Label("Angle cleat length:", cleat), 1, 0);
    // The three length boxes share one domain and one data field, PlateLen; fieldInUse lets only
    // the box of the item's kind be checked and written back.
    aseCleatLen = new ConnSpin(10, kConnPlateLen, cleat);
    cg->addWidget(aseCleatLen, 1, 1);
    cg->addWidget(LaidOutHint(cleat), 1, 2, 1, 2);
    Notebook1->addWidget(cleat);
    // End plate and fin plate.
    const auto platePage = [this](ConnSpin*& len, ConnSpin*& wid, ConnSpin*& thk, ConnSpin*& weld,
                                  int widStep) {
        auto* w = new QWidget(Notebook1);
        auto* pg = new QGridLayout(w);
        // The parameters are references to the dialog's own pointers, so these assignments fill
        // the members. All four must be made before the loop below, whose pairs copy the pointers.
        len = new ConnSpin(10, kConnPlateLen, w);
        wid = new ConnSpin(widStep, kConnPlateWid, w);
        // Plate thickness and weld leg 1 to 100 mm, as the project-file reader takes them (a plate
        // or weld of 0 mm is none); a text that is not a number within the range is refused by
        // Apply, naming the field, never cut to fit.
        thk = new ConnSpin(1, kConnPlateThk, w);
        weld = new ConnSpin(1, kConnPlateWeld, w);
        int r = 0;
        for (auto [text, spin] : {std::pair{"Plate length:", len}, std::pair{"Width:", wid},
                                  std::pair{"Thickness:", thk}, std::pair{"Weld size:", weld}}) {
            pg->addWidget(Label(text, w), r, 0);
            pg->addWidget(spin, r++, 1);
            // Only arms the mark; the colour appears when checkNotZero runs. The cleat length box
            // is not armed, so its 0 stays plain.
            spin->setZeroMark(true);
        }
        pg->addWidget(LaidOutHint(w), 0, 2);
        Notebook1->addWidget(w);
    };
    // The end plate comes before the fin plate to get stack index 1. The last argument is the step
    // of the width box, the only thing in which the two pages differ.
    platePage(aseEndPlateLen, aseEndPlateWid, aseEndPlateThk, aseEndPlateWeldSize, 5);
    platePage(aseFinPlateLen, aseFinPlateWid, aseFinPlateThk, aseFinPlateWeldSize, 10);
    v->addWidget(Notebook1);
    for (ConnSpin* s : {aseBoltNo, aseBoltOffset, aseBoltPitch})
        s->setZeroMark(true);
    // A length of 0 laid out by the program: the length and bolts used.
    lLengthTaken = new QLabel(page);
    lLengthTaken->setObjectName(QStringLiteral("lLengthTaken"));
    lLengthTaken->setTextFormat(Qt::PlainText);
    lLengthTaken->setWordWrap(true);
    lLengthTaken->setVisible(false);
    v->addWidget(lLengthTaken);

    lMaxCleat = new QLabel(page);
    lMaxCleat->setObjectName(QStringLiteral("lMaxCleat"));
    lMaxCleat->setWordWrap(true);
    v->addWidget(lMaxCleat);
    // Draws for item -1 until setItem is called. The member is a plain QWidget pointer, so a
    // caller of setItem has to cast it back to ConnPreview.
    imgConn = new ConnPreview(page);
    imgConn->setMinimumSize(200, 140);
    imgConn->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    v->addWidget(imgConn, 1);
    stUpdateDwg = new QLabel(QStringLiteral(" "), page);
    v->addWidget(stUpdateDwg);
}

} // namespace vt
