// Every item-menu and pop-up entry of every kind of child window, run on the shipped sample
// project in the main window as the program builds it (every item kind and window port), on the
// offscreen platform. Each entry is run on a freshly opened window and must show an effect: a
// window opened, closed, moved, toggled or retitled, report text changed, a menu entry checked, a
// dialog or editor opened, a message shown to the user, the clipboard filled, or a file written
// (printing goes to a PDF file in the test's folder, never to a printer). An entry that can do
// nothing for its window must say so to the user.
//
// Also the connection window's own entries and keys, and the beam windows' diagram and steel
// entries, which used to do nothing.

#include "columns/BaseColumn.h"
#include "columns/ColumnData.h"
#include "columns/ui/ColumnSectionForm.h"
#include "columns/ui/ColumnViewers.h"
#include "connections/BaseConnect.h"
#include "connections/ui/ConnDwgForm.h"
#include "connections/ui/ConnViewerPort.h"
#include "core/MainLink.h"
#include "core/SettingIds.h"
#include "core/Settings.h"
#include "core/SystemOpener.h"
#include "core/ui/ButtonLetters.h"
#include "fakes/FakeClock.h"
#include "fakes/RecordingPrompts.h"
#include "loads/Beam.h"
#include "loads/ui/ChartForm.h"
#include "pages/ui/HTMLPageViewer.h"
#include "pages/ui/OleItemForm.h"
#include "pages/ui/TextPageWindows.h"
#include "printing/ui/Printing.h"
#include "project/ItemList.h"
#include "project/ui/Viewer.h"
#include "shell/MainWindowPort.h"
#include "shell/ProjectSessionControl.h"
#include "shell/ui/ChildWindows.h"
#include "shell/ui/MainActions.h"
#include "shell/ui/MainWin.h"
#include "shell/ui/PrjMgr.h"
#include "splices/ui/SpliceDwgForm.h"
#include "splices/ui/SpliceViewers.h"
#include "steelbeam/ui/SteelViewers.h"

#include "ProgramWindows.h"
#include "SectionsMainWin.h"

#include <QAbstractButton>
#include <QActionGroup>
#include <QApplication>
#include <QClipboard>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDialog>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QLabel>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QSet>
#include <QSplitter>
#include <QTextEdit>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <map>

using namespace vt;

namespace
{

// The desktop is never asked to open anything here.
class RefusingOpener : public SystemOpener
{
public:
    OpenStatus openAddress(const QString& a) override
    {
        asked << a;
        return OpenStatus::Refused;
    }
    OpenStatus openDocument(const QString& p) override
    {
        asked << p;
        return OpenStatus::Refused;
    }
    QStringList asked;
};

// What an entry may change, taken before and after it runs.
struct Snapshot {
    QStringList windows;
    QStringList topLevels;
    QStringList checks;
    QString clipboard;
    QStringList files;
    int prompts = 0;
    int modals = 0;
    int opened = 0;
    bool operator==(const Snapshot&) const = default;
};

QString Hash(const QByteArray& b)
{
    return QString::fromLatin1(QCryptographicHash::hash(b, QCryptographicHash::Md5).toHex().left(8));
}

QString WindowState(QMdiSubWindow* w, QMdiSubWindow* active)
{
    QString s = w->windowTitle() + QLatin1Char('|') + QString::number(w->windowState().toInt()) +
                QLatin1Char('|') +
                QStringLiteral("%1,%2,%3,%4").arg(w->x()).arg(w->y()).arg(w->width()).arg(w->height()) +
                (w == active ? QStringLiteral("|active") : QString());
    if (auto* v = qobject_cast<TViewer*>(w))
        s += QLatin1Char('|') + Hash(v->Lines().join(QLatin1Char('\n')).toUtf8());
    for (QTextEdit* t : w->findChildren<QTextEdit*>())
        s += QLatin1Char('|') + t->textCursor().selectedText();
    return s;
}

// Every entry of a menu, sub-menus included, with the menu path as its name.
void CollectEntries(QMenu* menu, const QString& prefix, std::vector<std::pair<QString, QAction*>>& out)
{
    for (QAction* a : menu->actions()) {
        if (a->isSeparator())
            continue;
        const QString name = prefix + a->text().remove(QLatin1Char('&'));
        if (a->menu())
            CollectEntries(a->menu(), name + QStringLiteral(" > "), out);
        else
            out.emplace_back(name, a);
    }
}

class WindowMenus : public test::ProgramWindows
{
protected:
    WindowMenus()
    {
        freshSettings(ScreenSize{1400, 1000});
        SetSettingInt(cfgTileCount, 12);
        SetOpener(&opener);
        openProgram(ItemWindows::All, QSize(1400, 1000));
        // Printing writes a PDF file in the test's folder.
        ProgramPrinter().setOutputFormat(QPrinter::PdfFormat);
        ProgramPrinter().setOutputFileName(dir.filePath(QStringLiteral("printed.pdf")));
    }
    ~WindowMenus() override
    {
        closeProgram();
        SetOpener(nullptr);
    }

    Snapshot snapshot() const
    {
        Snapshot s;
        for (QMdiSubWindow* w : win->MdiArea()->subWindowList(QMdiArea::CreationOrder))
            if (!w->isHidden())
                s.windows << WindowState(w, active());
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && w != win.get() && !qobject_cast<QMenu*>(w))
                s.topLevels << QString::fromLatin1(w->metaObject()->className()) + w->windowTitle();
        s.topLevels.sort();
        for (QAction* a : win->findChildren<QAction*>())
            if (a->isCheckable())
                s.checks << a->text() + (a->isChecked() ? QStringLiteral("+") : QStringLiteral("-"));
        if (const QMimeData* m = QApplication::clipboard()->mimeData())
            for (const QString& f : m->formats())
                s.clipboard += f + Hash(m->data(f));
        QDirIterator it(dir.path(), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QFileInfo fi(it.next());
            s.files << fi.fileName() + QString::number(fi.size()) +
                           fi.lastModified().toString(QStringLiteral("hhmmsszzz"));
        }
        s.files.sort();
        s.prompts = static_cast<int>(prompts.shown.size() + prompts.fileDialogs.size());
        s.modals = modals.seen;
        s.opened = static_cast<int>(opener.asked.size());
        return s;
    }

    // Back to the project as opened: no child window, no editor, an empty clipboard.
    void reset()
    {
        win->Children().CloseEditors();
        settle();
        win->Children().CloseAll();
        settle();
        QApplication::clipboard()->clear();
        QFile::remove(dir.filePath(QStringLiteral("printed.pdf")));
    }

    test::FakeClock clock;
    test::RecordingPrompts prompts;
    RefusingOpener opener;
    test::ModalCanceller modals{test::ModalCanceller::Print::Accept};
};

// The menus a child window offers: a report window's item menu and pop-up, another window's
// menu in the main menu bar ("vtItemMenu") and its pop-up.
std::vector<std::pair<QString, QAction*>> MenuEntries(QMdiSubWindow* w)
{
    std::vector<std::pair<QString, QAction*>> out;
    if (auto* v = qobject_cast<TViewer*>(w)) {
        CollectEntries(v->ItemMenu(), QStringLiteral("menu: "), out);
        CollectEntries(v->PopupMenu(), QStringLiteral("pop-up: "), out);
    } else if (auto* c = qobject_cast<TConnDwgForm*>(w)) {
        CollectEntries(c->DrawingMenu(), QStringLiteral("menu: "), out);
        CollectEntries(c->PopupMenu(), QStringLiteral("pop-up: "), out);
    } else if (auto* s = qobject_cast<TSpliceDwgForm*>(w)) {
        CollectEntries(s->DrawingMenu(), QStringLiteral("menu: "), out);
        CollectEntries(s->PopupMenu(), QStringLiteral("pop-up: "), out);
    } else if (auto* ch = qobject_cast<TChartForm*>(w)) {
        CollectEntries(ch->GraphMenu(), QStringLiteral("menu: "), out);
        CollectEntries(ch->PopupMenu(), QStringLiteral("pop-up: "), out);
    } else if (auto* h = qobject_cast<THTMLPageViewer*>(w)) {
        CollectEntries(h->PageMenu(), QStringLiteral("menu: "), out);
        CollectEntries(h->PopupMenu(), QStringLiteral("pop-up: "), out);
    } else if (auto* o = qobject_cast<TOleItemForm*>(w)) {
        CollectEntries(o->ObjectMenu(), QStringLiteral("menu: "), out);
        CollectEntries(o->LocalMenu(), QStringLiteral("pop-up: "), out);
    }
    return out;
}

struct WindowKind {
    const char* name;
    TViewerContent content; // vcUnknown: a window that is not a report window
    std::function<void(WindowMenus&)> open;
};

// One window of every kind the program opens, each as the user opens it.
std::vector<WindowKind> EveryWindowKind()
{
    static constexpr auto Item = &test::ProgramWindows::item;
    static constexpr auto Settle = &test::ProgramWindows::settle;
    auto showItem = [](int id) {
        return [id](WindowMenus&) {
            Item(id)->Disp(true);
            Settle();
        };
    };
    auto steelView = [](int id) {
        return [id](WindowMenus&) {
            Item(id)->StlDisp(doDefault);
            Settle();
        };
    };
    return {
        {"beam loads (loads-only beam 1)", vcLoads, showItem(1)},
        {"steel view (beam 4)", vcStlBeam, steelView(4)},
        {"steel analysis (beam 4)", vcStlAnalysis,
         [](WindowMenus&) {
             Item(4)->StlDisp(doDefault);
             Settle();
             SendToMain(Msg::wmShowSteelAnalysis);
             Settle();
         }},
        {"web openings (beam 11)", vcWebHoles,
         [](WindowMenus&) {
             Item(11)->StlDisp(doDefault);
             Settle();
             SendToMain(Msg::wmShowBeamOpenings);
             Settle();
         }},
        {"beam splice (beam 16)", vcBeamSplice,
         [](WindowMenus&) {
             Item(16)->StlDisp(doDefault);
             Settle();
             SendToMain(Msg::wmShowSplice);
             Settle();
         }},
        {"end-plate splice (14)", vcEPSplice, showItem(14)},
        {"flange-plate splice (15)", vcFPSplice, showItem(15)},
        {"column (7)", vcStanchion, showItem(7)},
        {"angle-cleat connection (8)", vcConnection, showItem(8)},
        {"fin-plate connection (9)", vcConnection, showItem(9)},
        {"end-plate connection (10)", vcConnection, showItem(10)},
        {"connection drawing (8)", vcUnknown,
         [](WindowMenus&) {
             Item(8)->Disp(true);
             Settle();
             SendToMain(Msg::wmDrawActiveConn);
             Settle();
         }},
        {"splice drawing (14)", vcUnknown,
         [](WindowMenus& t) {
             Item(14)->Disp(true);
             Settle();
             t.win->Actions().Action(QStringLiteral("acItemSplice"))->trigger();
             Settle();
         }},
        {"loading diagram (beam 1)", vcUnknown,
         [](WindowMenus&) {
             dynamic_cast<TBeam*>(Item(1))->ShowLoadDiagram();
             Settle();
         }},
        {"BM and SF diagram (beam 1)", vcUnknown,
         [](WindowMenus&) {
             dynamic_cast<TBeam*>(Item(1))->ShowBMSFDiagram();
             Settle();
         }},
        {"project text page (12)", vcPrjText, showItem(12)},
        {"HTML page (13)", vcUnknown, showItem(13)},
        {"embedded page (17)", vcUnknown, showItem(17)},
        {"project summary", vcSummary,
         [](WindowMenus& t) {
             t.win->Actions().Action(QStringLiteral("acProjectSummary"))->trigger();
             Settle();
         }},
        {"print-project list", vcPrtPrj,
         [](WindowMenus&) {
             GetItemList().ShowPrtPrjList();
             Settle();
         }},
    };
}

TEST_F(WindowMenus, EveryEntryOfEveryWindowKindHasAnEffect)
{
    ASSERT_TRUE(ok);
    ASSERT_EQ(GetItemList().ItemCount(), 17);
    const std::vector<WindowKind> kinds = EveryWindowKind();

    for (const WindowKind& kind : kinds) {
        SCOPED_TRACE(kind.name);
        reset();
        kind.open(*this);
        QMdiSubWindow* w = active();
        ASSERT_NE(w, nullptr);
        if (kind.content != vcUnknown) {
            ASSERT_EQ(ChildContent(w), kind.content);
        }
        const auto entries = MenuEntries(w);
        ASSERT_FALSE(entries.empty());
        for (std::size_t i = 0; i < entries.size(); ++i) {
            reset();
            kind.open(*this);
            QMdiSubWindow* fresh = active();
            ASSERT_NE(fresh, nullptr);
            // The entry of that name in the window opened again (an earlier entry may have changed
            // the item, such as a project text page exported to a user text page).
            const QString& name = entries[i].first;
            QAction* action = nullptr;
            for (const auto& [n, a] : MenuEntries(fresh))
                if (n == name)
                    action = a;
            if (!action)
                continue;
            // As the user meets it: the menu brings its entries up to date when it opens, and a
            // greyed entry tells the user it is not available.
            for (QObject* o : action->associatedObjects())
                if (auto* m = qobject_cast<QMenu*>(o))
                    Q_EMIT m->aboutToShow();
            if (!action->isEnabled())
                continue;
            // Choosing the option already chosen of a set of options changes nothing.
            if (action->isChecked() && action->actionGroup() && action->actionGroup()->isExclusive())
                continue;
            SCOPED_TRACE(name.toStdString());
            // Copying from a page copies what is selected.
            if (name.endsWith(QStringLiteral("Copy")))
                for (QTextEdit* t : fresh->findChildren<QTextEdit*>())
                    t->selectAll();
            // A save asks for a name: one in the test's folder.
            prompts.files = {dir.filePath(QStringLiteral("saved-%1").arg(i))};
            const Snapshot before = snapshot();
            action->trigger();
            settle();
            const Snapshot after = snapshot();
            EXPECT_FALSE(before == after) << "the entry did nothing";
        }
    }
}

// The connection window's own entries follow the fixed ones in its menu and pop-up, are still
// there after the report is shown again, and its keys run them.
TEST_F(WindowMenus, ConnectionWindowEntriesAndKeys)
{
    ASSERT_TRUE(ok);
    for (int id : {8, 9, 10}) {
        SCOPED_TRACE(id);
        reset();
        item(id)->Disp(true);
        settle();
        item(id)->Disp(true); // shown again: the entries are made again, not lost or doubled
        settle();
        auto* v = qobject_cast<TViewer*>(active());
        ASSERT_NE(v, nullptr);
        QStringList menu, popup;
        for (QAction* a : v->ItemMenu()->actions())
            menu << (a->isSeparator() ? QStringLiteral("-") : a->text());
        for (QAction* a : v->PopupMenu()->actions())
            popup << (a->isSeparator() ? QStringLiteral("-") : a->text());
        const QString support = id == 8 || id == 10 ? QStringLiteral("Show supporting column calc")
                                                    : QStringLiteral("Show supporting beam calc");
        const QStringList beamEntries{QStringLiteral("Show supported beam calc")};
        QStringList wantMenu{"Close", "Expand", "Copy as RTF", "Next",   "Previous",
                             "-",     "&Edit",  "&Draw",       "&Print", "-"};
        QStringList wantPopup{"Close", "Expand", "Print", "Copy as RTF", "-", "&Edit", "&Draw"};
        wantMenu << beamEntries;
        wantPopup << beamEntries;
        EXPECT_EQ(menu.mid(0, wantMenu.size()), wantMenu);
        EXPECT_EQ(popup.mid(0, wantPopup.size()), wantPopup);
        EXPECT_EQ(menu.last(), QStringLiteral("Toggle details/summary"));
        EXPECT_EQ(popup.last(), QStringLiteral("Toggle details/summary"));
        EXPECT_EQ(menu.count(QStringLiteral("&Edit")), 1);

        // The keys of the entries: Alt+D draws, Alt+V toggles the details, Alt+E edits.
        for (QAction* a : v->ItemMenu()->actions()) {
            if (a->shortcut().isEmpty() || a->text() == QStringLiteral("Close"))
                continue;
            EXPECT_TRUE(v->actions().contains(a)) << a->text().toStdString() << " has no key in the window";
        }
        auto keyOf = [v](const char* key) {
            for (QAction* a : v->actions())
                if (a->shortcut() == QKeySequence::fromString(QString::fromLatin1(key)))
                    return a;
            return static_cast<QAction*>(nullptr);
        };
        ASSERT_NE(keyOf("Alt+D"), nullptr);
        ASSERT_NE(keyOf("Alt+V"), nullptr);
        ASSERT_NE(keyOf("Alt+E"), nullptr);
        const QStringList lines = v->Lines();
        keyOf("Alt+V")->trigger();
        settle();
        EXPECT_NE(qobject_cast<TViewer*>(win->Children().FindItemWindow(item(id)->WinNo()))->Lines(), lines);
        keyOf("Alt+D")->trigger();
        settle();
        EXPECT_NE(FindConnDwgForm(win->MdiArea(), item(id)->WinNo() + 1), nullptr);
    }
}

// The beam windows' diagram entries open the diagrams; the steel analysis window's "Show steel"
// and "Show loads" show the steel view and the loads; the Steel button is offered there.
TEST_F(WindowMenus, BeamWindowDiagramAndSteelEntries)
{
    ASSERT_TRUE(ok);
    auto entry = [](QMdiSubWindow* w, const QString& text) {
        auto* v = qobject_cast<TViewer*>(w);
        for (QAction* a : v ? v->ItemMenu()->actions() : QList<QAction*>{})
            if (a->text() == text)
                return a;
        return static_cast<QAction*>(nullptr);
    };
    struct Row {
        int id;
        bool steel;
        const char* entry;
        const char* expect; // the active window's kind after the entry
    };
    const Row rows[] = {
        {1, false, "Loading diagram", "LoadDiagram"}, {1, false, "BM && SF diagram", "BMSFDiagram"},
        {4, false, "Loading diagram", "LoadDiagram"}, {4, false, "BM && SF diagram", "BMSFDiagram"},
        {4, true, "Loading diagram", "LoadDiagram"},  {4, true, "BM && SF diagram", "BMSFDiagram"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.entry);
        reset();
        if (r.steel)
            item(r.id)->StlDisp(doDefault);
        else
            item(r.id)->Disp(true);
        settle();
        QAction* a = entry(active(), QString::fromLatin1(r.entry));
        ASSERT_NE(a, nullptr);
        a->trigger();
        settle();
        ASSERT_NE(active(), nullptr);
        const int content = ChildContent(active());
        EXPECT_EQ(content,
                  QLatin1String(r.expect) == QLatin1String("LoadDiagram") ? vcLoadDiagram : vcBMSFDiagram);
    }

    // The steel analysis window of beam 4: Show steel and Show loads both bring back the steel
    // beam's report (a steel beam shows its loads in its steel view).
    for (const char* which : {"Show steel", "Show loads"}) {
        reset();
        item(4)->StlDisp(doDefault);
        settle();
        SendToMain(Msg::wmShowSteelAnalysis);
        settle();
        ASSERT_EQ(ChildContent(active()), vcStlAnalysis);
        EXPECT_TRUE(win->Actions().Action(QStringLiteral("acItemShowStl"))->isEnabled());
        QAction* a = entry(active(), QString::fromLatin1(which));
        ASSERT_NE(a, nullptr) << which;
        a->trigger();
        settle();
        EXPECT_EQ(ChildContent(active()), vcStlBeam) << which;
    }
}

// Print on a report window writes the report to the printer (here a PDF file).
TEST_F(WindowMenus, PrintEntryPrintsTheReport)
{
    ASSERT_TRUE(ok);
    for (int id : {1, 7, 8}) {
        reset();
        item(id)->Disp(true);
        settle();
        auto* v = qobject_cast<TViewer*>(active());
        ASSERT_NE(v, nullptr);
        QAction* print = nullptr;
        for (QAction* a : v->ItemMenu()->actions())
            if (a->text().startsWith(QStringLiteral("&Print")))
                print = a;
        ASSERT_NE(print, nullptr);
        EXPECT_EQ(print->shortcut(), QKeySequence(QStringLiteral("Alt+P")));
        const QString pdf = ProgramPrinter().outputFileName();
        QFile::remove(pdf);
        print->trigger();
        settle();
        EXPECT_GT(QFileInfo(ProgramPrinter().outputFileName()).size(), 1000) << id;
    }
}

} // namespace

namespace
{

// A drawing window follows its item's recalculation at once: caption (marks included) and
// picture, without waiting for a click; a hidden window is not listed in the Window menu.
TEST_F(WindowMenus, DrawingWindowsFollowTheirItem)
{
    ASSERT_TRUE(ok);
    reset();
    auto* conn = item(8);
    conn->Disp(true);
    settle();
    SendToMain(Msg::wmDrawActiveConn);
    settle();
    TConnDwgForm* dwg = FindConnDwgForm(win->MdiArea(), conn->WinNo() + 1);
    ASSERT_NE(dwg, nullptr);
    const QImage before = dwg->Picture();
    dwg->setWindowTitle(QStringLiteral("stale"));
    // The connection now carries beam 5 (a 203 x 133 x 25 UB) instead of beam 4.
    auto* c = dynamic_cast<TBaseConnect*>(conn);
    ASSERT_NE(c, nullptr);
    c->Data.BeamNo = 5;
    conn->SetEdited(true);
    conn->Refresh(0);
    settle();
    const QMdiSubWindow* report = win->Children().FindItemWindow(conn->WinNo());
    ASSERT_NE(report, nullptr);
    EXPECT_EQ(dwg->windowTitle(), conn->GetCaption());
    EXPECT_NE(dwg->Picture(), before);

    // Stand-alone splice 14: its drawing takes the report's caption mark.
    reset();
    item(14)->Disp(true);
    settle();
    win->Actions().Action(QStringLiteral("acItemSplice"))->trigger();
    settle();
    auto* splice = qobject_cast<TSpliceDwgForm*>(active());
    ASSERT_NE(splice, nullptr);
    splice->setWindowTitle(QStringLiteral("stale"));
    item(14)->Refresh(0);
    settle();
    const QString report14 = win->Children().FindItemWindow(item(14)->WinNo())->windowTitle();
    EXPECT_EQ(splice->windowTitle().section(QLatin1Char(':'), 0, 0),
              report14.section(QLatin1Char(':'), 0, 0)); // the mark and number as the report's
    EXPECT_NE(splice->windowTitle(), QStringLiteral("stale"));

    // Hidden: not in the Window menu.
    splice->hide();
    QMenu* windowMenu = nullptr;
    for (QMenu* m : win->TopMenus())
        if (m->title() == QStringLiteral("&Window"))
            windowMenu = m;
    ASSERT_NE(windowMenu, nullptr);
    Q_EMIT windowMenu->aboutToShow();
    QStringList listed;
    for (QAction* a : windowMenu->actions())
        if (a->property("ChildEntry").toBool() && !a->isSeparator())
            listed << a->text();
    int shown = 0;
    for (QMdiSubWindow* w : win->MdiArea()->subWindowList())
        shown += w->isHidden() ? 0 : 1;
    EXPECT_GT(shown, 0);
    EXPECT_EQ(listed.size(), shown) << listed.join(QLatin1Char('/')).toStdString();
}

// The column's section picture: from its window's menu, captioned as the column, drawn; and on a
// printed page.
TEST_F(WindowMenus, ColumnSectionPicture)
{
    ASSERT_TRUE(ok);
    reset();
    item(7)->Disp(true);
    settle();
    auto* v = qobject_cast<TViewer*>(active());
    ASSERT_NE(v, nullptr);
    QAction* draw = nullptr;
    for (QAction* a : v->ItemMenu()->actions())
        if (a->text() == QStringLiteral("&Draw section"))
            draw = a;
    ASSERT_NE(draw, nullptr);
    EXPECT_EQ(draw->shortcut(), QKeySequence(QStringLiteral("Alt+D")));
    draw->trigger();
    settle();
    auto* f = qobject_cast<TColumnSectionForm*>(active());
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->windowTitle(), item(7)->GetCaption());
    auto inked = [](const QImage& img) {
        int n = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                n += QColor(img.pixel(x, y)).lightness() < 128 ? 1 : 0;
        return n;
    };
    EXPECT_GT(inked(f->Picture()), 100);
    // Drawn again after a recalculation, and listed as the column's.
    f->setWindowTitle(QStringLiteral("stale"));
    item(7)->Refresh(0);
    settle();
    EXPECT_EQ(f->windowTitle(), item(7)->GetCaption());

    QImage page(400, 400, QImage::Format_RGB32);
    page.fill(Qt::white);
    {
        QPainter p(&page);
        PrintColumnSection(p, QRect(50, 50, 300, 300), 7);
        PrintColumnSection(p, QRect(0, 0, 40, 40), 8); // not a column: nothing
    }
    EXPECT_GT(inked(page.copy(50, 50, 300, 300)), 100);
    EXPECT_EQ(inked(page.copy(0, 0, 40, 40)), 0);
}

// Maximise expands a report within the area; maximise again restores the size and place it had.
// The status bar's hint line follows the active item.
TEST_F(WindowMenus, MaximiseRestoreAndStatusBar)
{
    ASSERT_TRUE(ok);
    reset();
    item(5)->StlDisp(doDefault);
    settle();
    auto* v = qobject_cast<TViewer*>(active());
    ASSERT_NE(v, nullptr);
    EXPECT_TRUE(win->StatusPanel(0)->text().startsWith(QStringLiteral("5: ")))
        << win->StatusPanel(0)->text().toStdString();
    // A place inside the document area (a window beyond it would be pulled back in on restoring).
    const QRect place(30, 40, 260, 250);
    ASSERT_TRUE(QRect(QPoint(0, 0), win->MdiArea()->viewport()->size()).contains(place));
    v->setGeometry(place);
    settle();
    v->showMaximized();
    settle();
    EXPECT_FALSE(v->isMaximized());
    EXPECT_TRUE(v->Expanded());
    EXPECT_NE(v->geometry(), place);
    v->showMaximized();
    settle();
    EXPECT_FALSE(v->Expanded());
    EXPECT_EQ(v->geometry(), place);

    item(7)->Disp(true);
    settle();
    EXPECT_TRUE(win->StatusPanel(0)->text().startsWith(QStringLiteral("7: ")))
        << win->StatusPanel(0)->text().toStdString();
}

// Each key of a report window does one thing: no entry's key of the active window is also the
// mnemonic of a menu in the main menu bar (Alt+C is Check on steel and column windows, so the
// Configuration menu takes another letter), and no two entries of the window share a key.
TEST_F(WindowMenus, EachKeyOfAWindowDoesOneThing)
{
    ASSERT_TRUE(ok);
    const struct {
        int id;
        bool steel;
    } shown[] = {{1, false}, {4, true}, {11, true}, {16, true}, {7, false}, {8, false}, {14, false}};
    for (const auto& w : shown) {
        SCOPED_TRACE(w.id);
        reset();
        if (w.steel)
            item(w.id)->StlDisp(doDefault);
        else
            item(w.id)->Disp(true);
        settle();
        QMdiSubWindow* sub = active();
        ASSERT_NE(sub, nullptr);
        std::map<QString, QStringList> keys;
        for (QAction* m : win->menuBar()->actions()) {
            const QKeySequence k = QKeySequence::mnemonic(m->text());
            if (m->isVisible() && !k.isEmpty())
                keys[k.toString()] << QStringLiteral("menu ") + m->text();
        }
        QSet<QAction*> seen;
        for (QAction* a : sub->actions())
            if (!a->shortcut().isEmpty() && !seen.contains(a)) {
                seen.insert(a);
                keys[a->shortcut().toString()] << a->text();
            }
        for (const auto& [key, uses] : keys)
            EXPECT_EQ(uses.size(), 1)
                << key.toStdString() << ": " << uses.join(QStringLiteral(", ")).toStdString();
    }
}

// Every title of the menu bar has an Alt letter of its own, whichever window is active and with
// none: no two titles share one, and none is a key of the active window's entries (Alt+C is a
// steel or column window's Check, Alt+P a report window's Print), so each Alt letter opens one
// menu. Each letter shows its underline (none under a descender: "Pro&ject" hid it). With no
// window the bar's own titles keep their letters (Project is Alt+P).
TEST_F(WindowMenus, EveryMenuTitleHasItsOwnLetter)
{
    ASSERT_TRUE(ok);
    std::vector<WindowKind> kinds = EveryWindowKind();
    kinds.insert(kinds.begin(), {"no window", vcUnknown, [](WindowMenus&) {}});
    for (const WindowKind& kind : kinds) {
        SCOPED_TRACE(kind.name);
        reset();
        kind.open(*this);
        QMdiSubWindow* sub = active();
        QSet<QKeySequence> windowKeys;
        if (sub)
            for (QAction* a : sub->actions())
                for (const QKeySequence& k : a->shortcuts())
                    windowKeys.insert(k);
        std::map<QString, QStringList> letters;
        int titles = 0;
        for (QAction* m : win->menuBar()->actions()) {
            if (!m->menu() || !m->isVisible())
                continue;
            ++titles;
            const QKeySequence k = QKeySequence::mnemonic(m->text());
            EXPECT_FALSE(k.isEmpty()) << "menu " << m->text().toStdString() << " has no letter";
            if (k.isEmpty())
                continue;
            letters[k.toString()] << m->text();
            const qsizetype mark = m->text().indexOf(QLatin1Char('&'));
            EXPECT_FALSE(mark >= 0 && mark + 1 < m->text().size() &&
                         ui::HidesUnderline(m->text().at(mark + 1)))
                << "menu " << m->text().toStdString() << ": its letter's underline cannot be seen";
            EXPECT_FALSE(windowKeys.contains(k)) << "menu " << m->text().toStdString() << ": "
                                                 << k.toString().toStdString() << " is a key of the window";
        }
        EXPECT_GE(titles, 6);
        for (const auto& [key, menus] : letters)
            EXPECT_EQ(menus.size(), 1)
                << key.toStdString() << ": " << menus.join(QStringLiteral(", ")).toStdString();
        if (!sub) {
            QStringList shown;
            for (QAction* m : win->menuBar()->actions())
                shown << m->text();
            EXPECT_EQ(shown.join(QLatin1Char(' ')).toStdString(),
                      "&File &Project &Window &Configuration &Miscellaneous &Help");
        }
    }
}

// Every Alt letter does what the menus show, sent as a user types it to the widget that has the
// keys, for every window kind in front (and none): each menu title's letter opens that menu, and
// each Alt key of the window in front reaches the window's own entry (a report window's Alt+P
// prints it), with the keys in the window itself or left in the project manager after a click
// there. Fault pinned: with a report window in front Alt+P did nothing at all.
TEST_F(WindowMenus, EveryAltLetterOpensItsMenuOrRunsTheWindowsEntry)
{
    ASSERT_TRUE(ok);
    TProjectManager* pm = GetProjectManager();
    ASSERT_NE(pm, nullptr);
    // The shortcut that reaches an action is recorded and goes no further, so that the sweep
    // runs no command.
    struct ShortcutCatcher : QObject {
        QList<QAction*> reached;
        bool eventFilter(QObject* o, QEvent* e) override
        {
            if (e->type() != QEvent::Shortcut)
                return false;
            reached << static_cast<QAction*>(o);
            return true;
        }
    };
    const auto press = [](Qt::Key key, Qt::KeyboardModifiers mods) {
        QWidget* to = QApplication::activePopupWidget();
        if (!to)
            to = QApplication::focusWidget();
        if (!to)
            to = QApplication::activeWindow();
        ASSERT_NE(to, nullptr) << "no widget has the keys";
        QKeyEvent p(QEvent::KeyPress, key, mods);
        QApplication::sendEvent(to, &p);
        QKeyEvent r(QEvent::KeyRelease, key, mods);
        QApplication::sendEvent(to, &r);
        settle();
    };
    // Escape, as a user leaves a menu: the menu closes, then the bar gives the keys back.
    // Escape, as a user leaves a menu: the menu closes, then the bar gives the keys back to the
    // widget that had them (none had them in an empty project with no window).
    const auto closeMenus = [&](QWidget* hadKeys) {
        for (int i = 0; i < 3 && QApplication::activePopupWidget(); ++i)
            press(Qt::Key_Escape, Qt::NoModifier);
        if (QApplication::focusWidget() == win->menuBar())
            press(Qt::Key_Escape, Qt::NoModifier);
        ASSERT_EQ(QApplication::activePopupWidget(), nullptr);
        if (hadKeys) {
            ASSERT_EQ(QApplication::focusWidget(), hadKeys) << "the keys did not go back";
        }
    };
    std::vector<WindowKind> kinds = EveryWindowKind();
    kinds.insert(kinds.begin(), {"no window", vcUnknown, [](WindowMenus&) {}});
    for (const WindowKind& kind : kinds) {
        for (const bool inProjectManager : {false, true}) {
            SCOPED_TRACE(std::string(kind.name) +
                         (inProjectManager ? ", keys in the project manager" : ", keys in the window"));
            reset();
            kind.open(*this);
            win->activateWindow();
            settle();
            QMdiSubWindow* sub = active();
            if (inProjectManager)
                pm->ListBox1()->setFocus(Qt::MouseFocusReason);
            else if (sub)
                sub->setFocus(Qt::MouseFocusReason);
            settle();
            ASSERT_EQ(QApplication::activeWindow(), win.get());
            ASSERT_EQ(active(), sub) << "the keys' place changed the window in front";
            // Every menu title's letter opens its menu.
            for (QAction* m : win->menuBar()->actions()) {
                if (!m->menu() || !m->isVisible() || !m->isEnabled())
                    continue;
                const QKeySequence k = QKeySequence::mnemonic(m->text());
                ASSERT_FALSE(k.isEmpty()) << m->text().toStdString();
                QWidget* hadKeys = QApplication::focusWidget();
                press(k[0].key(), Qt::AltModifier);
                EXPECT_EQ(QApplication::activePopupWidget(), m->menu())
                    << k.toString().toStdString() << " did not open " << m->text().toStdString();
                closeMenus(hadKeys);
            }
            if (!sub)
                continue;
            // Every Alt key of the window's entries reaches its entry, none opens a menu.
            QSet<QAction*> seen;
            for (QAction* a : sub->actions()) {
                if (seen.contains(a) || a->shortcut().isEmpty() || !a->isEnabled() ||
                    a->shortcut()[0].keyboardModifiers() != Qt::AltModifier)
                    continue;
                seen.insert(a);
                const QKeyCombination k = a->shortcut()[0];
                if (inProjectManager) {
                    // The list hands the window's Alt keys on: the entry runs. Only Print is run
                    // here (its file is the proof); the others are the same path.
                    if (k.key() != Qt::Key_P)
                        continue;
                    // A report prints to the printer's file, the Print Project list to a file of
                    // the project's PDF folder: any PDF written is the print.
                    const auto pdfs = [this] {
                        QStringList out;
                        for (QDirIterator it(dir.path(), {QStringLiteral("*.pdf")}, QDir::Files,
                                             QDirIterator::Subdirectories);
                             it.hasNext();) {
                            const QFileInfo fi(it.next());
                            if (fi.size() > 1000)
                                out << fi.filePath();
                        }
                        return out;
                    };
                    for (const QString& f : pdfs())
                        QFile::remove(f);
                    press(k.key(), k.keyboardModifiers());
                    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
                    EXPECT_FALSE(pdfs().isEmpty()) << "Alt+P printed nothing";
                    continue;
                }
                ShortcutCatcher catcher;
                a->installEventFilter(&catcher);
                press(k.key(), k.keyboardModifiers());
                a->removeEventFilter(&catcher);
                EXPECT_EQ(QApplication::activePopupWidget(), nullptr)
                    << QKeySequence(k).toString().toStdString() << " opened a menu";
                EXPECT_EQ(catcher.reached, QList<QAction*>{a})
                    << QKeySequence(k).toString().toStdString() << " did not reach "
                    << a->text().toStdString();
            }
        }
    }
}

// The "Print Project" list follows the project: an item changed (its location, a column made
// 0 m long) is listed as it is now, the list staying where it is among the windows; printing
// from the list closes it.
TEST_F(WindowMenus, PrintProjectListFollowsTheProjectAndClosesOncePrinted)
{
    ASSERT_TRUE(ok);
    reset();
    auto* column = dynamic_cast<TBaseStanchion*>(item(7));
    ASSERT_NE(column, nullptr);
    column->PrtPrjOps = 64;
    GetItemList().ShowPrtPrjList();
    settle();
    auto* list = qobject_cast<TViewer*>(win->Children().FindItemWindow(17));
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(list->Lines().join(QLatin1Char('\n')).contains(QStringLiteral("[3.6 m.]")));
    item(1)->Disp(true);
    settle();
    QMdiSubWindow* front = active();
    ASSERT_NE(front, list);
    // The column made 0 m long, as its editor's Apply does.
    column->Loads->SetLengthm(0.0f);
    SendToMain(Msg::wmItemChanged, 7, 0);
    settle();
    const QString lines = list->Lines().join(QLatin1Char('\n'));
    EXPECT_FALSE(lines.contains(QStringLiteral("[3.6 m.]"))) << lines.toStdString();
    EXPECT_TRUE(lines.contains(QStringLiteral("[0.0 m.] Not designed"))) << lines.toStdString();
    EXPECT_EQ(active(), front) << "the list is refreshed where it is";

    // Printed from the list (its Print entry): printed to the PDF file, and the list closes.
    QPointer<TViewer> printed = list;
    win->MdiArea()->setActiveSubWindow(list);
    settle();
    PrintActiveWindow(win->Children(), win.get());
    settle();
    QStringList pdfs;
    for (QDirIterator it(dir.path(), {QStringLiteral("*.pdf")}, QDir::Files, QDirIterator::Subdirectories);
         it.hasNext();)
        pdfs << it.next();
    EXPECT_FALSE(pdfs.isEmpty()) << "printed to a PDF file";
    EXPECT_TRUE(printed.isNull() || !printed->isVisible());
}

// Windows of one item share its caption: the Window list tells each apart by what it shows.
TEST_F(WindowMenus, EachWindowHasItsOwnEntryInTheWindowList)
{
    ASSERT_TRUE(ok);
    reset();
    item(14)->Disp(true);
    settle();
    QMdiSubWindow* report = active();
    ASSERT_NE(report, nullptr);
    auto* drawing = new QMdiSubWindow;
    drawing->setWindowTitle(report->windowTitle());
    SetChildContent(drawing, vcSpliceDwg);
    win->MdiArea()->addSubWindow(drawing);
    drawing->show();
    settle();
    const QList<QMdiSubWindow*> windows{report, drawing};
    const QStringList titles = WindowListTitles(windows);
    ASSERT_EQ(titles.size(), 2);
    EXPECT_NE(titles[0], titles[1]);
    EXPECT_EQ(titles[0], report->windowTitle() + QStringLiteral(" (report)"));
    EXPECT_EQ(titles[1], report->windowTitle() + QStringLiteral(" (drawing)"));
    // Two windows of the same kind and caption: numbered.
    const QStringList same = WindowListTitles({drawing, drawing});
    EXPECT_NE(same[0], same[1]);
    // A caption of its own is shown as it is.
    EXPECT_EQ(WindowListTitles({report}), QStringList{report->windowTitle()});
    drawing->close();
    settle();
}

// The project-manager pane opens wide enough for its lines while its width is the start value, and
// the item windows then stay inside the narrower area.
TEST_F(WindowMenus, ProjectManagerFitsItsLines)
{
    ASSERT_TRUE(ok);
    TProjectManager* pm = GetProjectManager();
    ASSERT_NE(pm, nullptr);
    QSplitter* splitter = qobject_cast<QSplitter*>(win->PrjMgrPanel()->parentWidget());
    ASSERT_NE(splitter, nullptr);
    win->resize(1400, 1000);
    settle();
    SetSettingInt(cfgPrjMgrDockWidth, 140);
    const int total = splitter->sizes().value(0) + splitter->sizes().value(1);
    splitter->setSizes({140, total - 140});
    settle();
    win->Children().TileAll();
    settle();
    pm->RefreshList();
    settle();
    const int want = pm->WidthForItems();
    EXPECT_GT(want, 140);
    EXPECT_GE(win->PrjMgrPanel()->contentsRect().width(), std::min(want, total * 2 / 5 - 4));
    const int areaW = win->MdiArea()->viewport()->width();
    for (QMdiSubWindow* w : win->MdiArea()->subWindowList())
        if (!w->isHidden() && !w->isMinimized()) {
            EXPECT_LE(w->geometry().right(), areaW + 1) << w->windowTitle().toStdString();
        }
    // A width the user chose is kept: no fitting then.
    SetSettingInt(cfgPrjMgrDockWidth, 150);
    splitter->setSizes({150, total - 150});
    settle();
    pm->RefreshList();
    settle();
    EXPECT_EQ(splitter->sizes().value(0), 150);
}

// Tiled windows narrowed to fit a narrower area (a wider project-manager pane) keep their new
// places when their items are shown again, as an editor's Apply or a recalculation does: the
// items' window rectangles follow the narrowing.
TEST_F(WindowMenus, NarrowedWindowsKeepTheirPlacesWhenShownAgain)
{
    ASSERT_TRUE(ok);
    win->Children().TileAll();
    settle();
    QSplitter* splitter = qobject_cast<QSplitter*>(win->PrjMgrPanel()->parentWidget());
    ASSERT_NE(splitter, nullptr);
    const auto places = [this] {
        std::map<QString, QRect> out;
        for (QMdiSubWindow* w : win->MdiArea()->subWindowList())
            if (!w->isHidden())
                out[w->windowTitle()] = w->geometry();
        return out;
    };
    const std::map<QString, QRect> tiled = places();
    const int total = splitter->sizes().value(0) + splitter->sizes().value(1);
    splitter->setSizes({splitter->sizes().value(0) + 200, total - splitter->sizes().value(0) - 200});
    settle();
    FitWindowsToArea(win->MdiArea());
    settle();
    const std::map<QString, QRect> narrowed = places();
    ASSERT_NE(narrowed, tiled) << "the windows were narrowed";
    // Every item with a window shown again, as a recalculation does (a steel beam's steel view
    // has the beam's window number + 1).
    for (int id = 1; id <= GetItemList().ItemCount(); ++id)
        if (win->Children().FindItemWindow(item(id)->WinNo()) ||
            win->Children().FindItemWindow(item(id)->WinNo() + 1))
            item(id)->Disp(false);
    settle();
    const std::map<QString, QRect> after = places();
    for (const auto& [title, rect] : narrowed) {
        ASSERT_TRUE(after.count(title)) << title.toStdString();
        EXPECT_EQ(after.at(title), rect) << title.toStdString();
    }
}

// Windows laid out wider than the area are narrowed in proportion so that the layout fits.
TEST(FitWindowsToArea, TiledWindowsStayTiled)
{
    QMdiArea area;
    area.setFrameShape(QFrame::NoFrame);
    area.resize(900, 600);
    area.show();
    struct Row {
        QRect before; // tiled in 900 pixels
        QRect after;  // in 600
    };
    const Row rows[] = {
        {{0, 0, 300, 200}, {0, 0, 200, 200}},
        {{300, 0, 300, 200}, {200, 0, 200, 200}},
        {{600, 0, 300, 200}, {400, 0, 200, 200}},
        {{600, 200, 300, 200}, {400, 200, 200, 200}},
    };
    std::vector<QMdiSubWindow*> windows;
    for (const Row& r : rows) {
        auto* w = area.addSubWindow(new QWidget);
        w->setMinimumSize(50, 50);
        w->show();
        w->setGeometry(r.before);
        windows.push_back(w);
    }
    FitWindowsToArea(&area); // everything fits: nothing moves
    for (std::size_t i = 0; i < windows.size(); ++i)
        EXPECT_EQ(windows[i]->geometry(), rows[i].before) << i;
    area.resize(600, 600);
    QApplication::processEvents();
    ASSERT_EQ(area.viewport()->width(), 600);
    FitWindowsToArea(&area);
    for (std::size_t i = 0; i < windows.size(); ++i)
        EXPECT_EQ(windows[i]->geometry(), rows[i].after) << i;
    // A minimised window is left where it is.
    windows[3]->showMinimized();
    const QRect minimised = windows[3]->geometry();
    area.resize(500, 600);
    QApplication::processEvents();
    FitWindowsToArea(&area);
    EXPECT_LE(windows[2]->geometry().right(), 500);
    EXPECT_EQ(windows[3]->geometry(), minimised);
}

} // namespace
