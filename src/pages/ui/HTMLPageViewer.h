#pragma once

// The HTML page window: an MDI child of the main window that shows a page of HTML source (a text
// page whose first line is "<HTML>"). The display never loads anything by itself: no network, no
// local files, no pictures from paths. A clicked link goes only to the program's opener (http
// and https addresses); any other link, or one the desktop cannot open, is reported as
// "Link access error". The window copies and saves its source, grows and shrinks its default font
// with the main window's Make larger and Make smaller, expands over the work area and back, and
// passes its menu commands to the main window (wmRunCommand) like a report viewer.
//
// All HTML page windows share one rectangle, the last HTML window rectangle: new windows open at it
// and it follows the last window closed or expanded.

#include "core/ViewerCore.h"

#include <QMdiSubWindow>
#include <QRect>
#include <QTextBrowser>

class QMdiArea;
class QMenu;

namespace vt
{

// The display: it follows no link and loads no resource.
class HTMLPageBrowser : public QTextBrowser
{
    Q_OBJECT
public:
    explicit HTMLPageBrowser(QWidget* parent = nullptr);
    // Every resource (image, style sheet, frame) answers nothing.
    QVariant loadResource(int type, const QUrl& name) override;
    int ResourceRequests() const { return resourceRequests_; }

signals:
    void doubleClicked();

protected:
    void mouseDoubleClickEvent(QMouseEvent* e) override;

private:
    int resourceRequests_ = 0;
};

class THTMLPageViewer : public QMdiSubWindow
{
    Q_OBJECT
public:
    explicit THTMLPageViewer(QWidget* parent = nullptr);

    // Keeps the source and shows it as HTML.
    void LoadFromStr(const QString& source);
    const QString& SrcText() const { return srcText_; }
    // A pop-up entry; tag > 0 makes it post wmRunCommand (tag, the window's Tag); imageIndex >= 0 is
    // kept as the entry's image number.
    void AddPopupLine(const QString& caption, int tag, int imageIndex);
    // Make larger (true) grows the default font by 1 point below 18 points; Make smaller shrinks it
    // by 1 point from 9 points. The source is loaded again in every case.
    void ChangeDefFontSize(bool larger);
    int DefaultFontSize() const;
    int LoadCount() const { return loadCount_; }

    bool Expanded() const { return expanded_; }
    void SetExpanded(bool value);
    void ToggleExpanded() { SetExpanded(!expanded_); }

    // Select All; Copy (the whole page to the clipboard, then the selection cleared).
    void SelectAll();
    void CopyAll();
    // Asks for a file name and writes the source there; true when written.
    bool SaveAsHtmlFile();
    // Writes the source to path (the "~" backup first, atomically); true when written.
    bool WriteSource(const QString& path) const;
    // A clicked link: handed to the opener; anything refused or failed shows "Link access error".
    void LinkClicked(const QString& target);

    int Tag() const;
    void SetTag(int tag);
    TViewerContent Content() const;
    void SetContent(TViewerContent content);
    void* AssocObj = nullptr;

    HTMLPageBrowser* Browser() const { return browser_; }
    QMenu* PopupMenu() const { return popup_; }
    // The "Page" menu, shown in the main window's menu bar while this window is active.
    QMenu* PageMenu() const { return pageMenu_; }

    // The shared last HTML window rectangle (left 50, top 50, right 500, bottom 500 at start).
    static QRect LastRect();
    static void SetLastRect(const QRect& r);

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void doubleClick();

    HTMLPageBrowser* browser_ = nullptr;
    QMenu* popup_ = nullptr;
    QMenu* pageMenu_ = nullptr;
    QString srcText_;
    bool expanded_ = false;
    bool inDoubleClick_ = false;
    int loadCount_ = 0;
};

// The HTML page windows among the area's children.
QList<THTMLPageViewer*> HTMLPageWindows(QMdiArea* area);

} // namespace vt
