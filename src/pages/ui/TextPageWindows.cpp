#include "pages/ui/TextPageWindows.h"

#include "core/MainLink.h"
#include "core/SettingIds.h"
#include "core/Settings.h"
#include "core/ui/FormPlacement.h"
#include "notes/ui/TextEditor.h"
#include "pages/ui/HTMLPageViewer.h"
#include "project/ui/Viewer.h"

#include <QAction>
#include <QKeySequence>
#include <QMdiArea>

namespace vt
{

namespace
{

constexpr int kTextHelpContext = 100035;

TViewerContent ContentOf(const TTextPage& page)
{
    return page.What() == UTP ? vcUTP : vcPrjText;
}

void AddTextMenus(TViewer& v, const TTextPage& page)
{
    v.SetMenuName(QStringLiteral("&Text"));
    v.RebuildMenu();
    v.AddMenuLine(QStringLiteral("-"), QString(), QString(), 0, 0, -1);
    v.AddPopupLine(QStringLiteral("-"), 0, -1);
    v.AddMenuLine(QStringLiteral("&Edit ..."), QStringLiteral("Alt+E"), QString(), 0, 2084, 15);
    v.AddPopupLine(QStringLiteral("&Edit"), 2084, 15);
    v.AddMenuLine(QStringLiteral("&Print ..."), QStringLiteral("Alt+P"), QString(), 0, 2290, 17);
    v.AddMenuLine(QStringLiteral("-"), QString(), QString(), 0, 0, -1);
    v.AddPopupLine(QStringLiteral("-"), 0, -1);
    if (page.What() == PTP) {
        v.AddMenuLine(QStringLiteral("Export to text file ..."), QString(), QString(), 0, 2073, -1);
        v.AddPopupLine(QStringLiteral("Export to text file"), 2073, -1);
        return;
    }
    const QString file = page.SourceFile();
    v.AddMenuLine(QStringLiteral("Convert to project text"), QString(),
                  QStringLiteral("Current source ") + file, 0, 2073, -1);
    v.AddPopupLine(QStringLiteral("Convert to project text"), 2073, -1);
    v.AddMenuLine(QStringLiteral("Save text as ..."), QString(), QStringLiteral("Current file ") + file, 0,
                  2311, -1);
    v.AddPopupLine(QStringLiteral("Save text as ..."), 2311, -1);
    v.AddMenuLine(QStringLiteral("Load new text file ..."), QString(), QStringLiteral("Current file ") + file,
                  0, 2308, -1);
    v.AddPopupLine(QStringLiteral("Load new text file"), 2308, -1);
}

void PlaceAt(QMdiSubWindow* w, const TItemRect& r)
{
    if (w->windowState() == Qt::WindowNoState && r.right > r.left && r.bottom > r.top)
        ui::PlaceWindow(w, QRect(r.left, r.top, r.right - r.left, r.bottom - r.top));
}

void StoreRect(TTextPage& page, QMdiSubWindow* w)
{
    if (w->windowState() != Qt::WindowNoState)
        return;
    const QRect g = w->geometry();
    page.SetWinRect(TItemRect{g.left(), g.top(), g.left() + g.width(), g.top() + g.height()});
}

void Free(QMdiArea* area, QMdiSubWindow* w)
{
    w->setProperty("Tag", 0);
    area->removeSubWindow(w);
    delete w;
}

} // namespace

TextPageViewerPort::TextPageViewerPort(QMdiArea* area) : area_(area) {}

TViewer* TextPageViewerPort::findViewer(int tag) const
{
    if (!area_ || tag == 0)
        return nullptr;
    TViewer* found = nullptr;
    for (QMdiSubWindow* w : area_->subWindowList())
        if (auto* v = qobject_cast<TViewer*>(w); v && std::abs(v->Tag()) == std::abs(tag))
            found = v;
    return found;
}

THTMLPageViewer* TextPageViewerPort::findHTML(int tag) const
{
    if (!area_ || tag == 0)
        return nullptr;
    THTMLPageViewer* found = nullptr;
    for (THTMLPageViewer* h : HTMLPageWindows(area_))
        if (std::abs(h->Tag()) == std::abs(tag))
            found = h;
    return found;
}

bool TextPageViewerPort::hasWindow(const TTextPage& page) const
{
    return findViewer(page.WinNo()) || findHTML(page.WinNo());
}

void TextPageViewerPort::showReport(TTextPage& page, const QStringList& lines, bool bring,
                                    bool expandWhenLocked)
{
    if (!area_)
        return;
    // The windows the page leaves (an HTML window of a page that was HTML until now, a report
    // window with another kind's or another file's menus) go once the new one has taken their
    // place, so that no other item's window comes in front between the two.
    QList<QMdiSubWindow*> leaving;
    if (THTMLPageViewer* h = findHTML(page.WinNo())) {
        StoreRect(page, h);
        leaving << h;
    }
    TViewer* v = findViewer(page.WinNo());
    // A converted page gets the menus of its new kind, a page on another file menus naming it.
    if (v && (v->Content != ContentOf(page) || v->property("SourceFile").toString() != page.SourceFile())) {
        StoreRect(page, v);
        leaving << v;
        v = nullptr;
    }
    const bool leavingActive = leaving.contains(area_->activeSubWindow());
    const bool created = !v;
    if (!v) {
        page.SetViewerPos();
        v = new TViewer(area_);
        AddTextMenus(*v, page);
        v->setProperty("SourceFile", page.SourceFile());
    }
    if (bring && v->isMinimized())
        v->showNormal();
    PlaceAt(v, page.WinRect());
    v->setProperty("HelpContext", kTextHelpContext);
    v->setWindowTitle(page.GetCaption());
    v->Content = ContentOf(page);
    v->AssocObj = &page;
    v->SetTag(page.WinNo());
    v->AddLines(&lines, true, true);
    v->SetColorNo(31);
    if (created)
        v->show();
    if (bring || leavingActive) {
        v->show();
        area_->setActiveSubWindow(v);
        v->raise();
    }
    for (QMdiSubWindow* w : leaving)
        Free(area_, w);
    if (expandWhenLocked && SettingFlag(cfgExpandLock))
        v->SetExpanded(true);
}

void TextPageViewerPort::showHTML(TTextPage& page, const QString& source, bool bring, bool expandWhenLocked)
{
    if (!area_)
        return;
    // The report window of a page that was text until now goes once the HTML window has taken its
    // place (see showReport).
    TViewer* leaving = findViewer(page.WinNo());
    if (leaving)
        StoreRect(page, leaving);
    const bool leavingActive = leaving && area_->activeSubWindow() == leaving;
    THTMLPageViewer* h = findHTML(page.WinNo());
    if (!h) {
        h = new THTMLPageViewer;
        area_->addSubWindow(h);
        h->AddPopupLine(QStringLiteral("&Edit"), 2084, 15);
        // Alt+E edits the page, as in a report window.
        auto* edit = new QAction(h);
        edit->setObjectName(QStringLiteral("acEditPage"));
        edit->setShortcut(QKeySequence(Qt::ALT | Qt::Key_E));
        edit->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        QObject::connect(edit, &QAction::triggered, h,
                         [h] { PostToMain(Msg::wmRunCommand, 2084, static_cast<MsgParam>(h->Tag())); });
        h->addAction(edit);
    }
    if (bring && h->isMinimized())
        h->showNormal();
    h->AssocObj = &page;
    h->SetTag(page.WinNo());
    PlaceAt(h, page.WinRect());
    h->setWindowTitle(page.GetCaption());
    h->SetContent(ContentOf(page));
    h->setProperty("HelpContext", kTextHelpContext);
    h->LoadFromStr(source);
    h->show();
    if (bring || leavingActive) {
        area_->setActiveSubWindow(h);
        h->raise();
    }
    if (leaving)
        Free(area_, leaving);
    if (expandWhenLocked && SettingFlag(cfgExpandLock))
        h->SetExpanded(true);
}

void TextPageViewerPort::updateCaption(TTextPage& page)
{
    if (THTMLPageViewer* h = findHTML(page.WinNo()))
        h->setWindowTitle(page.GetCaption());
}

void TextPageViewerPort::retag(int oldWinNo, int newWinNo)
{
    if (THTMLPageViewer* h = findHTML(oldWinNo))
        h->SetTag(newWinNo);
}

void TextPageViewerPort::editPage(TTextPage& page, const QString& fileName)
{
    EditTextPage(fileName, page.Id());
}

} // namespace vt
