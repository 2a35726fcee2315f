// The Openings page of the beam editor: the list of a steel beam's web openings (Add, Delete,
// Move Up and Move Down act on the beam at once), the selected opening's position, size and
// stiffeners, the print choices, the section's recommended limits and the drawing of the openings,
// bound to the editor's model (BeamEditModel, OpeningsEditPage).

#include "core/MainLink.h"
#include "steelbeam/BeamFields.h"
#include "steelbeam/WebOpening.h"
#include "steelbeam/WebOpeningDrawing.h"
#include "steelbeam/ui/BeamEditDlg.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <limits>

namespace vt
{

QWidget* TVTBeamEditDlg::buildOpeningsPage()
{
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("tsOpenings"));
    auto* top = new QHBoxLayout;

    auto* listCol = new QVBoxLayout;
    lbHoleList_ = new QListWidget(page);
    lbHoleList_->setObjectName(QStringLiteral("lbHoleList"));
    lbHoleList_->setToolTip(QStringLiteral("Click on 'Add' to add openings to list"));
    listCol->addWidget(lbHoleList_, 1);
    auto* buttons = new QGridLayout;
    const char* const captions[4]{"Add", "Delete", "Move Up", "Move Down"};
    for (int i = 0; i < 4; ++i) {
        btHole_[static_cast<std::size_t>(i)] = new QPushButton(QString::fromLatin1(captions[i]), page);
        btHole_[static_cast<std::size_t>(i)]->setAutoDefault(false);
        buttons->addWidget(btHole_[static_cast<std::size_t>(i)], i / 2, i % 2);
    }
    listCol->addLayout(buttons);
    top->addLayout(listCol, 1);

    auto* inputs = new QGridLayout;
    enHoleX1_ = new NumberBox(page);
    enHoleX1_->setObjectName(QStringLiteral("enHoleX1"));
    SetBoxDomain(enHoleX1_, kBeamOpeningPosition);
    enHoleX1_->setSingleStep(0.1);
    enHoleX1_->setPageStep(1.0);
    enHoleWidth_ = new NumberBox(page);
    enHoleWidth_->setObjectName(QStringLiteral("enHoleWidth"));
    SetBoxDomain(enHoleWidth_, kBeamOpeningLength);
    enHoleWidth_->setSingleStep(10);
    enHoleWidth_->setPageStep(50);
    enHoleHeight_ = new NumberBox(page);
    enHoleHeight_->setObjectName(QStringLiteral("enHoleHeight"));
    SetBoxDomain(enHoleHeight_, kBeamOpeningDepth);
    enHoleHeight_->setSingleStep(5);
    enHoleHeight_->setPageStep(25);
    edHoleVPos_ = new QLineEdit(page);
    edHoleVPos_->setObjectName(QStringLiteral("edHoleVPos"));
    edHoleVPos_->setToolTip(QStringLiteral("Enter '=' for vertically centered opening"));
    inputs->addWidget(new QLabel(QStringLiteral("To edge (m.)"), page), 0, 0);
    inputs->addWidget(enHoleX1_, 0, 1);
    inputs->addWidget(new QLabel(QStringLiteral("Width (mm):"), page), 1, 0);
    inputs->addWidget(enHoleWidth_, 1, 1);
    inputs->addWidget(new QLabel(QStringLiteral("Height (mm):"), page), 2, 0);
    inputs->addWidget(enHoleHeight_, 2, 1);
    inputs->addWidget(new QLabel(QStringLiteral("Top of beam to  top\nof opening (mm):"), page), 3, 0);
    inputs->addWidget(edHoleVPos_, 3, 1);
    top->addLayout(inputs);

    gbOpenStiff_ = new QGroupBox(QStringLiteral("Stiffeners"), page);
    auto* sl = new QGridLayout(gbOpenStiff_);
    cbStiffBothSides_ = new QCheckBox(QStringLiteral(" Both sides"), gbOpenStiff_);
    sl->addWidget(cbStiffBothSides_, 0, 0, 1, 2);
    auto* thkBox = new QGroupBox(QStringLiteral("Thickness"), gbOpenStiff_);
    auto* tl = new QVBoxLayout(thkBox);
    rgHoleStiffThk_ = new QButtonGroup(thkBox);
    const char* const thk[5]{" Auto", " 6mm", " 8mm", " 10mm", " 12mm"};
    for (int i = 0; i < 5; ++i) {
        auto* rb = new QRadioButton(QString::fromLatin1(thk[i]), thkBox);
        rgHoleStiffThk_->addButton(rb, i);
        tl->addWidget(rb);
    }
    auto* weldBox = new QGroupBox(QStringLiteral("Weld size"), gbOpenStiff_);
    auto* wl = new QVBoxLayout(weldBox);
    rgHoleWeldSize_ = new QButtonGroup(weldBox);
    for (int w : {5, 6, 8}) {
        auto* rb = new QRadioButton(QStringLiteral(" %1mm").arg(w), weldBox);
        rgHoleWeldSize_->addButton(rb, w);
        wl->addWidget(rb);
    }
    sl->addWidget(thkBox, 1, 0);
    sl->addWidget(weldBox, 1, 1);
    top->addWidget(gbOpenStiff_);

    auto* lay = new QVBoxLayout(page);
    lay->addLayout(top);
    cbOpenPrintNotes_ = new QCheckBox(QStringLiteral(" Print explanatory notes first"), page);
    cbOpenPrintDiag_ = new QCheckBox(QStringLiteral(" Print diagram (as below)"), page);
    auto* prints = new QHBoxLayout;
    prints->addWidget(cbOpenPrintNotes_);
    prints->addWidget(cbOpenPrintDiag_);
    prints->addStretch();
    lay->addLayout(prints);

    auto* limits = new QGridLayout;
    lHoleSecName_ = new QLabel(page);
    lHoleSecName_->setObjectName(QStringLiteral("lHoleSecName"));
    lHoleSecDims_ = new QLabel(page);
    lHoleMaxUnstiff_ = new QLabel(page);
    lHoleMaxStiff_ = new QLabel(page);
    limits->addWidget(lHoleSecName_, 0, 0);
    limits->addWidget(lHoleSecDims_, 0, 1, 1, 3);
    limits->addWidget(new QLabel(QStringLiteral("Maximum opening sizes:"), page), 1, 0);
    limits->addWidget(new QLabel(QStringLiteral("Unstiffened:"), page), 1, 1);
    limits->addWidget(lHoleMaxUnstiff_, 1, 2);
    limits->addWidget(new QLabel(QStringLiteral("Stiffened:"), page), 2, 1);
    limits->addWidget(lHoleMaxStiff_, 2, 2);
    limits->addWidget(new QLabel(QStringLiteral("Circular openings:  W:0.9r x H:1.8r"), page), 3, 1, 1, 2);
    lay->addLayout(limits);

    stHoleFailMsg_ = new QLabel(page);
    stHoleFailMsg_->setObjectName(QStringLiteral("stHoleFailMsg"));
    stHoleFailMsg_->setWordWrap(true);
    lay->addWidget(stHoleFailMsg_);
    imgHoles_ = new QLabel(page);
    imgHoles_->setObjectName(QStringLiteral("ImgHoles"));
    imgHoles_->setMinimumHeight(160);
    imgHoles_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Expanding);
    lay->addWidget(imgHoles_, 1);

    // The shown opening's edits are written before another opening is added, moved or shown; a
    // field refused keeps it shown with the text typed and takes the focus.
    auto holeOp = [this](const std::function<void()>& op) {
        readHoleControls();
        model_.ForgetRefusal();
        op();
        fillHoleControls();
        if (model_.LastRefusal().page == bpOpenings)
            focusRefusedField();
    };
    connect(btHole_[0], &QPushButton::clicked, this,
            [this, holeOp] { holeOp([this] { model_.HoleAdd(); }); });
    connect(btHole_[1], &QPushButton::clicked, this,
            [this, holeOp] { holeOp([this] { model_.HoleDelete(); }); });
    for (int i : {2, 3})
        connect(btHole_[static_cast<std::size_t>(i)], &QPushButton::clicked, this,
                [this, i, holeOp] { holeOp([this, i] { model_.HoleMove(i == 2); }); });
    connect(lbHoleList_, &QListWidget::currentRowChanged, this, [this, holeOp](int row) {
        if (filling_ || row < 0)
            return;
        holeOp([this, row] { model_.HoleSelect(row); });
    });
    for (NumberBox* s : {enHoleX1_, enHoleWidth_, enHoleHeight_})
        connect(s, &NumberBox::valueChanged, this, [this] { holeEdited(); });
    // The position's arrows follow the width typed: the whole opening stays on the span.
    connect(enHoleWidth_, &NumberBox::valueChanged, this, [this] { boundHolePosition(); });
    connect(edHoleVPos_, &QLineEdit::textEdited, this, [this] { holeEdited(); });
    for (QCheckBox* c : {cbStiffBothSides_, cbOpenPrintNotes_, cbOpenPrintDiag_})
        connect(c, &QCheckBox::toggled, this, [this] { holeEdited(); });
    for (QButtonGroup* g : {rgHoleStiffThk_, rgHoleWeldSize_})
        connect(g, &QButtonGroup::idClicked, this, [this] { holeEdited(); });
    return page;
}

void TVTBeamEditDlg::fillHoleControls()
{
    const bool was = filling_;
    filling_ = true;
    const OpeningPageFields& f = model_.Openings();
    lbHoleList_->clear();
    lbHoleList_->addItems(f.List);
    lbHoleList_->setCurrentRow(f.Selected);
    // The arrows reach what Apply takes: a position on the span as applied, sizes the section
    // allows where it gives limits (the declared range where not).
    const bool limits = f.HasLimits && f.WidthMax > 0 && f.HeightMax > 0;
    const double none = std::numeric_limits<double>::quiet_NaN();
    SetBoxItemBound(enHoleWidth_, limits ? f.WidthMax : none);
    SetBoxItemBound(enHoleHeight_, limits ? f.HeightMax : none);
    if (f.NotDesigned) {
        lHoleSecName_->setText(f.SecName);
        lHoleSecDims_->clear();
        lHoleMaxUnstiff_->clear();
        lHoleMaxStiff_->clear();
    }
    if (f.HasLimits) {
        lHoleSecName_->setText(f.SecName);
        lHoleSecDims_->setText(f.SecDims);
        lHoleMaxUnstiff_->setText(f.UnstiffText);
        lHoleMaxStiff_->setText(f.StiffText);
        enHoleWidth_->setToolTip(f.WidthHint);
        enHoleHeight_->setToolTip(f.HeightHint);
        enHoleX1_->setToolTip(
            f.PositionHint.section(QLatin1Char('|'), 0, 0).replace(QLatin1Char('\r'), QLatin1Char('\n')));
    }
    if (f.HasData) {
        ShowBoxValue(enHoleX1_, f.Typed, QStringLiteral("X1"), f.X1);
        ShowBoxValue(enHoleWidth_, f.Typed, QStringLiteral("Len"), f.Len);
        ShowBoxValue(enHoleHeight_, f.Typed, QStringLiteral("Ht"), f.Ht);
        edHoleVPos_->setText(f.VPos);
        rgHoleStiffThk_->button(f.StiffThk)->setChecked(true);
        cbStiffBothSides_->setChecked(f.Both);
        rgHoleWeldSize_->button(f.Weld)->setChecked(true);
    }
    boundHolePosition();
    cbOpenPrintNotes_->setChecked(f.PrintNotes);
    cbOpenPrintDiag_->setChecked(f.PrintDiag);
    stHoleFailMsg_->setText(f.FailMsg);
    filling_ = was;
    updateHoleButtons();
    drawHolePicture();
}

void TVTBeamEditDlg::readHoleControls()
{
    OpeningPageFields& f = model_.Openings();
    if (f.HasData) {
        TakeBoxText(enHoleX1_, f.Typed, QStringLiteral("X1"), f.X1);
        TakeBoxText(enHoleWidth_, f.Typed, QStringLiteral("Len"), f.Len);
        TakeBoxText(enHoleHeight_, f.Typed, QStringLiteral("Ht"), f.Ht);
        f.VPos = edHoleVPos_->text();
        f.StiffThk = std::max(0, rgHoleStiffThk_->checkedId());
        f.Both = cbStiffBothSides_->isChecked();
        f.Weld = rgHoleWeldSize_->checkedId() > 0 ? rgHoleWeldSize_->checkedId() : 6;
    }
    f.PrintNotes = cbOpenPrintNotes_->isChecked();
    f.PrintDiag = cbOpenPrintDiag_->isChecked();
}

void TVTBeamEditDlg::updateHoleButtons()
{
    const OpeningPageFields& f = model_.Openings();
    const int count = static_cast<int>(f.List.size());
    btHole_[0]->setEnabled(!f.RemovalOnly);
    btHole_[1]->setEnabled(count > 0);
    btHole_[2]->setEnabled(count >= 2 && f.Selected > 0);
    btHole_[3]->setEnabled(count >= 2 && f.Selected >= 0 && f.Selected < count - 1);
    const bool selected = f.Selected >= 0 && f.HasData && !f.RemovalOnly;
    for (QWidget* w : {static_cast<QWidget*>(enHoleX1_), static_cast<QWidget*>(enHoleWidth_),
                       static_cast<QWidget*>(enHoleHeight_), static_cast<QWidget*>(edHoleVPos_),
                       static_cast<QWidget*>(gbOpenStiff_)})
        w->setEnabled(selected);
}

void TVTBeamEditDlg::drawHolePicture()
{
    const QSize size = imgHoles_->size().expandedTo(QSize(200, 120));
    QPixmap pix(size);
    pix.fill(palette().color(QPalette::Window));
    const OpeningPageFields& f = model_.Openings();
    const MsgResult r =
        f.PictureBlank || f.NotDesigned ? 0 : SendToMain(Msg::wmGetOpeningList, model_.ItemId());
    if (r != 0 && r != -1) {
        QPainter p(&pix);
        DrawOpenings(*ResultAsObject<TBaseHoleList>(r), p, QRect(QPoint(0, 0), size), false);
    }
    imgHoles_->setPixmap(pix);
}

void TVTBeamEditDlg::boundHolePosition()
{
    // Up to the span less the opening's width, as Apply and the reader take it (the width as typed
    // where it is a whole number, else as held).
    const OpeningPageFields& f = model_.Openings();
    const std::optional<int> typed = enHoleWidth_->wholeNumber();
    const int len = typed && *typed > 0 ? *typed : f.Len;
    SetBoxItemBound(enHoleX1_, f.SpanMax > 0 ? OpeningPositionLimit(f.SpanMax, len)
                                             : std::numeric_limits<double>::quiet_NaN());
}

void TVTBeamEditDlg::holeEdited()
{
    if (filling_)
        return;
    model_.HoleEdited();
    stHoleFailMsg_->setText(model_.Openings().FailMsg);
    drawHolePicture();
    updateButtons();
}

} // namespace vt
