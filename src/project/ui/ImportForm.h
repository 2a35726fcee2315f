#pragma once

// "Add item(s) from another project": the engineer chooses another project file, sees its project
// details and one check-box line per item, ticks the items wanted and adds them to the end of the
// current project (project/ImportItems.h does the reading and the adding).

#include "project/ImportItems.h"

#include <QDialog>

#include <functional>

class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;

namespace vt
{

class TItemList;

namespace ui
{
class THintList;
}

inline constexpr int kImportFormHelpContext = 100014;

class TImportForm : public QDialog
{
    Q_OBJECT
public:
    // list: the project the items are added to.
    explicit TImportForm(TItemList& list, QWidget* parent = nullptr);
    ~TImportForm() override;

    // The open button: asks for the file, checks its first byte and loads it.
    void ChooseFile();
    // Loads a file whose header was accepted (a file that cannot be read throws).
    void LoadImportFile(const QString& fileName);
    // The add button: adds the ticked items to the project.
    void AddSelected();

    const QString& ImportFileName() const { return importFileName_; }
    const ImportFileData& ImportData() const { return data_; }

    ui::THintList* ListBox1() const { return listBox1_; }
    QListWidget* AdvListBox1() const { return advListBox1_; }
    QLabel* lNowSelect() const { return lNowSelect_; }
    QPushButton* btOpen() const { return btOpen_; }
    QPushButton* btAdd() const { return btAdd_; }
    QPushButton* btHelp() const { return btHelp_; }
    QPushButton* btClose() const { return btClose_; }

    // The filter of the open dialog: the project extensions of the settings and "qxw;prj".
    static QString ImportFilter(const QString& projectExtensions);

signals:
    void helpRequested(int helpContext);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void checkChanged(QListWidgetItem* item);
    void fitFonts();

    TItemList& list_;
    QString importFileName_;
    ImportFileData data_;
    bool shownOnce_ = false;
    bool updatingChecks_ = false;

    ui::THintList* listBox1_ = nullptr;
    QListWidget* advListBox1_ = nullptr;
    QLabel* lNowSelect_ = nullptr;
    QPushButton* btOpen_ = nullptr;
    QPushButton* btAdd_ = nullptr;
    QPushButton* btHelp_ = nullptr;
    QPushButton* btClose_ = nullptr;
};

// The main window's Project > "Import item(s) from another project": shows the form modally over
// parent for the program's project. openHelp answers the Help button (none: the button does
// nothing).
void ShowImportForm(QWidget* parent, const std::function<void(int helpContext)>& openHelp = {});

} // namespace vt
