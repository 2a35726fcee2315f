#include "splices/ui/FPSpliceEditDlg.h"
#include "core/HelpViewer.h"

#include "core/MainLink.h"
#include "core/MessageBoxes.h"
#include "core/SettingIds.h"
#include "core/Settings.h"
#include "core/UserPrompts.h"
#include "project/SteelCatalogue.h"
#include "project/SteelUtils.h"
#include "project/StlSection.h"
#include "shell/NoteLibrary.h"
#include "shell/ui/StdNotesCombo.h"
#include "splices/SpliceData.h"
#include "splices/ui/EPSpliceEditDlg.h"
#include "steelbeam/ui/SectionPicker.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

#include <cstdint>
#include <exception>

namespace vt
{

namespace
{

QPointer<TVTFPSpliceEditDlg>& currentEditor()
{
    static QPointer<TVTFPSpliceEditDlg> editor;
    return editor;
}

QSpinBox* Spin(QWidget* parent, int upper, int step)
{
    auto* s = new QSpinBox(parent);
    s->setRange(0, upper);
    s->setSingleStep(step);
    return s;
}

void FillDiameters(QComboBox* combo, int diam)
{
    combo->clear();
    combo->addItems(SpliceBoltDiameters(diam));
    combo->setCurrentIndex(combo->findText(QString::number(diam)));
}

} // namespace

TVTFPSpliceEditDlg::TVTFPSpliceEditDlg(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TVTFPSpliceEditDlg"));
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
    setWindowTitle(QStringLiteral("FLANGE PLATE SPLICE"));
    auto* v = new QVBoxLayout(this);
    auto* g = new QGridLayout;
    int row = 0;
    const auto label = [this, g](const QString& text, int r, int c) {
        g->addWidget(new QLabel(text, this), r, c, Qt::AlignRight);
    };
    label(QStringLiteral("Section size:"), row, 0);
    aebSecName = new QLineEdit(this);
    aebSecName->setReadOnly(true);
    btSection = new QPushButton(QStringLiteral("..."), this);
    btSection->setToolTip(QStringLiteral("Change section"));
    btSection->setAutoDefault(false);
    auto* secRow = new QHBoxLayout;
    secRow->addWidget(aebSecName, 1);
    secRow->addWidget(btSection);
    g->addLayout(secRow, row, 1, 1, 2);
    acoStlGrade = new QComboBox(this);
    acoStlGrade->addItems({QStringLiteral("S275"), QStringLiteral("S355")});
    g->addWidget(acoStlGrade, row++, 3);
    stSecDims = new QLabel(this);
    g->addWidget(stSecDims, row++, 1, 1, 3);
    label(QStringLiteral("Desc/Location:"), row, 0);
    edLocation = new QLineEdit(this);
    g->addWidget(edLocation, row++, 1, 1, 3);
    label(QStringLiteral("Flange plates: Length mm:"), row, 0);
    aseSplFPLen = Spin(this, 999, 10);
    g->addWidget(aseSplFPLen, row, 1);
    label(QStringLiteral("x width:"), row, 2);
    aseSplFPWid = Spin(this, 999, 10);
    g->addWidget(aseSplFPWid, row++, 3);
    label(QStringLiteral("x thickness:"), row, 2);
    aseSplFPThk = Spin(this, 99, 1);
    g->addWidget(aseSplFPThk, row++, 3);
    label(QStringLiteral("Flange plate bolts dia. M"), row, 0);
    acoSplFPBoltDiam = new QComboBox(this);
    g->addWidget(acoSplFPBoltDiam, row, 1);
    label(QStringLiteral("Pairs per flange:"), row, 2);
    aseSplFPBoltPairs = Spin(this, 99, 1);
    g->addWidget(aseSplFPBoltPairs, row++, 3);
    label(QStringLiteral("Cross pitch:"), row, 0);
    aseSplFPBoltHPitch = Spin(this, 999, 10);
    g->addWidget(aseSplFPBoltHPitch, row++, 1);
    label(QStringLiteral("Dist between bolt pairs nearest splice:"), row, 0);
    aseSplFPBolt1out = Spin(this, 999, 5);
    g->addWidget(aseSplFPBolt1out, row++, 1);
    label(QStringLiteral("Other bolts longtitudinal pitch:"), row, 0);
    aseSplFPBoltLPitch = Spin(this, 999, 5);
    g->addWidget(aseSplFPBoltLPitch, row++, 1);
    label(QStringLiteral("Web plates: Width mm:"), row, 0);
    aseSplFPWPWid = Spin(this, 999, 10);
    g->addWidget(aseSplFPWPWid, row, 1);
    label(QStringLiteral("x height:"), row, 2);
    aseSplFPWPHt = Spin(this, 999, 10);
    g->addWidget(aseSplFPWPHt, row++, 3);
    label(QStringLiteral("x thickness:"), row, 2);
    aseSplFPWPThk = Spin(this, 99, 1);
    g->addWidget(aseSplFPWPThk, row++, 3);
    label(QStringLiteral("Web plate bolts dia. M"), row, 0);
    acoSplFPWPBoltDiam = new QComboBox(this);
    g->addWidget(acoSplFPWPBoltDiam, row, 1);
    label(QStringLiteral("Bolt pairs:"), row, 2);
    aseSplFPWPBoltPairs = Spin(this, 99, 1);
    g->addWidget(aseSplFPWPBoltPairs, row++, 3);
    label(QStringLiteral("Pitch H:"), row, 0);
    aseSplFPWPHPitch = Spin(this, 999, 5);
    g->addWidget(aseSplFPWPHPitch, row, 1);
    label(QStringLiteral("V:"), row, 2);
    aseSplFPWPVPitch = Spin(this, 999, 5);
    g->addWidget(aseSplFPWPVPitch, row++, 3);
    v->addLayout(g);

    pages_ = new QTabWidget(this);
    auto* dwg = new QWidget(pages_);
    auto* dv = new QVBoxLayout(dwg);
    imgSplice = new SplicePreview(dwg);
    imgSplice->setMinimumHeight(100);
    stSplUpdateDwg = new QLabel(dwg);
    dv->addWidget(imgSplice, 1);
    dv->addWidget(stSplUpdateDwg);
    pages_->addTab(dwg, QStringLiteral("Drawing"));
    auto* notes = new QWidget(pages_);
    auto* nv = new QVBoxLayout(notes);
    auto* nh = new QHBoxLayout;
    acoSplStdNotes = new QComboBox(notes);
    sbUseNote = new QPushButton(QStringLiteral("Use"), notes);
    sbUseNote->setToolTip(QStringLiteral("Use this note"));
    sbAddNote = new QPushButton(QStringLiteral("Add"), notes);
    sbAddNote->setToolTip(QStringLiteral("Add this note"));
    btEditor = new QPushButton(QStringLiteral("Editor"), notes);
    btEditor->setToolTip(QStringLiteral("Activate large window editor"));
    btEditor->setEnabled(false); // it has no action
    nh->addWidget(acoSplStdNotes, 1);
    for (QPushButton* b : {sbUseNote, sbAddNote, btEditor}) {
        b->setAutoDefault(false);
        nh->addWidget(b);
    }
    memSplNotes = new QPlainTextEdit(notes);
    nv->addLayout(nh);
    nv->addWidget(memSplNotes, 1);
    pages_->addTab(notes, QStringLiteral("Notes"));
    v->addWidget(pages_, 1);

    auto* buttons = new QHBoxLayout;
    btUndo = new QPushButton(QStringLiteral("Undo"), this);
    btUndo->setToolTip(QStringLiteral("Undoes any changes made since 'Apply' last pressed"));
    btClose = new QPushButton(QStringLiteral("Close"), this);
    btApply = new QPushButton(QStringLiteral("Apply"), this);
    btApply->setToolTip(QStringLiteral("Commits changes without closing dialog"));
    btHelp = new QPushButton(QStringLiteral("Help"), this);
    btHelp->setProperty("HelpContext", 100068); // the splice help
    connect(btHelp, &QPushButton::clicked, this, [] { ShowHelp(100068); });
    for (QPushButton* b : {btUndo, btClose, btApply, btHelp}) {
        b->setAutoDefault(false);
        buttons->addWidget(b);
    }
    v->addLayout(buttons);

    const auto changed = [this] {
        if (!gathering_)
            SetDataChanged(true);
    };
    for (QSpinBox* s : {aseSplFPLen, aseSplFPWid, aseSplFPThk, aseSplFPBoltPairs, aseSplFPBoltHPitch,
                        aseSplFPBolt1out, aseSplFPBoltLPitch, aseSplFPWPWid, aseSplFPWPHt, aseSplFPWPThk,
                        aseSplFPWPBoltPairs, aseSplFPWPHPitch, aseSplFPWPVPitch})
        connect(s, &QSpinBox::valueChanged, this, changed);
    connect(acoStlGrade, &QComboBox::currentIndexChanged, this, changed);
    connect(acoSplFPBoltDiam, &QComboBox::currentIndexChanged, this, [this, changed] {
        if (!gathering_)
            diamTouched_ = true;
        changed();
    });
    connect(acoSplFPWPBoltDiam, &QComboBox::currentIndexChanged, this, [this, changed] {
        if (!gathering_)
            wpDiamTouched_ = true;
        changed();
    });
    connect(edLocation, &QLineEdit::textEdited, this, changed);
    connect(memSplNotes, &QPlainTextEdit::textChanged, this, changed);
    connect(btSection, &QPushButton::clicked, this, [this] { SelectSection(); });
    connect(sbUseNote, &QPushButton::clicked, this,
            [this] { InsertChosenNote(acoSplStdNotes, memSplNotes, true); });
    connect(sbAddNote, &QPushButton::clicked, this,
            [this] { InsertChosenNote(acoSplStdNotes, memSplNotes, false); });
    connect(btApply, &QPushButton::clicked, this, [this] {
        guarded(QStringLiteral("Error"), QStringLiteral("SpliceScatter error: "), [this] { Apply(); });
    });
    connect(btUndo, &QPushButton::clicked, this, [this] {
        guarded(QStringLiteral("Error"), QStringLiteral("SpliceGather error: "), [this] { Undo(); });
    });
    connect(btClose, &QPushButton::clicked, this, [this] { close(); });

    FillStdNotesCombo(acoSplStdNotes, {NoteFormat::nfText}, {sbUseNote, sbAddNote});
    resize(sizeHint().width(), std::max(SettingInt(cfgFPSpliceEditHeight), sizeHint().height()));
    move(SettingInt(cfgSpliceEditLeft), SettingInt(cfgSpliceEditTop));
    btApply->setEnabled(false);
    btUndo->setEnabled(false);
    edLocation->setFocus();
    currentEditor() = this;
}

TVTFPSpliceEditDlg::~TVTFPSpliceEditDlg()
{
    Editors().Closed(this);
}

void TVTFPSpliceEditDlg::guarded(const QString& title, const QString& context,
                                 const std::function<void()>& fn)
{
    try {
        fn();
    } catch (const std::exception& e) {
        ShowTaskMessage(title, context + QString::fromUtf8(e.what()));
    }
}

void TVTFPSpliceEditDlg::SetDataChanged(bool value)
{
    if (value == FDataChanged)
        return;
    FDataChanged = value;
    btApply->setEnabled(value);
    btUndo->setEnabled(value);
    if (value) {
        stSplUpdateDwg->setText(QStringLiteral("Drawing will be updated when Apply is pressed"));
        stSecDims->setToolTip(QString());
    } else {
        stSplUpdateDwg->clear();
    }
}

void TVTFPSpliceEditDlg::showDims()
{
    aebSecName->setText(TSec ? TSec->LongName() : QString());
    if (!TSec) {
        stSecDims->clear();
        return;
    }
    const auto f = [](float x) { return QString::number(static_cast<double>(x), 'f', 1); };
    const QString t = QStringLiteral("D = ") + f(TSec->Depth) + QStringLiteral("  B = ") + f(TSec->Width) +
                      QStringLiteral("  T = ") + f(TSec->FlangeT) + QStringLiteral("  t = ") + f(TSec->WebT) +
                      QStringLiteral("  d = ") + f(TSec->DBF);
    stSecDims->setText(t);
    stSecDims->setToolTip(t);
}

bool TVTFPSpliceEditDlg::askAndCommit()
{
    if (!FDataChanged || fItemId <= 0 || !Data)
        return true;
    const int a = AskSpliceEditConfirm(QStringLiteral("Item ") + QString::number(fItemId),
                                       QStringLiteral("Splice data has changed"), 100068);
    if (a == mrCancel)
        return false;
    if (a == mrYes) {
        Scatter();
        SendToMain(Msg::wmItemChanged, fItemId);
    }
    SetDataChanged(false);
    return true;
}

void TVTFPSpliceEditDlg::SetItemId(int item)
{
    if (item == fItemId)
        return;
    guarded(QStringLiteral("Error"), QStringLiteral("SpliceGather error: "), [this, item] {
        // An old item's changes are settled before the new item is gathered; Cancel keeps the old
        // item and its edits.
        if (!askAndCommit())
            return;
        fItemId = item;
        setWindowTitle(QStringLiteral("ITEM ") + QString::number(item) +
                       QStringLiteral(": FLANGE PLATE SPLICE"));
        Gather();
        edLocation->setFocus();
    });
}

void TVTFPSpliceEditDlg::Gather()
{
    gathering_ = true;
    try {
        TSec = ResultAsObject<TBaseStlSection>(SendToMain(Msg::wmGetItemSteelSection, fItemId));
        if (!TSec)
            TSec = FindSec(QLatin1Char('B'), 10, TStlOrder::soTable);
        showDims();
        Data = ResultAsObject<TFPSpliceData>(SendToMain(Msg::wmGetFPSpliceData, fItemId));
        if (Data) {
            const TFPSpliceData& d = *Data;
            edLocation->setText(d.Location);
            acoStlGrade->setCurrentIndex(d.BeamGrade == TStlGrade::S355 ? 1 : 0);
            aseSplFPLen->setValue(d.FPPlateLen);
            aseSplFPWid->setValue(d.FPPlateWid);
            aseSplFPThk->setValue(d.FPPlateThk);
            aseSplFPBoltPairs->setValue(d.FPBoltPairs);
            aseSplFPBoltHPitch->setValue(d.FPBoltHPitch);
            aseSplFPBolt1out->setValue(d.FPBolt1Pitch);
            aseSplFPBoltLPitch->setValue(d.FPBoltLPitch);
            aseSplFPWPWid->setValue(d.FPWPWid);
            aseSplFPWPHt->setValue(d.FPWPHt);
            aseSplFPWPThk->setValue(d.FPWPThk);
            aseSplFPWPBoltPairs->setValue(d.FPWPBoltPairs);
            aseSplFPWPHPitch->setValue(d.FPWPBoltHPitch);
            aseSplFPWPVPitch->setValue(d.FPWPBoltVPitch);
            FillDiameters(acoSplFPBoltDiam, d.FPBoltDiam);
            FillDiameters(acoSplFPWPBoltDiam, d.FPWPBoltDiam);
            memSplNotes->setPlainText(d.Notes.join(QLatin1Char('\n')));
        }
    } catch (...) {
        gathering_ = false;
        throw;
    }
    gathering_ = false;
    diamTouched_ = wpDiamTouched_ = false;
    imgSplice->setItem(fItemId);
    FDataChanged = true; // forces the buttons to follow
    SetDataChanged(false);
}

void TVTFPSpliceEditDlg::Scatter()
{
    if (!Data)
        return;
    TFPSpliceData& d = *Data;
    d.Location = edLocation->text();
    if (acoStlGrade->currentIndex() == 0)
        d.BeamGrade = TStlGrade::S275;
    else if (acoStlGrade->currentIndex() == 1)
        d.BeamGrade = TStlGrade::S355;
    d.FPPlateLen = aseSplFPLen->value();
    d.FPPlateWid = aseSplFPWid->value();
    d.FPPlateThk = aseSplFPThk->value();
    d.FPBoltPairs = aseSplFPBoltPairs->value();
    d.FPBoltHPitch = aseSplFPBoltHPitch->value();
    d.FPBolt1Pitch = aseSplFPBolt1out->value();
    d.FPBoltLPitch = aseSplFPBoltLPitch->value();
    d.FPWPWid = aseSplFPWPWid->value();
    d.FPWPHt = aseSplFPWPHt->value();
    d.FPWPThk = aseSplFPWPThk->value();
    d.FPWPBoltPairs = aseSplFPWPBoltPairs->value();
    d.FPWPBoltHPitch = aseSplFPWPHPitch->value();
    d.FPWPBoltVPitch = aseSplFPWPVPitch->value();
    // A diameter the user did not touch stays as it is.
    if (diamTouched_ && acoSplFPBoltDiam->currentIndex() >= 0)
        d.FPBoltDiam = acoSplFPBoltDiam->currentText().toInt();
    if (wpDiamTouched_ && acoSplFPWPBoltDiam->currentIndex() >= 0)
        d.FPWPBoltDiam = acoSplFPWPBoltDiam->currentText().toInt();
    const QString notes = memSplNotes->toPlainText();
    d.Notes = notes.isEmpty() ? QStringList{} : notes.split(QLatin1Char('\n'));
    if (TSec) {
        const int index = SectionIndexOf(TSec->Name());
        if (index >= 0) {
            std::int32_t record[2] = {0, index};
            SendToMain(Msg::wmSetItemSection, fItemId, static_cast<MsgParam>(ObjectResult(record)));
        }
    }
    PostToMain(Msg::wmProjectChanged);
    SetDataChanged(false);
    diamTouched_ = wpDiamTouched_ = false;
}

void TVTFPSpliceEditDlg::Apply()
{
    Scatter();
    SendToMain(Msg::wmItemChanged, fItemId);
    SendToMain(Msg::wmShowItem, fItemId, 0);
    Gather();
}

void TVTFPSpliceEditDlg::SelectSection()
{
    guarded(QStringLiteral("Error"), QStringLiteral("Change section error: "), [this] {
        QString name = CompactSizeText(aebSecName->text());
        const QString before = name;
        int count = -1;
        if (SelectSectionToCheck(name, count) != mrOk || name.isEmpty() || CompactSizeText(name) == before)
            return;
        TBaseStlSection* s = FindSection(CompactSizeText(name));
        if (!s || s == TSec)
            return;
        TSec = s;
        showDims();
        SetDataChanged(true);
    });
}

void TVTFPSpliceEditDlg::closeEvent(QCloseEvent* e)
{
    bool go = true;
    guarded(QStringLiteral("Error"), QStringLiteral("SpliceScatter error: "),
            [this, &go] { go = askAndCommit(); });
    if (!go) {
        e->ignore();
        return;
    }
    SendToMain(Msg::wmBringMainToFront);
    SetSettingInt(cfgSpliceEditLeft, x());
    SetSettingInt(cfgSpliceEditTop, y());
    SetSettingInt(cfgFPSpliceEditHeight, height());
    Editors().Closed(this);
    PostToMain(Msg::wmEditorClosed);
    e->accept();
}

TVTFPSpliceEditDlg* CurrentFPSpliceEditor()
{
    return currentEditor().data();
}

TVTFPSpliceEditDlg* EditFPSplice(int item)
{
    try {
        // One item editor at a time.
        if (!Editors().CloseOtherKinds(EditorKind::FPSplice))
            return nullptr;
        SendToMain(Msg::wmShowItem, item, 0);
        TVTFPSpliceEditDlg* dlg = CurrentFPSpliceEditor();
        if (!dlg) {
            dlg = new TVTFPSpliceEditDlg(nullptr);
            Editors().Open(dlg);
        }
        dlg->SetItemId(item);
        dlg->show();
        dlg->raise();
        return dlg;
    } catch (const std::exception& e) {
        ShowTaskMessage(QStringLiteral("Splice edit error"),
                        QStringLiteral("EditFPSplice error: ") + QString::fromUtf8(e.what()));
        return nullptr;
    }
}

} // namespace vt
