#include "shell/ui/ProjectDlgs.h"
#include "core/HelpViewer.h"

#include "core/Clock.h"
#include "core/Colours.h"
#include "core/DateText.h"
#include "core/FileOps.h"
#include "core/SettingIds.h"
#include "core/Settings.h"
#include "core/TextUtils.h"
#include "core/TypedNumber.h"
#include "core/UserPrompts.h"
#include "core/ui/DialogGlyphs.h"
#include "core/ui/FormPlacement.h"
#include "core/ui/TypedChoices.h"
#include "core/ui/TypedText.h"
#include "project/FieldDomain.h"
#include "project/ItemTypes.h"
#include "project/ProjectFields.h"
#include "shell/ProjectSessionControl.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QLinearGradient>
#include <QMessageBox>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace vt
{

namespace
{

constexpr int kFieldLabelIds[4] = {cfgProjectField1, cfgProjectField2, cfgProjectField3, cfgProjectField4};

QCheckBox* AddCheck(QVBoxLayout* box, const QString& text, const QString& hint, bool on)
{
    auto* c = new QCheckBox(text);
    c->setToolTip(hint);
    c->setChecked(on);
    box->addWidget(c);
    return c;
}

} // namespace

QString NoNameProjectFile()
{
    return QStringLiteral("NoName-") + CurrentClock().now().time().toString(QStringLiteral("HHmmss")) +
           QLatin1Char('.') + DefaultPrjExtension();
}

// ---- project details and options ----------------------------------------------------------------

TPRJDetailsDlg::TPRJDetailsDlg(const TPRJInfo& info, const QStringList& notes, const QString& fileName,
                               const QString& initials, QWidget* parent)
    : QDialog(parent), newProject_(fileName.isEmpty())
{
    setWindowTitle(QStringLiteral("Project details and options"));
    auto* top = new QVBoxLayout(this);

    auto* form = new QFormLayout;
    for (int i = 0; i < 4; ++i) {
        auto* row = new QHBoxLayout;
        auto* edit = new QLineEdit(info.Field[static_cast<std::size_t>(i + 1)]);
        edit->setObjectName(QStringLiteral("edField%1").arg(i + 1));
        auto* button = new QPushButton(QStringLiteral("..."));
        button->setObjectName(QStringLiteral("btField%1").arg(i + 1));
        row->addWidget(edit, 1);
        row->addWidget(button);
        form->addRow(GetSettingStr(kFieldLabelIds[i]) + QLatin1Char(':'), row);
        fields_[static_cast<std::size_t>(i)] = edit;
        fieldButtons_[static_cast<std::size_t>(i)] = button;
        connect(edit, &QLineEdit::textChanged, button, [button](const QString& t) {
            button->setToolTip(t.isEmpty() ? QString()
                                           : QStringLiteral("Use field content as project filename"));
        });
        connect(button, &QPushButton::clicked, this, [this, i] { UseFieldAsName(i + 1); });
    }
    started0_ = info.Started;
    if (started0_.isEmpty())
        started0_ = TodayStr() + QStringLiteral(" by ") + initials;
    started_ = new QLineEdit(started0_);
    started_->setObjectName(QStringLiteral("edStarted"));
    form->addRow(QStringLiteral("Started:"), started_);
    top->addLayout(form);

    auto* fileGroup = new QGroupBox(QStringLiteral("Project file folder and file name"));
    auto* fileBox = new QVBoxLayout(fileGroup);
    folder_ = new QLineEdit;
    folder_->setObjectName(QStringLiteral("adeFolder"));
    name_ = new QLineEdit;
    name_->setObjectName(QStringLiteral("aeFileName"));
    name_->setToolTip(QStringLiteral("Change this name to something more meaningful"));
    stFileName_ = new QLabel;
    stFileName_->setObjectName(QStringLiteral("stFileName"));
    fileBox->addWidget(folder_);
    fileBox->addWidget(name_);
    fileBox->addWidget(stFileName_);
    top->addWidget(fileGroup);

    auto* advGroup = new QGroupBox(QStringLiteral("Additional Advance steel sections"));
    auto* advBox = new QVBoxLayout(advGroup);
    advance_ = new QButtonGroup(this);
    const char* advTexts[] = {"Include with standard sections", "Show any Advance alternative",
                              "Skip when selecting sections"};
    for (int i = 0; i < 3; ++i) {
        auto* r = new QRadioButton(QString::fromLatin1(advTexts[i]));
        advance_->addButton(r, i);
        advBox->addWidget(r);
    }
    if (auto* b = advance_->button(static_cast<int>(info.UseAdvSteel)))
        b->setChecked(true);

    auto* beamGroup = new QGroupBox(QStringLiteral("Defaults for new beams"));
    auto* beamBox = new QVBoxLayout(beamGroup);
    beamBox->addWidget(advGroup);
    const QString forNew = QStringLiteral("Default for new beams added to project");
    prtLoad_ = AddCheck(beamBox, QStringLiteral("Print beam loading diagram"), forNew, info.PrtLoadDiagram);
    prtBMSF_ = AddCheck(beamBox, QStringLiteral("Print B.M. && S.F. diagram"), forNew, info.PrtBMSFDiagram);
    autoOW_ =
        AddCheck(beamBox, QStringLiteral("Automatically calculate beam o.w."),
                 QStringLiteral("Member self weight will be automatically calculated"), info.NewBeamAutoOW);
    top->addWidget(beamGroup);

    auto* sumGroup = new QGroupBox(QStringLiteral("Project summary"));
    auto* sumBox = new QVBoxLayout(sumGroup);
    summaryNotes_ = AddCheck(sumBox, QStringLiteral("Show notes in project summary"), {}, info.SummaryNotes);
    prtSummary_ =
        AddCheck(sumBox, QStringLiteral("Print Project includes summary"), {}, info.PrtPrjIncSummary);
    top->addWidget(sumGroup);

    auto* notesLabel = new QLabel(QStringLiteral("Notes:"));
    notesLabel->setToolTip(
        QStringLiteral("These notes are not used by Zembrick but are saved in the project file"));
    notes_ = new QPlainTextEdit(notes.join(QLatin1Char('\n')));
    ui::HoldTypedLineLength(notes_, static_cast<int>(kNoteLineDomain.hi), QStringLiteral("Notes"));
    top->addWidget(notesLabel);
    top->addWidget(notes_);

    auto* buttons = new QDialogButtonBox;
    SetButtonGlyph(buttons->addButton(QStringLiteral("Help"), QDialogButtonBox::HelpRole), DlgGlyph::Help);
    connect(buttons, &QDialogButtonBox::helpRequested, this, [] { ShowHelp(100008); });
    SetButtonGlyph(buttons->addButton(QStringLiteral("&OK"), QDialogButtonBox::AcceptRole), DlgGlyph::Ok);
    SetButtonGlyph(buttons->addButton(QStringLiteral("Ca&ncel"), QDialogButtonBox::RejectRole),
                   DlgGlyph::Cancel);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    top->addWidget(buttons);

    if (newProject_) {
        QString folder = GetSettingStr(cfgPrjDir);
        while (folder.size() > 1 && (folder.endsWith(QLatin1Char('/')) || folder.endsWith(QLatin1Char('\\'))))
            folder.chop(1);
        folder_->setText(folder);
        folder_->setToolTip(folder);
        name_->setText(NoNameProjectFile());
        stFileName_->hide();
    } else {
        folder_->setEnabled(false);
        folder_->hide();
        name_->setEnabled(false);
        name_->hide();
        for (QPushButton* b : fieldButtons_)
            b->hide();
        stFileName_->setText(fileName);
    }
    ui::ShowLabelsAsTyped(this); // the field names and the file name as typed
    // What the project file cannot give back as typed is refused where it is typed, in the form
    // each text's declaration says the file writes it: the fields with ";" as "¬", the started text
    // as typed (a ";" would split its line), the notes as free text (";" written as "`"). The
    // folder and file name are the disk's, not the file's.
    for (QLineEdit* e : fields_)
        ui::SetFileTextForm(e, kProjectFieldDomain.textForm);
    ui::SetFileTextForm(started_, kProjectStartedDomain.textForm);
    ui::SetFileTextForm(notes_, kNoteLineDomain.textForm);
    folder_->setProperty(ui::kAnyTextProperty, true);
    name_->setProperty(ui::kAnyTextProperty, true);
    ui::KeepProjectTexts(this);
}

void TPRJDetailsDlg::UseFieldAsName(int field)
{
    if (field < 1 || field > 4)
        return;
    const QString name = ValidFileName(Field(field)->text());
    if (name.isEmpty())
        return;
    name_->setText(AddDefaultExtension(name, DefaultPrjExtension()));
    name_->setToolTip(QString());
}

QString TPRJDetailsDlg::FirstFieldProblem(QLineEdit** field) const
{
    for (int i = 0; i < 4; ++i) {
        QLineEdit* e = fields_[static_cast<std::size_t>(i)];
        if (const QString why = FieldTypedProblem(kProjectFieldDomain, e->text()); !why.isEmpty()) {
            if (field)
                *field = e;
            return TypedFieldMessage(GetSettingStr(kFieldLabelIds[i]), e->text(), why);
        }
    }
    if (const QString why = FieldTypedProblem(kProjectStartedDomain, started_->text()); !why.isEmpty()) {
        if (field)
            *field = started_;
        return TypedFieldMessage(QStringLiteral("Started"), started_->text(), why);
    }
    return {};
}

void TPRJDetailsDlg::accept()
{
    QLineEdit* field = nullptr;
    if (const QString why = FirstFieldProblem(&field); !why.isEmpty()) {
        Prompts().messageDlgCentred(QStringLiteral("Invalid value entered. ") + why, MsgDlgType::Warning,
                                    pbOk, 0);
        if (field) {
            field->setFocus();
            field->selectAll();
        }
        return;
    }
    QDialog::accept();
}

void TPRJDetailsDlg::Store(TPRJInfo& info, QStringList& notes, QString& fileName) const
{
    for (int i = 0; i < 4; ++i)
        info.Field[static_cast<std::size_t>(i + 1)] = fields_[static_cast<std::size_t>(i)]->text();
    info.Started = started_->text();
    const QString name = name_->text().trimmed();
    if (newProject_ && !name.isEmpty()) {
        fileName = AddTrailingBackslash(folder_->text().trimmed()) +
                   AddDefaultExtension(name, DefaultPrjExtension());
        SetSettingStr(cfgPrjDir, AddTrailingBackslash(QFileInfo(fileName).absolutePath()));
    }
    info.PrtLoadDiagram = prtLoad_->isChecked();
    info.PrtBMSFDiagram = prtBMSF_->isChecked();
    info.NewBeamAutoOW = autoOW_->isChecked();
    info.SummaryNotes = summaryNotes_->isChecked();
    info.PrtPrjIncSummary = prtSummary_->isChecked();
    const int adv = advance_->checkedId();
    if (adv >= 0 && adv <= 2)
        info.UseAdvSteel = static_cast<TUseAdvSteel>(adv);
    notes = notes_->toPlainText().split(QLatin1Char('\n'));
    if (notes.size() == 1 && notes.constFirst().isEmpty())
        notes.clear();
}

// ---- project field names ------------------------------------------------------------------------

TPRJFieldDlg::TPRJFieldDlg(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Project field names"));
    auto* top = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    for (int i = 0; i < 4; ++i) {
        auto* e = new QLineEdit(GetSettingStr(kFieldLabelIds[i]));
        ui::HoldTypedLength(e, static_cast<int>(kProjectFieldNameDomain.hi),
                            QStringLiteral("Field %1 name").arg(i + 1));
        form->addRow(QStringLiteral("Field %1 name:").arg(i + 1), e);
        edits_[static_cast<std::size_t>(i)] = e;
        // A field's name is written as the label of its project line.
        ui::SetFileTextForm(e, kProjectFieldNameDomain.textForm);
    }
    // (Once the edits are the dialog's: before, they were not yet, and none was held.)
    top->addLayout(form);
    ui::KeepProjectTexts(this);
    auto* buttons = new QDialogButtonBox;
    SetButtonGlyph(buttons->addButton(QStringLiteral("Help"), QDialogButtonBox::HelpRole), DlgGlyph::Help);
    connect(buttons, &QDialogButtonBox::helpRequested, this, [] { ShowHelp(100044); });
    SetButtonGlyph(buttons->addButton(QStringLiteral("&OK"), QDialogButtonBox::AcceptRole), DlgGlyph::Ok);
    SetButtonGlyph(buttons->addButton(QStringLiteral("Ca&ncel"), QDialogButtonBox::RejectRole),
                   DlgGlyph::Cancel);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    top->addWidget(buttons);
}

void TPRJFieldDlg::Store() const
{
    for (int i = 0; i < 4; ++i)
        SetSettingStr(kFieldLabelIds[i], edits_[static_cast<std::size_t>(i)]->text());
}

// ---- save changes -------------------------------------------------------------------------------

TQuerySaveDlg::TQuerySaveDlg(const QString& fileName, QWidget* parent) : QDialog(parent, Qt::Tool)
{
    setWindowTitle(QStringLiteral("Vantrose 7"));
    const QColor text =
        ToQColor(ContrastTextColor(SettingColor(cfgFlashColour), SettingColor(cfgFlashColourTo)));
    auto* top = new QVBoxLayout(this);
    top->setContentsMargins(12, 12, 12, 12);
    auto* heading = new QLabel(QStringLiteral("Do you want to save your changes?"));
    QFont hf = heading->font();
    hf.setPointSize(14);
    hf.setBold(true);
    heading->setFont(hf);
    auto* body =
        new QLabel(QStringLiteral("You have made changes to your project since it was last saved. They will "
                                  "be lost unless you save them now. SAVE?"));
    QFont bf = body->font();
    bf.setPointSize(10);
    body->setFont(bf);
    body->setWordWrap(true);
    body->setToolTip(fileName);
    auto* file = new QLabel(QStringLiteral("File: ") + fileName);
    QFont ff = bf;
    ff.setPointSize(9);
    ff.setBold(true);
    file->setFont(ff);
    file->setWordWrap(true);
    for (QLabel* l : {heading, body, file}) {
        QPalette p = l->palette();
        p.setColor(QPalette::WindowText, text);
        l->setPalette(p);
        top->addWidget(l);
    }
    auto* row = new QHBoxLayout;
    yes_ = new QPushButton(QStringLiteral("&Yes"));
    yes_->setToolTip(QStringLiteral("Changes will be saved"));
    no_ = new QPushButton(QStringLiteral("&No"));
    no_->setToolTip(QStringLiteral("Changes will NOT be saved"));
    cancel_ = new QPushButton(QStringLiteral("C&ancel"));
    cancel_->setToolTip(QStringLiteral("Return to program"));
    row->addStretch();
    for (QPushButton* b : {yes_, no_, cancel_})
        row->addWidget(b);
    top->addLayout(row);
    connect(yes_, &QPushButton::clicked, this, [this] { done(mrYes); });
    connect(no_, &QPushButton::clicked, this, [this] { done(mrNo); });
    connect(cancel_, &QPushButton::clicked, this, [this] { done(mrCancel); });
    yes_->setDefault(true);
}

void TQuerySaveDlg::keyPressEvent(QKeyEvent* event)
{
    const Qt::KeyboardModifiers mods = event->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
    if (mods == Qt::NoModifier && event->key() >= Qt::Key_A && event->key() <= Qt::Key_Z) {
        const QKeySequence asMnemonic(QKeyCombination(Qt::AltModifier, static_cast<Qt::Key>(event->key())));
        for (QPushButton* b : {yes_, no_, cancel_})
            if (QKeySequence::mnemonic(b->text()) == asMnemonic) {
                b->click();
                return;
            }
    }
    QDialog::keyPressEvent(event);
}

void TQuerySaveDlg::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    QLinearGradient g(0, 0, 0, height());
    g.setColorAt(0, ToQColor(SettingColor(cfgFlashColour)));
    g.setColorAt(1, ToQColor(SettingColor(cfgFlashColourTo)));
    p.fillRect(rect(), g);
    if (isActiveWindow()) {
        p.setPen(QPen(Qt::red, 3));
        p.drawRect(rect().adjusted(1, 1, -2, -2));
    }
}

// ---- start here ---------------------------------------------------------------------------------

StartHereDlg::StartHereDlg(const QString& reloadName, QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Vantrose 7"));
    auto* top = new QVBoxLayout(this);
    auto* title = new QLabel(QStringLiteral("Start here"));
    QFont tf = title->font();
    tf.setBold(true);
    tf.setPointSize(tf.pointSize() + 3);
    title->setFont(tf);
    top->addWidget(title);
    top->addWidget(new QLabel(QStringLiteral("Please choose an option")));
    const QString texts[4] = {QStringLiteral("Open a saved project"), QStringLiteral("Start a new project"),
                              QStringLiteral("Reload ") + reloadName, QStringLiteral("Close this dialog")};
    for (int i = 0; i < 4; ++i) {
        auto* b = new QPushButton(texts[i]);
        b->setFlat(true);
        b->setStyleSheet(QStringLiteral("text-align: left"));
        buttons_[static_cast<std::size_t>(i)] = b;
        if (i == 2 && reloadName.isEmpty()) {
            b->hide();
            continue;
        }
        top->addWidget(b);
        connect(b, &QPushButton::clicked, this, [this, i] { done(shOpenSaved + i); });
    }
    auto* more =
        new QLabel(QStringLiteral("If starting a new project, enter the project details in the dialog that "
                                  "appears next, then the file name under which it is to be saved. Then add "
                                  "beams and columns using the toolbar buttons or Project menu options"));
    more->setWordWrap(true);
    more->hide();
    auto* expander = new QPushButton(QStringLiteral("More information"));
    expander->setCheckable(true);
    connect(expander, &QPushButton::toggled, more, &QWidget::setVisible);
    top->addWidget(expander);
    top->addWidget(more);
    dontShow_ = new QCheckBox(QStringLiteral("Don't show this again"));
    top->addWidget(dontShow_);
}

QPushButton* StartHereDlg::ChoiceButton(int result) const
{
    const int i = result - shOpenSaved;
    return i >= 0 && i < 4 ? buttons_[static_cast<std::size_t>(i)] : nullptr;
}

// ---- the dialogs for the project session --------------------------------------------------------

int QtProjectPrompts::QuerySaveChanges(const QString& fileName)
{
    TQuerySaveDlg dlg(fileName, parent_);
    const int r = dlg.exec();
    return r == mrYes || r == mrNo ? r : mrCancel;
}

bool QtProjectPrompts::EditProjectDetails(TPRJInfo& info, QStringList& notes, QString& fileName)
{
    TPRJDetailsDlg dlg(info, notes, fileName, initials ? initials() : QString(), parent_);
    // (An empty Started shows today's date: it is stored with OK, never by looking. A project read
    // with an empty started line keeps it so until the engineer applies the dialog.)
    if (SettingInt(cfgPrjInfLeft) > 0 || SettingInt(cfgPrjInfTop) > 0) {
        dlg.adjustSize();
        ui::PlaceWindow(&dlg, QRect(QPoint(SettingInt(cfgPrjInfLeft), SettingInt(cfgPrjInfTop)), dlg.size()),
                        parent_);
    }
    const bool ok = dlg.exec() == QDialog::Accepted;
    SetSettingInt(cfgPrjInfLeft, dlg.x());
    SetSettingInt(cfgPrjInfTop, dlg.y());
    if (ok)
        dlg.Store(info, notes, fileName);
    return ok;
}

int QtProjectPrompts::ShowPrjFieldNames()
{
    TPRJFieldDlg dlg(parent_);
    const int r = dlg.exec();
    if (r == QDialog::Accepted) {
        dlg.Store();
        return mrOk;
    }
    return mrCancel;
}

int QtProjectPrompts::ShowStartHereDialog(const QString& reloadName)
{
    StartHereDlg dlg(reloadName, parent_);
    const int r = dlg.exec();
    SetSettingFlag(cfgShowStartupDlg, !dlg.DontShowAgain()->isChecked());
    return r >= shOpenSaved && r <= shClose ? r : shClose;
}

void QtProjectPrompts::ShowAddItemsHint()
{
    QMessageBox box(QMessageBox::Information, QStringLiteral("Vantrose 7"), QStringLiteral("Start here"),
                    QMessageBox::Ok, parent_);
    box.setInformativeText(
        QStringLiteral("To add beams, columns or other items to your project, close this message "
                       "box then use the toolbar 'Add ...' buttons or menu options"));
    auto* check = new QCheckBox(QStringLiteral("Don't show this again"));
    box.setCheckBox(check);
    box.exec();
    SetSettingFlag(cfgShowNewPrjDlg, !check->isChecked());
}

int QtProjectPrompts::ConfirmExit(const QString& caption, bool& askAgain)
{
    QMessageBox box(QMessageBox::Question, caption, QStringLiteral("Exit?"),
                    QMessageBox::Yes | QMessageBox::No, parent_);
    auto* check = new QCheckBox(QStringLiteral("Don't ask me again"));
    check->setChecked(!askAgain);
    box.setCheckBox(check);
    const int r = box.exec();
    if (r == QMessageBox::Yes) {
        askAgain = !check->isChecked();
        return mrYes;
    }
    return mrNo;
}

} // namespace vt
