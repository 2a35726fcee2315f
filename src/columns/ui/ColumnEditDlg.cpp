// The column editor's frame (tabs, pages, buttons, closing and placement), its Section and Base
// pages, and opening it (EditColumn).

#include "columns/ui/ColumnEditDlg.h"

#include "columns/ui/ColumnLoadGrid.h"
#include "columns/ui/SteelCrossSection.h"
#include "core/ColourTabs.h"
#include "core/MainLink.h"
#include "core/MessageBoxes.h"
#include "core/SettingIds.h"
#include "core/Settings.h"
#include "core/TextUtils.h"
#include "core/UserPrompts.h"
#include "core/ui/ColourTabBar.h"
#include "core/ui/FormPlacement.h"
#include "core/ui/TypedChoices.h"
#include "notes/ui/StdNotesCombo.h"
#include "notes/ui/TextEditor.h"
#include "project/FieldDomain.h"
#include "project/ItemTypes.h"
#include "project/ui/SectionPicker.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <exception>

namespace vt
{
namespace
{

QPointer<TQXVTStanchEditDlg>& currentEditor()
{
    static QPointer<TQXVTStanchEditDlg> editor;
    return editor;
}

QPointer<QWidget>& editorOwner()
{
    static QPointer<QWidget> owner;
    return owner;
}

const char* const kTabCaptions[] = {"Loads", "Section", "Base"};

QString advanceHint()
{
    switch (PRJInfo().UseAdvSteel) {
    case uAdvUse:
        return QStringLiteral("Additional Advance sections will be included");
    case uAdvFlag:
        return QStringLiteral("Additional Advance section will be shown as an alternative where suitable");
    default:
        return QStringLiteral("Additional Advance sections will be skipped");
    }
}

} // namespace

TQXVTStanchEditDlg::TQXVTStanchEditDlg(QWidget* parent) : ItemEditorFrame(parent)
{
    setObjectName(QStringLiteral("TQXVTStanchEditDlg"));
    setWindowTitle(QStringLiteral("COLUMN"));
    model_.SetCloseRequest([this] { QTimer::singleShot(0, this, [this] { close(); }); });
    sizeMoveTimer_ = new QTimer(this);
    sizeMoveTimer_->setSingleShot(true);
    sizeMoveTimer_->setInterval(300);
    connect(sizeMoveTimer_, &QTimer::timeout, this, [this] { exitSizeMove(); });
    buildFrame();
    currentEditor() = this;
    // The editor opens with the keys in the location box, its first field.
    edLocation_->setFocus();
}

TQXVTStanchEditDlg::~TQXVTStanchEditDlg()
{
    // The focus moves while the widgets below are destroyed: the form no longer follows it.
    disconnect(qApp, nullptr, this, nullptr);
    Editors().Closed(this);
}

void TQXVTStanchEditDlg::buildFrame()
{
    makeTabsAndPages(QStringLiteral("TabsTop"), kTabCaptions);
    addPages({buildLoadsPage(), buildSectionPage(), buildBasePage()});

    btClose_ = new QPushButton(QStringLiteral("&Close"), this);
    btUndo_ = new QPushButton(QStringLiteral("&Undo"), this);
    btApply_ = new QPushButton(QStringLiteral("&Apply"), this);
    btHelp_ = new QPushButton(QStringLiteral("&Help"), this);
    layOutFrame();
    connect(btApply_, &QPushButton::clicked, this, [this] { ApplyClicked(); });
    connect(btUndo_, &QPushButton::clicked, this, [this] { UndoClicked(); });
    connect(btClose_, &QPushButton::clicked, this, [this] {
        ResetTabEnabledFlags();
        close();
    });
    updateButtons();
}

int TQXVTStanchEditDlg::HelpButtonContext() const
{
    return ColumnEditModel::PageHelp(page_);
}

// ---- Section page -----------------------------------------------------------------------------------

QWidget* TQXVTStanchEditDlg::buildSectionPage()
{
    auto* page = new QWidget;
    lCopyOfLocation1_ = new QLabel(page);
    auto* lNotes = new QLabel(QStringLiteral("Notes"), page);
    memo1_ = new QPlainTextEdit(page);
    memo1_->setObjectName(QStringLiteral("Memo1"));
    ui::HoldTypedLineLength(memo1_, static_cast<int>(kNoteLineDomain.hi), QStringLiteral("Notes"));
    lNotes->setBuddy(memo1_);
    coStdNotes_ = new QComboBox(page);
    coStdNotes_->setObjectName(QStringLiteral("coStdNotes"));
    const char* noteHints[] = {"Use this note", "Add this note", "Use large window editor"};
    const char* noteCaptions[] = {"Use", "Add", "Editor"};
    const char* noteNames[] = {"sbUseNote", "sbAddNote", "sbNotesEditor"};
    auto* notesRow = new QHBoxLayout;
    notesRow->addWidget(coStdNotes_, 1);
    for (int i = 0; i < 3; ++i) {
        auto* b = new QToolButton(page);
        b->setText(QString::fromLatin1(noteCaptions[i]));
        b->setToolTip(QString::fromLatin1(noteHints[i]));
        b->setObjectName(QString::fromLatin1(noteNames[i]));
        btNotes_[std::size_t(i)] = b;
        notesRow->addWidget(b);
    }
    FillStdNotesCombo(coStdNotes_, {NoteFormat::nfText}, {btNotes_[0], btNotes_[1]});
    for (int i = 0; i < 2; ++i)
        connect(btNotes_[std::size_t(i)], &QToolButton::clicked, this, [this, replace = i == 0] {
            if (InsertChosenNote(coStdNotes_, memo1_, replace))
                memo1_->setFocus();
        });
    connect(btNotes_[2], &QToolButton::clicked, this, [this] {
        QString text = memo1_->toPlainText().split(QLatin1Char('\n')).join(QStringLiteral("\r\n"));
        if (EditTextModal(windowTitle() + QStringLiteral(" notes"), text,
                          static_cast<int>(kNoteLineDomain.hi)) == mrOk)
            memo1_->setPlainText(text.split(QStringLiteral("\r\n")).join(QLatin1Char('\n')));
    });

    gbSections_ = new QGroupBox(QStringLiteral("Consider"), page);
    gbSections_->setToolTip(QStringLiteral("Sections types shown here are selected in Config, User Setup"));
    auto* typesGrid = new QGridLayout(gbSections_);
    const QString show = ColumnShowList();
    for (int i = 0; i < show.size(); ++i) {
        const QChar letter = show.at(i);
        auto* box = new QCheckBox(SectionTypeCode(letter), gbSections_);
        box->setObjectName(QStringLiteral("cbStlUse%1").arg(i + 1));
        box->setToolTip(SectionTypeName(letter));
        box->setProperty("letter", QString(letter));
        typesGrid->addWidget(box, i / 4, i % 4);
        cbStlUse_ << box;
        connect(box, &QCheckBox::toggled, this, [this, letter](bool on) {
            if (filling_)
                return;
            model_.SetTypeTicked(letter, on);
            updateButtons();
        });
    }

    auto* gbGrade = new QGroupBox(QStringLiteral("Grade"), page);
    rgStlGrade_ = new QButtonGroup(page);
    auto* gradeLayout = new QVBoxLayout(gbGrade);
    for (TStlGrade g : {TStlGrade::S275, TStlGrade::S355}) {
        auto* rb = new QRadioButton(QString::fromLatin1(StlGradeText(g)), gbGrade);
        rgStlGrade_->addButton(rb, static_cast<int>(g));
        gradeLayout->addWidget(rb);
    }
    connect(rgStlGrade_, &QButtonGroup::idClicked, this, [this](int id) {
        model_.Fields().Grade = static_cast<TStlGrade>(id);
        markChanged();
    });

    gbSelect_ = new QGroupBox(QStringLiteral("Section choice:"), page);
    rbMinWeight_ = new QRadioButton(QStringLiteral("Select lightest section"), gbSelect_);
    rbMinDepth_ = new QRadioButton(QStringLiteral("Select shallowest section"), gbSelect_);
    rbStlCheck_ = new QRadioButton(QStringLiteral("Check->"), gbSelect_);
    rbMinWeight_->setToolTip(advanceHint());
    rbMinDepth_->setToolTip(advanceHint());
    btStlCheck_ = new QPushButton(gbSelect_);
    btStlCheck_->setAutoDefault(false);
    auto* selLayout = new QGridLayout(gbSelect_);
    selLayout->addWidget(rbMinWeight_, 0, 0, 1, 2);
    selLayout->addWidget(rbMinDepth_, 1, 0, 1, 2);
    selLayout->addWidget(rbStlCheck_, 2, 0);
    selLayout->addWidget(btStlCheck_, 2, 1);
    connect(rbMinWeight_, &QRadioButton::clicked, this, [this] {
        model_.SetOrder(TStlOrder::soWeight);
        updateSelectControls();
        updateButtons();
    });
    connect(rbMinDepth_, &QRadioButton::clicked, this, [this] {
        model_.SetOrder(TStlOrder::soDepth);
        updateSelectControls();
        updateButtons();
    });
    connect(rbStlCheck_, &QRadioButton::clicked, this, [this] {
        model_.SetOrder(TStlOrder::soCheck);
        updateSelectControls();
        updateButtons();
    });
    connect(btStlCheck_, &QPushButton::clicked, this, [this] { CheckButtonClicked(); });

    cbDetails_ = new QCheckBox(QStringLiteral("Details"), page);
    connect(cbDetails_, &QCheckBox::toggled, this, [this](bool on) {
        model_.Fields().Details = on;
        markChanged();
    });
    pnSumStress_ = new QLabel(page);
    pnSumStress_->setObjectName(QStringLiteral("pnSumStress"));
    pnSumStress_->setAlignment(Qt::AlignCenter);
    pnSumStress_->setAutoFillBackground(true);
    pnSumStress_->setMinimumHeight(28);
    // A long reason (a refused value quoted) wraps within the page, never widening it.
    pnSumStress_->setWordWrap(true);
    QFont bold = font();
    bold.setBold(true);
    bold.setPointSize(std::max(6, bold.pointSize() + 2));
    pnSumStress_->setFont(bold);

    connect(memo1_, &QPlainTextEdit::textChanged, this, [this] {
        if (filling_)
            return;
        model_.Fields().Notes = memo1_->toPlainText().split(QLatin1Char('\n'));
        markChanged();
    });

    auto* right = new QVBoxLayout;
    right->addWidget(gbGrade);
    right->addWidget(gbSelect_);
    right->addWidget(cbDetails_);
    right->addStretch(1);
    auto* middle = new QHBoxLayout;
    middle->addWidget(gbSections_, 1);
    middle->addLayout(right);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(lCopyOfLocation1_);
    layout->addWidget(lNotes);
    layout->addWidget(memo1_, 1);
    layout->addLayout(notesRow);
    layout->addLayout(middle);
    layout->addWidget(pnSumStress_);
    return page;
}

// ---- Base page -----------------------------------------------------------------------------------------

QWidget* TQXVTStanchEditDlg::buildBasePage()
{
    auto* page = new QWidget;
    lCopyOfLocation2_ = new QLabel(page);
    lCopyOfSectionName_ = new QLabel(page);
    lCopyOfSectionName_->setObjectName(QStringLiteral("lCopyOfSectionName"));
    auto* gbAdd = new QGroupBox(QStringLiteral("Include baseplate calculation"), page);
    rgAddBaseplate_ = new QButtonGroup(page);
    auto* addLayout = new QHBoxLayout(gbAdd);
    for (int i = 0; i < 2; ++i) {
        auto* rb = new QRadioButton(i == 0 ? QStringLiteral("Yes") : QStringLiteral("No"), gbAdd);
        rgAddBaseplate_->addButton(rb, i);
        addLayout->addWidget(rb);
    }
    connect(rgAddBaseplate_, &QButtonGroup::idClicked, this, [this](int id) {
        model_.Fields().Base = id == 0;
        pnBaseFields_->setEnabled(id == 0);
        pnBaseFields_->setVisible(id == 0);
        markChanged();
    });

    pnBaseFields_ = new QWidget(page);
    baseXSec_ = new TOVSteelCrossSection(pnBaseFields_);
    baseXSec_->setFixedSize(65, 65);
    auto* fields = new QGridLayout(pnBaseFields_);
    fields->addWidget(baseXSec_, 0, 0, 4, 1);
    const char* names[] = {"B (mm)", "D (mm)", "T (mm)"};
    for (int i = 0; i < 3; ++i) {
        auto* label = new QLabel(QString::fromLatin1(names[i]), pnBaseFields_);
        auto* edit = new QLineEdit(pnBaseFields_);
        edit->setObjectName(QStringLiteral("enBase%1").arg(QLatin1Char("BDT"[i])));
        edit->setFixedWidth(72);
        label->setBuddy(edit);
        auto* min = new QLabel(pnBaseFields_);
        enBase_[std::size_t(i)] = edit;
        lMinBase_[std::size_t(i)] = min;
        fields->addWidget(label, i, 1);
        fields->addWidget(edit, i, 2);
        fields->addWidget(min, i, 3);
        connect(edit, &QLineEdit::textEdited, this, [this, i](const QString& t) {
            QString* target[] = {&model_.Fields().BaseB, &model_.Fields().BaseD, &model_.Fields().BaseT};
            *target[i] = t;
            markChanged();
        });
    }
    acoBaseConcfcu_ = new QComboBox(pnBaseFields_);
    acoBaseConcfcu_->setToolTip(QStringLiteral("Cylinder/cube strength"));
    for (int g = C1620; g <= C4050; ++g)
        acoBaseConcfcu_->addItem(ConcGradeText(static_cast<TConcGrade>(g)), g);
    connect(acoBaseConcfcu_, &QComboBox::activated, this, [this](int i) {
        model_.Fields().Fcu = static_cast<TConcGrade>(acoBaseConcfcu_->itemData(i).toInt());
        markChanged();
    });
    fields->addWidget(new QLabel(QStringLiteral("Concrete"), pnBaseFields_), 3, 1);
    fields->addWidget(acoBaseConcfcu_, 3, 2, 1, 2);
    btBaseReset_ = new QPushButton(QStringLiteral("Reset dimensions to minimum required."), pnBaseFields_);
    btBaseReset_->setAutoDefault(false);
    fields->addWidget(btBaseReset_, 4, 0, 1, 4);
    connect(btBaseReset_, &QPushButton::clicked, this, [this] {
        commitCellEdit();
        if (model_.BaseReset())
            fillControls();
        updateButtons();
    });

    // The load factors of the plate are fixed (1.4 dead, 1.6 live): this panel stays hidden.
    pnBaseFactors_ = new QWidget(page);
    pnBaseFactors_->setVisible(false);
    pnBaseFactors_->setEnabled(false);

    auto* layout = new QVBoxLayout(page);
    layout->addWidget(lCopyOfLocation2_);
    layout->addWidget(lCopyOfSectionName_);
    layout->addWidget(gbAdd);
    layout->addWidget(pnBaseFields_);
    layout->addWidget(pnBaseFactors_);
    layout->addStretch(1);
    return page;
}

// ---- binding and filling ----------------------------------------------------------------------------------

bool TQXVTStanchEditDlg::SetItemId(int id)
{
    commitCellEdit();
    try {
        const int before = model_.ItemId();
        const bool ok = model_.SetItemId(id);
        if (!ok && !model_.LastRefusal().field.isEmpty()) {
            // The edits of the item shown could not be applied: it stays, with the field in focus.
            focusRefusedField();
            return false;
        }
        // Cancel at the question: the item shown stays, with the edits as typed.
        if (!ok && model_.ItemId() == before && before != id)
            return false;
        fillControls();
        setWindowTitle(model_.PageCaption(page_));
        return ok;
    } catch (const std::exception& e) {
        ShowTaskMessage(QStringLiteral("Edit error"), QStringLiteral("Error setting column Id to %1").arg(id),
                        QStringLiteral("Error: ") + QString::fromUtf8(e.what()));
        return false;
    }
}

void TQXVTStanchEditDlg::RefreshSteelData()
{
    model_.Gather();
    fillControls();
}

void TQXVTStanchEditDlg::fillControls()
{
    filling_ = true;
    const ColumnEditFields& f = model_.Fields();
    edLocation_->setText(f.Location);
    // The location as typed: a control character by its code (the labels show plain text).
    const QString loc = QStringLiteral("Location: ") + ShowControlChars(f.Location);
    lCopyOfLocation1_->setText(loc);
    lCopyOfLocation2_->setText(loc);
    memo1_->setPlainText(f.Notes.join(QLatin1Char('\n')));
    cbDetails_->setChecked(f.Details);
    aseLength_->setText(f.Length);
    coLexXP_->setCurrentText(f.LexXP);
    coLeyXP_->setCurrentText(f.LeyXP);
    cbAbove_->setChecked(f.Above);
    enLengthAbove_->setText(f.LenAbove);
    enLengthAbove_->setEnabled(f.Above);
    edAddMomentDesc_->setText(f.MomDesc);
    aeMxxXP_->setText(f.MxxXP);
    aeMyyXP_->setText(f.MyyXP);
    for (QCheckBox* box : std::as_const(cbStlUse_))
        box->setChecked(f.UseWhat.contains(box->property("letter").toString()));
    if (QAbstractButton* b = rgStlGrade_->button(static_cast<int>(f.Grade)))
        b->setChecked(true);
    rbStlCheck_->setChecked(f.Order == TStlOrder::soCheck);
    rbMinDepth_->setChecked(f.Order == TStlOrder::soDepth);
    rbMinWeight_->setChecked(f.Order == TStlOrder::soWeight);
    btStlCheck_->setText(CheckButtonCaption(f.CheckName));
    lCopyOfSectionName_->setText(ShowControlChars(f.SectionName));
    for (int i = 0; i < 3; ++i) {
        const QString* v[] = {&f.BaseB, &f.BaseD, &f.BaseT};
        const QString* m[] = {&f.MinB, &f.MinD, &f.MinT};
        enBase_[std::size_t(i)]->setText(*v[i]);
        lMinBase_[std::size_t(i)]->setText(*m[i]);
    }
    acoBaseConcfcu_->setCurrentIndex(acoBaseConcfcu_->findData(static_cast<int>(f.Fcu)));
    rgAddBaseplate_->button(f.Base ? 0 : 1)->setChecked(true);
    pnBaseFields_->setEnabled(f.Base);
    pnBaseFields_->setVisible(f.Base);
    xsec_->SetShape(f.Shape);
    baseXSec_->SetShape(f.Shape);
    fillGrid();
    showPanel();
    updateSelectControls();
    filling_ = false;
    updateButtons();
}

void TQXVTStanchEditDlg::showPanel()
{
    const StressPanel p = model_.Panel();
    pnSumStress_->setText(p.Text);
    QPalette pal = pnSumStress_->palette();
    if (p.Text.isEmpty()) {
        pal = palette();
    } else if (p.Fail) {
        pal.setColor(QPalette::Window, QColor(255, 0, 0));
        pal.setColor(QPalette::WindowText, QColor(255, 255, 255));
    } else {
        pal.setColor(QPalette::Window, QColor(0xC0, 0xDC, 0xC0)); // money green
        pal.setColor(QPalette::WindowText, QColor(0, 0, 0));
    }
    pnSumStress_->setPalette(pal);
}

void TQXVTStanchEditDlg::updateSelectControls()
{
    for (QCheckBox* box : std::as_const(cbStlUse_))
        box->setEnabled(model_.TypeBoxEnabled(box->property("letter").toString().at(0)));
}

void TQXVTStanchEditDlg::updateButtons()
{
    btApply_->setEnabled(model_.Changed());
    btUndo_->setEnabled(model_.Changed());
}

void TQXVTStanchEditDlg::markChanged()
{
    if (filling_)
        return;
    model_.SetChanged();
    updateButtons();
}

void TQXVTStanchEditDlg::CheckButtonClicked()
{
    commitCellEdit();
    QString name = model_.Fields().CheckName;
    int count = -1;
    // Cancel changes nothing: the choice stays as it was (a column selected by weight or depth
    // stays so) and nothing typed is written to the column before Apply.
    if (SelectSectionToCheck(name, count) != mrOk)
        return;
    // A section chosen is the one checked, even the one the column already has.
    if (model_.Fields().Order != TStlOrder::soCheck)
        model_.SetOrder(TStlOrder::soCheck);
    rbStlCheck_->setChecked(true);
    updateSelectControls();
    if (!name.isEmpty() && name != model_.Fields().CheckName) {
        model_.SetCheckName(name);
        btStlCheck_->setText(CheckButtonCaption(name));
        showPanel();
    }
    updateButtons();
}

// ---- buttons and pages ------------------------------------------------------------------------------------

void TQXVTStanchEditDlg::ClickTab(int page)
{
    if (page < cpLoads || page > cpBase)
        return;
    commitCellEdit();
    page_ = page;
    {
        const QSignalBlocker block(tabs_);
        tabs_->setCurrentIndex(page);
    }
    pages_->setCurrentIndex(page);
    setWindowTitle(model_.PageCaption(page));
    if (page == cpLoads) {
        xsec_->SetShape(model_.Fields().Shape);
        FocusControl(edLocation_);
    } else if (page == cpSection) {
        FocusControl(gbSections_);
    } else {
        FocusControl(rgAddBaseplate_->button(0));
    }
    // Another page keeps the editor where it is, unless the page has taken it off the screen.
    if (isVisible())
        ui::PlaceWindow(this, std::nullopt, parentWidget());
}

void TQXVTStanchEditDlg::FocusControl(QWidget* control)
{
    QPointer<QWidget> target(control);
    QTimer::singleShot(0, this, [this, target] {
        if (target)
            target->setFocus();
        activateWindow();
    });
}

void TQXVTStanchEditDlg::ApplyClicked()
{
    commitCellEdit();
    btClose_->setEnabled(false);
    if (model_.Apply()) {
        fillControls();
        if (page_ == cpLoads) {
            const int free = model_.FirstFreeRow();
            grid_->setFocus();
            grid_->setCurrentCell(free < 0 ? model_.RowCount() - 1 : free, 1);
        }
        raise();
    } else {
        focusRefusedField();
    }
    btClose_->setEnabled(true);
    updateButtons();
}

void TQXVTStanchEditDlg::focusRefusedField()
{
    const ColumnEditModel::FieldRefusal& f = model_.LastRefusal();
    if (f.field.isEmpty())
        return;
    // The field refused keeps its text and takes the focus for correction.
    if (page_ != f.page)
        ClickTab(f.page);
    QWidget* target = nullptr;
    if (f.row >= 0) {
        grid_->setCurrentCell(f.row, f.col);
        target = grid_;
    } else if (f.field == QLatin1String("Location")) {
        target = edLocation_;
    } else if (f.field == QLatin1String("Additional moment description")) {
        target = edAddMomentDesc_;
    } else if (f.field == QLatin1String("Length")) {
        target = aseLength_;
    } else if (f.field == QLatin1String("Length above")) {
        target = enLengthAbove_;
    } else if (f.field.startsWith(QLatin1String("Major"))) {
        target = coLexXP_;
    } else if (f.field.startsWith(QLatin1String("Minor"))) {
        target = coLeyXP_;
    } else if (f.field.endsWith(QLatin1String("Mxx"))) {
        target = aeMxxXP_;
    } else if (f.field.endsWith(QLatin1String("Myy"))) {
        target = aeMyyXP_;
    } else if (f.field.startsWith(QLatin1String("Base plate"))) {
        target = enBase_[f.field.endsWith(QLatin1String("B"))   ? 0
                         : f.field.endsWith(QLatin1String("D")) ? 1
                                                                : 2];
    }
    if (target)
        FocusControl(target);
    // The text refused is selected: typing replaces it, the arrow keys keep it for correction.
    QPointer<QWidget> selected(target);
    QTimer::singleShot(0, this, [selected] {
        if (auto* edit = qobject_cast<QLineEdit*>(selected.data()))
            edit->selectAll();
        else if (auto* combo = qobject_cast<QComboBox*>(selected.data()); combo && combo->lineEdit())
            combo->lineEdit()->selectAll();
    });
}

void TQXVTStanchEditDlg::UndoClicked()
{
    commitCellEdit();
    model_.Undo();
    fillControls();
    grid_->viewport()->update();
}

void TQXVTStanchEditDlg::closeEvent(QCloseEvent* event)
{
    commitCellEdit();
    SetSettingInt(cfgStanchionEditTop, ui::KeptPlace(this).y());
    SetSettingInt(cfgStanchionEditLeft, ui::KeptPlace(this).x());
    SetSettingInt(cfgStanchionEditHeight, height());
    if (!model_.CloseQuery()) {
        // Cancel, or Apply refused a field: the editor stays with the text typed.
        event->ignore();
        focusRefusedField();
        updateButtons();
        return;
    }
    ResetTabEnabledFlags();
    Editors().Closed(this);
    PostToMain(Msg::wmEditorClosed);
    event->accept();
}

void TQXVTStanchEditDlg::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Width fixed at the page layouts' need; the height at least the loads page's, but no more than
    // the screen has room for (the pages then scroll).
    const QSize need = sizeHint();
    setFixedWidth(std::max(need.width(), 520));
    int least = need.height();
    if (const QScreen* s = ui::FormMonitor(this)) {
        const int room = s->availableGeometry().height() - 20 - (frameGeometry().height() - height());
        least = std::max(minimumSizeHint().height(), std::min(least, room));
        setMaximumHeight(std::max(need.height(), s->availableGeometry().height() - (y() + 70)));
    }
    setMinimumHeight(least);
    // The pictures in the style's button face, the section navy on a light face, else yellow.
    const QColor face = palette().color(QPalette::Button);
    for (TOVSteelCrossSection* x : {xsec_, baseXSec_}) {
        x->SetBackground(RGBColour(face.red(), face.green(), face.blue()));
        x->SetSectionColor(face.lightness() > 127 ? clNavy : clYellow);
    }
    // The grid's heading one point smaller than its cells.
    QFont heading = Grid()->horizontalHeader()->font();
    const int cellPt = Grid()->font().pointSize();
    if (cellPt > 1 && heading.pointSize() >= cellPt) {
        heading.setPointSize(cellPt - 1);
        Grid()->horizontalHeader()->setFont(heading);
    }
    lastMonitorNo_ = -1;
    sizeMoveTimer_->start();
}

void TQXVTStanchEditDlg::moveEvent(QMoveEvent* event)
{
    QDialog::moveEvent(event);
    if (isVisible())
        sizeMoveTimer_->start();
}

void TQXVTStanchEditDlg::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    if (isVisible())
        sizeMoveTimer_->start();
}

void TQXVTStanchEditDlg::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    // Activated again: the item may have changed meanwhile (unless edits wait to be applied).
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && !model_.Changed() &&
        model_.ItemId() > 0 && !filling_) {
        model_.Gather();
        fillControls();
    }
}

void TQXVTStanchEditDlg::exitSizeMove()
{
    const int monitor = ui::FormMonitorIndex(this);
    if (monitor != lastMonitorNo_) {
        lastMonitorNo_ = monitor;
        ui::PlaceWindow(this, std::nullopt, parentWidget());
    }
    autosizeColumns();
}

// ---- opening ---------------------------------------------------------------------------------------------

TQXVTStanchEditDlg* CurrentColumnEditor()
{
    // A closed editor waits for the event loop to delete it: never shown again for another item.
    TQXVTStanchEditDlg* dlg = currentEditor().data();
    return Editors().Holds(dlg) ? dlg : nullptr;
}

void RegisterColumnEditor(QWidget* owner)
{
    editorOwner() = owner;
}

bool EditColumn(int id)
{
    // One item editor at a time.
    if (!Editors().CloseOtherKinds(EditorKind::Column))
        return false;
    SendToMain(Msg::wmShowItem, id, 0);
    TQXVTStanchEditDlg* dlg = CurrentColumnEditor();
    const bool made = !dlg;
    if (!dlg) {
        dlg = new TQXVTStanchEditDlg(editorOwner() ? editorOwner().data() : QApplication::activeWindow());
        const int h = SettingInt(cfgStanchionEditHeight);
        ui::PlaceWindowAtKept(dlg, QRect(SettingInt(cfgStanchionEditLeft), SettingInt(cfgStanchionEditTop),
                                         dlg->width(), h > 0 ? h : dlg->height()));
        Editors().Open(dlg);
        dlg->show();
    }
    if (!dlg->SetItemId(id))
        ShowItemStillEdited(*dlg, id);
    dlg->raise();
    return made;
}

} // namespace vt
