#include "connections/ui/ConnEditDlg.h"
#include "core/HelpViewer.h"

#include "connections/BaseConnect.h"
#include "connections/ConnData.h"
#include "connections/ConnDraw.h"
#include "core/Canvas.h"
#include "core/Evaluator.h"
#include "core/MainLink.h"
#include "core/MessageBoxes.h"
#include "core/MsgStringList.h"
#include "core/NumberText.h"
#include "core/SettingIds.h"
#include "core/Settings.h"
#include "core/UserPrompts.h"
#include "core/ui/FormPlacement.h"
#include "loads/ReactionSource.h"
#include "notes/NotesLibraryView.h"
#include "notes/ui/StdNotesCombo.h"
#include "notes/ui/TextEditor.h"
#include "project/FieldDomain.h"
#include "project/SteelCatalogue.h"
#include "project/SteelUtils.h"
#include "project/StlSection.h"
#include "project/ui/SectionPicker.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <cmath>
#include <exception>

namespace vt
{

namespace
{

ConnEditConfirm& confirmFn()
{
    static ConnEditConfirm fn;
    return fn;
}

QPointer<TConnEditDlg>& currentEditor()
{
    static QPointer<TConnEditDlg> editor;
    return editor;
}

int ItemOfRow(const QListWidget* list, int row)
{
    const QListWidgetItem* it = row >= 0 ? list->item(row) : nullptr;
    return it ? it->data(Qt::UserRole).toInt() : 0;
}

void FillList(QListWidget* list, Msg msg, int item, const QString& row0)
{
    list->clear();
    MsgStringList lines;
    SendToMain(msg, item, ObjectResult(&lines));
    auto* first = new QListWidgetItem(row0);
    first->setData(Qt::UserRole, 0);
    list->addItem(first);
    for (int i = 0; i < lines.Count(); ++i) {
        auto* it = new QListWidgetItem(lines.Strings[i]);
        it->setData(Qt::UserRole, static_cast<int>(lines.Objects[static_cast<std::size_t>(i)]));
        list->addItem(it);
    }
}

// The section of a list row: an item's current section, or the catalogue's section of row 0's name.
TBaseStlSection* SectionOfRow(const QListWidget* list)
{
    const int row = std::max(0, list->currentRow());
    const int item = ItemOfRow(list, row);
    if (item > 0)
        return ResultAsObject<TBaseStlSection>(SendToMain(Msg::wmGetItemSteelSection, item));
    const QListWidgetItem* it = list->item(0);
    return it ? FindSection(CompactSizeText(it->text())) : nullptr;
}

// The bolt size the calculation uses for a stored diameter (the next size down of the list).
int BoltSizeUsed(int d)
{
    for (int s : {30, 27, 24, 22, 20, 16, 12})
        if (d >= s)
            return s;
    return 10;
}

QString FirstSectionName(QChar code)
{
    TStlSection* s = FindSec(code, 1, TStlOrder::soTable);
    return s ? s->LongName() : QString();
}

} // namespace

void SetConnEditConfirm(ConnEditConfirm confirm)
{
    confirmFn() = std::move(confirm);
}

QString ConnLoadText(double load)
{
    if (!std::isfinite(load))
        return QStringLiteral("0");
    // The sheets' rounding (a half-way figure as its decimals read), "." for the evaluator.
    QString t = FloatToDotStr(3, false, load);
    while (t.contains(QLatin1Char('.')) && (t.endsWith(QLatin1Char('0')) || t.endsWith(QLatin1Char('.'))))
        t.chop(1);
    return t;
}

QStringList AngleThicknesses(const QString& size)
{
    static const std::pair<const char*, QStringList> table[] = {
        {"60 x 60", {"5", "6", "8"}},
        {"70 x 70", {"6", "7"}},
        {"80 x 80", {"8", "10"}},
        {"90 x 90", {"7", "8", "10", "12"}},
        {"100 x 100", {"8", "10", "12", "15"}},
        {"120 x 120", {"8", "10", "12", "15"}},
    };
    for (const auto& [s, t] : table)
        if (size == QLatin1String(s))
            return t;
    return {};
}

TConnEditDlg::TConnEditDlg(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TConnEditDlg"));
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
    auto* v = new QVBoxLayout(this);
    tabs_ = new QTabWidget(this);
    auto* members = new QWidget(tabs_);
    auto* details = new QWidget(tabs_);
    buildMembersPage(members);
    buildDetailsPage(details);
    // The pages scroll when the screen is too low for them, so that the buttons stay on the screen.
    tabs_->addTab(ui::ScrollablePage(members), QStringLiteral("Members"));
    tabs_->addTab(ui::ScrollablePage(details), QStringLiteral("Details"));
    v->addWidget(tabs_, 1);
    auto* buttons = new QHBoxLayout;
    btUndo = new QPushButton(QStringLiteral("&Undo"), this);
    btUndo->setToolTip(QStringLiteral("Undoes any changes made since 'Apply' last pressed"));
    btClose = new QPushButton(QStringLiteral("&Close"), this);
    btApply = new QPushButton(QStringLiteral("&Apply"), this);
    btApply->setToolTip(QStringLiteral("Commits changes withour closing dialog"));
    btHelp = new QPushButton(QStringLiteral("&Help"), this);
    btHelp->setProperty("HelpContext", 100031); // the connection editor's help
    connect(btHelp, &QPushButton::clicked, this, [] { ShowHelp(100031); });
    for (QPushButton* b : {btUndo, btClose, btApply, btHelp}) {
        b->setAutoDefault(false);
        buttons->addWidget(b);
    }
    v->addLayout(buttons);
    connect(btApply, &QPushButton::clicked, this,
            [this] { guarded(QStringLiteral("Apply error: "), [this] { Apply(); }); });
    connect(btUndo, &QPushButton::clicked, this,
            [this] { guarded(QStringLiteral("Gather error: "), [this] { Undo(); }); });
    connect(btClose, &QPushButton::clicked, this, [this] { close(); });

    // The member lists before any item is chosen; the bolt, angle and grade lists are built.
    guarded(QStringLiteral("FormCreate error: "), [this] {
        FillList(lbSupported, Msg::wmListSteelBeamsBefore, 0, FirstSectionName(QLatin1Char('B')));
        FillList(lbSupport, Msg::wmListColumnsBefore, 0, FirstSectionName(QLatin1Char('C')));
        FillStdNotesCombo(coStdNotes, {NoteFormat::nfText}, {sbUseNote, sbAddNote});
    });
    buildNumberFields();
    wireChanges();
    const int h = SettingInt(cfgConnEditHeight);
    ui::PlaceWindowAtKept(
        this, QRect(SettingInt(cfgConnEditLeft), SettingInt(cfgConnEditTop), 560, std::max(h, 640)));
    SetChanged(false);
    btApply->setEnabled(false);
    btUndo->setEnabled(false);
    currentEditor() = this;
}

TConnEditDlg::~TConnEditDlg()
{
    Editors().Closed(this);
}

void TConnEditDlg::guarded(const QString& context, const std::function<void()>& fn)
{
    try {
        fn();
    } catch (const std::exception& e) {
        ShowTaskMessage(QStringLiteral("Connection edit error"), context + QString::fromUtf8(e.what()));
    }
}

void TConnEditDlg::wireChanges()
{
    const auto changed = [this] {
        if (!gathering_)
            SetChanged(true);
    };
    connect(lbSupported, &QListWidget::currentRowChanged, this, [this] {
        if (!gathering_)
            guarded(QStringLiteral("lbSupportedClick error: "), [this] { supportedClick(); });
    });
    for (QRadioButton* r : {rbR1, rbR2})
        connect(r, &QRadioButton::toggled, this, [this](bool on) {
            if (on && !gathering_)
                guarded(QStringLiteral("lbSupportedClick error: "), [this] { supportedClick(); });
        });
    connect(lbSupport, &QListWidget::currentRowChanged, this, [this] {
        if (!gathering_)
            guarded(QStringLiteral("lbSupportClick error: "), [this] { supportClick(); });
    });
    for (QRadioButton* r : {rbBeamWeb, rbStnFlange, rbStnWeb})
        connect(r, &QRadioButton::toggled, this, [this](bool on) {
            if (on && !gathering_) {
                refillSupportList();
                notchBoxesFollowSupport();
                SetChanged(true);
            }
        });
    connect(btSelect1, &QPushButton::clicked, this, [this] { selectSection(lbSupported); });
    connect(btSelect2, &QPushButton::clicked, this, [this] { selectSection(lbSupport); });
    connect(aeUserLoad, &QLineEdit::textEdited, this, [this] { loadChange(); });
    connect(coAngleSize, &QComboBox::currentIndexChanged, this, [this] {
        if (!gathering_)
            angleSizeChange();
    });
    for (QComboBox* c : {coUserSec1Grade, coUserSec2Grade, coAngleThk, coBoltDiam, acoBoltGrade})
        connect(c, &QComboBox::currentIndexChanged, this, changed);
    connect(edLocation, &QLineEdit::textEdited, this, changed);
    connect(memNotes, &QPlainTextEdit::textChanged, this, changed);
    connect(cbShowDetails, &QCheckBox::toggled, this, changed);
    connect(rgPrintOp, &QButtonGroup::idToggled, this, changed);
    for (ConnSpin* s : {aseTopCl, aseNDT, aseNDB, aseNotchLen, aseEndCl, aseCleatLen})
        connect(s, &NumberBox::valueChanged, this, changed);
    for (ConnSpin* s :
         {aseBoltNo, aseBoltOffset, aseBoltPitch, aseEndPlateLen, aseEndPlateWid, aseEndPlateThk,
          aseEndPlateWeldSize, aseFinPlateLen, aseFinPlateWid, aseFinPlateThk, aseFinPlateWeldSize})
        connect(s, &NumberBox::valueChanged, this, [this, s, changed] {
            s->checkNotZero();
            aseBoltPitch->setEnabled(aseBoltNo->wholeNumber().value_or(0) > 1);
            changed();
        });
    // A length typed, even the one the program laid out, is the engineer's.
    for (ConnSpin* s : {aseCleatLen, aseEndPlateLen, aseFinPlateLen})
        connect(s, &NumberBox::valueChanged, this, [this, s] {
            if (!gathering_ && Data && s == lengthBox())
                lengthTyped_ = true;
        });
    connect(tabs_, &QTabWidget::currentChanged, this, [this](int page) {
        for (QListWidget* l : {lbSupported, lbSupport})
            if (l->count() > 0 && l->currentRow() < 0)
                l->setCurrentRow(0);
        if (page == 1)
            guarded(QStringLiteral("UpdateDataLabels error: "), [this] { UpdateDataLabels(); });
    });
    connect(sbUseNote, &QPushButton::clicked, this, [this] { notesLibrary(true); });
    connect(sbAddNote, &QPushButton::clicked, this, [this] { notesLibrary(false); });
    connect(sbLargeEditor, &QPushButton::clicked, this, [this] { largeNotes(); });
}

// ---- item switching, Gather and Scatter ----------------------------------------------------------

int TConnEditDlg::askChanges()
{
    const QString caption = QStringLiteral("Item ") + QString::number(fItemId);
    const QString message = QStringLiteral("Connection data has changed");
    return confirmFn() ? confirmFn()(caption, message) : ConfirmChanges(caption, message, 0);
}

void TConnEditDlg::SetItemId(int item)
{
    if (item == fItemId)
        return;
    guarded(QStringLiteral("SetItemId error: "), [this, item] {
        if (fChanged && fItemId > 0 && Data) {
            // Cancel keeps the editor on its item with the edits.
            const int a = askChanges();
            if (a == mrCancel || a == 0)
                return;
            if (a == mrYes) {
                // A field that cannot be applied keeps the editor on its item, the text shown.
                if (refuseFields())
                    return;
                Scatter();
                SendToMain(Msg::wmItemChanged, fItemId);
            }
        }
        fItemId = item;
        setWindowTitle(QStringLiteral("ITEM ") + QString::number(item));
        Data = ResultAsObject<TConnData>(SendToMain(Msg::wmGetConnData, item));
        if (!Data) {
            WarningMsg(QStringLiteral("Cannot find connection load data [") + QString::number(item) +
                       QStringLiteral("]"));
            QTimer::singleShot(0, this, [this] { close(); });
            return;
        }
        gathering_ = true;
        const QString row0 = lbSupported->count() > 0 ? lbSupported->item(0)->text() : QString();
        FillList(lbSupported, Msg::wmListSteelBeamsBefore, item, row0);
        gathering_ = false;
        Gather();
        tabs_->setCurrentIndex(0);
        edLocation->setFocus();
    });
}

void TConnEditDlg::refillSupportList()
{
    const bool was = gathering_;
    gathering_ = true;
    const int index = lbSupport->currentRow();
    const QString row0 = lbSupport->count() > 0 ? lbSupport->item(0)->text() : QString();
    FillList(lbSupport, rbBeamWeb->isChecked() ? Msg::wmListSteelBeamsBefore : Msg::wmListColumnsBefore,
             fItemId, row0);
    lbSupport->setCurrentRow(index >= 0 && index < lbSupport->count() ? index : 0);
    gathering_ = was;
}

ConnSpin* TConnEditDlg::lengthBox() const
{
    if (!Data)
        return nullptr;
    return Data->What == EndPlate ? aseEndPlateLen : Data->What == FinPlate ? aseFinPlateLen : aseCleatLen;
}

void TConnEditDlg::notchBoxesFollowSupport()
{
    const bool beamWeb = rbBeamWeb->isChecked();
    ConnSpin* const boxes[] = {aseNDT, aseNDB, aseNotchLen};
    notchKept_.resize(3);
    for (int i = 0; i < 3; ++i) {
        ConnSpin* box = boxes[i];
        if (!beamWeb && box->isEnabled()) {
            // What Apply would take and the check clear: shown as 0, the text kept.
            notchKept_[i] = box->text();
            box->setText(QStringLiteral("0"));
        } else if (beamWeb && !box->isEnabled() && !notchKept_.at(i).isEmpty() &&
                   box->text().trimmed() == QLatin1String("0")) {
            box->setText(notchKept_.at(i));
        }
        box->setEnabled(beamWeb);
    }
    lNotchNone->setVisible(!beamWeb);
}

void TConnEditDlg::Gather()
{
    if (!Data) {
        WarningMsg(QStringLiteral("Cannot find data for connection ") + QString::number(fItemId));
        QTimer::singleShot(0, this, [this] { close(); });
        return;
    }
    gathering_ = true;
    try {
        const TConnData& d = *Data;
        QString kind;
        switch (d.What) {
        case EndPlate:
            kind = QStringLiteral("END PLATE");
            Notebook1->setCurrentIndex(1);
            break;
        case FinPlate:
            kind = QStringLiteral("FIN PLATE");
            Notebook1->setCurrentIndex(2);
            break;
        default:
            kind = QStringLiteral("ANGLE WEB CLEAT");
            Notebook1->setCurrentIndex(0);
            break;
        }
        lBoltOffset->setText(d.What == EndPlate ? QStringLiteral("Horizontal bolt centres")
                                                : QStringLiteral("Bolt centres - face of support:"));
        aseEndCl->setEnabled(d.What != EndPlate);
        setWindowTitle(QStringLiteral("ITEM ") + QString::number(fItemId) + QStringLiteral(": ") + kind +
                       QStringLiteral(" CONNECTION"));
        (d.ReactNo == 2 ? rbR2 : rbR1)->setChecked(true);
        (d.ConnTo == cnBeamWeb ? rbBeamWeb : d.ConnTo == cnStnWeb ? rbStnWeb : rbStnFlange)->setChecked(true);
        // The support list for the connects-to option, row 0 the stored section name.
        refillSupportList();
        gathering_ = true;
        // A section the file named that the tables do not hold is shown as read: it is no section
        // until one is chosen.
        const auto asRead = [&d](const char* key, const QString& name) {
            for (const TConnRefusedValue& r : d.Refused)
                if (r.key == QLatin1String(key))
                    return r.text;
            return name;
        };
        if (lbSupported->count() > 0)
            lbSupported->item(0)->setText(SpacedSizeText(asRead("fu1", d.SupportedSecName)));
        // A link the lists do not offer (no steel beam or column before this connection) is shown
        // as read, chosen, until another row is: nothing else takes its place on Apply.
        const auto chooseItem = [](QListWidget* list, int item, const QString& what) {
            int row = 0;
            for (int i = 1; i < list->count(); ++i)
                if (ItemOfRow(list, i) == item && item > 0)
                    row = i;
            if (row == 0 && item > 0 && list->count() > 0) {
                auto* asRead = new QListWidgetItem(
                    QStringLiteral("Item %1 as read: not %2 before this connection").arg(item).arg(what));
                asRead->setData(Qt::UserRole, item);
                list->addItem(asRead);
                row = list->count() - 1;
            }
            list->setCurrentRow(list->count() > 0 ? row : -1);
        };
        chooseItem(lbSupported, d.BeamNo, QStringLiteral("a steel beam"));
        if (lbSupport->count() > 0)
            lbSupport->item(0)->setText(asRead("fu2", d.SupportSecName));
        chooseItem(lbSupport, d.SupportNo,
                   d.ConnTo == cnBeamWeb ? QStringLiteral("a steel beam") : QStringLiteral("a steel column"));
        // A load read from the file that is not a number is shown as read, for correction.
        aeUserLoad->setText(d.ConnLoadUnread.isEmpty() ? ConnLoadText(d.ConnLoad)
                                                       : d.ConnLoadUnread.trimmed());
        coUserSec1Grade->setCurrentIndex(d.SupportedSecGrade == TStlGrade::S355 ? 1 : 0);
        coUserSec2Grade->setCurrentIndex(d.SupportSecGrade == TStlGrade::S355 ? 1 : 0);
        edLocation->setText(d.Location);
        supportedClick();
        supportClick();
        gathering_ = true;
        if (d.What == WebCleat) {
            // The angle of the width and thickness held. A size or thickness the lists do not offer
            // (an older file's) is added to them as it is, so that Apply never changes it without a
            // word (the first size or thickness stood in for it).
            while (coAngleSize->count() > kAngleSizes)
                coAngleSize->removeItem(coAngleSize->count() - 1);
            const QString size =
                QString::number(d.PlateWid) + QStringLiteral(" x ") + QString::number(d.PlateWid);
            if (coAngleSize->findText(size) < 0)
                coAngleSize->addItem(size);
            coAngleSize->setCurrentIndex(coAngleSize->findText(size));
            coAngleThk->clear();
            coAngleThk->addItems(thicknessesOffered(size));
            coAngleThk->setCurrentIndex(std::max(0, coAngleThk->findText(QString::number(d.PlateThk))));
        }
        // Every number as the data holds it (a value refused in the project file as read).
        gatherNumberFields();
        lengthTyped_ = false;
        notchKept_.clear();
        notchBoxesFollowSupport();
        // What the last check took otherwise than typed, with both.
        lNotchTaken->setText(d.NotchAsTyped.notes.join(QLatin1Char('\n')));
        lNotchTaken->setVisible(!d.NotchAsTyped.notes.isEmpty());
        QStringList sizes;
        if (const QString length = ConnLengthLaidOutNote(d); !length.isEmpty())
            sizes << length;
        sizes << Data->ReplacedNotes();
        lLengthTaken->setText(sizes.join(QLatin1Char('\n')));
        lLengthTaken->setVisible(!lLengthTaken->text().isEmpty());
        aseBoltPitch->setEnabled(d.Bolt.No > 1);
        // The size the calculation uses: a stored size in the list shows as itself.
        const int diam = coBoltDiam->findText(QStringLiteral("M") + QString::number(d.Bolt.Diam));
        coBoltDiam->setCurrentIndex(
            diam >= 0
                ? diam
                : coBoltDiam->findText(QStringLiteral("M") + QString::number(BoltSizeUsed(d.Bolt.Diam))));
        if (QAbstractButton* b = rgPrintOp->button(static_cast<int>(d.PrintOp)))
            b->setChecked(true);
        cbShowDetails->setChecked(d.ShowDetails);
        acoBoltGrade->setCurrentIndex(d.Bolt.Grade == TBoltGrade::bg109 ? 1 : 0);
        memNotes->setPlainText(d.Notes.join(QLatin1Char('\n')));
        for (ConnSpin* s :
             {aseBoltNo, aseBoltOffset, aseBoltPitch, aseEndPlateLen, aseEndPlateWid, aseEndPlateThk,
              aseEndPlateWeldSize, aseFinPlateLen, aseFinPlateWid, aseFinPlateThk, aseFinPlateWeldSize})
            s->checkNotZero();
        supportedClick();
    } catch (...) {
        gathering_ = false;
        throw;
    }
    gathering_ = false;
    SetChanged(false);
    if (isVisible()) {
        RedrawPreview();
        UpdateDataLabels();
    }
}

void TConnEditDlg::Scatter()
{
    if (!Data)
        return;
    TConnData& d = *Data;
    d.ReactNo = rbR2->isChecked() ? 2 : 1;
    d.ConnTo = rbBeamWeb->isChecked() ? cnBeamWeb : rbStnWeb->isChecked() ? cnStnWeb : cnStnFlange;
    for (QListWidget* l : {lbSupported, lbSupport})
        if (l->count() > 0 && l->currentRow() < 0)
            l->setCurrentRow(0);
    d.BeamNo = ItemOfRow(lbSupported, lbSupported->currentRow());
    if (d.BeamNo == 0 && lbSupported->count() > 0)
        d.SupportedSecName = CompactSizeText(lbSupported->item(0)->text());
    d.SupportNo = ItemOfRow(lbSupport, lbSupport->currentRow());
    if (d.SupportNo == 0 && lbSupport->count() > 0)
        d.SupportSecName = CompactSizeText(lbSupport->item(0)->text());
    // Read as Apply checked it: by the evaluator (a blank load is 0).
    const EvalResult entered = TryEvaluateExpression(aeUserLoad->text().trimmed());
    const double load = entered.ok ? entered.value : 0.0;
    // A negative load is an upward end shear, as the project file and the check take it.
    d.ConnLoad = std::isfinite(load) ? static_cast<float>(load) : 0.0f;
    d.ConnLoadUnread.clear();
    d.SupportedSecGrade = coUserSec1Grade->currentIndex() == 1 ? TStlGrade::S355 : TStlGrade::S275;
    d.SupportSecGrade = coUserSec2Grade->currentIndex() == 1 ? TStlGrade::S355 : TStlGrade::S275;
    d.Location = edLocation->text();
    if (d.What != EndPlate && d.What != FinPlate) {
        d.PlateWid = coAngleSize->currentText().section(QLatin1Char(' '), 0, 0).toInt();
        d.PlateThk = coAngleThk->currentText().section(QLatin1Char(' '), 0, 0).toInt();
    }
    // The numbers typed (Apply has checked them); a field left as gathered keeps the data's value.
    // A notch dimension typed again is the one typed now (the check says again where it takes
    // another); a length typed is the engineer's (0 again lets the program lay it out).
    const bool nl = boxTouched(aseNotchLen), ndt = boxTouched(aseNDT), ndb = boxTouched(aseNDB);
    const bool length =
        lengthTyped_ || boxTouched(aseCleatLen) || boxTouched(aseEndPlateLen) || boxTouched(aseFinPlateLen);
    scatterNumberFields();
    if (d.NotchAsTyped.set) {
        if (nl)
            d.NotchAsTyped.NL = d.NL;
        if (ndt)
            d.NotchAsTyped.NDT = d.NDT;
        if (ndb)
            d.NotchAsTyped.NDB = d.NDB;
    }
    // A width or offset typed again is the one typed now (the check says again where it replaces it).
    if (boxTouched(aseBoltOffset))
        d.ForgetReplaced(&TConnData::Offset);
    if (boxTouched(aseEndPlateWid) || boxTouched(aseFinPlateWid))
        d.ForgetReplaced(&TConnData::PlateWid);
    if (length)
        d.LengthFromZero = false;
    else if (d.LengthFromZero && boxTouched(aseBoltNo))
        // A bolt count typed while the length is the program's: the layout says if it uses another.
        d.BoltsTyped = d.Bolt.No;
    d.Bolt.Diam = static_cast<std::uint16_t>(coBoltDiam->currentText().mid(1, 2).toInt());
    d.Notes =
        memNotes->toPlainText().isEmpty() ? QStringList{} : memNotes->toPlainText().split(QLatin1Char('\n'));
    d.ShowDetails = cbShowDetails->isChecked();
    d.PrintOp = static_cast<TConnPrintOp>(std::max(0, rgPrintOp->checkedId()));
    d.Bolt.Grade =
        acoBoltGrade->currentText() == QLatin1String("10.9") ? TBoltGrade::bg109 : TBoltGrade::bg88;
    // Every value refused in the project file has been given again: by a field Apply checked, or
    // by the bolt and angle lists.
    d.Refused.clear();
    SetChanged(false);
    PostToMain(Msg::wmPrjMgrUpdate, 586);
}

bool TConnEditDlg::Apply()
{
    // A value that cannot be used applies nothing: the field is named with its range, keeps its
    // text and takes the focus.
    if (refuseFields())
        return false;
    Scatter();
    SendToMain(Msg::wmItemChanged, fItemId);
    Gather();
    PostToMain(Msg::wmPrjMgrUpdate, 0);
    PostToMain(Msg::wmProjectChanged, 831);
    return true;
}

void TConnEditDlg::SetChanged(bool flag)
{
    if (fChanged == flag && btApply->isEnabled() == flag)
        return;
    fChanged = flag;
    btApply->setEnabled(flag);
    btUndo->setEnabled(flag);
    if (flag) {
        stUpdateDwg->setText(QStringLiteral(" Drawing will be updated when you press Apply "));
        stUpdateDwg->setAutoFillBackground(true);
    } else {
        stUpdateDwg->setText(QStringLiteral(" "));
        stUpdateDwg->setAutoFillBackground(false);
    }
}

// ---- list, option and section handlers -------------------------------------------------------------

void TConnEditDlg::supportedClick()
{
    if (lbSupported->count() == 0)
        return;
    const bool was = gathering_;
    gathering_ = true;
    if (lbSupported->currentRow() < 0)
        lbSupported->setCurrentRow(0);
    gathering_ = was;
    const int item = ItemOfRow(lbSupported, lbSupported->currentRow());
    if (item > 0) {
        // The reaction as the beam worked it (the figure its sheet prints), not a single-precision
        // copy; the message's reply where the item does not answer.
        const int reactNo = rbR2->isChecked() ? 2 : 1;
        TBaseItem* it = ResultAsObject<TBaseItem>(SendToMain(Msg::wmGetItem, item, 0));
        const double r =
            it ? ItemReaction(*it, reactNo, ReactionKind::Total)
               : double(SendToMainFloat(reactNo == 2 ? Msg::wmGetItemR2Total : Msg::wmGetItemR1Total, item));
        aeUserLoad->setText(ConnLoadText(std::isfinite(r) ? r : 0.0));
        loadChange();
    }
    const bool row0 = item == 0;
    btSelect1->setEnabled(row0);
    coUserSec1Grade->setEnabled(row0);
    aeUserLoad->setEnabled(row0);
    rbR1->setEnabled(!row0);
    rbR2->setEnabled(!row0);
    if (!gathering_)
        SetChanged(true);
}

void TConnEditDlg::supportClick()
{
    const int item = ItemOfRow(lbSupport, std::max(0, lbSupport->currentRow()));
    const bool row0 = item == 0;
    btSelect2->setEnabled(row0);
    coUserSec2Grade->setEnabled(row0);
    if (!row0) {
        const bool was = gathering_;
        gathering_ = true;
        coUserSec2Grade->setCurrentIndex(SendToMain(Msg::wmGetItemSteelGrade, item) == 1 ? 1 : 0);
        gathering_ = was;
    }
    if (!gathering_)
        SetChanged(true);
}

void TConnEditDlg::selectSection(QListWidget* list)
{
    guarded(QStringLiteral("Change section error: "), [this, list] {
        if (list->count() == 0)
            return;
        QString name = CompactSizeText(list->item(0)->text());
        const QString before = name;
        int count = -1;
        if (SelectSectionToCheck(name, count) == mrOk && !name.isEmpty() && CompactSizeText(name) != before) {
            list->item(0)->setText(SpacedSizeText(name));
            SetChanged(true);
        }
    });
}

QStringList TConnEditDlg::thicknessesOffered(const QString& size) const
{
    // The thicknesses of the size, and the one held where the size or the thickness is none the
    // tables offer.
    QStringList list = AngleThicknesses(size);
    const bool held =
        Data && Data->What == WebCleat &&
        size == QString::number(Data->PlateWid) + QStringLiteral(" x ") + QString::number(Data->PlateWid);
    if (held && !list.contains(QString::number(Data->PlateThk)))
        list << QString::number(Data->PlateThk);
    return list;
}

void TConnEditDlg::angleSizeChange()
{
    const int index = coAngleThk->currentIndex();
    const bool was = gathering_;
    gathering_ = true;
    coAngleThk->clear();
    coAngleThk->addItems(thicknessesOffered(coAngleSize->currentText()));
    coAngleThk->setCurrentIndex(index >= 0 && index < coAngleThk->count() ? index : 0);
    gathering_ = was;
    SetChanged(true);
}

void TConnEditDlg::loadChange()
{
    if (!gathering_)
        SetChanged(true);
    // Read as Apply reads it (the evaluator, "." decimals), whatever the locale.
    const EvalResult entered = TryEvaluateExpression(aeUserLoad->text().trimmed());
    const double v = entered.ok ? entered.value : 0.0;
    lReaction2->setText(QStringLiteral("Load carried by connection: ") +
                        ConnLoadText(std::isfinite(v) ? v : 0.0) + QStringLiteral(" kN"));
}

void TConnEditDlg::notesLibrary(bool replace)
{
    InsertChosenNote(coStdNotes, memNotes, replace);
}

void TConnEditDlg::largeNotes()
{
    QString text = memNotes->toPlainText().split(QLatin1Char('\n')).join(QStringLiteral("\r\n"));
    if (EditTextModal(windowTitle() + QStringLiteral(" notes"), text, static_cast<int>(kNoteLineDomain.hi)) ==
        mrOk)
        memNotes->setPlainText(text.split(QStringLiteral("\r\n")).join(QLatin1Char('\n')));
}

// ---- labels and preview ------------------------------------------------------------------------------

void TConnEditDlg::UpdateDataLabels()
{
    lLocation2->setText(QStringLiteral("Location: ") + edLocation->text());
    m1_ = m2_ = 0;
    if (TBaseStlSection* s = SectionOfRow(lbSupported)) {
        // A section given by name (no item) is named without an item number.
        const int beamItem = ItemOfRow(lbSupported, lbSupported->currentRow());
        lSupportedName->setText(QStringLiteral("Supported beam") +
                                (beamItem > 0 ? QStringLiteral(" [%1]").arg(beamItem) : QString()) +
                                QStringLiteral(": ") + s->LongName() + QStringLiteral("  (web thickness = ") +
                                FloatToStrDP(1, false, s->WebT) + QStringLiteral("mm) connects"));
        // The beam's own flange zone (D - d)/2, up to a whole and then an even millimetre.
        m1_ = NotchBeamZone(*s);
    } else {
        lSupportedName->clear();
    }
    const bool beamWeb = rbBeamWeb->isChecked();
    if (TBaseStlSection* s = SectionOfRow(lbSupport)) {
        const int item = ItemOfRow(lbSupport, lbSupport->currentRow());
        const bool flange = rbStnFlange->isChecked();
        lSupportName->setText(
            QStringLiteral("to ") + (flange ? QStringLiteral("flange") : QStringLiteral("web")) +
            QStringLiteral(" of ") + (beamWeb ? QStringLiteral("beam") : QStringLiteral("column")) +
            (item > 0 ? QStringLiteral(" [%1]").arg(item) : QString()) + QStringLiteral(": ") +
            s->LongName() + QStringLiteral("  (") +
            (flange ? QStringLiteral("flange thickness = ") + FloatToStrDP(1, false, s->FlangeT)
                    : QStringLiteral("web thickness = ") + FloatToStrDP(1, false, s->WebT)) +
            QStringLiteral("mm)"));
        // The support's clearance depth below its flange at the beam end.
        m2_ = NotchSupportZone(*s, aseEndCl->wholeNumber().value_or(0));
    } else {
        lSupportName->clear();
    }
    if (beamWeb) {
        // The least notch the check keeps as typed (a smaller one, read or left from other members,
        // it raises to this least): the editor takes no less, naming where the limit comes from.
        TNotchLeast taken;
        if (TBaseStlSection* b = SectionOfRow(lbSupported))
            if (TBaseStlSection* sup = SectionOfRow(lbSupport))
                taken = LeastNotch(*b, *sup, aseEndCl->wholeNumber().value_or(0));
        const int least = taken.NDT;
        aseNDT->setMinimum(least, QStringLiteral("the least notch depth for these members"));
        aseNDT->setToolTip(QStringLiteral("Min required notch depth = ") + QString::number(least) +
                           QStringLiteral("mm"));
        aseNDB->setMinimum(taken.NDB, QStringLiteral("the least bottom notch depth for these members"));
        aseNDB->setToolTip(taken.NDB > 0 ? QStringLiteral("Min required notch depth = ") +
                                               QString::number(taken.NDB) + QStringLiteral("mm")
                                         : QString());
        aseNotchLen->setMinimum(taken.NL, QStringLiteral("the least notch length for these members"));
        aseNotchLen->setToolTip(QStringLiteral("Min required notch length = ") + QString::number(taken.NL) +
                                QStringLiteral("mm"));
    } else {
        // A beam connecting to a column is not notched: a notch typed is said as not used.
        for (ConnSpin* s : {aseNDT, aseNDB, aseNotchLen}) {
            s->setMinimum(0); // the notch fields' own domains start at 0
            s->setToolTip(QString());
        }
    }
    // The longest plate the check takes, as its detailing rules test it: between the beam's fillets,
    // clear of its lower root below the top clearance typed, within the web the notch the check
    // takes leaves and between a supporting beam's fillets.
    if (TBaseStlSection* b = SectionOfRow(lbSupported)) {
        TBaseStlSection* sup = SectionOfRow(lbSupport);
        const int topCl = aseTopCl->wholeNumber().value_or(Data ? Data->TopCl : 0);
        TNotchLeast notch;
        if (beamWeb && sup)
            notch = NotchTaken(*b, *sup, aseEndCl->wholeNumber().value_or(0),
                               aseNotchLen->wholeNumber().value_or(0), aseNDT->wholeNumber().value_or(0),
                               aseNDB->wholeNumber().value_or(0));
        const TLengthLimit limit =
            ConnLengthLimit(*b, sup, beamWeb ? cnBeamWeb : cnStnFlange, topCl, notch.NDT, notch.NDB);
        QString text = QStringLiteral("Maximum cleat/plate length = ") +
                       QString::number(LongestWholeMm(std::max(limit.mm, 0.0))) + QStringLiteral("mm (") +
                       limit.why + QLatin1Char(')');
        // A beam into a column's web whose flanges do not pass between the column's flanges, as
        // the detailing check names it.
        if (sup && rbStnWeb->isChecked())
            if (const TColumnWebFit fit = ColumnWebFit(*b, *sup); !fit.fits)
                text += QLatin1Char('\n') + fit.Text();
        lMaxCleat->setText(text);
    } else {
        lMaxCleat->clear();
    }
}

void TConnEditDlg::RedrawPreview()
{
    static_cast<ConnPreview*>(imgConn)->setItem(fItemId);
    imgConn->update();
}

void ConnPreview::paintEvent(QPaintEvent*)
{
    const QSize size = this->size().expandedTo(QSize(1, 1));
    QImage img(size, QImage::Format_RGB32);
    img.fill(ToQColor(RGBColour(0xFF, 0xFB, 0xF0))); // cream
    QStringList errors;
    if (item_ > 0) {
        QPainter p(&img);
        Canvas cnv(p);
        errors = ConnDraw(item_, 0, 0, size.width(), size.height(), cnv, 0);
    }
    QPainter(this).drawImage(0, 0, img);
    // No box inside a paint: the texts of a failed drawing are shown once afterwards.
    if (!errors.isEmpty() && errors != shownErrors_) {
        shownErrors_ = errors;
        QTimer::singleShot(0, this, [errors] { ShowConnDrawErrors(errors); });
    }
}

// ---- life ------------------------------------------------------------------------------------------

void TConnEditDlg::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // On its monitor, buttons included (a 640-pixel editor under the toolbar of a 800-pixel screen
    // would hide Apply and Close).
    ui::PlaceWindow(this, std::nullopt, parentWidget());
    QTimer::singleShot(0, this, [this] {
        RedrawPreview();
        UpdateDataLabels();
    });
}

void TConnEditDlg::resizeEvent(QResizeEvent* e)
{
    QDialog::resizeEvent(e);
    if (isVisible() && fItemId > 0)
        QTimer::singleShot(0, this, [this] { RedrawPreview(); });
}

void TConnEditDlg::setVisible(bool visible)
{
    const bool wasHidden = isHidden();
    QDialog::setVisible(visible);
    if (visible && wasHidden)
        KeepOpeningTextUnselected(this);
}

void TConnEditDlg::reject()
{
    close();
}

void TConnEditDlg::closeEvent(QCloseEvent* e)
{
    if (fChanged && fItemId > 0 && Data) {
        const int a = askChanges();
        if (a == mrCancel || a == 0) {
            SendToMain(Msg::wmBringMainToFront);
            e->ignore();
            return;
        }
        if (a == mrYes) {
            // Apply on closing refuses as Apply does: the editor stays open on the field.
            if (refuseFields()) {
                e->ignore();
                return;
            }
            Scatter();
            SendToMain(Msg::wmItemChanged, fItemId);
        }
    }
    SendToMain(Msg::wmBringMainToFront);
    SetSettingInt(cfgConnEditLeft, ui::KeptPlace(this).x());
    SetSettingInt(cfgConnEditTop, ui::KeptPlace(this).y());
    SetSettingInt(cfgConnEditHeight, height());
    Editors().Closed(this);
    PostToMain(Msg::wmEditorClosed);
    e->accept();
}

TConnEditDlg* CurrentConnEditor()
{
    // A closed editor waits for the event loop to delete it: never shown again for another item.
    TConnEditDlg* dlg = currentEditor().data();
    return Editors().Holds(dlg) ? dlg : nullptr;
}

TConnEditDlg* EditConn(int item)
{
    try {
        // One item editor at a time.
        if (!Editors().CloseOtherKinds(EditorKind::Conn))
            return nullptr;
        SendToMain(Msg::wmShowItem, item, 0);
        TConnEditDlg* dlg = CurrentConnEditor();
        if (!dlg) {
            // Owned by the main window, so that it stays in front of it.
            dlg = new TConnEditDlg(ui::ProgramMainWindow());
            Editors().Open(dlg);
            dlg->show();
        }
        dlg->SetItemId(item);
        ShowItemStillEdited(*dlg, item);
        dlg->raise();
        return dlg;
    } catch (const std::exception& e) {
        ShowTaskMessage(QStringLiteral("Connection edit error"),
                        QStringLiteral("EditConn error: ") + QString::fromUtf8(e.what()));
        return nullptr;
    }
}

} // namespace vt
