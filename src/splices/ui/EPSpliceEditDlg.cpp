#include "splices/ui/EPSpliceEditDlg.h"
#include "core/HelpViewer.h"

#include "core/Canvas.h"
#include "core/MainLink.h"
#include "core/MessageBoxes.h"
#include "core/SettingIds.h"
#include "core/Settings.h"
#include "core/UserPrompts.h"
#include "core/ui/ConfigDialogs.h"
#include "project/SteelCatalogue.h"
#include "project/SteelUtils.h"
#include "project/StlSection.h"
#include "shell/NoteLibrary.h"
#include "shell/ui/StdNotesCombo.h"
#include "splices/SpliceData.h"
#include "splices/SpliceDraw.h"
#include "steelbeam/ui/SectionPicker.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

#include <cmath>
#include <cstdint>
#include <exception>

namespace vt
{

namespace
{

SpliceEditConfirm& confirmFn()
{
    static SpliceEditConfirm fn;
    return fn;
}

QPointer<TVTEPSpliceEditDlg>& currentEditor()
{
    static QPointer<TVTEPSpliceEditDlg> editor;
    return editor;
}

QSpinBox* Spin(QWidget* parent, int upper, int step)
{
    auto* s = new QSpinBox(parent);
    s->setRange(0, upper);
    s->setSingleStep(step);
    return s;
}

// Ceil(v / m) x m for the whole-millimetre rounding of the completion rules.
int CeilTo(double v, int m)
{
    return static_cast<int>(std::ceil(v / m - 1e-9)) * m;
}

void SelectText(QComboBox* combo, const QString& text)
{
    combo->setCurrentIndex(combo->findText(text));
}

} // namespace

void SetSpliceEditConfirm(SpliceEditConfirm confirm)
{
    confirmFn() = std::move(confirm);
}

int AskSpliceEditConfirm(const QString& caption, const QString& message, int helpContext)
{
    return confirmFn() ? confirmFn()(caption, message) : ConfirmChanges(caption, message, helpContext);
}

QStringList SpliceBoltDiameters(int current)
{
    QStringList list{QStringLiteral("10"), QStringLiteral("12"), QStringLiteral("16"),
                     QStringLiteral("20"), QStringLiteral("22"), QStringLiteral("24")};
    const QString c = QString::number(current);
    if (current > 0 && !list.contains(c))
        list.append(c);
    return list;
}

void SplicePreview::paintEvent(QPaintEvent*)
{
    const QSize size = this->size().expandedTo(QSize(1, 1));
    QImage img(size, QImage::Format_RGB32);
    img.fill(QColor(0xFF, 0xFB, 0xF0)); // cream
    if (item_ > 0) {
        try {
            QPainter p(&img);
            Canvas cnv(p);
            int hm = 0, vm = 0;
            DrawSpliceByType(item_, QRect(QPoint(0, 0), size), cnv, hm, vm);
        } catch (...) {
            // A drawing that cannot be made leaves the cream ground.
        }
    }
    QPainter(this).drawImage(0, 0, img);
}

TVTEPSpliceEditDlg::TVTEPSpliceEditDlg(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TVTEPSpliceEditDlg"));
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
    setWindowTitle(QStringLiteral("END PLATE SPLICE"));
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
    label(QStringLiteral("End plate height mm:"), row, 0);
    aseSplEPHt = Spin(this, 999, 10);
    g->addWidget(aseSplEPHt, row, 1);
    label(QStringLiteral("x width:"), row, 2);
    aseSplEPWid = Spin(this, 999, 10);
    g->addWidget(aseSplEPWid, row++, 3);
    label(QStringLiteral("x thickness:"), row, 2);
    aseSplEPThk = Spin(this, 99, 1);
    g->addWidget(aseSplEPThk, row++, 3);
    label(QStringLiteral("Horizontal pitch:"), row, 0);
    aseSplEPBoltHPitch = Spin(this, 999, 10);
    g->addWidget(aseSplEPBoltHPitch, row, 1);
    label(QStringLiteral("Dia M"), row, 2);
    acoSplEPBoltDiam = new QComboBox(this);
    g->addWidget(acoSplEPBoltDiam, row++, 3);
    label(QStringLiteral("Bolt pairs:"), row, 0);
    aseSplEPBoltPairs = Spin(this, 10, 1); // the detailing rule allows up to 10 pairs
    g->addWidget(aseSplEPBoltPairs, row, 1);
    label(QStringLiteral("Bolt grade:"), row, 2);
    acoSplBoltGrade = new QComboBox(this);
    acoSplBoltGrade->addItems({QStringLiteral("8.8"), QStringLiteral("10.9")});
    g->addWidget(acoSplBoltGrade, row++, 3);
    label(QStringLiteral("Top of plate to first pair:"), row, 0);
    aseSplEPBolt1Down = Spin(this, 999, 10);
    g->addWidget(aseSplEPBolt1Down, row, 1);
    label(QStringLiteral("to second pair:"), row, 2);
    aseSplEPBolt2Down = Spin(this, 999, 10);
    g->addWidget(aseSplEPBolt2Down, row++, 3);
    label(QStringLiteral("Vertical pitch:"), row, 0);
    aseSplEPBoltVPitch = Spin(this, 999, 10);
    g->addWidget(aseSplEPBoltVPitch, row++, 1);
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
    for (QSpinBox* s : {aseSplEPHt, aseSplEPWid, aseSplEPThk, aseSplEPBoltHPitch, aseSplEPBoltPairs,
                        aseSplEPBolt1Down, aseSplEPBolt2Down, aseSplEPBoltVPitch})
        connect(s, &QSpinBox::valueChanged, this, changed);
    for (QComboBox* c : {acoStlGrade, acoSplBoltGrade})
        connect(c, &QComboBox::currentIndexChanged, this, changed);
    connect(acoSplEPBoltDiam, &QComboBox::currentIndexChanged, this, [this, changed] {
        if (!gathering_)
            diamTouched_ = true;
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
    resize(sizeHint().width(), std::max(SettingInt(cfgEPSpliceEditHeight), 520));
    move(SettingInt(cfgSpliceEditLeft), SettingInt(cfgSpliceEditTop));
    btApply->setEnabled(false);
    btUndo->setEnabled(false);
    edLocation->setFocus();
    currentEditor() = this;
}

TVTEPSpliceEditDlg::~TVTEPSpliceEditDlg()
{
    Editors().Closed(this);
}

void TVTEPSpliceEditDlg::guarded(const QString& title, const QString& context,
                                 const std::function<void()>& fn)
{
    try {
        fn();
    } catch (const std::exception& e) {
        ShowTaskMessage(title, context + QString::fromUtf8(e.what()));
    }
}

void TVTEPSpliceEditDlg::SetDataChanged(bool value)
{
    if (value == FDataChanged)
        return;
    FDataChanged = value;
    btApply->setEnabled(value);
    btUndo->setEnabled(value);
    stSplUpdateDwg->setText(value ? QStringLiteral("Drawing will be updated when Apply is pressed")
                                  : QString());
}

void TVTEPSpliceEditDlg::showDims()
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

bool TVTEPSpliceEditDlg::askAndCommit()
{
    if (!FDataChanged || fItemId <= 0 || !Data)
        return true;
    const QString caption = QStringLiteral("Item ") + QString::number(fItemId);
    const QString message = QStringLiteral("Splice data has changed");
    const int a = AskSpliceEditConfirm(caption, message, 100068);
    if (a == mrCancel)
        return false;
    if (a == mrYes) {
        Scatter();
        SendToMain(Msg::wmItemChanged, fItemId);
    }
    SetDataChanged(false);
    return true;
}

void TVTEPSpliceEditDlg::SetItemId(int item)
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
                       QStringLiteral(": END PLATE SPLICE"));
        Gather();
        edLocation->setFocus();
    });
}

void TVTEPSpliceEditDlg::Gather()
{
    gathering_ = true;
    try {
        TSec = ResultAsObject<TBaseStlSection>(SendToMain(Msg::wmGetItemSteelSection, fItemId));
        if (!TSec)
            TSec = FindSec(QLatin1Char('B'), 10, TStlOrder::soTable);
        showDims();
        Data = ResultAsObject<TEPSpliceData>(SendToMain(Msg::wmGetEPSpliceData, fItemId));
        if (Data) {
            const TEPSpliceData& d = *Data;
            edLocation->setText(d.Location);
            acoSplBoltGrade->setCurrentIndex(d.BoltGrade == TBoltGrade::bg109 ? 1 : 0);
            acoStlGrade->setCurrentIndex(d.BeamGrade == TStlGrade::S355 ? 1 : 0);
            aseSplEPHt->setValue(d.EPPlateHt);
            aseSplEPWid->setValue(d.EPPlateWid);
            aseSplEPThk->setValue(d.EPPlateThk);
            aseSplEPBoltHPitch->setValue(d.EPBoltHPitch);
            aseSplEPBoltPairs->setValue(d.EPBoltPairs);
            aseSplEPBolt1Down->setValue(d.EPBolt1Down);
            aseSplEPBolt2Down->setValue(d.EPBolt2Down);
            aseSplEPBoltVPitch->setValue(d.EPBoltVPitch);
            acoSplEPBoltDiam->clear();
            acoSplEPBoltDiam->addItems(SpliceBoltDiameters(d.EPBoltDiam));
            SelectText(acoSplEPBoltDiam, QString::number(d.EPBoltDiam));
            memSplNotes->setPlainText(d.Notes.join(QLatin1Char('\n')));
        }
    } catch (...) {
        gathering_ = false;
        throw;
    }
    gathering_ = false;
    diamTouched_ = false;
    imgSplice->setItem(fItemId);
    FDataChanged = true; // forces the buttons to follow
    SetDataChanged(false);
    if (Data && complete()) {
        Scatter();
        SendToMain(Msg::wmItemChanged, fItemId);
        Gather();
        return;
    }
    stSplUpdateDwg->clear();
}

// The missing end-plate values from the section; true when any was filled.
bool TVTEPSpliceEditDlg::complete()
{
    if (!TSec || !Data)
        return false;
    bool changed = false;
    const double D = TSec->Depth, B = TSec->Width, T = TSec->FlangeT;
    gathering_ = true;
    const auto raise = [&changed](QSpinBox* s, int value) {
        if (s->value() != value) {
            s->setValue(value);
            changed = true;
        }
    };
    if (aseSplEPHt->value() < CeilTo(D, 10))
        raise(aseSplEPHt, CeilTo(D, 10));
    if (aseSplEPWid->value() < CeilTo(B, 5))
        raise(aseSplEPWid, CeilTo(B, 5));
    if (aseSplEPThk->value() == 0)
        raise(aseSplEPThk, RoundUpPlateThickness(static_cast<float>(T)));
    if (acoSplEPBoltDiam->currentIndex() < 0) {
        Data->EPBoltDiam = D >= 300 ? 20 : 16;
        SelectText(acoSplEPBoltDiam, QString::number(Data->EPBoltDiam));
        diamTouched_ = true;
        changed = true;
    }
    const int diam = Data->EPBoltDiam;
    if (aseSplEPBoltHPitch->value() <= 0)
        raise(aseSplEPBoltHPitch, CeilTo(aseSplEPWid->value() / 2.0, 10));
    if (aseSplEPBolt1Down->value() <= 0)
        raise(aseSplEPBolt1Down, CeilTo(2.0 * diam + T, 10));
    if (aseSplEPBoltVPitch->value() <= 0)
        raise(aseSplEPBoltVPitch, CeilTo(diam / 4.0 * 10.0, 10));
    int n = 2;
    if (aseSplEPBolt2Down->value() <= 0) {
        const int height = aseSplEPHt->value();
        const int pitch = aseSplEPBoltVPitch->value();
        int y = height - aseSplEPBolt1Down->value();
        while (pitch > 0 && y > height / 2 + pitch) {
            y -= pitch;
            ++n;
        }
        raise(aseSplEPBolt2Down, y);
    }
    if (Data->EPBoltPairs < n)
        raise(aseSplEPBoltPairs, std::min(n, aseSplEPBoltPairs->maximum()));
    gathering_ = false;
    return changed;
}

void TVTEPSpliceEditDlg::Scatter()
{
    if (!Data)
        return;
    TEPSpliceData& d = *Data;
    d.Location = edLocation->text();
    d.BoltGrade = acoSplBoltGrade->currentIndex() == 1 ? TBoltGrade::bg109 : TBoltGrade::bg88;
    if (acoStlGrade->currentIndex() == 0)
        d.BeamGrade = TStlGrade::S275;
    else if (acoStlGrade->currentIndex() == 1)
        d.BeamGrade = TStlGrade::S355;
    d.EPPlateHt = aseSplEPHt->value();
    d.EPPlateWid = aseSplEPWid->value();
    d.EPPlateThk = aseSplEPThk->value();
    d.EPBoltHPitch = aseSplEPBoltHPitch->value();
    d.EPBoltPairs = aseSplEPBoltPairs->value();
    d.EPBolt1Down = aseSplEPBolt1Down->value();
    d.EPBolt2Down = aseSplEPBolt2Down->value();
    d.EPBoltVPitch = aseSplEPBoltVPitch->value();
    // A diameter the user did not touch stays as it is.
    if (diamTouched_ && acoSplEPBoltDiam->currentIndex() >= 0)
        d.EPBoltDiam = acoSplEPBoltDiam->currentText().toInt();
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
    diamTouched_ = false;
}

void TVTEPSpliceEditDlg::Apply()
{
    Scatter();
    SendToMain(Msg::wmItemChanged, fItemId);
    SendToMain(Msg::wmShowItem, fItemId, 0);
    Gather();
}

void TVTEPSpliceEditDlg::SelectSection()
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

void TVTEPSpliceEditDlg::closeEvent(QCloseEvent* e)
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
    SetSettingInt(cfgEPSpliceEditHeight, height());
    Editors().Closed(this);
    PostToMain(Msg::wmEditorClosed);
    e->accept();
}

TVTEPSpliceEditDlg* CurrentEPSpliceEditor()
{
    return currentEditor().data();
}

TVTEPSpliceEditDlg* EditEPSplice(int item)
{
    try {
        // One item editor at a time.
        if (!Editors().CloseOtherKinds(EditorKind::EPSplice))
            return nullptr;
        SendToMain(Msg::wmShowItem, item, 0);
        TVTEPSpliceEditDlg* dlg = CurrentEPSpliceEditor();
        if (!dlg) {
            dlg = new TVTEPSpliceEditDlg(nullptr);
            Editors().Open(dlg);
        }
        dlg->SetItemId(item);
        dlg->show();
        dlg->raise();
        return dlg;
    } catch (const std::exception& e) {
        ShowTaskMessage(QStringLiteral("Splice edit error"),
                        QStringLiteral("EditEPSplice error: ") + QString::fromUtf8(e.what()));
        return nullptr;
    }
}

} // namespace vt
