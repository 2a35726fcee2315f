#pragma once

// The project file catalogue on screen: the options dialog "Catalogue Disk Files", the window
// "Project File Catalogue" (window number 16) that shows the page with its find, save, print and
// copy tools, and the main window's "Project File Catalogue" action.

#include <QDialog>
#include <QMdiSubWindow>
#include <QString>
#include <QTextBrowser>

class QLineEdit;
class QMenu;
class QPrinter;
class QPushButton;
class QToolButton;

namespace vt
{

class ChildWindows;

// The catalogue window's number.
inline constexpr int kCatalogueWinNo = 16;

// "Catalogue Disk Files": the file mask and the text the files must hold.
class TCatalogueDlg : public QDialog
{
    Q_OBJECT
public:
    TCatalogueDlg(const QString& mask, const QString& searchText, QWidget* parent = nullptr);
    QLineEdit* edMask() const { return edMask_; }
    QLineEdit* edSearchText() const { return edSearchText_; }
    QPushButton* okButton() const { return ok_; }
    QPushButton* cancelButton() const { return cancel_; }

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    QLineEdit* edMask_ = nullptr;
    QLineEdit* edSearchText_ = nullptr;
    QPushButton* ok_ = nullptr;
    QPushButton* cancel_ = nullptr;
    bool enterEsc_ = false;
};

// The dialog, modal; OK stores both edits back. True on OK.
bool ShowCatalogueDialog(QString& mask, QString& searchText, QWidget* parent = nullptr);

// The page display: it never follows a link itself and knows the address as the page wrote it.
class CatalogueBrowser : public QTextBrowser
{
    Q_OBJECT
public:
    explicit CatalogueBrowser(QWidget* parent = nullptr);
    // The address of the link being activated, as written in the page.
    QString ActivatedHref() const;

protected:
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    QString releasedHref_;
};

// "Project File Catalogue": an MDI child window with its toolbar, pop-up menu and the page.
// Tag 16 and content vcCatalogue, kept where the main window's child-window code reads them.
// Closing frees it.
class TCatViewer : public QMdiSubWindow
{
    Q_OBJECT
public:
    explicit TCatViewer(QWidget* parent = nullptr);

    // Shows an HTML text and keeps it as the page's text (for saving).
    void LoadHTML(const QString& html);
    const QString& HTMLText() const { return html_; }

    // Finds the text of the find box forwards or backwards from the cursor; true when found.
    bool FindNext(bool backward);
    // "Copy": the selection to the clipboard; the toolbar's button selects the whole page first.
    // The selection is cleared afterwards.
    void CopySelection();
    void CopyAll();
    // Prints the whole page through the print dialog.
    void PrintPage();
    // Prints the whole page on the printer (no dialog).
    void PrintTo(QPrinter& printer);
    // Asks for an HTML file name and writes the page's text to it (Windows-1252, CR LF): the
    // overwrite question, the backup of the old file, then an atomic write. True when written.
    bool SaveAsHtml();
    // Writes the page's text to path atomically (no questions); true when written, else the
    // failure is shown.
    bool WriteHtmlFile(const QString& path) const;

    CatalogueBrowser* Browser() const { return browser_; }
    QLineEdit* FindEdit() const { return aeFind_; }
    QMenu* PopupMenu() const { return popup_; }

private:
    void linkActivated();

    CatalogueBrowser* browser_ = nullptr;
    QLineEdit* aeFind_ = nullptr;
    QMenu* popup_ = nullptr;
    QString html_;
};

// The main window's "Project File Catalogue" action: closes any window numbered 16, sets the kept
// mask to the project folder + "*." + the default extension when it is empty, opens the catalogue
// window at left 20, top 30, half the main window's client width wide and its client height - 130
// high with the "Please wait" page, then builds the page for the kept mask and shows it. With ask
// (the catalogue's own "File mask" link) the options dialog comes first. The new window.
TCatViewer* ShowProjectCatalogue(ChildWindows& cw, bool ask = false);

} // namespace vt
