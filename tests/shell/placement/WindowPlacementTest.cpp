// Every kind of window the program places, opened on the shipped sample project in the main window
// as the program builds it, must lie whole on the screen: the item editors with their buttons, the
// report, drawing and diagram windows inside the document area, and the dialogs. CTest runs these
// cases twice, on the offscreen platform with a 1280 x 800 screen and with a 1600 x 1000 one, and
// the editors' cases on a 1920 x 1080 one as well (tests/data/shell/screen-*.json; by hand:
// QT_QPA_PLATFORM=offscreen:configfile=<that file>).
//
// Each window is opened twice: at the places a new user's settings give it, and at stored places
// that lie off the screen (a taller editor than the screen, bounds kept from a larger screen).
// Also: an editor keeps its place when it changes page and stays in front after its own warning,
// the project manager pane keeps its width through dialogs, and Tile All arranges drawing windows.

#include "columns/ui/ColumnEditDlg.h"
#include "columns/ui/ColumnViewers.h"
#include "connections/BaseConnect.h"
#include "connections/ui/ConnDwgForm.h"
#include "connections/ui/ConnEditDlg.h"
#include "connections/ui/ConnViewerPort.h"
#include "core/MainLink.h"
#include "core/SettingIds.h"
#include "core/Settings.h"
#include "core/ViewerCore.h"
#include "core/ui/ColourTabBar.h"
#include "core/ui/QtUserPrompts.h"
#include "fakes/FakeClock.h"
#include "loads/Beam.h"
#include "notes/ui/TextEditor.h"
#include "pages/ui/TextPageWindows.h"
#include "project/ItemList.h"
#include "project/ui/ChildWindowsView.h"
#include "shell/ProjectSessionControl.h"
#include "shell/ui/ChildWindows.h"
#include "shell/ui/MainActions.h"
#include "shell/ui/MainWin.h"
#include "splices/ui/EPSpliceEditDlg.h"
#include "splices/ui/FPSpliceEditDlg.h"
#include "splices/ui/SpliceViewers.h"
#include "steelbeam/ui/BeamEditDlg.h"
#include "steelbeam/ui/SteelViewers.h"

#include "../ui/ProgramWindows.h"
#include "../ui/SectionsMainWin.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QSplitter>
#include <QTabBar>
#include <QTabWidget>
#include <QTextEdit>
#include <QTimer>
#include <QToolBar>

#include <gtest/gtest.h>

#include <functional>

using namespace vt;

namespace
{

QString Rect(const QRect& r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// Every modal dialog that opens is looked at once it is on the screen (its frame, owner and
// title kept) and then closed: accepted when its title is in `accept`, else cancelled.
class ModalWatcher : public QObject
{
public:
    struct Seen {
        QString title;
        QString className;
        QRect frame;
        QWidget* owner = nullptr;
    };
    ModalWatcher()
    {
        timer_.setInterval(10);
        connect(&timer_, &QTimer::timeout, this, [this] {
            QWidget* w = QApplication::activeModalWidget();
            if (!w || !w->isVisible())
                return;
            seen.push_back({w->windowTitle(), QString::fromLatin1(w->metaObject()->className()),
                            w->frameGeometry(), w->parentWidget()});
            auto* d = qobject_cast<QDialog*>(w);
            if (!d)
                w->close();
            else if (accept.contains(w->windowTitle()))
                d->accept();
            else
                d->done(QDialog::Rejected);
        });
        timer_.start();
    }
    std::vector<Seen> seen;
    QStringList accept;

private:
    QTimer timer_;
};

// A push button outside the editor's scrolling pages (Apply, Close, OK, Help...).
QList<QPushButton*> FrameButtons(QWidget* form)
{
    QList<QPushButton*> out;
    for (QPushButton* b : form->findChildren<QPushButton*>()) {
        if (!b->isVisibleTo(form))
            continue;
        bool inPage = false;
        for (QWidget* p = b->parentWidget(); p && p != form; p = p->parentWidget())
            if (qobject_cast<QScrollArea*>(p))
                inPage = true;
        if (!inPage)
            out << b;
    }
    return out;
}

class WindowPlacement : public test::ProgramWindows
{
public:
    WindowPlacement()
    {
        screen = QGuiApplication::primaryScreen()->availableGeometry();
        // A new user's settings on this screen, as the program sets them at its start.
        const ScreenSize size{screen.width(), screen.height()};
        freshSettings(size);
        // The project manager's width as the settings files give it when they hold none.
        SetSettingInt(cfgPrjMgrDockWidth, 140);
        SetSettingInt(cfgTileCount, 12);
        SetPrompts(&prompts);
        makeProgram(ItemWindows::AllButEmbedded, QSize(), size);
        prompts.setMainWindow(win.get());
        // The main window settles on the screen before the project opens.
        win->show();
        settle();
        win->ProjectCtl().OpenFile(copy);
        settle();
    }
    ~WindowPlacement() override
    {
        prompts.setMainWindow(nullptr);
        closeProgram();
        SetPrompts(nullptr);
    }

    static void settle()
    {
        for (int i = 0; i < 6; ++i)
            QApplication::processEvents();
    }
    QRect viewport() const { return QRect(QPoint(0, 0), win->MdiArea()->viewport()->size()); }

    // The window lies whole on the screen: a form's frame; a child window inside the document
    // area, and so on the screen.
    void expectWhole(QWidget* w, const QString& what) const
    {
        ASSERT_NE(w, nullptr) << what.toStdString();
        if (auto* child = qobject_cast<QMdiSubWindow*>(w)) {
            EXPECT_TRUE(viewport().contains(child->geometry()))
                << what.toStdString() << ": " << Rect(child->geometry()).toStdString() << " in the area "
                << Rect(viewport()).toStdString();
            const QPoint origin = win->MdiArea()->viewport()->mapToGlobal(child->geometry().topLeft());
            EXPECT_TRUE(screen.contains(QRect(origin, child->size()))) << what.toStdString();
            return;
        }
        EXPECT_TRUE(screen.contains(w->frameGeometry()))
            << what.toStdString() << ": " << Rect(w->frameGeometry()).toStdString() << " on the screen "
            << Rect(screen).toStdString();
    }

    // An editor whole on the screen, and its buttons (Apply, Close...) on the screen too.
    void expectEditorWhole(QWidget* editor, const QString& what) const
    {
        ASSERT_NE(editor, nullptr) << what.toStdString();
        expectWhole(editor, what);
        const QList<QPushButton*> buttons = FrameButtons(editor);
        EXPECT_FALSE(buttons.isEmpty()) << what.toStdString();
        for (QPushButton* b : buttons) {
            const QRect g(b->mapToGlobal(QPoint(0, 0)), b->size());
            EXPECT_TRUE(screen.contains(g)) << what.toStdString() << ": button " << b->text().toStdString()
                                            << " at " << Rect(g).toStdString();
        }
    }

    // The main window's toolbar and project manager on the screen (global coordinates).
    QRect toolbar() const
    {
        const QToolBar* t = win->findChild<QToolBar*>();
        return t && t->isVisible() ? QRect(t->mapToGlobal(QPoint(0, 0)), t->size()) : QRect();
    }
    QRect projectManager() const
    {
        const QWidget* p = win->findChild<QWidget*>(QStringLiteral("pnPrjMgr"));
        return p && p->isVisible() ? QRect(p->mapToGlobal(QPoint(0, 0)), p->size()) : QRect();
    }
    // An editor leaves the toolbar and the project manager in reach: its frame covers neither.
    void expectClearOfMainControls(QWidget* editor, const QString& what) const
    {
        ASSERT_FALSE(toolbar().isEmpty());
        EXPECT_FALSE(editor->frameGeometry().intersects(toolbar()))
            << what.toStdString() << ": " << Rect(editor->frameGeometry()).toStdString()
            << " covers the toolbar at " << Rect(toolbar()).toStdString();
        EXPECT_FALSE(editor->frameGeometry().intersects(projectManager()))
            << what.toStdString() << ": " << Rect(editor->frameGeometry()).toStdString()
            << " covers the project manager at " << Rect(projectManager()).toStdString();
    }

    // Opens the editor of an item from its report window.
    void edit(int id)
    {
        item(id)->Disp(true);
        settle();
        win->Actions().Action(QStringLiteral("acItemEdit"))->trigger();
        settle();
    }

    void closeEditors()
    {
        win->Children().CloseEditors();
        settle();
    }

    QRect screen;
    test::FakeClock clock;
    ui::QtUserPrompts prompts;
    ModalWatcher modals;
};

struct EditorKind {
    const char* name;
    int item;
    std::function<QWidget*()> editor;
    // The stored places that take the editor off the screen.
    std::function<void(const QRect& screen)> storeOffScreen;
};

std::vector<EditorKind> EditorKinds()
{
    const auto tall = [](int left, int top, int height) {
        return [=](const QRect& s) {
            SetSettingInt(left, s.width() - 200);
            SetSettingInt(top, s.height() / 2);
            if (height)
                SetSettingInt(height, s.height() + 200);
        };
    };
    return {
        {"beam editor, loads-only beam 1", 1, [] { return static_cast<QWidget*>(CurrentBeamEditor()); },
         tall(cfgBeamEditLeft, cfgBeamEditTop, cfgBeamEditHeight)},
        {"beam editor, spliced steel beam 16", 16, [] { return static_cast<QWidget*>(CurrentBeamEditor()); },
         tall(cfgBeamEditLeft, cfgBeamEditTop, cfgBeamEditHeight)},
        {"column editor, column 7", 7, [] { return static_cast<QWidget*>(CurrentColumnEditor()); },
         tall(cfgStanchionEditLeft, cfgStanchionEditTop, cfgStanchionEditHeight)},
        {"connection editor, angle cleats 8", 8, [] { return static_cast<QWidget*>(CurrentConnEditor()); },
         tall(cfgConnEditLeft, cfgConnEditTop, cfgConnEditHeight)},
        {"connection editor, fin plate 9", 9, [] { return static_cast<QWidget*>(CurrentConnEditor()); },
         tall(cfgConnEditLeft, cfgConnEditTop, cfgConnEditHeight)},
        {"connection editor, end plate 10", 10, [] { return static_cast<QWidget*>(CurrentConnEditor()); },
         tall(cfgConnEditLeft, cfgConnEditTop, cfgConnEditHeight)},
        {"end-plate splice editor 14", 14, [] { return static_cast<QWidget*>(CurrentEPSpliceEditor()); },
         tall(cfgSpliceEditLeft, cfgSpliceEditTop, cfgEPSpliceEditHeight)},
        {"flange-plate splice editor 15", 15, [] { return static_cast<QWidget*>(CurrentFPSpliceEditor()); },
         tall(cfgSpliceEditLeft, cfgSpliceEditTop, cfgFPSpliceEditHeight)},
        {"text editor, project text 12", 12, [] { return static_cast<QWidget*>(CurrentTextEditor()); },
         [](const QRect& s) {
             SetSettingInt(cfgEditorLeft, s.width() - 100);
             SetSettingInt(cfgEditorTop, s.height() - 100);
             SetSettingInt(cfgEditorWidth, s.width() + 100);
             SetSettingInt(cfgEditorHeight, s.height() + 100);
         }},
    };
}

// ... and where they leave the main window's toolbar and project manager in reach, the beam
// editor too, whose pages scroll to fit below the toolbar on a low screen.
TEST_F(WindowPlacement, EditorsOpenWholeWithTheirButtonsOnTheScreen)
{
    ASSERT_TRUE(ok);
    ASSERT_EQ(GetItemList().ItemCount(), 17);
    for (const EditorKind& k : EditorKinds()) {
        for (const bool offScreen : {false, true}) {
            const QString what = QString::fromLatin1(k.name) +
                                 (offScreen ? QStringLiteral(" (stored off the screen)") : QString());
            SCOPED_TRACE(what.toStdString());
            if (offScreen)
                k.storeOffScreen(screen);
            edit(k.item);
            QWidget* editor = k.editor();
            ASSERT_NE(editor, nullptr);
            EXPECT_TRUE(editor->isVisible());
            expectEditorWhole(editor, what);
            expectClearOfMainControls(editor, what);
            closeEditors();
        }
    }
}

// Every editor opens where it was last closed, however often it is opened (the beam editor once
// opened higher each time, by its title bar, until that reached the top of the screen).
TEST_F(WindowPlacement, EditorsOpenWhereTheyWereClosed)
{
    ASSERT_TRUE(ok);
    for (const EditorKind& k : EditorKinds()) {
        SCOPED_TRACE(k.name);
        edit(k.item);
        QWidget* editor = k.editor();
        ASSERT_NE(editor, nullptr);
        // A place where the whole editor fits, clear of the toolbar and the project manager (an
        // editor that fills the height below the toolbar stays where it opened).
        const int below = toolbar().bottom() + 1;
        const int room = screen.bottom() - below - editor->frameGeometry().height();
        if (room > 0) {
            editor->move(projectManager().right() + 30, below + room / 3);
            settle();
        }
        // Its client area's corner, which the frame's size on this platform does not change.
        const QPoint kept = editor->geometry().topLeft();
        for (int time = 1; time <= 3; ++time) {
            closeEditors();
            edit(k.item);
            editor = k.editor();
            ASSERT_NE(editor, nullptr);
            EXPECT_EQ(editor->geometry().topLeft(), kept) << "opened " << time << " times";
            EXPECT_TRUE(screen.contains(editor->frameGeometry()))
                << Rect(editor->frameGeometry()).toStdString();
        }
        closeEditors();
    }
}

// An editor kept over the toolbar or the project manager (closed there, or kept from a screen
// laid out otherwise) opens below the toolbar and right of the project manager, whole.
TEST_F(WindowPlacement, AnEditorKeptOverTheMainControlsOpensClearOfThem)
{
    ASSERT_TRUE(ok);
    const struct {
        const char* name;
        int item;
        int left, top;
        std::function<QWidget*()> editor;
    } rows[] = {
        {"beam editor 4", 4, cfgBeamEditLeft, cfgBeamEditTop,
         [] { return static_cast<QWidget*>(CurrentBeamEditor()); }},
        {"column editor 7", 7, cfgStanchionEditLeft, cfgStanchionEditTop,
         [] { return static_cast<QWidget*>(CurrentColumnEditor()); }},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        SetSettingInt(r.left, toolbar().left() + 20);
        SetSettingInt(r.top, toolbar().top());
        edit(r.item);
        QWidget* editor = r.editor();
        ASSERT_NE(editor, nullptr);
        expectEditorWhole(editor, QString::fromLatin1(r.name));
        expectClearOfMainControls(editor, QString::fromLatin1(r.name));
        closeEditors();
    }
}

// An item editor with pages: the item it edits, how to find it, count its pages and show one.
struct Paged {
    const char* name;
    int item;
    std::function<QWidget*()> editor;
    std::function<int()> pages;
    std::function<void(int)> showPage;
};

TEST_F(WindowPlacement, EditorKeepsItsPlaceWhenItChangesPage)
{
    ASSERT_TRUE(ok);
    const Paged kinds[] = {
        {"beam editor", 16, [] { return static_cast<QWidget*>(CurrentBeamEditor()); },
         [] { return CurrentBeamEditor()->Tabs()->count(); },
         [](int p) { CurrentBeamEditor()->ClickTab(p); }},
        {"column editor", 7, [] { return static_cast<QWidget*>(CurrentColumnEditor()); },
         [] { return CurrentColumnEditor()->Tabs()->count(); },
         [](int p) { CurrentColumnEditor()->ClickTab(p); }},
        {"connection editor", 8, [] { return static_cast<QWidget*>(CurrentConnEditor()); },
         [] { return CurrentConnEditor()->Pages()->count(); },
         [](int p) { CurrentConnEditor()->Pages()->setCurrentIndex(p); }},
    };
    for (const Paged& k : kinds) {
        SCOPED_TRACE(k.name);
        edit(k.item);
        QWidget* editor = k.editor();
        ASSERT_NE(editor, nullptr);
        const QRect placed = editor->frameGeometry();
        EXPECT_TRUE(screen.contains(placed)) << Rect(placed).toStdString();
        // Through every page and back to the first.
        const int n = k.pages();
        for (int p = 1; p <= n; ++p) {
            k.showPage(p % n);
            settle();
            EXPECT_EQ(editor->frameGeometry(), placed) << "page " << p % n;
            expectClearOfMainControls(editor, QStringLiteral("page %1").arg(p % n));
        }
        closeEditors();
    }
}

// The editor of a new item (the project menu's Add entries, as a new user adds items) opens whole,
// clear of the toolbar and the project manager, and stays clear on every page it shows.
TEST_F(WindowPlacement, EditorOfANewItemOpensClearOfTheMainControlsOnEveryPage)
{
    ASSERT_TRUE(ok);
    const struct {
        const char* action;
        std::function<QWidget*()> editor;
        std::function<int()> pages;
        std::function<void(int)> showPage;
    } rows[] = {
        {"acProjectAddSteelBeam", [] { return static_cast<QWidget*>(CurrentBeamEditor()); },
         [] { return CurrentBeamEditor()->Tabs()->count(); },
         [](int p) { CurrentBeamEditor()->ClickTab(p); }},
        {"acProjectAddLoadsOnlyBeam", [] { return static_cast<QWidget*>(CurrentBeamEditor()); },
         [] { return CurrentBeamEditor()->Tabs()->count(); },
         [](int p) { CurrentBeamEditor()->ClickTab(p); }},
        {"acProjectAddStanch", [] { return static_cast<QWidget*>(CurrentColumnEditor()); },
         [] { return CurrentColumnEditor()->Tabs()->count(); },
         [](int p) { CurrentColumnEditor()->ClickTab(p); }},
        {"acProjectAddFPSplice", [] { return static_cast<QWidget*>(CurrentFPSpliceEditor()); },
         [] { return 1; }, [](int) {}},
        {"acProjectAddEPSplice", [] { return static_cast<QWidget*>(CurrentEPSpliceEditor()); },
         [] { return 1; }, [](int) {}},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.action);
        win->Actions().Action(QString::fromLatin1(r.action))->trigger();
        settle();
        QWidget* editor = r.editor();
        ASSERT_NE(editor, nullptr);
        expectEditorWhole(editor, QString::fromLatin1(r.action));
        expectClearOfMainControls(editor, QString::fromLatin1(r.action));
        const int n = r.pages();
        for (int p = 1; p <= n; ++p) {
            r.showPage(p % n);
            settle();
            expectClearOfMainControls(editor,
                                      QString::fromLatin1(r.action) + QStringLiteral(" page %1").arg(p % n));
        }
        closeEditors();
    }
}

// Why a control of an editor cannot be reached with the mouse, or empty when it can: it lies
// whole inside each widget that holds it, up to the editor; inside an editor page that scrolls it
// lies within the page, and beyond the page's visible part only in a direction the page scrolls.
QString Unreachable(QWidget* editor, QWidget* control)
{
    QRect r(QPoint(0, 0), control->size());
    QWidget* cur = control;
    while (cur && cur != editor) {
        QWidget* parent = cur->parentWidget();
        if (!parent)
            return QStringLiteral("not in the editor");
        auto* area = qobject_cast<QScrollArea*>(parent->parentWidget());
        if (area && area->viewport() == parent && area->widget() == cur) {
            // r is in the page's own coordinates: what lies past the visible part must scroll.
            const QSize seen = parent->size();
            if (r.right() >= seen.width() && area->horizontalScrollBarPolicy() == Qt::ScrollBarAlwaysOff)
                return QStringLiteral("right edge %1 past the page's visible width %2, which does not scroll "
                                      "across")
                    .arg(r.right() + 1)
                    .arg(seen.width());
            if (r.bottom() >= seen.height() && area->verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOff)
                return QStringLiteral("bottom edge past the page's visible height, which does not scroll");
            // Reached by scrolling: on from the scroll area's visible part.
            r = QRect(parent->pos(), seen);
            cur = area;
            continue;
        }
        r.translate(cur->pos());
        if (!QRect(QPoint(0, 0), parent->size()).contains(r))
            return QStringLiteral("%1 cut by %2 \"%3\" (%4)")
                .arg(Rect(r), QString::fromLatin1(parent->metaObject()->className()), parent->objectName(),
                     Rect(QRect(QPoint(0, 0), parent->size())));
        cur = parent;
    }
    return {};
}

// The controls an engineer uses on an editor's page as it is shown: buttons, boxes, lists, grids,
// texts and labels with a text (the parts inside a spin box, drop-down, list or tab bar go with it).
QList<QWidget*> VisibleControls(QWidget* editor)
{
    QList<QWidget*> out;
    for (QWidget* w : editor->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(editor) || w->size().isEmpty())
            continue;
        const bool control = qobject_cast<QAbstractButton*>(w) || qobject_cast<QLineEdit*>(w) ||
                             qobject_cast<QAbstractSpinBox*>(w) || qobject_cast<QComboBox*>(w) ||
                             qobject_cast<QPlainTextEdit*>(w) || qobject_cast<QTextEdit*>(w) ||
                             qobject_cast<QAbstractItemView*>(w) ||
                             (qobject_cast<QLabel*>(w) && !static_cast<QLabel*>(w)->text().isEmpty());
        if (!control)
            continue;
        bool inner = false;
        for (QWidget* p = w->parentWidget(); p && p != editor; p = p->parentWidget())
            inner = inner || qobject_cast<QAbstractSpinBox*>(p) || qobject_cast<QComboBox*>(p) ||
                    qobject_cast<QAbstractItemView*>(p) || qobject_cast<QTabBar*>(p) ||
                    (qobject_cast<QAbstractScrollArea*>(p) && !qobject_cast<QScrollArea*>(p));
        if (!inner)
            out << w;
    }
    return out;
}

// Every page of every item editor, on this screen, as the program places it for a new user: each
// control of the page shown can be reached (the page is whole, or scrolls to it).
TEST_F(WindowPlacement, EveryEditorPageCanBeReachedWhole)
{
    ASSERT_TRUE(ok);
    const auto single = [](int) {};
    const Paged kinds[] = {
        {"beam editor, spliced beam 16", 16, [] { return static_cast<QWidget*>(CurrentBeamEditor()); },
         [] { return CurrentBeamEditor()->Tabs()->count(); },
         [](int p) { CurrentBeamEditor()->ClickTab(p); }},
        {"beam editor, beam 6 on masonry", 6, [] { return static_cast<QWidget*>(CurrentBeamEditor()); },
         [] { return 3; }, [](int p) { CurrentBeamEditor()->ClickTab(p); }},
        {"beam editor, beam 11 with openings", 11, [] { return static_cast<QWidget*>(CurrentBeamEditor()); },
         [] { return CurrentBeamEditor()->Tabs()->count(); },
         [](int p) { CurrentBeamEditor()->ClickTab(p); }},
        {"column editor", 7, [] { return static_cast<QWidget*>(CurrentColumnEditor()); },
         [] { return CurrentColumnEditor()->Tabs()->count(); },
         [](int p) { CurrentColumnEditor()->ClickTab(p); }},
        {"connection editor, angle cleats 8", 8, [] { return static_cast<QWidget*>(CurrentConnEditor()); },
         [] { return CurrentConnEditor()->Pages()->count(); },
         [](int p) { CurrentConnEditor()->Pages()->setCurrentIndex(p); }},
        {"connection editor, fin plate 9", 9, [] { return static_cast<QWidget*>(CurrentConnEditor()); },
         [] { return CurrentConnEditor()->Pages()->count(); },
         [](int p) { CurrentConnEditor()->Pages()->setCurrentIndex(p); }},
        {"connection editor, end plate 10", 10, [] { return static_cast<QWidget*>(CurrentConnEditor()); },
         [] { return CurrentConnEditor()->Pages()->count(); },
         [](int p) { CurrentConnEditor()->Pages()->setCurrentIndex(p); }},
        {"end-plate splice editor 14", 14, [] { return static_cast<QWidget*>(CurrentEPSpliceEditor()); },
         [] { return 1; }, single},
        {"flange-plate splice editor 15", 15, [] { return static_cast<QWidget*>(CurrentFPSpliceEditor()); },
         [] { return 1; }, single},
    };
    for (const Paged& k : kinds) {
        SCOPED_TRACE(k.name);
        edit(k.item);
        QWidget* editor = k.editor();
        ASSERT_NE(editor, nullptr);
        for (int p = 0; p < k.pages(); ++p) {
            k.showPage(p);
            settle();
            expectWhole(editor, QString::fromLatin1(k.name));
            const QList<QWidget*> controls = VisibleControls(editor);
            EXPECT_FALSE(controls.isEmpty()) << "page " << p;
            for (QWidget* c : controls) {
                const QString why = Unreachable(editor, c);
                const QString label = qobject_cast<QAbstractButton*>(c)
                                          ? static_cast<QAbstractButton*>(c)->text()
                                      : qobject_cast<QLabel*>(c) ? static_cast<QLabel*>(c)->text()
                                                                 : c->objectName();
                EXPECT_TRUE(why.isEmpty()) << "page " << p << ": " << c->metaObject()->className() << " \""
                                           << label.toStdString() << "\": " << why.toStdString();
            }
        }
        closeEditors();
    }
}

// A warning of an editor belongs to the editor: when it closes, the editor is the active window,
// in front of the main window.
TEST_F(WindowPlacement, EditorStaysInFrontAfterItsWarning)
{
    ASSERT_TRUE(ok);
    edit(9);
    TConnEditDlg* editor = CurrentConnEditor();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->parentWidget(), win.get()) << "owned by the main window, so kept in front of it";
    editor->activateWindow();
    settle();
    ASSERT_EQ(QApplication::activeWindow(), editor);
    // The supported beam given by its section: the load is typed, here as text that is no load.
    editor->SupportedList()->setCurrentRow(0);
    settle();
    ASSERT_TRUE(editor->LoadEdit()->isEnabled());
    editor->LoadEdit()->setText(QStringLiteral("abc"));
    emit editor->LoadEdit()->textEdited(editor->LoadEdit()->text());
    ASSERT_TRUE(editor->ApplyButton()->isEnabled());
    modals.seen.clear();
    editor->ApplyButton()->click();
    settle();
    ASSERT_EQ(modals.seen.size(), 1u);
    EXPECT_TRUE(modals.seen[0].title.contains(QStringLiteral("Warning")));
    EXPECT_EQ(modals.seen[0].owner, editor);
    EXPECT_TRUE(screen.contains(modals.seen[0].frame)) << Rect(modals.seen[0].frame).toStdString();
    EXPECT_EQ(QApplication::activeWindow(), editor);
    EXPECT_TRUE(editor->isVisible());
    closeEditors();
}

// Tile All asked from the main window while an editor holds changes: the editor asks its question,
// and after Cancel the keys are the editor's again (they went to the main window until the editor
// was clicked).
TEST_F(WindowPlacement, AnEditorKeptOpenAtTileAllsQuestionHasTheKeys)
{
    ASSERT_TRUE(ok);
    edit(9);
    TConnEditDlg* editor = CurrentConnEditor();
    ASSERT_NE(editor, nullptr);
    editor->SupportedList()->setCurrentRow(0);
    settle();
    ASSERT_TRUE(editor->LoadEdit()->isEnabled());
    editor->LoadEdit()->setText(QStringLiteral("55"));
    emit editor->LoadEdit()->textEdited(editor->LoadEdit()->text());
    ASSERT_TRUE(editor->ApplyButton()->isEnabled());
    win->activateWindow();
    settle();
    ASSERT_EQ(QApplication::activeWindow(), win.get());
    modals.seen.clear();
    win->Actions().Action(QStringLiteral("acProjectTileAll"))->trigger();
    settle();
    ASSERT_GE(modals.seen.size(), 1u);
    EXPECT_EQ(modals.seen[0].owner, editor) << "the editor's question belongs to the editor";
    EXPECT_TRUE(editor->isVisible());
    EXPECT_EQ(QApplication::activeWindow(), editor);
    EXPECT_TRUE(editor->isAncestorOf(QApplication::focusWidget()));
    closeEditors();
}

struct ItemWindowKind {
    const char* name;
    std::function<void(WindowPlacement&)> open;
};

TEST_F(WindowPlacement, ReportDrawingAndDiagramWindowsOpenInsideTheWindowArea)
{
    ASSERT_TRUE(ok);
    const QRect area = viewport();
    // Bounds kept from a larger screen: beyond the area's right and bottom edges, and larger.
    const TItemRect big{area.width() - 150, area.height() - 80, 2 * area.width(), 2 * area.height()};
    const auto show = [](int id) { return [id](WindowPlacement& t) { t.item(id)->Disp(true); }; };
    const ItemWindowKind kinds[] = {
        {"loads-only beam 1", show(1)},
        {"steel beam 4", show(4)},
        {"column 7", show(7)},
        {"connection 8", show(8)},
        {"end-plate splice 14", show(14)},
        {"project text 12", show(12)},
        {"web openings of beam 11",
         [area](WindowPlacement& t) {
             // A new report window without bounds of its own takes the default ones.
             ViewerDefaultRect() = ViewerRect{20, 20, area.width() + 300, area.height() - 40};
             t.item(11)->Disp(true);
             settle();
             SendToMain(Msg::wmShowBeamOpenings);
         }},
        {"connection drawing 8",
         [big](WindowPlacement& t) {
             t.item(8)->SetDwgWinRect(big);
             t.item(8)->Disp(true);
             settle();
             SendToMain(Msg::wmDrawActiveConn);
         }},
        {"splice drawing 14",
         [big](WindowPlacement& t) {
             t.item(14)->SetDwgWinRect(big);
             t.item(14)->Disp(true);
             settle();
             t.win->Actions().Action(QStringLiteral("acItemSplice"))->trigger();
         }},
        {"loading diagram of beam 1",
         [area](WindowPlacement& t) {
             SetSettingInt(cfgLoadDiagLeft, area.width() - 50);
             SetSettingInt(cfgLoadDiagTop, area.height() - 50);
             SetSettingInt(cfgLoadDiagWidth, area.width() + 200);
             SetSettingInt(cfgLoadDiagHeight, area.height() + 200);
             dynamic_cast<TBeam*>(t.item(1))->ShowLoadDiagram();
         }},
        {"BM and SF diagram of beam 1",
         [area](WindowPlacement& t) {
             SetSettingInt(cfgBMSFDiagLeft, area.width() - 50);
             SetSettingInt(cfgBMSFDiagTop, area.height() - 50);
             SetSettingInt(cfgBMSFDiagWidth, area.width() + 200);
             SetSettingInt(cfgBMSFDiagHeight, area.height() + 200);
             dynamic_cast<TBeam*>(t.item(1))->ShowBMSFDiagram();
         }},
        {"project summary",
         [](WindowPlacement& t) { t.win->Actions().Action(QStringLiteral("acProjectSummary"))->trigger(); }},
    };
    for (const ItemWindowKind& k : kinds) {
        SCOPED_TRACE(k.name);
        win->Children().CloseAll();
        settle();
        for (int id = 1; id <= GetItemList().ItemCount(); ++id)
            if (id != 11)
                item(id)->SetWinRect(big);
        k.open(*this);
        settle();
        QMdiSubWindow* w = active();
        ASSERT_NE(w, nullptr);
        EXPECT_TRUE(w->isVisible());
        expectWhole(w, QString::fromLatin1(k.name));
    }
}

TEST_F(WindowPlacement, DialogsOpenWhole)
{
    ASSERT_TRUE(ok);
    // Stored places off the screen where a dialog keeps one.
    SetSettingInt(cfgPrjInfLeft, screen.width() - 40);
    SetSettingInt(cfgPrjInfTop, screen.height() - 40);
    SetSettingInt(cfgLibraryLeft, screen.width() - 40);
    SetSettingInt(cfgLibraryTop, screen.height() - 40);
    SetSettingInt(cfgStlChkLeft, screen.width() - 40);
    SetSettingInt(cfgStlChkTop, screen.height() - 40);
    const char* const modal[] = {
        "acProjectInfo",           "acConfigUserSetup",   "acConfigFonts",   "acConfigColors",
        "acConfigBMSFDiagOps",     "acConfigConnDwgOps",  "acConfigLibrary", "acConfigPrjFieldNames",
        "acConfigCopyAllocations", "acProjectImportItem", "acHelpAbout"};
    for (const char* name : modal) {
        SCOPED_TRACE(name);
        modals.seen.clear();
        QAction* a = win->Actions().Action(QString::fromLatin1(name));
        ASSERT_NE(a, nullptr);
        a->trigger();
        settle();
        ASSERT_FALSE(modals.seen.empty()) << "no dialog opened";
        for (const ModalWatcher::Seen& s : modals.seen) {
            EXPECT_TRUE(screen.contains(s.frame))
                << s.className.toStdString() << " \"" << s.title.toStdString() << "\" at "
                << Rect(s.frame).toStdString();
        }
    }
    // The steel check of a beam: its section list.
    modals.seen.clear();
    item(4)->Disp(true);
    settle();
    win->Actions().Action(QStringLiteral("acItemSteelCheck"))->trigger();
    settle();
    ASSERT_FALSE(modals.seen.empty()) << "steel check";
    EXPECT_TRUE(screen.contains(modals.seen.front().frame)) << Rect(modals.seen.front().frame).toStdString();

    // Windows of their own that stay open: the calculator, the calendar, the steel section data.
    SetSettingInt(cfgStlDataViewerLeft, screen.width() - 40);
    SetSettingInt(cfgStlDataViewerTop, screen.height() - 40);
    for (const char* name : {"acMiscCalc", "acMiscCalendar", "acMiscShowStlSecData"}) {
        SCOPED_TRACE(name);
        const QWidgetList before = QApplication::topLevelWidgets();
        win->Actions().Action(QString::fromLatin1(name))->trigger();
        settle();
        QWidget* opened = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && !before.contains(w) && w->isWindow() && w->windowType() != Qt::Popup &&
                w->windowType() != Qt::ToolTip)
                opened = w;
        if (!opened)
            opened = QApplication::activeWindow();
        ASSERT_NE(opened, nullptr);
        ASSERT_NE(opened, win.get());
        expectWhole(opened, QString::fromLatin1(name));
        opened->close();
        settle();
    }
}

// Configuration > Information and User Setup > OK leave the project manager pane as wide as it was
// (it had widened to show its item lines).
TEST_F(WindowPlacement, ProjectManagerKeepsItsWidthThroughDialogs)
{
    ASSERT_TRUE(ok);
    QWidget* panel = win->PrjMgrPanel();
    const int opened = panel->width();
    ASSERT_GT(opened, 160) << "the pane widens for the sample's item lines";
    win->Actions().Action(QStringLiteral("acConfigInfo"))->trigger();
    settle();
    EXPECT_EQ(panel->width(), opened) << "Information";
    win->Children().CloseActive();
    settle();
    EXPECT_EQ(panel->width(), opened) << "Information closed";
    modals.accept = {QStringLiteral(" User Setup"), QStringLiteral("User Setup")};
    modals.seen.clear();
    win->Actions().Action(QStringLiteral("acConfigUserSetup"))->trigger();
    settle();
    ASSERT_FALSE(modals.seen.empty());
    EXPECT_EQ(panel->width(), opened) << "User Setup > OK";
    win->Actions().Action(QStringLiteral("acProjectManager"))->trigger();
    settle();
    EXPECT_EQ(panel->width(), opened) << "Project > Project Manager";
}

// Tile All gives an open drawing window a place of its own beside its item's report, instead of
// leaving it behind the tiled windows at its old place.
TEST_F(WindowPlacement, TileAllArrangesDrawingWindows)
{
    ASSERT_TRUE(ok);
    item(8)->Disp(true);
    settle();
    SendToMain(Msg::wmDrawActiveConn);
    settle();
    QMdiSubWindow* drawing = active();
    ASSERT_TRUE(IsDrawingWindow(drawing));
    drawing->setGeometry(30, 40, 300, 200);
    win->Actions().Action(QStringLiteral("acProjectTileAll"))->trigger();
    settle();
    QList<QMdiSubWindow*> shown;
    for (QMdiSubWindow* w : win->MdiArea()->subWindowList())
        if (w->isVisible())
            shown << w;
    ASSERT_TRUE(shown.contains(drawing));
    EXPECT_NE(drawing->geometry(), QRect(30, 40, 300, 200));
    for (QMdiSubWindow* w : shown) {
        expectWhole(w, w->windowTitle());
        for (QMdiSubWindow* other : shown) {
            if (other != w) {
                EXPECT_FALSE(w->geometry().intersects(other->geometry()))
                    << w->windowTitle().toStdString() << " overlaps " << other->windowTitle().toStdString();
            }
        }
    }
}

} // namespace
