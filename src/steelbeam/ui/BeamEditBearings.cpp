// The Bearings page of the beam editor: for each end of a steel beam the bearing type, the
// masonry strength (typed, or worked out in the masonry strength calculator), the padstone or
// bearing plate sizes, the additional load on the bearing and the details, bound to the editor's
// model (BeamEditModel, BearingsEditPage).

#include "core/UserPrompts.h"
#include "core/ui/TypedChoices.h"
#include "core/ui/TypedText.h"
#include "loads/ui/BringForwardPicker.h"
#include "notes/NotesLibraryView.h"
#include "notes/ui/StdNotesCombo.h"
#include "notes/ui/TextEditor.h"
#include "project/FieldDomain.h"
#include "steelbeam/BeamFields.h"
#include "steelbeam/ui/BeamEditDlg.h"
#include "steelbeam/ui/BrickDialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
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

#include <cmath>

namespace vt
{
namespace
{

QString endName(int end, const char* what)
{
    return QString::fromLatin1(what) + QString::number(end);
}

// Money green: the masonry box holds the strength of its masonry code.
void paintMasonry(NumberBox* box, bool green)
{
    QPalette p = box->palette();
    if (green) {
        p.setColor(QPalette::Base, QColor(192, 220, 192));
        p.setColor(QPalette::Text, Qt::black);
    } else {
        p = QPalette();
    }
    box->setPalette(p);
    box->setAutoFillBackground(green);
}

} // namespace

QWidget* TVTBeamEditDlg::buildBearingsPage()
{
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("tsBearings"));
    auto* lay = new QVBoxLayout(page);
    auto* header = new QHBoxLayout;
    lReactStr_ = new QLabel(page);
    lReactStr_->setObjectName(QStringLiteral("lReactStr"));
    lBearSecName_ = new QLabel(page);
    lBearSecName_->setObjectName(QStringLiteral("lBearSecName"));
    header->addWidget(lReactStr_, 1);
    header->addWidget(lBearSecName_);
    lay->addLayout(header);
    lay->addWidget(buildBearEnd(1), 1);
    lay->addWidget(buildBearEnd(2), 1);
    return page;
}

QWidget* TVTBeamEditDlg::buildBearEnd(int end)
{
    BearEndControls& c = bearEnd_[end == 2 ? 1 : 0];
    auto* panel = new QGroupBox;
    panel->setObjectName(endName(end, "pnBear"));
    auto* grid = new QGridLayout(panel);

    auto* typeBox = new QGroupBox(end == 1 ? QStringLiteral("R1") : QStringLiteral("R2"), panel);
    typeBox->setObjectName(endName(end, "rgBearR"));
    if (end == 1)
        typeBox->setToolTip(QStringLiteral("Select standard Stressline padstone"));
    auto* tl = new QVBoxLayout(typeBox);
    c.Type = new QButtonGroup(typeBox);
    const QStringList types{QStringLiteral("Omit"), QStringLiteral("User defined"),
                            QStringLiteral("Padstone"), QStringLiteral("Bearing plate")};
    for (int i = 0; i < types.size(); ++i) {
        auto* rb = new QRadioButton(types.at(i), typeBox);
        c.Type->addButton(rb, i);
        tl->addWidget(rb);
    }
    grid->addWidget(typeBox, 0, 0, 5, 1);

    c.Masonry = new NumberBox(panel);
    c.Masonry->setObjectName(endName(end, "enMasonry"));
    SetBoxDomain(c.Masonry, kBeamMasonryStrength);
    c.Masonry->setSingleStep(0.1);
    c.Masonry->setPageStep(1.0);
    c.MasonryCalc = new QToolButton(panel);
    c.MasonryCalc->setText(QStringLiteral("..."));
    c.MasonryCalc->setToolTip(QStringLiteral("Masonry strength wizard"));
    auto* masonryRow = new QHBoxLayout;
    masonryRow->addWidget(c.Masonry, 1);
    masonryRow->addWidget(new QLabel(QStringLiteral("N/mm2"), panel));
    masonryRow->addWidget(c.MasonryCalc);
    grid->addWidget(new QLabel(QStringLiteral("Masonry strength:"), panel), 0, 1);
    grid->addLayout(masonryRow, 0, 2);

    c.Wid = new NumberBox(panel);
    c.Wid->setObjectName(endName(end, "enBearWid"));
    SetBoxDomain(c.Wid, kBeamBearingWidth);
    c.Wid->setSingleStep(5);
    grid->addWidget(new QLabel(QStringLiteral("Width (A) along beam:"), panel), 1, 1);
    grid->addWidget(c.Wid, 1, 2);

    c.Len = new NumberBox(panel);
    c.Len->setObjectName(endName(end, "enBearLen"));
    SetBoxDomain(c.Len, kBeamBearingLength);
    c.Len->setSingleStep(25);
    c.MinLen = new QLabel(QStringLiteral("(0)"), panel);
    c.MinLen->setToolTip(QStringLiteral("Minimum length required"));
    grid->addWidget(new QLabel(QStringLiteral("Length (B) along wall:"), panel), 2, 1);
    grid->addWidget(c.Len, 2, 2);
    grid->addWidget(c.MinLen, 2, 3);

    c.Plate = new NumberBox(panel);
    c.Plate->setObjectName(endName(end, "enBearPlate"));
    SetBoxDomain(c.Plate, kBeamBearingHeight);
    c.PlateLabel = new QLabel(QStringLiteral("Padstone height:"), panel);
    c.MinThk = new QLabel(QStringLiteral("(0)"), panel);
    grid->addWidget(c.PlateLabel, 3, 1);
    grid->addWidget(c.Plate, 3, 2);
    grid->addWidget(c.MinThk, 3, 3);

    c.SizedNote = new QLabel(panel);
    c.SizedNote->setObjectName(endName(end, "lBearSized"));
    c.SizedNote->setWordWrap(true);
    grid->addWidget(c.SizedNote, 5, 1, 1, 3);
    c.TakenNote = new QLabel(panel);
    c.TakenNote->setObjectName(endName(end, "lBearTaken"));
    c.TakenNote->setWordWrap(true);
    {
        QFont bold = c.TakenNote->font();
        bold.setBold(true);
        c.TakenNote->setFont(bold);
    }
    grid->addWidget(c.TakenNote, 6, 1, 1, 4);

    c.Unreinf = new QCheckBox(QStringLiteral("Unreinforced padstone"), panel);
    grid->addWidget(c.Unreinf, 4, 1, 1, 2);
    c.Recalc = new QPushButton(QStringLiteral("Recalc"), panel);
    c.Recalc->setToolTip(QStringLiteral("Calculate"));
    c.Recalc->setAutoDefault(false);
    grid->addWidget(c.Recalc, 4, 3);
    if (end == 1) {
        btCopyToR2_ = new QPushButton(QStringLiteral("R1 > R2"), panel);
        btCopyToR2_->setToolTip(QStringLiteral("Copy values to R2"));
        btCopyToR2_->setAutoDefault(false);
        grid->addWidget(btCopyToR2_, 0, 3);
    }

    // Details, with the library notes and the large editor.
    auto* details = new QVBoxLayout;
    c.Details = new QPlainTextEdit(panel);
    c.Details->setObjectName(endName(end, "memBearDetails"));
    ui::HoldTypedLineLength(c.Details, static_cast<int>(kNoteLineDomain.hi),
                            end == 2 ? QStringLiteral("Bearing R2 notes")
                                     : QStringLiteral("Bearing R1 notes"));
    auto* notesBar = new QHBoxLayout;
    // The two note buttons one above the other: side by side the fixed-width editor cut their
    // captions.
    auto* notesButtons = new QVBoxLayout;
    notesButtons->setSpacing(2);
    c.StdNotes = new QComboBox(panel);
    c.UseNote = new QPushButton(QStringLiteral("Use this note"), panel);
    c.AddNote = new QPushButton(QStringLiteral("Add this note"), panel);
    c.LargeEditor = new QToolButton(panel);
    c.LargeEditor->setText(QStringLiteral("..."));
    c.LargeEditor->setToolTip(QStringLiteral("Use large window editor"));
    notesBar->addWidget(c.StdNotes, 1);
    notesBar->addWidget(c.LargeEditor);
    notesButtons->addWidget(c.UseNote);
    notesButtons->addWidget(c.AddNote);
    details->addWidget(new QLabel(QStringLiteral("Details:"), panel));
    details->addWidget(c.Details, 1);
    details->addLayout(notesBar);
    details->addLayout(notesButtons);
    grid->addLayout(details, 0, 4, 5, 1);
    // The library's text notes; an empty library leaves its controls disabled.
    FillStdNotesCombo(c.StdNotes, {NoteFormat::nfText}, {c.UseNote, c.AddNote});

    auto* add = new QGroupBox(QStringLiteral("Additional load"), panel);
    add->setObjectName(end == 1 ? QStringLiteral("gbStlBearR1Add") : QStringLiteral("gbStlBearR2Add"));
    auto* al = new QHBoxLayout(add);
    c.IncAdd = new QCheckBox(QStringLiteral("Desc:"), add);
    c.AddDesc = new QLineEdit(add);
    ui::SetFileTextForm(c.AddDesc, kBeamBearingLoadDesc.textForm);
    c.AddDead = new QLineEdit(add);
    c.AddDead->setToolTip(QStringLiteral("Additional dead load on bearing"));
    c.AddLive = new QLineEdit(add);
    c.AddLive->setToolTip(QStringLiteral("Additional live load on bearing"));
    c.BF = new QPushButton(QStringLiteral("B/F load"), add);
    c.BF->setToolTip(QStringLiteral("Brings forward load from another member as a point load"));
    c.BF->setAutoDefault(false);
    al->addWidget(c.IncAdd);
    al->addWidget(c.AddDesc, 2);
    al->addWidget(c.AddDead, 1);
    al->addWidget(new QLabel(QStringLiteral("/"), add));
    al->addWidget(c.AddLive, 1);
    al->addWidget(new QLabel(QStringLiteral("kN"), add));
    al->addWidget(c.BF);
    add->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    grid->addWidget(add, 7, 0, 1, 5);
    grid->setColumnStretch(4, 1);
    grid->setColumnMinimumWidth(4, 200);

    connect(c.Type, &QButtonGroup::idClicked, this, [this, end](int id) { bearTypeClicked(end, id); });
    connect(c.MasonryCalc, &QToolButton::clicked, this, [this, end] { masonryCalcClicked(end); });
    connect(c.Recalc, &QPushButton::clicked, this, [this, end] { bearRecalcClicked(end); });
    connect(c.BF, &QPushButton::clicked, this, [this, end] { bearBFClicked(end); });
    connect(c.IncAdd, &QCheckBox::toggled, this, [this, end] {
        showBearEnd(end);
        bearEdited();
    });
    for (QLineEdit* e : {c.AddDesc, c.AddDead, c.AddLive})
        connect(e, &QLineEdit::textEdited, this, [this] { bearEdited(); });
    for (NumberBox* s : {c.Masonry, c.Wid, c.Len, c.Plate})
        connect(s, &NumberBox::valueChanged, this, [this] { bearEdited(); });
    connect(c.Unreinf, &QCheckBox::toggled, this, [this] { bearEdited(); });
    connect(c.Details, &QPlainTextEdit::textChanged, this, [this] { bearEdited(); });
    auto note = [this, end](bool append) {
        BearEndControls& ec = bearEnd_[end == 2 ? 1 : 0];
        if (InsertChosenNote(ec.StdNotes, ec.Details, !append))
            bearNotesChanged(end);
    };
    connect(c.UseNote, &QPushButton::clicked, this, [note] { note(false); });
    connect(c.AddNote, &QPushButton::clicked, this, [note] { note(true); });
    connect(c.LargeEditor, &QToolButton::clicked, this, [this, end] {
        BearEndControls& ec = bearEnd_[end == 2 ? 1 : 0];
        QString text = ec.Details->toPlainText();
        if (EditTextModal(windowTitle() + QStringLiteral(" notes"), text,
                          static_cast<int>(kNoteLineDomain.hi)) == mrOk) {
            ec.Details->setPlainText(text);
            bearNotesChanged(end);
        }
    });
    if (end == 1)
        connect(btCopyToR2_, &QPushButton::clicked, this, [this] {
            readBearControls();
            CopyBearingToR2(model_.Bearings());
            fillBearControls();
            bearRecalcClicked(2);
        });

    // Entering and leaving the masonry box, double clicks on the length and plate boxes.
    for (QWidget* w :
         {static_cast<QWidget*>(c.Masonry), static_cast<QWidget*>(c.Len), static_cast<QWidget*>(c.Plate)}) {
        w->installEventFilter(this);
        if (auto* edit = w->findChild<QLineEdit*>())
            edit->installEventFilter(this);
    }
    return panel;
}

void TVTBeamEditDlg::fillBearControls()
{
    const bool was = filling_;
    filling_ = true;
    BearingPageFields& f = model_.Bearings();
    lReactStr_->setText(f.Reactions);
    // The beam's own section, not the steel page's fields (read before the beam was last designed).
    const QString section = model_.ItemSectionName();
    lBearSecName_->setText(section.isEmpty() ? QString() : QStringLiteral("Section: ") + section);
    for (int end = 1; end <= 2; ++end) {
        BearEndControls& c = bearEnd_[end == 2 ? 1 : 0];
        const BearingEndFields& e = f.at(end);
        c.Type->button(e.Type)->setChecked(true);
        ShowBoxValue(c.Masonry, f.Typed, BearingKey(end, "Masonry"), e.Masonry);
        c.Masonry->setToolTip(e.MasonryHint);
        paintMasonry(c.Masonry, e.MasonryGreen);
        ShowBoxValue(c.Wid, f.Typed, BearingKey(end, "Wid"), e.Wid);
        ShowBoxValue(c.Len, f.Typed, BearingKey(end, "Len"), e.Len);
        c.Len->setToolTip(e.LenHint);
        c.Unreinf->setChecked(e.Unreinf);
        c.Details->setPlainText(e.Details.join(QLatin1Char('\n')));
        c.MinLen->setText(e.MinLenText);
        c.MinThk->setText(e.MinThkText);
        c.TakenNote->setText(e.Taken.join(QLatin1Char('\n')));
        c.IncAdd->setChecked(e.IncAddLoad);
        c.AddDesc->setText(e.AddDesc);
        c.AddDead->setText(e.AddDead);
        c.AddLive->setText(e.AddLive);
        showBearEnd(end);
    }
    filling_ = was;
}

void TVTBeamEditDlg::showBearEnd(int end)
{
    const bool was = filling_;
    filling_ = true;
    BearEndControls& c = bearEnd_[end == 2 ? 1 : 0];
    const BearingEndFields& e = model_.Bearings().at(end);
    const bool designed = e.MasonryEnabled();
    for (QWidget* w :
         {static_cast<QWidget*>(c.Masonry), static_cast<QWidget*>(c.MasonryCalc),
          static_cast<QWidget*>(c.Wid), static_cast<QWidget*>(c.Len), static_cast<QWidget*>(c.Plate)})
        w->setEnabled(designed);
    c.Details->setEnabled(e.DetailsEnabled());
    c.Unreinf->setEnabled(e.UnreinfEnabled());
    c.PlateLabel->setText(e.PlateLabel);
    c.Plate->setSingleStep(e.PlateStep);
    c.Plate->setPageStep(e.PlatePage);
    ShowBoxValue(c.Plate, model_.Bearings().Typed, BearingKey(end, "Plate"), e.Plate);
    c.MinThk->setToolTip(e.MinThkHint);
    // 0 in the length or the height (thickness) lets the calculation size it.
    const QString height = e.PlateLabel.trimmed().endsWith(QLatin1Char(':'))
                               ? e.PlateLabel.trimmed().chopped(1)
                               : e.PlateLabel.trimmed();
    c.SizedNote->setText(designed ? QStringLiteral("0 in the length or the %1: sized by the program "
                                                   "(the least needed is shown in brackets)")
                                        .arg(height.toLower())
                                  : QString());
    c.SizedNote->setVisible(designed);
    c.TakenNote->setVisible(designed && !c.TakenNote->text().isEmpty());
    const bool add = c.IncAdd->isChecked();
    for (QWidget* w : {static_cast<QWidget*>(c.AddDesc), static_cast<QWidget*>(c.AddDead),
                       static_cast<QWidget*>(c.AddLive), static_cast<QWidget*>(c.BF)})
        w->setEnabled(add);
    btCopyToR2_->setEnabled(model_.Bearings().CopyToR2Enabled());
    filling_ = was;
}

void TVTBeamEditDlg::readBearControls()
{
    BearingPageFields& f = model_.Bearings();
    for (int end = 1; end <= 2; ++end) {
        const BearEndControls& c = bearEnd_[end == 2 ? 1 : 0];
        BearingEndFields& e = f.at(end);
        e.Type = std::max(0, c.Type->checkedId());
        // The boxes as typed: a text that is no number keeps the field's value and is refused on
        // Apply with the text.
        double masonry = e.Masonry;
        TakeBoxText(c.Masonry, f.Typed, BearingKey(end, "Masonry"), masonry);
        if (std::isfinite(c.Masonry->value()))
            MasonryLeft(f, end, masonry); // a value typed and not yet left
        TakeBoxText(c.Wid, f.Typed, BearingKey(end, "Wid"), e.Wid);
        TakeBoxText(c.Len, f.Typed, BearingKey(end, "Len"), e.Len);
        TakeBoxText(c.Plate, f.Typed, BearingKey(end, "Plate"), e.Plate);
        e.Unreinf = c.Unreinf->isChecked() && e.UnreinfEnabled();
        const QString text = c.Details->toPlainText();
        e.Details = text.isEmpty() ? QStringList() : text.split(QLatin1Char('\n'));
        e.IncAddLoad = c.IncAdd->isChecked();
        e.AddDesc = c.AddDesc->text();
        e.AddDead = c.AddDead->text();
        e.AddLive = c.AddLive->text();
    }
}

void TVTBeamEditDlg::bearEdited()
{
    markChanged(bpBearings);
}

void TVTBeamEditDlg::bearTypeClicked(int end, int type)
{
    readBearControls();
    ChooseBearType(model_.Bearings(), end, type);
    showBearEnd(end);
    markChanged(bpBearings);
}

void TVTBeamEditDlg::masonryCalcClicked(int end)
{
    readBearControls();
    BearingEndFields& e = model_.Bearings().at(end);
    QString code = e.MasRef;
    const int result = masonryCalc_ ? masonryCalc_(code) : EditMasonryCode(code, this);
    if (result != QDialog::Accepted)
        return;
    MasonryCodeChosen(model_.Bearings(), end, code);
    BearEndControls& c = bearEnd_[end == 2 ? 1 : 0];
    const bool was = filling_;
    filling_ = true;
    c.Masonry->setValue(e.Masonry);
    model_.Bearings().Typed.remove(BearingKey(end, "Masonry"));
    filling_ = was;
    c.Masonry->setToolTip(e.MasonryHint);
    paintMasonry(c.Masonry, e.MasonryGreen);
    markChanged(bpBearings);
}

void TVTBeamEditDlg::bearNotesChanged(int end)
{
    readBearControls();
    DetailsChanged(model_.Bearings(), end);
    BearEndControls& c = bearEnd_[end == 2 ? 1 : 0];
    {
        const QSignalBlocker block(c.Type);
        c.Type->button(model_.Bearings().at(end).Type)->setChecked(true);
    }
    showBearEnd(end);
    markChanged(bpBearings);
}

void TVTBeamEditDlg::bearBFClicked(int end)
{
    int source = 0;
    int react = 0;
    QString desc;
    QString position = QStringLiteral("N/A");
    BringForwardLoad(model_.ItemId(), source, react, desc, position);
    if (source < 1)
        return;
    BearEndControls& c = bearEnd_[end == 2 ? 1 : 0];
    c.AddDesc->setText(desc);
    c.AddDead->setText(BroughtForwardRef(source, react, false));
    c.AddLive->setText(BroughtForwardRef(source, react, true));
    markChanged(bpBearings);
}

void TVTBeamEditDlg::bearRecalcClicked(int end)
{
    // The boxes take the sizes worked out; Apply, Undo or closing decide what the beam keeps.
    readBearControls();
    const bool worked = model_.RecalcBearingEnd(end);
    fillBearControls();
    if (!worked)
        focusRefusedField();
    updateButtons();
}

void TVTBeamEditDlg::BearBoxDoubleClicked(int end, bool plate)
{
    BearEndControls& c = bearEnd_[end == 2 ? 1 : 0];
    // The plate to 0 (the calculation puts in what it needs); the length to the section width, as
    // its hint says (the least length the calculation takes).
    if (plate)
        c.Plate->setValue(0);
    else
        c.Len->setValue(model_.Bearings().at(end).LenMin);
    markChanged(bpBearings);
}

bool TVTBeamEditDlg::bearEventFilter(QObject* watched, QEvent* event)
{
    for (int end = 1; end <= 2; ++end) {
        BearEndControls& c = bearEnd_[end == 2 ? 1 : 0];
        if (!c.Masonry)
            return false;
        auto within = [watched](QWidget* w) { return watched == w || watched->parent() == w; };
        if (within(c.Masonry)) {
            BearingEndFields& e = model_.Bearings().at(end);
            if (event->type() == QEvent::FocusIn) {
                if (std::isfinite(c.Masonry->value()))
                    e.OldMasonry = c.Masonry->value();
            } else if (event->type() == QEvent::FocusOut && std::isfinite(c.Masonry->value())) {
                const bool green = e.MasonryGreen;
                MasonryLeft(model_.Bearings(), end, c.Masonry->value());
                if (green && !e.MasonryGreen) {
                    c.Masonry->setToolTip(QString());
                    paintMasonry(c.Masonry, false);
                }
            }
            return false;
        }
        if (event->type() == QEvent::MouseButtonDblClick && (within(c.Len) || within(c.Plate))) {
            BearBoxDoubleClicked(end, within(c.Plate));
            return true;
        }
    }
    return false;
}

} // namespace vt
