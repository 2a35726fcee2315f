// The Splices page of the beam editor: the splice type, its one or two positions with the factored
// moment and shear there, the end-plate or flange-plate dimensions, bolt grade and diameters, and
// the drawing of the beam's splice, bound to the editor's model (BeamEditModel, SpliceEditPage).

#include "core/Canvas.h"
#include "project/SteelUtils.h"
#include "splices/SpliceDraw.h"
#include "splices/SpliceFields.h"
#include "steelbeam/BeamEditChecks.h"
#include "steelbeam/ui/BeamEditDlg.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QRadioButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <cmath>
#include <cstdlib>
#include <exception>
#include <limits>

namespace vt
{

namespace
{

// A box of the page; its range is its field's (SpliceFieldDefs, from the declared domain).
struct SpinDef {
    const char* label;
    // Pointer to the int field behind the box, so one loop can build, fill and read boxes for
    // different fields through f.*member.
    int SplicePageFields::*member;
    // The amount one press of the box's arrow adds or takes off: 10 for the end plate height, 1
    // for the other entries below.
    int step;
};

// The order here is the order on the page, three label and box pairs to a row. Entry 4, "to second
// pair:", lands in row 4 / 3 = 1 with its label in column (4 % 3) * 2 = 2 and its box in column 3.
const SpinDef kEPSpins[] = {
    {"End plate height mm:", &SplicePageFields::EPPlateHt, 10},
    {"x width:", &SplicePageFields::EPPlateWid, 1},
    {"x thickness:", &SplicePageFields::EPPlateThk, 1},
    {"Top of plate to first pair:", &SplicePageFields::EPBolt1Down, 1},
    {"to second pair:", &SplicePageFields::EPBolt2Down, 1},
    {"Bolt pairs:", &SplicePageFields::EPBoltPairs, 1},
    {"Horizontal pitch:", &SplicePageFields::EPBoltHPitch, 1},
    {"Vertical pitch:", &SplicePageFields::EPBoltVPitch, 1},
};

// Thirteen entries fill rows 0 to 4 of the grid, and the diameters sit in row 5, so there is room
// for two more here before those rows must move down.
const SpinDef kFPSpins[] = {
    {"Flange plates: Length mm:", &SplicePageFields::FPPlateLen, 1},
    {"x width:", &SplicePageFields::FPPlateWid, 1},
    {"x thickness:", &SplicePageFields::FPPlateThk, 1},
    {"Pairs per flange:", &SplicePageFields::FPBoltPairs, 1},
    {"Dist between bolt pairs nearest splice:", &SplicePageFields::FPBolt1Pitch, 1},
    {"Cross pitch:", &SplicePageFields::FPBoltHPitch, 1},
    {"Other bolts longtitudinal pitch:", &SplicePageFields::FPBoltLPitch, 1},
    {"Web plates: Width mm:", &SplicePageFields::FPWPWid, 1},
    {"x height:", &SplicePageFields::FPWPHt, 1},
    {"x thickness:", &SplicePageFields::FPWPThk, 1},
    {"Bolt pairs:", &SplicePageFields::FPWPBoltPairs, 1},
    {"Pitch H:", &SplicePageFields::FPWPBoltHPitch, 1},
    {"V:", &SplicePageFields::FPWPBoltVPitch, 1},
};

// The key of a splice field in the page's typed texts and refusals.
QString spliceKey(int SplicePageFields::*member)
{
    // Matches by pointer to member, not by name. A member absent from SpliceFieldDefs gets an
    // empty key, so a field put in the tables above needs an entry there to have a key of its own.
    for (const SpliceFieldDef& d : SpliceFieldDefs())
        if (d.member == member)
            return QString::fromLatin1(d.key);
    return {};
}

// The declared domain of a splice field (the project file's reader takes the same); null for none.
const FieldDomain* spliceDomain(int SplicePageFields::*member)
{
    // With a null result the box is still built, but addSpins sets no domain on it.
    for (const SpliceFieldDef& d : SpliceFieldDefs())
        if (d.member == member)
            return d.domain;
    return nullptr;
}

// The same keys must be used to show and to take back the position texts, since f.Typed holds a
// text under its key.
const QString kPosKeys[2] = {QStringLiteral("Pos1"), QStringLiteral("Pos2")};

// Each item carries its diameter as an int beside the text. fillSpliceControls finds the item by
// that data and readSpliceControls reads it back, so the caption is never parsed.
QComboBox* diamBox(QWidget* parent)
{
    auto* c = new QComboBox(parent);
    for (const int d : BoltDiameters())
        c->addItem(QString::number(d), d);
    c->setCurrentText(QStringLiteral("16"));
    return c;
}

} // namespace

// Builds the controls first and makes the connections last, so the defaults set on the way, such
// as the 16 in the diameter boxes, do not count as edits. The values come later from
// fillSpliceControls.
QWidget* TVTBeamEditDlg::buildSplicesPage()
{
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("tsSplices"));
    auto* lay = new QVBoxLayout(page);
    auto* top = new QHBoxLayout;

    auto* typeBox = new QGroupBox(QStringLiteral("Splice type"), page);
    auto* tl = new QVBoxLayout(typeBox);
    rgSplType_ = new QButtonGroup(typeBox);
    // The index becomes the button id, which goes to the model as the splice type and comes back
    // as button(f.Type). The order must therefore match spNone, spEndPlate and spFlangePlate.
    const char* const types[3]{"None", "End plate", "Flange plate"};
    for (int i = 0; i < 3; ++i) {
        auto* rb = new QRadioButton(QString::fromLatin1(types[i]), typeBox);
        rgSplType_->addButton(rb, i);
        tl->addWidget(rb);
    }
    top->addWidget(typeBox);

    auto* posGrid = new QGridLayout;
    posGrid->addWidget(new QLabel(QStringLiteral("Splice position(s) [0 if none]"), page), 0, 0, 1, 3);
    for (int i = 0; i < 2; ++i) {
        auto* box = new NumberBox(page);
        box->setObjectName(QStringLiteral("aseSpl%1xpos").arg(i + 1));
        SetBoxDomain(box, i == 0 ? kSplicePos1 : kSplicePos2);
        box->setSingleStep(0.1);
        box->setPageStep(1.0);
        box->setToolTip(QStringLiteral("Splice position in m. from R1 (not from member end)"));
        aseSplPos_[static_cast<std::size_t>(i)] = box;
        stSplBMSF_[static_cast<std::size_t>(i)] = new QLabel(page);
        posGrid->addWidget(
            new QLabel(i == 0 ? QStringLiteral("Splice 1:") : QStringLiteral("Splice 2:"), page), i + 1, 0);
        posGrid->addWidget(box, i + 1, 1);
        posGrid->addWidget(stSplBMSF_[static_cast<std::size_t>(i)], i + 1, 2);
    }
    posGrid->setColumnStretch(2, 1);
    shSplicePos_ = new QLabel(page);
    shSplicePos_->setObjectName(QStringLiteral("shSplicePos"));
    // The fixed 12 by 12 size goes with the 6px corner radius in showSpliceType: half the side
    // makes the marker a round dot.
    shSplicePos_->setFixedSize(12, 12);
    posGrid->addWidget(shSplicePos_, 1, 3);
    top->addLayout(posGrid, 1);

    auto* secCol = new QVBoxLayout;
    stSplSecName_ = new QLabel(page);
    stSplSecName_->setObjectName(QStringLiteral("stSplSecName"));
    stSplSecDims1_ = new QLabel(page);
    stSplSecDims1_->setWordWrap(true);
    secCol->addWidget(stSplSecName_);
    secCol->addWidget(stSplSecDims1_);
    auto* grade = new QHBoxLayout;
    grade->addWidget(new QLabel(QStringLiteral("Bolt grade:"), page));
    acoSplBoltGrade_ = new QComboBox(page);
    acoSplBoltGrade_->addItems({QStringLiteral("8.8"), QStringLiteral("10.9")});
    grade->addWidget(acoSplBoltGrade_);
    grade->addStretch();
    secCol->addLayout(grade);
    top->addLayout(secCol);
    lay->addLayout(top);

    pcSpliceData_ = new QStackedWidget(page);
    pcSpliceData_->setObjectName(QStringLiteral("pcSpliceData"));
    auto addSpins = [this](QWidget* tab, QGridLayout* g, const SpinDef* defs, int n, int cols) {
        for (int i = 0; i < n; ++i) {
            auto* s = new NumberBox(tab);
            s->setObjectName(QStringLiteral("aseSpl") + spliceKey(defs[i].member));
            if (const FieldDomain* domain = spliceDomain(defs[i].member))
                SetBoxDomain(s, *domain);
            s->setSingleStep(defs[i].step);
            // This list of box and field pairs is what the connect, fill and read loops run over,
            // so an entry added to a SpinDef table needs no further code in them.
            splSpins_.emplace_back(s, defs[i].member);
            g->addWidget(new QLabel(QString::fromLatin1(defs[i].label), tab), i / cols, (i % cols) * 2);
            g->addWidget(s, i / cols, (i % cols) * 2 + 1);
        }
    };
    auto* ep = new QWidget;
    auto* eg = new QGridLayout(ep);
    addSpins(ep, eg, kEPSpins, static_cast<int>(std::size(kEPSpins)), 3);
    acoSplEPBoltDiam_ = diamBox(ep);
    splDiams_.emplace_back(acoSplEPBoltDiam_, &SplicePageFields::EPBoltDiam);
    // The eight end-plate boxes take rows 0 to 2, which leaves row 3 free. A tenth entry in
    // kEPSpins would reach this row.
    eg->addWidget(new QLabel(QStringLiteral("Dia M"), ep), 3, 0);
    eg->addWidget(acoSplEPBoltDiam_, 3, 1);
    auto* fp = new QWidget;
    auto* fg = new QGridLayout(fp);
    addSpins(fp, fg, kFPSpins, static_cast<int>(std::size(kFPSpins)), 3);
    auto* fpDiam = diamBox(fp);
    auto* wpDiam = diamBox(fp);
    splDiams_.emplace_back(fpDiam, &SplicePageFields::FPBoltDiam);
    splDiams_.emplace_back(wpDiam, &SplicePageFields::FPWPBoltDiam);
    fg->addWidget(new QLabel(QStringLiteral("Flange plate bolts dia. M"), fp), 5, 0);
    fg->addWidget(fpDiam, 5, 1);
    fg->addWidget(new QLabel(QStringLiteral("Web plate bolts dia. M"), fp), 5, 2);
    fg->addWidget(wpDiam, 5, 3);
    auto* none = new QWidget;
    auto* nl = new QVBoxLayout(none);
    stNoSplice_ = new QLabel(none);
    nl->addWidget(stNoSplice_);
    // The order of these three calls fixes the stack indexes 0, 1 and 2 that showSpliceType
    // selects by number.
    pcSpliceData_->addWidget(ep);   // "End plate"
    pcSpliceData_->addWidget(fp);   // "Flange plate"
    pcSpliceData_->addWidget(none); // "No splice"
    lay->addWidget(pcSpliceData_);
    // A size given as 0 is laid out by the program when Apply is pressed: the sizes used, or why
    // none could be.
    stSplLaidOut_ = new QLabel(page);
    stSplLaidOut_->setObjectName(QStringLiteral("stSplLaidOut"));
    // Plain text keeps a character such as "<" in the note from being read as markup.
    stSplLaidOut_->setTextFormat(Qt::PlainText);
    stSplLaidOut_->setWordWrap(true);
    lay->addWidget(stSplLaidOut_);

    stSplUpdateDwg_ = new QLabel(page);
    stSplUpdateDwg_->setObjectName(QStringLiteral("stSplUpdateDwg"));
    lay->addWidget(stSplUpdateDwg_);
    imgSplice_ = new QLabel(page);
    imgSplice_->setObjectName(QStringLiteral("ImgSplice"));
    imgSplice_->setMinimumHeight(180);
    // With the width ignored, the pixmap's own width does not hold the page open, and the dialog
    // can be made narrower again after a wide drawing.
    imgSplice_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Expanding);
    lay->addWidget(imgSplice_, 1);
    imgSplice_->installEventFilter(this); // redrawn when its height changes

    connect(rgSplType_, &QButtonGroup::idClicked, this, [this](int id) {
        if (filling_)
            return;
        // Stores what the boxes hold before the model acts on the new type, so that it works from
        // the current entries.
        readSpliceControls();
        model_.SpliceTypeChosen(id);
        showSpliceType();
        // Comes after showSpliceType, which enables the position boxes: a disabled box cannot take
        // the focus.
        if (id != spNone && model_.Page() == bpSplices)
            aseSplPos_[0]->setFocus();
        // The picture of the former type is dropped, and a height of 0 makes the next
        // drawSplicePicture draw whatever the label's height is.
        lastSpliceDrawHeight_ = 0;
        imgSplice_->setPixmap(QPixmap());
        stSplUpdateDwg_->setText(model_.Splices().DrawNote);
        updateButtons();
    });
    for (int i = 0; i < 2; ++i) {
        NumberBox* box = aseSplPos_[static_cast<std::size_t>(i)];
        connect(box, &NumberBox::valueChanged, this, [this, i] {
            if (filling_)
                return;
            readSpliceControls();
            // Positions are numbered from 1 in the model and from 0 in the arrays here. The moment
            // and shear text is cleared because it belonged to the former position; it is filled
            // again when the box is left.
            model_.SplicePositionEdited(i + 1);
            stSplBMSF_[static_cast<std::size_t>(i)]->clear();
            spliceEdited();
        });
        connect(box, &NumberBox::editingFinished, this, [this, i, box] {
            readSpliceControls();
            // A text that is no position shows no moment or shear (Apply names it).
            if (!std::isfinite(box->value())) {
                stSplBMSF_[static_cast<std::size_t>(i)]->clear();
                return;
            }
            // The model is told first, and the text for this position is then read from its
            // fields.
            model_.SplicePositionLeft(i + 1);
            stSplBMSF_[static_cast<std::size_t>(i)]->setText(i == 0 ? model_.Splices().BMSF1
                                                                    : model_.Splices().BMSF2);
        });
    }
    for (const auto& s : splSpins_)
        connect(s.first, &NumberBox::valueChanged, this, [this] { spliceEdited(); });
    for (const auto& d : splDiams_)
        connect(d.first, &QComboBox::currentIndexChanged, this, [this] { spliceEdited(); });
    connect(acoSplBoltGrade_, &QComboBox::currentIndexChanged, this, [this] { spliceEdited(); });
    return page;
}

// Shows the model's splice fields in the controls. The flag keeps the change signals this sets off
// from reaching the model, where a half-filled page would overwrite fields not yet shown.
void TVTBeamEditDlg::fillSpliceControls()
{
    // The former state is put back at the end, not plain false, so a caller that is itself filling
    // stays guarded.
    const bool was = filling_;
    filling_ = true;
    const SplicePageFields& f = model_.Splices();
    stSplSecName_->setText(f.SecName);
    stSplSecDims1_->setText(f.SecDims);
    rgSplType_->button(f.Type)->setChecked(true);
    for (int i = 0; i < 2; ++i) {
        // Without a positive span there is no upper limit to give, and NaN is passed in its place.
        SetBoxItemBound(aseSplPos_[static_cast<std::size_t>(i)],
                        f.SpanMax > 0 ? f.SpanMax : std::numeric_limits<double>::quiet_NaN());
        ShowBoxValue(aseSplPos_[static_cast<std::size_t>(i)], f.Typed, kPosKeys[i], i == 0 ? f.Pos1 : f.Pos2);
    }
    stSplBMSF_[0]->setText(f.BMSF1);
    stSplBMSF_[1]->setText(f.BMSF2);
    acoSplBoltGrade_->setCurrentIndex(f.Grade109 ? 1 : 0);
    for (const auto& s : splSpins_)
        ShowBoxValue(s.first, f.Typed, spliceKey(s.second), f.*(s.second));
    // The lookup is by item data. A diameter that is not in the list would give index -1 and leave
    // the box blank, so the field goes through SpliceListDiam first.
    for (const auto& d : splDiams_)
        d.first->setCurrentIndex(d.first->findData(SpliceListDiam(f.*(d.second))));
    stSplUpdateDwg_->setText(f.DrawNote);
    stSplLaidOut_->setText(f.LaidOutNote);
    stSplLaidOut_->setVisible(!f.LaidOutNote.isEmpty());
    showSpliceType();
    filling_ = was;
    // The data may have changed while the height has not, so the height test must be switched off
    // for this draw.
    lastSpliceDrawHeight_ = 0;
    drawSplicePicture();
}

// Copies the controls into the model's fields. The type is not among them: it changes through
// SpliceTypeChosen when a button is clicked.
void TVTBeamEditDlg::readSpliceControls()
{
    SplicePageFields& f = model_.Splices();
    TakeBoxText(aseSplPos_[0], f.Typed, kPosKeys[0], f.Pos1);
    TakeBoxText(aseSplPos_[1], f.Typed, kPosKeys[1], f.Pos2);
    f.Grade109 = acoSplBoltGrade_->currentIndex() == 1;
    for (const auto& s : splSpins_)
        TakeBoxText(s.first, f.Typed, spliceKey(s.second), f.*(s.second));
    for (const auto& d : splDiams_)
        f.*(d.second) = d.first->currentData().toInt();
}

// Sets what is enabled and shown from the model's fields alone, so the model has to be up to date
// before the call.
void TVTBeamEditDlg::showSpliceType()
{
    const SplicePageFields& f = model_.Splices();
    const bool on = f.Type != spNone;
    for (NumberBox* b : aseSplPos_)
        b->setEnabled(on && !f.RemovalOnly);
    pcSpliceData_->setEnabled(!f.RemovalOnly);
    imgSplice_->setEnabled(on);
    // Stack indexes are not type ids: end plate is page 0, flange plate page 1, and anything else
    // shows the note on page 2.
    pcSpliceData_->setCurrentIndex(f.Type == spEndPlate ? 0 : f.Type == spFlangePlate ? 1 : 2);
    stNoSplice_->setText(f.NoSpliceNote);
    // "None" is not disabled here, so an existing splice can still be taken off when no new one is
    // offered.
    rgSplType_->button(spEndPlate)->setEnabled(f.Offered);
    rgSplType_->button(spFlangePlate)->setEnabled(f.Offered);
    shSplicePos_->setStyleSheet(f.MarkerRed() ? QStringLiteral("background: red; border-radius: 6px;")
                                              : QStringLiteral("background: transparent;"));
}

void TVTBeamEditDlg::drawSplicePicture()
{
    const QSize size = imgSplice_->size().expandedTo(QSize(200, 120));
    // Skips a redraw for a change of under 3 pixels: after a drawing 200 high, 202 is left alone
    // and 203 is drawn. A stored 0 forces the draw.
    if (lastSpliceDrawHeight_ != 0 && std::abs(size.height() - lastSpliceDrawHeight_) < 3)
        return;
    QPixmap pix(size);
    pix.fill(palette().color(QPalette::Window));
    const SplicePageFields& f = model_.Splices();
    // The drawing call gets the item's id and not the page's fields, so nothing is drawn while the
    // page has changes not yet applied. A NaN position also fails the test and leaves the plain
    // ground.
    if (f.Type != spNone && f.Pos1 > 0 && !model_.Changed(bpSplices)) {
        QPainter p(&pix);
        Canvas cnv(p);
        // A drawing that fails leaves the filled ground; no box opens inside a paint.
        try {
            int hm = 0, vm = 0;
            DrawSpliceByType(model_.ItemId(), QRect(QPoint(0, 0), size), cnv, hm, vm);
        } catch (const std::exception&) {
        }
    }
    // The painter has gone out of scope by now, as it must before the pixmap it painted on is
    // handed over.
    imgSplice_->setPixmap(pix);
    // Recorded even when only the ground was filled, so a later drawing at this height needs the 0
    // set again.
    lastSpliceDrawHeight_ = size.height();
}

// Common end of an edit on this page. The fields are read before the model is told, and the note,
// marker and buttons follow because they show the model's new state.
void TVTBeamEditDlg::spliceEdited()
{
    if (filling_)
        return;
    readSpliceControls();
    model_.SpliceEdited();
    stSplUpdateDwg_->setText(model_.Splices().DrawNote);
    showSpliceType();
    updateButtons();
}

} // namespace vt
