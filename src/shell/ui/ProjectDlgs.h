#pragma once

// The project dialogs: project details and options, the project field names, the save-changes
// question and the "Start here" choice with its add-items hint. QtProjectPrompts shows them for
// the project session.

#include "shell/ProjectSessionPrompts.h"

#include <QDialog>

#include <array>
#include <functional>

class QButtonGroup;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace vt
{

class TPRJInfo;

// "NoName-" + the time as hhmmss + "." + the default project extension.
QString NoNameProjectFile();

// Project details and options. A new project is one whose file name is empty.
class TPRJDetailsDlg : public QDialog
{
    Q_OBJECT
public:
    TPRJDetailsDlg(const TPRJInfo& info, const QStringList& notes, const QString& fileName,
                   const QString& initials, QWidget* parent = nullptr);
    // After OK: stores the fields, options and notes; for a new project also the file name.
    void Store(TPRJInfo& info, QStringList& notes, QString& fileName) const;
    // A field's button: the field's text cleaned as a file name becomes the project name.
    void UseFieldAsName(int field);
    // OK: a field or the started text outside its domain (ProjectFields.h) is refused by name, the
    // dialog stays open with the text as typed and the focus on it.
    void accept() override;
    // The first refusal OK makes (the field named, the text and why); empty when none.
    QString FirstFieldProblem(QLineEdit** field = nullptr) const;

    QLineEdit* Field(int i) const { return fields_[static_cast<std::size_t>(i - 1)]; }
    QPushButton* FieldButton(int i) const { return fieldButtons_[static_cast<std::size_t>(i - 1)]; }
    QLineEdit* FolderEdit() const { return folder_; }
    QLineEdit* NameEdit() const { return name_; }
    QLabel* FileNameLabel() const { return stFileName_; }
    QLineEdit* StartedEdit() const { return started_; }
    bool NewProject() const { return newProject_; }

private:
    std::array<QLineEdit*, 4> fields_{};
    std::array<QPushButton*, 4> fieldButtons_{};
    QLineEdit* started_ = nullptr;
    QLineEdit* folder_ = nullptr;
    QLineEdit* name_ = nullptr;
    QLabel* stFileName_ = nullptr;
    QCheckBox* prtLoad_ = nullptr;
    QCheckBox* prtBMSF_ = nullptr;
    QCheckBox* autoOW_ = nullptr;
    QCheckBox* summaryNotes_ = nullptr;
    QCheckBox* prtSummary_ = nullptr;
    QButtonGroup* advance_ = nullptr;
    QPlainTextEdit* notes_ = nullptr;
    bool newProject_ = false;
    QString started0_;
};

// The names of the four project fields (settings 4273-4276), at most 30 characters each.
class TPRJFieldDlg : public QDialog
{
    Q_OBJECT
public:
    explicit TPRJFieldDlg(QWidget* parent = nullptr);
    void Store() const;
    QLineEdit* NameEdit(int i) const { return edits_[static_cast<std::size_t>(i - 1)]; }

private:
    std::array<QLineEdit*, 4> edits_{};
};

// "Do you want to save your changes?": Yes 6, No 7, Cancel 2.
class TQuerySaveDlg : public QDialog
{
    Q_OBJECT
public:
    explicit TQuerySaveDlg(const QString& fileName, QWidget* parent = nullptr);
    QPushButton* YesButton() const { return yes_; }
    QPushButton* NoButton() const { return no_; }
    QPushButton* CancelButton() const { return cancel_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    // A button's underlined letter answers without Alt too (Y, N, A), as in a message box.
    void keyPressEvent(QKeyEvent* event) override;

private:
    QPushButton* yes_ = nullptr;
    QPushButton* no_ = nullptr;
    QPushButton* cancel_ = nullptr;
};

// The "Start here" choice: command buttons with results 100 to 103 and "Don't show this again".
class StartHereDlg : public QDialog
{
    Q_OBJECT
public:
    explicit StartHereDlg(const QString& reloadName, QWidget* parent = nullptr);
    QPushButton* ChoiceButton(int result) const;
    QCheckBox* DontShowAgain() const { return dontShow_; }

private:
    std::array<QPushButton*, 4> buttons_{};
    QCheckBox* dontShow_ = nullptr;
};

class QtProjectPrompts : public ProjectSessionPrompts
{
public:
    explicit QtProjectPrompts(QWidget* parent) : parent_(parent) {}
    int QuerySaveChanges(const QString& fileName) override;
    bool EditProjectDetails(TPRJInfo& info, QStringList& notes, QString& fileName) override;
    int ShowPrjFieldNames() override;
    int ShowStartHereDialog(const QString& reloadName) override;
    void ShowAddItemsHint() override;
    int ConfirmExit(const QString& caption, bool& askAgain) override;

    // The user's initials (the project's start line).
    std::function<QString()> initials;

private:
    QWidget* parent_;
};

} // namespace vt
