#pragma once

// The modal " User Setup" dialog of the Configuration menu: two pages, "Preferences" and "File
// names and folders". It works on its own copy of the values (shell/UserSetup.h) and stores them
// only on OK. From it the engineer also registers the project file types for this user, creates a
// desktop shortcut, and copies, views or checks the settings files, the data files and the setup
// log through the pop-up menu of those fields. The two views open as report windows 19 or 20 (the
// settings files) and 22 (the other files) in the main window's area.

#include "shell/UserSetup.h"

#include <QDialog>
#include <QList>
#include <QPointer>

#include <array>
#include <functional>

class QAction;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMdiArea;
class QMenu;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QStackedWidget;
class QToolButton;

namespace vt
{

class ColourTabBar;
class TViewer;

namespace ui
{

// The file fields of the second page.
enum class SetupField {
    SteelData,
    Help,
    MasterIni,
    UserIni,
    Timber,
    StdNotes,
    SetupLog,
    CurrentHeading,
    Count
};

class TSetupDlg : public QDialog
{
    Q_OBJECT
public:
    // area: where the file views open (none: View is not offered).
    explicit TSetupDlg(QWidget* parent = nullptr, QMdiArea* area = nullptr);

    // The filling steps: every field from the values, the extension hint, the section-type boxes.
    void fill(const SetupValues& v);
    // The values as the fields hold them now (what OK stores).
    SetupValues values() const;
    // As the dialog is shown: the administrator checks on the program-settings field and
    // "Register extension(s)", and the extension hint.
    void applyAdminState(bool admin);

    // The buttons' work.
    void registerExtensions();
    void createShortcut();
    void browse(SetupField field);
    // The file-field menu's entries, on a field (the settings files, the data files, the log).
    void copyToFile(SetupField field);
    TViewer* viewFile(SetupField field);
    void checkFile(SetupField field);

    // Controls, for the window's users and tests.
    ColourTabBar* tabBar() const { return tabs_; }
    QStackedWidget* pages() const { return pages_; }
    QLineEdit* field(SetupField f) const { return fields_[static_cast<size_t>(f)]; }
    QToolButton* browseButton(SetupField f) const { return browse_[static_cast<size_t>(f)]; }
    QLineEdit* extensions() const { return edPRJextn_; }
    QPushButton* registerButton() const { return btRegister_; }
    QPushButton* shortcutButton() const { return btShortcut_; }
    QSpinBox* historySpin() const { return epHistory_; }
    QSpinBox* autoSaveSpin() const { return epAutoSave_; }
    QSpinBox* flashSpin() const { return aseFlashTime_; }
    QComboBox* tileCombo() const { return coTileCount_; }
    QComboBox* multSectCombo() const { return acoMultSectDesc_; }
    QComboBox* headingCombo() const { return coHeading_; }
    QRadioButton* gradeS355() const { return rbS355_; }
    const QList<QCheckBox*>& sectionBoxes() const { return sectionBoxes_; }
    QCheckBox* check(const QString& objectName) const;
    QMenu* fieldMenu() const { return fieldMenu_; }
    QAction* menuCopy() const { return miCopy_; }
    QAction* menuView() const { return miView_; }
    QAction* menuEdit() const { return miEdit_; }
    QAction* menuCheck() const { return miCheck_; }
    // The menu as it stands for a field (entries enabled for it); null when the field has none.
    QMenu* prepareFieldMenu(SetupField field);
    QPushButton* okButton() const { return btOK_; }
    QPushButton* cancelButton() const { return btCancel_; }
    QPushButton* helpButton() const { return btHelp_; }

signals:
    void helpRequested(int helpContext);

private:
    QLineEdit* addFileRow(QWidget* page, QGridLayout* grid, int row, SetupField f, const QString& label,
                          bool browseable);
    void fieldChanged(SetupField f);
    void updateExtensionHint();
    bool fieldHasMenu(SetupField f) const;
    void showFieldMenu(SetupField f, const QPoint& globalPos);
    QString startFolder(SetupField f) const;
    void buildPreferences(QWidget* page);
    void buildFiles(QWidget* page);

    QMdiArea* area_ = nullptr;
    ColourTabBar* tabs_ = nullptr;
    QStackedWidget* pages_ = nullptr;
    std::array<QLineEdit*, static_cast<size_t>(SetupField::Count)> fields_{};
    std::array<QToolButton*, static_cast<size_t>(SetupField::Count)> browse_{};
    std::array<QString, static_cast<size_t>(SetupField::Count)> createdFolders_{};
    std::array<QString, static_cast<size_t>(SetupField::Count)> labels_{};
    bool timberMenu_ = true;
    bool setupLogExists_ = false;
    QLineEdit* edPRJextn_ = nullptr;
    QPushButton* btRegister_ = nullptr;
    QPushButton* btShortcut_ = nullptr;
    QSpinBox* epHistory_ = nullptr;
    QSpinBox* epAutoSave_ = nullptr;
    QSpinBox* aseFlashTime_ = nullptr;
    QComboBox* coTileCount_ = nullptr;
    QComboBox* acoMultSectDesc_ = nullptr;
    QComboBox* coHeading_ = nullptr;
    QRadioButton* rbS275_ = nullptr;
    QRadioButton* rbS355_ = nullptr;
    QGroupBox* gbSections_ = nullptr;
    QList<QCheckBox*> sectionBoxes_;
    QString sectionLetters_;
    QMenu* fieldMenu_ = nullptr;
    QAction* miCopy_ = nullptr;
    QAction* miView_ = nullptr;
    QAction* miEdit_ = nullptr;
    QAction* miCheck_ = nullptr;
    SetupField menuField_ = SetupField::Count;
    QPushButton* btOK_ = nullptr;
    QPushButton* btCancel_ = nullptr;
    QPushButton* btHelp_ = nullptr;
};

// The dialog cycle: fills the dialog from the settings, shows it modally and, on OK, stores every
// value (StoreSetupValues). Help calls openHelp with the page's help context (without it the
// button is disabled). Returns the dialog's result.
int ShowUserSetup(QWidget* parent, QMdiArea* area, const std::function<void(int helpContext)>& openHelp = {});

} // namespace ui
} // namespace vt
