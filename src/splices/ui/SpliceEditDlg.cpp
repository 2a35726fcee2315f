#include "splices/ui/SpliceEditDlg.h"

#include "core/Canvas.h"
#include "core/HelpViewer.h"
#include "core/MainLink.h"
#include "core/MessageBoxes.h"
#include "core/SettingIds.h"
#include "core/Settings.h"
#include "core/UserPrompts.h"
#include "core/ui/FormPlacement.h"
#include "core/ui/TypedChoices.h"
#include "notes/NotesLibraryView.h"
#include "notes/ui/StdNotesCombo.h"
#include "project/FieldDomain.h"
#include "project/SteelCatalogue.h"
#include "project/SteelUtils.h"
#include "project/StlSection.h"
#include "project/ui/DomainBox.h"
#include "project/ui/SectionPicker.h"
#include "splices/BaseSplice.h"
#include "splices/SpliceData.h"
#include "splices/SpliceDraw.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdint>
#include <exception>

namespace vt
{

namespace
{

constexpr int kSpliceHelpContext = 100068;

SpliceEditConfirm& confirmFn()
{
    static SpliceEditConfirm fn;
    return fn;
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
    QStringList list;
    for (const int d : BoltDiameters())
        list.append(QString::number(d));
    const QString c = QString::number(current);
    if (current > 0 && !list.contains(c))
        list.append(c);
    return list;
}

NumberBox* SpliceSpin(QWidget* parent, const FieldDomain& domain, int step)
{
    auto* box = new NumberBox(parent);
    // 0: laid out by the program, as in the beam editor and the project file.
    SetBoxDomain(box, domain);
    box->setSingleStep(std::max(step, 1));
    box->setAccelerated(true);
    box->setValue(0);
    return box;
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

TSpliceEditDlg::TSpliceEditDlg(QWidget* parent, const QString& objectName, const QString& kindCaption,
                               int heightSetting, int minHeight)
    : QDialog(parent), kindCaption_(kindCaption), heightSetting_(heightSetting), minHeight_(minHeight)
{
    setObjectName(objectName);
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
    setWindowTitle(kindCaption);
    frame_ = new QVBoxLayout(this);
    grid_ = new QGridLayout;
    addLabel(QStringLiteral("Section size:"), row_, 0);
    aebSecName = new QLineEdit(this);
    aebSecName->setReadOnly(true);
    btSection = new QPushButton(QStringLiteral("..."), this);
    btSection->setToolTip(QStringLiteral("Change section"));
    btSection->setAutoDefault(false);
    auto* secRow = new QHBoxLayout;
    secRow->addWidget(aebSecName, 1);
    secRow->addWidget(btSection);
    grid_->addLayout(secRow, row_, 1, 1, 2);
    acoStlGrade = new QComboBox(this);
    acoStlGrade->addItems({QStringLiteral("S275"), QStringLiteral("S355")});
    grid_->addWidget(acoStlGrade, row_++, 3);
    stSecDims = new QLabel(this);
    grid_->addWidget(stSecDims, row_++, 1, 1, 3);
    addLabel(QStringLiteral("Desc/Location:"), row_, 0);
    edLocation = new QLineEdit(this);
    // Held to the location's domain where typed; a longer one the file gave is refused at Apply.
    ui::HoldTypedLength(edLocation, static_cast<int>(kLocationDomain.hi), QStringLiteral("Location"));
    grid_->addWidget(edLocation, row_++, 1, 1, 3);
}

TSpliceEditDlg::~TSpliceEditDlg()
{
    Editors().Closed(this);
}

void TSpliceEditDlg::addLabel(const QString& text, int r, int c)
{
    grid_->addWidget(new QLabel(text, this), r, c, Qt::AlignRight);
}

void TSpliceEditDlg::addNumberField(NumberBox* box, const QString& name, const FieldDomain& domain,
                                    std::function<int&()> value)
{
    NumberField f;
    f.box = box;
    f.name = name;
    f.domain = &domain;
    f.key = QString::fromLatin1(domain.key);
    f.value = std::move(value);
    numberFields_.push_back(std::move(f));
}

void TSpliceEditDlg::finishFrame(std::initializer_list<QComboBox*> combos)
{
    frame_->addLayout(grid_);
    // Sizes left to the program: the sizes it laid out, or why none could be.
    lLaidOut_ = new QLabel(this);
    lLaidOut_->setObjectName(QStringLiteral("lLaidOut"));
    lLaidOut_->setTextFormat(Qt::PlainText);
    lLaidOut_->setWordWrap(true);
    lLaidOut_->setVisible(false);
    frame_->addWidget(lLaidOut_);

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
    ui::HoldTypedLineLength(memSplNotes, static_cast<int>(kNoteLineDomain.hi), QStringLiteral("Notes"));
    nv->addLayout(nh);
    nv->addWidget(memSplNotes, 1);
    pages_->addTab(notes, QStringLiteral("Notes"));
    frame_->addWidget(pages_, 1);

    auto* buttons = new QHBoxLayout;
    btUndo = new QPushButton(QStringLiteral("&Undo"), this);
    btUndo->setToolTip(QStringLiteral("Undoes any changes made since 'Apply' last pressed"));
    btClose = new QPushButton(QStringLiteral("&Close"), this);
    btApply = new QPushButton(QStringLiteral("&Apply"), this);
    btApply->setToolTip(QStringLiteral("Commits changes without closing dialog"));
    btHelp = new QPushButton(QStringLiteral("&Help"), this);
    btHelp->setProperty("HelpContext", kSpliceHelpContext);
    connect(btHelp, &QPushButton::clicked, this, [] { ShowHelp(kSpliceHelpContext); });
    for (QPushButton* b : {btUndo, btClose, btApply, btHelp}) {
        b->setAutoDefault(false);
        buttons->addWidget(b);
    }
    frame_->addLayout(buttons);

    const auto changed = [this] {
        if (!gathering_)
            SetDataChanged(true);
    };
    for (const NumberField& f : numberFields_)
        connect(f.box, &NumberBox::valueChanged, this, changed);
    connect(acoStlGrade, &QComboBox::currentIndexChanged, this, changed);
    for (QComboBox* c : combos)
        connect(c, &QComboBox::currentIndexChanged, this, changed);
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
    const int minHeight = minHeight_ > 0 ? minHeight_ : sizeHint().height();
    ui::PlaceWindowAtKept(this, QRect(SettingInt(cfgSpliceEditLeft), SettingInt(cfgSpliceEditTop),
                                      sizeHint().width(), std::max(SettingInt(heightSetting_), minHeight)));
    btApply->setEnabled(false);
    btUndo->setEnabled(false);
    edLocation->setFocus();
}

void TSpliceEditDlg::connectDiameter(QComboBox* combo, bool* touched, const char* key, const QString& name)
{
    diameters_.push_back({combo, touched, QString::fromLatin1(key), name});
    connect(combo, &QComboBox::currentIndexChanged, this, [this, touched] {
        if (gathering_)
            return;
        *touched = true;
        SetDataChanged(true);
    });
}

void TSpliceEditDlg::guarded(const QString& title, const QString& context, const std::function<void()>& fn)
{
    try {
        fn();
    } catch (const std::exception& e) {
        ShowTaskMessage(title, context + QString::fromUtf8(e.what()));
    }
}

void TSpliceEditDlg::SetDataChanged(bool value)
{
    if (value == FDataChanged)
        return;
    FDataChanged = value;
    btApply->setEnabled(value);
    btUndo->setEnabled(value);
    stSplUpdateDwg->setText(value ? QStringLiteral("Drawing will be updated when Apply is pressed")
                                  : QString());
    dataChangedShown(value);
}

std::vector<std::pair<QString, NumberBox*>> TSpliceEditDlg::NumberFields() const
{
    std::vector<std::pair<QString, NumberBox*>> list;
    for (const NumberField& f : numberFields_)
        list.emplace_back(f.name, f.box);
    return list;
}

const FieldDomain* TSpliceEditDlg::DomainOf(const NumberBox* box) const
{
    for (const NumberField& f : numberFields_)
        if (f.box == box)
            return f.domain;
    return nullptr;
}

bool TSpliceEditDlg::fieldTouched(const NumberField& f)
{
    return f.box->text().trimmed() != f.gathered.trimmed();
}

void TSpliceEditDlg::gatherNumberFields()
{
    const TCalcItem* item = data_ ? data_->Owner : nullptr;
    for (NumberField& f : numberFields_) {
        QString text = QString::number(f.value());
        f.refused = false;
        // A value refused in the project file is shown as read, for correction.
        if (const TCalcItem::RefusedValue* r = item ? item->RefusedValueOf(f.key) : nullptr) {
            text = r->text.trimmed();
            f.refused = true;
        }
        f.box->setText(text);
        f.gathered = text;
    }
}

void TSpliceEditDlg::completeField(NumberBox* box, int value)
{
    for (NumberField& f : numberFields_)
        if (f.box == box && !f.refused) {
            box->setValue(value);
            return;
        }
}

void TSpliceEditDlg::gatherDiameters()
{
    // A diameter refused in the project file (no bolt size) is shown as read, for correction: Apply
    // refuses it by name until a bolt size is chosen.
    const TCalcItem* item = data_ ? data_->Owner : nullptr;
    for (const DiameterField& d : diameters_) {
        const TCalcItem::RefusedValue* r = item ? item->RefusedValueOf(d.key) : nullptr;
        if (!r)
            continue;
        const QString text = r->text.trimmed();
        if (d.combo->findText(text) < 0)
            d.combo->addItem(text);
        d.combo->setCurrentIndex(d.combo->findText(text));
    }
}

QWidget* TSpliceEditDlg::firstRefused(QString& message) const
{
    // A location typed longer than its box takes is refused as the project file's reader refuses it
    // (one the file gave, left alone, is kept).
    const TCalcItem* item = data_ ? data_->Owner : nullptr;
    const bool locationRefused = item && item->RefusedValueOf(QStringLiteral("cl"));
    if (data_ && (edLocation->text() != data_->Location || locationRefused))
        if (const QString why = FieldTextProblem(kLocationDomain, edLocation->text()); !why.isEmpty()) {
            message = QStringLiteral("Invalid value entered. ") +
                      TypedFieldMessage(QStringLiteral("Location"), edLocation->text(), why);
            return edLocation;
        }
    for (const NumberField& f : numberFields_) {
        if (!f.refused && !fieldTouched(f))
            continue;
        if (const QString why = FieldTypedProblem(*f.domain, f.box->text()); !why.isEmpty()) {
            message =
                QStringLiteral("Invalid value entered. ") + TypedFieldMessage(f.name, f.box->text(), why);
            return f.box;
        }
    }
    // A bolt diameter that is no bolt size (one the project file gave) is never applied.
    for (const DiameterField& d : diameters_) {
        bool whole = false;
        const int v = d.combo->currentText().trimmed().toInt(&whole);
        if (d.combo->currentIndex() >= 0 && !(whole && IsBoltDiameter(v))) {
            message = QStringLiteral("Invalid value entered. ") +
                      TypedFieldMessage(d.name, d.combo->currentText(),
                                        QStringLiteral("not a bolt size (allowed: ") + BoltDiametersText() +
                                            QStringLiteral(" mm)"));
            return d.combo;
        }
    }
    return nullptr;
}

QString TSpliceEditDlg::FirstFieldProblem() const
{
    QString message;
    firstRefused(message);
    return message;
}

bool TSpliceEditDlg::refuseFields()
{
    QString message;
    QWidget* field = firstRefused(message);
    if (!field)
        return false;
    Prompts().messageDlgCentred(message, MsgDlgType::Warning, pbOk, kSpliceHelpContext);
    field->setFocus();
    if (auto* box = qobject_cast<NumberBox*>(field))
        box->selectAll();
    return true;
}

void TSpliceEditDlg::scatterNumberFields()
{
    TCalcItem* item = data_ ? data_->Owner : nullptr;
    for (const NumberField& f : numberFields_) {
        if (!f.refused && !fieldTouched(f))
            continue;
        const std::optional<int> v = f.box->wholeNumber();
        if (!v || !FieldTypedProblem(*f.domain, f.box->text()).isEmpty())
            continue; // refused by Apply; kept as it is
        f.value() = *v;
        // A size given here is the engineer's, no longer one laid out for a 0.
        if (data_)
            data_->ForgetLaidOutFromZero(f.value());
        // The value given replaces one refused in the project file.
        if (item)
            item->AcceptFileValue(f.key);
    }
    for (const DiameterField& d : diameters_)
        if (*d.touched && item)
            item->AcceptFileValue(d.key);
}

void TSpliceEditDlg::showDims()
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

bool TSpliceEditDlg::askAndCommit()
{
    if (!FDataChanged || fItemId <= 0 || !data_)
        return true;
    const int a = AskSpliceEditConfirm(QStringLiteral("Item ") + QString::number(fItemId),
                                       QStringLiteral("Splice data has changed"), kSpliceHelpContext);
    if (a == mrCancel)
        return false;
    if (a == mrYes) {
        // Apply on closing refuses as Apply does: the editor stays on the field.
        if (refuseFields())
            return false;
        Scatter();
        SendToMain(Msg::wmItemChanged, fItemId);
    }
    SetDataChanged(false);
    return true;
}

void TSpliceEditDlg::SetItemId(int item)
{
    if (item == fItemId)
        return;
    guarded(QStringLiteral("Error"), QStringLiteral("SpliceGather error: "), [this, item] {
        // An old item's changes are settled before the new item is gathered; Cancel keeps the old
        // item and its edits.
        if (!askAndCommit())
            return;
        fItemId = item;
        setWindowTitle(QStringLiteral("ITEM ") + QString::number(item) + QStringLiteral(": ") + kindCaption_);
        Gather();
        edLocation->setFocus();
    });
}

void TSpliceEditDlg::Gather()
{
    gathering_ = true;
    try {
        TSec = ResultAsObject<TBaseStlSection>(SendToMain(Msg::wmGetItemSteelSection, fItemId));
        if (!TSec)
            TSec = FindSec(QLatin1Char('B'), 10, TStlOrder::soTable);
        showDims();
        data_ = fetchData();
        // A section the file named that the tables do not hold is shown as read, with no
        // dimensions: Apply keeps it refused until a section is chosen.
        secRefused_ = false;
        if (data_ && data_->Owner)
            if (const TCalcItem::RefusedValue* r = data_->Owner->RefusedValueOf(QStringLiteral("cns"))) {
                secRefused_ = true;
                aebSecName->setText(r->text);
                stSecDims->clear();
            }
        if (data_) {
            edLocation->setText(data_->Location);
            acoStlGrade->setCurrentIndex(data_->BeamGrade == TStlGrade::S355 ? 1 : 0);
            gatherFields();
            gatherDiameters();
            gatherNumberFields();
            memSplNotes->setPlainText(data_->Notes.join(QLatin1Char('\n')));
        }
    } catch (...) {
        gathering_ = false;
        throw;
    }
    gathering_ = false;
    clearTouched();
    const QString account = data_ && data_->Owner ? data_->Owner->LayoutAccount() : QString();
    lLaidOut_->setText(account);
    lLaidOut_->setVisible(!account.isEmpty());
    imgSplice->setItem(fItemId);
    FDataChanged = true; // forces the buttons to follow
    SetDataChanged(false);
    afterGather();
}

void TSpliceEditDlg::Scatter()
{
    if (!data_)
        return;
    TBaseSpliceData& d = *data_;
    if (edLocation->text() != d.Location && d.Owner)
        d.Owner->AcceptFileValue(QStringLiteral("cl")); // the location given replaces one refused
    d.Location = edLocation->text();
    if (acoStlGrade->currentIndex() == 0)
        d.BeamGrade = TStlGrade::S275;
    else if (acoStlGrade->currentIndex() == 1)
        d.BeamGrade = TStlGrade::S355;
    // The numbers typed (Apply has checked them); a field left as gathered keeps the record's value.
    scatterNumberFields();
    scatterFields();
    const QString notes = memSplNotes->toPlainText();
    d.Notes = notes.isEmpty() ? QStringList{} : notes.split(QLatin1Char('\n'));
    if (TSec && !secRefused_) {
        const int index = SectionIndexOf(TSec->Name());
        if (index >= 0) {
            std::int32_t record[2] = {0, index};
            SendToMain(Msg::wmSetItemSection, fItemId, static_cast<MsgParam>(ObjectResult(record)));
            // The section chosen replaces one the file named that the tables do not hold.
            if (d.Owner)
                d.Owner->AcceptFileValue(QStringLiteral("cns"));
        }
    }
    PostToMain(Msg::wmProjectChanged);
    SetDataChanged(false);
    clearTouched();
}

bool TSpliceEditDlg::Apply()
{
    // A value that cannot be used applies nothing.
    if (refuseFields())
        return false;
    Scatter();
    SendToMain(Msg::wmItemChanged, fItemId);
    SendToMain(Msg::wmShowItem, fItemId, 0);
    Gather();
    // The project manager's line names the section and the verdict as they are now.
    PostToMain(Msg::wmPrjMgrUpdate, 0);
    return true;
}

void TSpliceEditDlg::SelectSection()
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
        secRefused_ = false;
        showDims();
        SetDataChanged(true);
    });
}

void TSpliceEditDlg::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    fLastMonitorNo = -1;
    QTimer::singleShot(0, this, [this] { exitSizeMove(); });
}

void TSpliceEditDlg::changeEvent(QEvent* e)
{
    QDialog::changeEvent(e);
    if (e->type() == QEvent::ActivationChange && isActiveWindow()) {
        fLastMonitorNo = -1;
        QTimer::singleShot(0, this, [this] { exitSizeMove(); });
    }
}

void TSpliceEditDlg::moveEvent(QMoveEvent* e)
{
    QDialog::moveEvent(e);
    if (isVisible())
        QTimer::singleShot(0, this, [this] { exitSizeMove(); });
}

void TSpliceEditDlg::exitSizeMove()
{
    const int monitor = ui::FormMonitorIndex(this);
    if (monitor == fLastMonitorNo)
        return;
    fLastMonitorNo = monitor;
    ui::PlaceWindow(this, std::nullopt, parentWidget());
}

void TSpliceEditDlg::setVisible(bool visible)
{
    const bool wasHidden = isHidden();
    QDialog::setVisible(visible);
    if (visible && wasHidden)
        KeepOpeningTextUnselected(this);
}

void TSpliceEditDlg::reject()
{
    close();
}

void TSpliceEditDlg::closeEvent(QCloseEvent* e)
{
    bool go = true;
    guarded(QStringLiteral("Error"), QStringLiteral("SpliceScatter error: "),
            [this, &go] { go = askAndCommit(); });
    if (!go) {
        e->ignore();
        return;
    }
    SendToMain(Msg::wmBringMainToFront);
    SetSettingInt(cfgSpliceEditLeft, ui::KeptPlace(this).x());
    SetSettingInt(cfgSpliceEditTop, ui::KeptPlace(this).y());
    SetSettingInt(heightSetting_, height());
    Editors().Closed(this);
    PostToMain(Msg::wmEditorClosed);
    e->accept();
}

TSpliceEditDlg* OpenSpliceEditor(EditorKind kind, int item, TSpliceEditDlg* current,
                                 const std::function<TSpliceEditDlg*()>& make, const QString& context)
{
    try {
        // One item editor at a time.
        if (!Editors().CloseOtherKinds(kind))
            return nullptr;
        SendToMain(Msg::wmShowItem, item, 0);
        TSpliceEditDlg* dlg = current;
        if (!dlg) {
            dlg = make();
            Editors().Open(dlg);
        }
        dlg->SetItemId(item);
        ShowItemStillEdited(*dlg, item);
        dlg->show();
        dlg->raise();
        return dlg;
    } catch (const std::exception& e) {
        ShowTaskMessage(QStringLiteral("Splice edit error"), context + QString::fromUtf8(e.what()));
        return nullptr;
    }
}

} // namespace vt
