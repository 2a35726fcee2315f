#include "shell/ui/SetupDlg.h"

#include "core/Config.h"
#include "core/DateText.h"
#include "core/FileOps.h"
#include "core/FileOpsDesktop.h"
#include "core/Folders.h"
#include "core/Fonts.h"
#include "core/IniFileNames.h"
#include "core/MainLink.h"
#include "core/MessageBoxes.h"
#include "core/Msg.h"
#include "core/Settings.h"
#include "core/ViewerCore.h"
#include "core/ui/ColourTabBar.h"
#include "core/ui/DialogGlyphs.h"
#include "core/ui/FormPlacement.h"
#include "core/ui/TypedChoices.h"
#include "core/ui/TypedText.h"
#include "printing/Headings.h"
#include "project/MsgCalls.h"
#include "project/SteelUtils.h"
#include "project/ui/Viewer.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace vt::ui
{

namespace
{

size_t idx(SetupField f)
{
    return static_cast<size_t>(f);
}

QString fileFilter(SetupField f)
{
    switch (f) {
    case SetupField::SteelData:
        return QStringLiteral("Data files,*.dta,All files,*.*");
    case SetupField::Help:
        return QStringLiteral("Help files,*.chm;*.htm;*.html,All files,*.*");
    case SetupField::UserIni:
        return QStringLiteral("INI files,*.ini,All files,*.*");
    case SetupField::Timber:
        return QStringLiteral("DTA files,*.dta,All files,*.*");
    case SetupField::StdNotes:
        return QStringLiteral("Note files,StdNotes.*,All files,*.*");
    case SetupField::CurrentHeading:
        return QStringLiteral("Heading files,*.svg,All files,*.*");
    default:
        return QStringLiteral("All files,*.*");
    }
}

bool isSettingsField(SetupField f)
{
    return f == SetupField::MasterIni || f == SetupField::UserIni;
}

SetupFileField copyField(SetupField f)
{
    switch (f) {
    case SetupField::MasterIni:
        return SetupFileField::MasterIni;
    case SetupField::SetupLog:
        return SetupFileField::SetupLog;
    case SetupField::Timber:
        return SetupFileField::Timber;
    case SetupField::SteelData:
        return SetupFileField::SteelData;
    default:
        return SetupFileField::UserIni;
    }
}

QSpinBox* spin(QWidget* parent, const char* name, int max, int step = 1)
{
    auto* s = new QSpinBox(parent);
    s->setObjectName(QString::fromLatin1(name));
    s->setRange(0, max);
    s->setSingleStep(step);
    return s;
}

void missingFile(const QString& path)
{
    ShowTaskMessage(QStringLiteral("File not found"), QStringLiteral("The file does not exist"),
                    QStringLiteral("File: ") + path);
}

} // namespace

TSetupDlg::TSetupDlg(QWidget* parent, QMdiArea* area) : QDialog(parent), area_(area)
{
    setObjectName(QStringLiteral("TSetupDlg"));
    setWindowTitle(QStringLiteral(" User Setup"));
    SetStyleFormFont(this, InterfaceFont());

    tabs_ = new ColourTabBar(this);
    tabs_->setObjectName(QStringLiteral("Tabs"));
    tabs_->addTab(QStringLiteral("Preferences"));
    tabs_->addTab(QStringLiteral("File names and folders"));
    tabs_->setExpanding(false);
    if (SettingFlag(cfgTabsUseTheme))
        ResetTabOwnerDraw(tabs_);
    pages_ = new QStackedWidget(this);
    auto* prefs = new QWidget(pages_);
    prefs->setObjectName(QStringLiteral("tsPreferences"));
    auto* files = new QWidget(pages_);
    files->setObjectName(QStringLiteral("tsFiles"));
    pages_->addWidget(prefs);
    pages_->addWidget(files);
    connect(tabs_, &QTabBar::currentChanged, pages_, &QStackedWidget::setCurrentIndex);
    buildPreferences(prefs);
    buildFiles(files);

    btHelp_ = new QPushButton(QStringLiteral("Help"), this);
    btOK_ = new QPushButton(QStringLiteral("&OK"), this);
    btOK_->setObjectName(QStringLiteral("btOK"));
    btCancel_ = new QPushButton(QStringLiteral("Ca&ncel"), this);
    btCancel_->setObjectName(QStringLiteral("btCancel"));
    SetButtonGlyph(btHelp_, DlgGlyph::Help);
    SetButtonGlyph(btOK_, DlgGlyph::Ok);
    SetButtonGlyph(btCancel_, DlgGlyph::Cancel);
    for (QPushButton* b : {btHelp_, btOK_, btCancel_})
        b->setAutoDefault(false);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(btHelp_);
    buttons->addStretch(1);
    buttons->addWidget(btOK_);
    buttons->addWidget(btCancel_);
    connect(btOK_, &QPushButton::clicked, this, &QDialog::accept);
    connect(btCancel_, &QPushButton::clicked, this, &QDialog::reject);
    connect(btHelp_, &QPushButton::clicked, this, [this] {
        emit helpRequested(tabs_->currentIndex() == 0 ? kSetupPrefsHelpContext : kSetupFilesHelpContext);
    });

    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->addWidget(tabs_);
    layout->addWidget(pages_);
    layout->addSpacing(8);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    if (Config().dialogsUseEnterEsc)
        SetDefaultButtons(this);

    fieldMenu_ = new QMenu(this);
    fieldMenu_->setObjectName(QStringLiteral("pmFiles"));
    miCopy_ = fieldMenu_->addAction(QStringLiteral("Copy to file ..."));
    miView_ = fieldMenu_->addAction(QStringLiteral("View"));
    miEdit_ = fieldMenu_->addAction(QStringLiteral("Edit"));
    miEdit_->setVisible(false);
    miCheck_ = fieldMenu_->addAction(QStringLiteral("Check"));
    connect(miCopy_, &QAction::triggered, this, [this] { copyToFile(menuField_); });
    connect(miView_, &QAction::triggered, this, [this] { viewFile(menuField_); });
    connect(miCheck_, &QAction::triggered, this, [this] { checkFile(menuField_); });
}

void TSetupDlg::buildPreferences(QWidget* page)
{
    epHistory_ = spin(page, "epHistory", 20);
    epAutoSave_ = spin(page, "epAutoSave", 20);
    epAutoSave_->setToolTip(QStringLiteral("0 disables autosaving"));
    aseFlashTime_ = spin(page, "aseFlashTime", 20000, 100);
    ui::HoldTypedRange(epHistory_, QStringLiteral("File menu history items"));
    ui::HoldTypedRange(epAutoSave_, QStringLiteral("Autosave"));
    ui::HoldTypedRange(aseFlashTime_, QStringLiteral("Flash messages for"));

    auto* top = new QGridLayout;
    top->addWidget(new QLabel(QStringLiteral("File menu history items:"), page), 0, 0);
    top->addWidget(epHistory_, 0, 1);
    top->addWidget(new QLabel(QStringLiteral("Autosave:"), page), 1, 0);
    top->addWidget(epAutoSave_, 1, 1);
    top->addWidget(new QLabel(QStringLiteral("mins. (0=disable)"), page), 1, 2);
    top->addWidget(new QLabel(QStringLiteral("Flash messages for"), page), 2, 0);
    top->addWidget(aseFlashTime_, 2, 1);
    top->addWidget(new QLabel(QStringLiteral("ms"), page), 2, 2);
    top->setColumnStretch(3, 1);

    auto* tileGroup = new QGroupBox(QStringLiteral("On reading in project"), page);
    coTileCount_ = new QComboBox(tileGroup);
    coTileCount_->setObjectName(QStringLiteral("coTileCount"));
    coTileCount_->setEditable(true);
    coTileCount_->lineEdit()->setProperty(ui::kAnyTextProperty, true); // the settings file's
    ui::KeepTypedChoice(coTileCount_);
    coTileCount_->addItems(SetupTileCountItems());
    coTileCount_->setMaxVisibleItems(13);
    auto* tileRow = new QHBoxLayout(tileGroup);
    tileRow->addWidget(new QLabel(QStringLiteral("Tile"), tileGroup));
    tileRow->addWidget(coTileCount_);
    tileRow->addWidget(new QLabel(QStringLiteral("items"), tileGroup));
    tileRow->addStretch(1);

    auto* checks = new QGridLayout;
    const struct {
        const char* name;
        const char* caption;
        const char* hint;
    } boxes[] = {
        {"cbReload", "Reload last project on startup", nullptr},
        {"cbFullPath", "Show full path in title bar", nullptr},
        {"cbExitPrompt", "Ask before closing program", nullptr},
        {"cbInvertBM", "Invert BM diagram", nullptr},
        {"cbEnterEsc", "Dialogs handle Enter/Esc", "If checked Enter=OK, Esc=Cancel"},
        {"cbAltDesc", "Use alt desc for HE/IPE secs", "If checked shows (say) HEA240 rather than HE 240 A"},
        {"cbAdvance", "Use Tata Advance\u2122 designation", "Use Corus Advance\u2122 names"},
        {"cbStartupDlg", "Show startup dialog", nullptr},
        {"cbShowS235", "Show S235 steel grade ", nullptr},
    };
    int row = 0;
    for (const auto& b : boxes) {
        auto* box = new QCheckBox(QString::fromUtf8(b.caption), page);
        box->setObjectName(QString::fromLatin1(b.name));
        if (b.hint)
            box->setToolTip(QString::fromUtf8(b.hint));
        checks->addWidget(box, row / 2, row % 2);
        ++row;
    }
    // S235 is not offered: the box stays hidden and disabled, the rows below close up.
    if (QCheckBox* s235 = check(QStringLiteral("cbShowS235"))) {
        s235->setVisible(false);
        s235->setEnabled(false);
    }

    acoMultSectDesc_ = new QComboBox(page);
    acoMultSectDesc_->setObjectName(QStringLiteral("acoMultSectDesc"));
    acoMultSectDesc_->addItems(SetupMultSectItems());
    coHeading_ = new QComboBox(page);
    coHeading_->setObjectName(QStringLiteral("coHeading"));
    coHeading_->setMinimumContentsLength(16);
    // Choosing a heading makes its file the current heading file (taken on OK).
    connect(coHeading_, &QComboBox::activated, this, [this](int i) {
        const QString file = coHeading_->itemData(i).toString();
        coHeading_->setToolTip(coHeading_->itemText(i));
        if (file.isEmpty())
            return;
        QLineEdit* e = field(SetupField::CurrentHeading);
        e->setText(file);
        e->setToolTip(file);
    });
    auto* combos = new QGridLayout;
    combos->addWidget(new QLabel(QStringLiteral("Multiple section description:"), page), 0, 0);
    combos->addWidget(acoMultSectDesc_, 0, 1);
    combos->addWidget(new QLabel(QStringLiteral("Page heading:"), page), 1, 0);
    combos->addWidget(coHeading_, 1, 1);
    combos->setColumnStretch(2, 1);

    auto* grade = new QGroupBox(QStringLiteral("Default steel grade"), page);
    rbS275_ = new QRadioButton(QStringLiteral("S275"), grade);
    rbS355_ = new QRadioButton(QStringLiteral("S355"), grade);
    rbS275_->setChecked(true);
    auto* gradeRow = new QHBoxLayout(grade);
    gradeRow->addWidget(rbS275_);
    gradeRow->addWidget(rbS355_);
    gradeRow->addStretch(1);

    gbSections_ = new QGroupBox(QStringLiteral("Steel section types to be displayed:"), page);
    gbSections_->setObjectName(QStringLiteral("gbSections"));
    new QGridLayout(gbSections_);

    btShortcut_ = new QPushButton(QStringLiteral("Create shortcut"), page);
    btShortcut_->setAutoDefault(false);
    connect(btShortcut_, &QPushButton::clicked, this, &TSetupDlg::createShortcut);

    auto* gradeAndShortcut = new QHBoxLayout;
    gradeAndShortcut->addWidget(grade);
    gradeAndShortcut->addStretch(1);
    gradeAndShortcut->addWidget(btShortcut_, 0, Qt::AlignBottom);

    auto* v = new QVBoxLayout(page);
    v->addLayout(top);
    v->addWidget(tileGroup);
    v->addLayout(checks);
    v->addLayout(combos);
    v->addLayout(gradeAndShortcut);
    v->addWidget(gbSections_);
    v->addStretch(1);
}

QLineEdit* TSetupDlg::addFileRow(QWidget* page, QGridLayout* grid, int row, SetupField f,
                                 const QString& label, bool browseable)
{
    auto* edit = new QLineEdit(page);
    edit->setMinimumWidth(360);
    edit->setProperty(ui::kAnyTextProperty, true); // a folder or file: the disk's
    labels_[idx(f)] = label;
    grid->addWidget(new QLabel(label, page), row, 0);
    grid->addWidget(edit, row, 1);
    fields_[idx(f)] = edit;
    if (browseable) {
        auto* b = new QToolButton(page);
        b->setText(QStringLiteral("..."));
        b->setToolTip(QStringLiteral("Browse"));
        grid->addWidget(b, row, 2);
        browse_[idx(f)] = b;
        connect(b, &QToolButton::clicked, this, [this, f] { browse(f); });
    }
    connect(edit, &QLineEdit::textEdited, this, [this, f] { fieldChanged(f); });
    edit->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(edit, &QWidget::customContextMenuRequested, this,
            [this, f, edit](const QPoint& pos) { showFieldMenu(f, edit->mapToGlobal(pos)); });
    return edit;
}

void TSetupDlg::buildFiles(QWidget* page)
{
    auto* grid = new QGridLayout;
    int row = 0;
    addFileRow(page, grid, row++, SetupField::SteelData, QStringLiteral("Steel data file:"), true)
        ->setObjectName(QStringLiteral("afeStlFile"));
    addFileRow(page, grid, row++, SetupField::Help, QStringLiteral("Help file:"), true)
        ->setObjectName(QStringLiteral("afneHelpFile"));
    addFileRow(page, grid, row++, SetupField::MasterIni, QStringLiteral("Program settings file:"), false)
        ->setObjectName(QStringLiteral("afneMasterINIFile"));
    addFileRow(page, grid, row++, SetupField::UserIni, QStringLiteral("User settings file:"), true)
        ->setObjectName(QStringLiteral("afneUserINIFile"));
    QLineEdit* timber =
        addFileRow(page, grid, row++, SetupField::Timber, QStringLiteral("Timber data file:"), true);
    timber->setObjectName(QStringLiteral("afneTimFile"));
    timber->setToolTip(QStringLiteral("Enter DEFAULT to use internal data"));

    edPRJextn_ = new QLineEdit(page);
    edPRJextn_->setObjectName(QStringLiteral("edPRJextn"));
    edPRJextn_->setProperty(ui::kAnyTextProperty, true); // file name extensions: the disk's
    edPRJextn_->setToolTip(QStringLiteral("Separate extensions with semi-colons;\ndefault extension first"));
    btRegister_ = new QPushButton(QStringLiteral("Register extension(s)"), page);
    btRegister_->setAutoDefault(false);
    grid->addWidget(new QLabel(QStringLiteral("Project file extension(s):"), page), row, 0);
    auto* extRow = new QHBoxLayout;
    extRow->addWidget(edPRJextn_, 1);
    extRow->addWidget(btRegister_);
    grid->addLayout(extRow, row++, 1, 1, 2);
    auto* note = new QLabel(
        QStringLiteral("Separate multiple extensions with semi-colons; default extension first"), page);
    note->setEnabled(false);
    grid->addWidget(note, row++, 1, 1, 2);
    connect(edPRJextn_, &QLineEdit::textChanged, this, [this] { updateExtensionHint(); });
    connect(btRegister_, &QPushButton::clicked, this, &TSetupDlg::registerExtensions);

    addFileRow(page, grid, row++, SetupField::StdNotes, QStringLiteral("Standard notes file:"), true)
        ->setObjectName(QStringLiteral("afneStdNotesFile"));
    QLineEdit* log =
        addFileRow(page, grid, row++, SetupField::SetupLog, QStringLiteral("Setup log file:"), false);
    log->setObjectName(QStringLiteral("aeSetupLog"));
    log->setReadOnly(true);
    addFileRow(page, grid, row++, SetupField::CurrentHeading, QStringLiteral("Current heading file:"), true)
        ->setObjectName(QStringLiteral("afneCurrHeading"));

    // Where the browse of a field starts when its file does not exist.
    const QString headingFile = Config().currentHeadingFile;
    createdFolders_[idx(SetupField::Timber)] = CommonDataFolder();
    createdFolders_[idx(SetupField::CurrentHeading)] =
        QFileInfo(headingFile).isFile() ? QFileInfo(headingFile).absolutePath() : HeadingFolderNoDelim();
    createdFolders_[idx(SetupField::StdNotes)] = UserDataFolder();

    auto* v = new QVBoxLayout(page);
    v->addLayout(grid);
    v->addStretch(1);
}

QCheckBox* TSetupDlg::check(const QString& objectName) const
{
    return findChild<QCheckBox*>(objectName);
}

void TSetupDlg::fill(const SetupValues& v)
{
    const auto setField = [this](SetupField f, const QString& text) {
        QLineEdit* e = field(f);
        e->setText(text);
        e->setToolTip(text.isEmpty() ? QString() : text);
        e->setStatusTip(QStringLiteral("Right click for options"));
    };
    setField(SetupField::SteelData, v.steelDataFile);
    setField(SetupField::Timber, v.timberDataFile);
    field(SetupField::Timber)->setToolTip(QStringLiteral("Enter DEFAULT to use internal data"));
    setField(SetupField::CurrentHeading, v.currentHeadingFile);
    setField(SetupField::Help, v.helpFile);
    setField(SetupField::MasterIni, v.masterIniFile);
    setField(SetupField::UserIni, v.userIniFile);
    setField(SetupField::StdNotes, v.stdNotesFile);
    timberMenu_ = v.timberDataFile != QLatin1String("DEFAULT") && QFileInfo(v.timberDataFile).isFile();

    coHeading_->clear();
    for (int i = 0; i < v.headingNames.size(); ++i)
        coHeading_->addItem(v.headingNames[i], i < v.headingFiles.size() ? v.headingFiles[i] : QString());
    coHeading_->setCurrentIndex(static_cast<int>(v.headingNames.indexOf(v.headingName)));
    coHeading_->setToolTip(v.headingName);

    epHistory_->setValue(v.historyCount);
    epAutoSave_->setValue(v.autoSaveMinutes);
    aseFlashTime_->setValue(v.flashTimeMs);
    const int mult = acoMultSectDesc_->findText(v.multSectDesc);
    acoMultSectDesc_->setCurrentIndex(mult >= 0 ? mult : 0);
    coTileCount_->setCurrentText(v.tileCountText);
    edPRJextn_->setText(v.prjExtensions);
    updateExtensionHint();
    check(QStringLiteral("cbStartupDlg"))->setChecked(v.showStartupDlg);
    check(QStringLiteral("cbReload"))->setChecked(v.reloadLast);
    check(QStringLiteral("cbFullPath"))->setChecked(v.fullPathCaption);
    check(QStringLiteral("cbEnterEsc"))->setChecked(v.enterEsc);
    check(QStringLiteral("cbInvertBM"))->setChecked(v.invertBMDiag);
    check(QStringLiteral("cbExitPrompt"))->setChecked(v.exitPrompt);
    check(QStringLiteral("cbShowS235"))->setChecked(v.showS235);
    check(QStringLiteral("cbAltDesc"))->setChecked(v.altEuronormDesc);
    check(QStringLiteral("cbAdvance"))->setChecked(v.advanceNames);
    (v.gradeS355 ? rbS355_ : rbS275_)->setChecked(true);

    // One box per loaded family, named cbStlShow1.., laid out in columns filled downwards.
    qDeleteAll(sectionBoxes_);
    sectionBoxes_.clear();
    sectionLetters_ = v.sectionLetters;
    auto* grid = static_cast<QGridLayout*>(gbSections_->layout());
    const int n = static_cast<int>(sectionLetters_.size());
    const int rows = n <= 6 ? 1 : (n + 5) / 6;
    for (int j = 0; j < n; ++j) {
        const QChar letter = sectionLetters_.at(j);
        auto* box = new QCheckBox(SectionTypeCode(letter), gbSections_);
        box->setObjectName(QStringLiteral("cbStlShow%1").arg(j + 1));
        box->setToolTip(SectionTypeName(letter));
        box->setEnabled(!SectionTypeCode(letter).isEmpty());
        box->setChecked(v.checkedLetters.contains(letter));
        grid->addWidget(box, j % rows, j / rows);
        sectionBoxes_ << box;
    }
    gbSections_->setVisible(n > 0);

    setupLogExists_ = v.setupLogExists;
    QLineEdit* log = field(SetupField::SetupLog);
    log->setText(v.setupLog);
    log->setToolTip(v.setupLogExists ? v.setupLog : QString());
    log->setEnabled(v.setupLogExists);
}

SetupValues TSetupDlg::values() const
{
    SetupValues v;
    v.steelDataFile = field(SetupField::SteelData)->text();
    v.helpFile = field(SetupField::Help)->text();
    v.masterIniFile = field(SetupField::MasterIni)->text();
    v.userIniFile = field(SetupField::UserIni)->text();
    v.timberDataFile = field(SetupField::Timber)->text();
    v.prjExtensions = edPRJextn_->text();
    v.stdNotesFile = field(SetupField::StdNotes)->text();
    v.setupLog = field(SetupField::SetupLog)->text();
    v.setupLogExists = setupLogExists_;
    v.currentHeadingFile = field(SetupField::CurrentHeading)->text();
    v.historyCount = epHistory_->value();
    v.autoSaveMinutes = epAutoSave_->value();
    v.flashTimeMs = aseFlashTime_->value();
    v.tileCountText = coTileCount_->currentText();
    v.multSectDesc = acoMultSectDesc_->currentText();
    v.showStartupDlg = check(QStringLiteral("cbStartupDlg"))->isChecked();
    v.reloadLast = check(QStringLiteral("cbReload"))->isChecked();
    v.fullPathCaption = check(QStringLiteral("cbFullPath"))->isChecked();
    v.enterEsc = check(QStringLiteral("cbEnterEsc"))->isChecked();
    v.invertBMDiag = check(QStringLiteral("cbInvertBM"))->isChecked();
    v.exitPrompt = check(QStringLiteral("cbExitPrompt"))->isChecked();
    v.showS235 = check(QStringLiteral("cbShowS235"))->isChecked();
    v.altEuronormDesc = check(QStringLiteral("cbAltDesc"))->isChecked();
    v.advanceNames = check(QStringLiteral("cbAdvance"))->isChecked();
    v.gradeS355 = rbS355_->isChecked();
    for (int i = 0; i < coHeading_->count(); ++i)
        v.headingNames << coHeading_->itemText(i);
    v.headingName = coHeading_->currentText();
    v.sectionLetters = sectionLetters_;
    for (int j = 0; j < sectionBoxes_.size(); ++j)
        if (sectionBoxes_.at(j)->isChecked())
            v.checkedLetters += sectionLetters_.at(j);
    return v;
}

void TSetupDlg::applyAdminState(bool admin)
{
    QLineEdit* master = field(SetupField::MasterIni);
    if (!admin) {
        master->setToolTip(QStringLiteral("You need to have Administrator\nprivileges to change this entry"));
        master->setEnabled(false);
    }
    btRegister_->setEnabled(admin);
    updateExtensionHint();
}

void TSetupDlg::updateExtensionHint()
{
    btRegister_->setToolTip(ExtensionHint(edPRJextn_->text()));
}

void TSetupDlg::fieldChanged(SetupField f)
{
    QLineEdit* e = field(f);
    e->setToolTip(e->text());
    e->setStatusTip(QStringLiteral("Right click for options"));
}

void TSetupDlg::registerExtensions()
{
    const QString hint = ExtensionHint(edPRJextn_->text());
    if (ConfirmMsg(hint, pbYes | pbNo) != mrYes || edPRJextn_->text().trimmed().isEmpty())
        return;
    const QString failure = RegisterProjectExtensions(edPRJextn_->text());
    if (failure.isEmpty())
        ShowFlashMessage(QStringLiteral("Extensions registered"), QString());
    else
        WarningMsg(failure);
}

void TSetupDlg::createShortcut()
{
    QString title = ProgramTitle();
    if (title.isEmpty())
        title = QStringLiteral("Vantrose 7");
    if (ConfirmMsg(QStringLiteral("Create ") + title + QStringLiteral(" desktop shortcut"), pbYes | pbNo) !=
        mrYes)
        return;
    QString error;
    if (CreateDesktopShortcut(title, QString(), &error).isEmpty())
        WarningMsg(QStringLiteral("The desktop shortcut could not be created: ") + error);
}

QString TSetupDlg::startFolder(SetupField f) const
{
    const QString text = field(f)->text().trimmed();
    if (!text.isEmpty() && QFileInfo(text).isFile())
        return QFileInfo(text).absolutePath();
    if (!createdFolders_[idx(f)].isEmpty())
        return createdFolders_[idx(f)];
    switch (f) {
    case SetupField::StdNotes:
    case SetupField::UserIni:
        return UserDataFolder();
    case SetupField::CurrentHeading:
        return HeadingFolderNoDelim();
    default:
        return ProgramFolder();
    }
}

void TSetupDlg::browse(SetupField f)
{
    QLineEdit* e = field(f);
    const QString text = e->text().trimmed();
    const bool exists = !text.isEmpty() && QFileInfo(text).isFile();
    // A help file that does not exist is not proposed again.
    const QString proposed = exists ? QFileInfo(text).fileName()
                                    : (f == SetupField::Help ? QString() : QFileInfo(text).fileName());
    const QString chosen = AskOpenFileName(labels_[idx(f)].chopped(1), startFolder(f), proposed, QString(),
                                           fileFilter(f), false, false);
    if (chosen.isEmpty())
        return;
    e->setText(chosen);
    fieldChanged(f);
}

bool TSetupDlg::fieldHasMenu(SetupField f) const
{
    switch (f) {
    case SetupField::MasterIni:
    case SetupField::UserIni:
    case SetupField::SteelData:
        return true;
    case SetupField::Timber:
        return timberMenu_;
    case SetupField::SetupLog:
        return setupLogExists_;
    default:
        return false;
    }
}

QMenu* TSetupDlg::prepareFieldMenu(SetupField f)
{
    if (!fieldHasMenu(f))
        return nullptr;
    menuField_ = f;
    miView_->setEnabled(area_ != nullptr);
    miCheck_->setEnabled(isSettingsField(f));
    return fieldMenu_;
}

void TSetupDlg::showFieldMenu(SetupField f, const QPoint& globalPos)
{
    if (QMenu* m = prepareFieldMenu(f))
        m->popup(globalPos);
}

void TSetupDlg::copyToFile(SetupField f)
{
    if (f == SetupField::Count)
        return;
    const QString source = field(f)->text().trimmed();
    if (!QFileInfo(source).isFile()) {
        missingFile(source);
        return;
    }
    const CopyKind kind = CopyKindOf(copyField(f));
    const QString target = AskSaveFileName(
        QStringLiteral("Save copy of ") + kind.kind, SpecialFolderPath(QStandardPaths::DocumentsLocation),
        CopySuggestion(kind, TodayStr()), kind.extension, QString::fromLatin1(kCopyFilter));
    if (!target.isEmpty())
        ShellFileCopy(source, target, QStringLiteral("Copying file"));
}

TViewer* TSetupDlg::viewFile(SetupField f)
{
    if (f == SetupField::Count || !area_)
        return nullptr;
    const QString path = field(f)->text().trimmed();
    if (!QFileInfo(path).isFile()) {
        missingFile(path);
        return nullptr;
    }
    const bool settings = isSettingsField(f);
    const int tag = settings ? (f == SetupField::MasterIni ? 19 : 20) : 22;
    SendToMain(Msg::wmCloseItemWindows, 0, tag);
    if (TViewer* old = FindViewerByTag(area_, tag)) {
        old->SetTag(0);
        old->close();
        old->deleteLater();
    }
    const QSize client = area_->size();
    const int at = settings ? 20 : 80;
    ViewerDefaultRect() = ViewerRect{at, at, client.width() / 2, client.height() * 2 / 3};
    auto* viewer = new TViewer(area_);
    viewer->SetMenuName(settings ? QStringLiteral("INI file") : QStringLiteral("Data file"));
    viewer->AddMenuLine(QStringLiteral("-"), QString(), QString(), 0, 0, -1);
    viewer->AddMenuLine(QStringLiteral("Copy to Clipboard"), QString(), QString(), 0, 2079, -1);
    viewer->AddMenuLine(QStringLiteral("Print ..."), QStringLiteral("Alt+P"), QString(), 0, 2290, 17);
    viewer->AddPopupLine(QStringLiteral("Copy to Clipboard"), 2079, -1);
    viewer->SetColorNo(32);
    viewer->SetTag(tag);
    viewer->Content = vcData;
    QStringList lines;
    if (settings) {
        viewer->setWindowTitle(SettingsFileViewCaption(f == SetupField::MasterIni, path));
        lines = SettingsFileViewLines(path, TodayStr() + QLatin1Char(' ') + TimeStrAmPm());
    } else {
        viewer->setWindowTitle(labels_[idx(f)].chopped(1));
        lines = DataFileViewLines(labels_[idx(f)], path);
    }
    viewer->AddLines(&lines, true, true);
    viewer->show();
    viewer->showNormal();
    area_->setActiveSubWindow(viewer);
    return viewer;
}

void TSetupDlg::checkFile(SetupField f)
{
    if (!isSettingsField(f))
        return;
    const SettingsCheckResult r = CheckSettingsFile(field(f)->text().trimmed());
    if (r.warning)
        WarningMsg(r.text);
    else
        ConfirmMsg(r.text, pbOk);
}

int ShowUserSetup(QWidget* parent, QMdiArea* area, const std::function<void(int helpContext)>& openHelp)
{
    TSetupDlg dialog(parent, area);
    dialog.fill(FillSetupValues());
    dialog.applyAdminState(IsLocatorAdmin());
    dialog.helpButton()->setEnabled(static_cast<bool>(openHelp));
    if (openHelp)
        QObject::connect(&dialog, &TSetupDlg::helpRequested, &dialog,
                         [&openHelp](int context) { openHelp(context); });
    // Centred on the main window at its laid-out size, then kept on the monitor: before it is
    // shown the dialog has no size of its own, and the fit alone left its buttons off the screen.
    dialog.adjustSize();
    PlaceWindow(&dialog,
                parent ? std::optional<QRect>(
                             QRect(parent->frameGeometry().center() - dialog.rect().center(), dialog.size()))
                       : std::nullopt,
                parent);
    const int result = dialog.exec();
    if (result == QDialog::Accepted)
        StoreSetupValues(dialog.values());
    return result;
}

} // namespace vt::ui
