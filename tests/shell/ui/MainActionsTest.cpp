// The main window's actions, child windows and window messages on the offscreen platform.
#include "shell/ui/MainActions.h"
#include "core/MainFlags.h"
#include "core/MainLink.h"
#include "core/SettingIds.h"
#include "core/Settings.h"
#include "core/ViewerCore.h"
#include "fakes/RecordingPrompts.h"
#include "loads/Beam.h"
#include "loads/BeamMessages.h"
#include "loads/DiagramOptions.h"
#include "loads/ui/ChartForm.h"
#include "pages/TextPage.h"
#include "printing/ReportFontSets.h"
#include "printing/ui/Printing.h"
#include "project/CalcItem.h"
#include "project/ItemList.h"
#include "project/ui/Viewer.h"
#include "shell/ui/AboutBox.h"
#include "shell/ui/BeamViewerPort.h"
#include "shell/ui/ChildWindows.h"
#include "shell/ui/FontsDlg.h"
#include "shell/ui/MainWin.h"
#include "shell/ui/WindowHandlers.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QSplitter>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolBar>

#include "../../loads/BeamTestSupport.h"
#include "SectionsMainWin.h"

#include <gtest/gtest.h>

using namespace vt;

namespace
{

using test::SectionsMainWin;

class MainWinActions : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Settings() = SettingsStore{};
        Flags() = MainFlags{};
        Settings().setLoadTimeStartValues(screen);
        Settings().setUnitStartValues(screen);
        env.arguments = {QStringLiteral("/usr/bin/vantrose")};
        env.screen = screen;
    }
    const ScreenSize screen{800, 600};
    MainWinEnv env;
    test::RecordingPrompts prompts;
};

const char* const kSectionActions[] = {
    "acFileNew",
    "acFileOpen",
    "acFileSaveAs",
    "acProjectAddBeam",
    "acProjectAddLoadsOnlyBeam",
    "acProjectAddSteelBeam",
    "acProjectAddStanch",
    "acProjectAddConn",
    "acProjectAddAngleCleatConn",
    "acProjectAddEndPlateConn",
    "acProjectAddFinPlateConn",
    "acProjectAddFPSplice",
    "acProjectAddEPSplice",
};

TEST_F(MainWinActions, NoSteelSectionsNoNewOpenSaveAsOrAdding)
{
    SectionsMainWin win(env);
    win.sectionsLoaded = false;
    for (const char* n : kSectionActions)
        EXPECT_FALSE(win.Actions().Action(QString::fromLatin1(n))->isEnabled()) << n;
    EXPECT_FALSE(win.TopMenus()[1]->isEnabled()); // the Project menu

    win.sectionsLoaded = true;
    win.Actions().EnableSectionActions();
    for (const char* n : kSectionActions)
        EXPECT_TRUE(win.Actions().Action(QString::fromLatin1(n))->isEnabled()) << n;
    EXPECT_TRUE(win.TopMenus()[1]->isEnabled());
    EXPECT_FALSE(win.Actions().Action(QStringLiteral("acItemConnToggle"))->isEnabled());
}

TEST_F(MainWinActions, MenusInTheirOrder)
{
    SectionsMainWin win(env);
    win.sectionsLoaded = false;
    ASSERT_EQ(win.TopMenus().size(), 6);
    QStringList file;
    for (QAction* a : win.TopMenus()[0]->actions())
        file << (a->isSeparator() ? QStringLiteral("-") : a->text());
    EXPECT_EQ(file, (QStringList{"&New", "&Open ...", "&Reopen", "Project File Ca&talogue", "-", "&Save",
                                 "Save &As", "&Export to Zembrick XML file ...", "&Close", "-",
                                 "&Printer Setup", "-", "E&xit"}));
    QStringList window;
    for (QAction* a : win.TopMenus()[2]->actions())
        window << (a->isSeparator() ? QStringLiteral("-") : a->text());
    EXPECT_EQ(window, (QStringList{"&Close", "&Zoom", "&Refresh", "&Expand", "-", "&Tile", "Ca&scade",
                                   "Close &all", "E&xpand All"}));
    EXPECT_EQ(win.Actions().Action(QStringLiteral("acFileOpen"))->shortcut(),
              QKeySequence(QStringLiteral("Ctrl+O")));
    EXPECT_EQ(win.Actions().Action(QStringLiteral("acWindowExpandAll"))->shortcut(),
              QKeySequence(QStringLiteral("Shift+F8")));
    // Hidden actions have no entry a user can reach.
    EXPECT_FALSE(win.Actions().Action(QStringLiteral("acProjectAddPost"))->isVisible());
}

// One key on one action: Ctrl+B is not split between the two beam actions.
TEST_F(MainWinActions, CtrlBAddsALoadsOnlyBeam)
{
    SectionsMainWin win(env);
    int holders = 0;
    QAction* holder = nullptr;
    for (QAction* a : win.actions())
        if (a->shortcut() == QKeySequence(QStringLiteral("Ctrl+B")))
            ++holders, holder = a;
    ASSERT_EQ(holders, 1);
    RegisterBeamKinds(ItemKinds());
    win.Actions().EnableSectionActions();
    const int before = GetItemList().ItemCount();
    holder->trigger();
    ASSERT_EQ(GetItemList().ItemCount(), before + 1);
    EXPECT_EQ(GetItemList().LastItem()->What(), whLdOnlyBeam);
    GetItemList().ZapItems(); // the program's project is shared by the tests that follow
}

// Project > ... UTP asks for the page's file in the text-page folder of the settings; Cancel there
// adds no page and leaves the folder as it was; a file chosen adds one page reading it.
TEST_F(MainWinActions, UserTextPageCancelAddsNoItem)
{
    SectionsMainWin win(env);
    // User text pages only (the registry is shared by the tests that follow, and the sample
    // project they read holds project text pages, which stay unregistered here).
    ItemKinds().Register(UTP, [](TItemTypes k, int id, int wn, TWinOps w) -> std::unique_ptr<TBaseItem> {
        return std::make_unique<TTextPage>(k, id, wn, w);
    });
    struct Zap {
        ~Zap() { GetItemList().ZapItems(); } // the program's project is shared by the tests too
    } zap;
    win.Actions().EnableSectionActions();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    SetSettingStr(cfgTextDir, dir.path());
    const int before = GetItemList().ItemCount();
    QAction* add = win.Actions().Action(QStringLiteral("acProjectAddUTP"));

    add->trigger(); // no file scripted: the dialog is cancelled
    EXPECT_EQ(GetItemList().ItemCount(), before);
    ASSERT_EQ(prompts.fileDialogs.size(), 1u);
    EXPECT_EQ(prompts.fileDialogs[0].defaultFolder, dir.path());
    EXPECT_TRUE(prompts.fileDialogs[0].title.endsWith(
        QStringLiteral(": Select User Text Page file (or enter new name to create file)")));
    EXPECT_EQ(GetSettingStr(cfgTextDir), dir.path());

    const QString file = dir.filePath(QStringLiteral("site notes.txt"));
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("Site visit 3 March\r\n");
    f.close();
    prompts.files.push_back(file);
    add->trigger();
    ASSERT_EQ(GetItemList().ItemCount(), before + 1);
    const auto* page = dynamic_cast<const TTextPage*>(GetItemList().LastItem());
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->SourceFile(), file);
    EXPECT_EQ(prompts.fileDialogs.size(), 2u);
}

TEST_F(MainWinActions, AddingAKindNotBuiltSaysSo)
{
    if (ItemKinds().IsRegistered(whStlCol))
        GTEST_SKIP() << "columns are registered in this build";
    SectionsMainWin win(env);
    win.sectionsLoaded = true;
    win.Actions().EnableSectionActions();
    const int before = GetItemList().ItemCount();
    win.Actions().Action(QStringLiteral("acProjectAddStanch"))->trigger();
    EXPECT_EQ(GetItemList().ItemCount(), before);
    ASSERT_FALSE(prompts.shown.empty());
    EXPECT_EQ(prompts.shown.back().kind, test::RecordingPrompts::Shown::Flash);
    EXPECT_EQ(prompts.shown.back().title, QStringLiteral("Steel columns cannot be added yet"));
}

// Menu entries whose windows are not in this build say so instead of doing nothing.
// Configuration > Fonts shows the fonts dialog; Cancel leaves the fonts as they were.
TEST_F(MainWinActions, ConfigFontsShowsTheFontsDialog)
{
    MainWin win(env);
    const QString normal = GetSettingFontStr(cfgNormalFont);
    bool seen = false;
    // Closing the editors lets pending events run first: wait for the dialog to be shown.
    QTimer poll;
    int tries = 0;
    QObject::connect(&poll, &QTimer::timeout, &win, [&] {
        auto* dlg = qobject_cast<ui::TChangeFontDlg*>(QApplication::activeModalWidget());
        if (!dlg) {
            if (++tries > 500) {
                poll.stop();
                ADD_FAILURE() << "the fonts dialog was not shown";
                if (QWidget* w = QApplication::activeModalWidget())
                    w->close();
            }
            return;
        }
        poll.stop();
        seen = true;
        dlg->keypadSize(-1);
        dlg->cancelButton()->click();
    });
    poll.start(10);
    win.Actions().Action(QStringLiteral("acConfigFonts"))->trigger();
    poll.stop();
    EXPECT_TRUE(seen);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(GetSettingFontStr(cfgNormalFont), normal);
    EXPECT_TRUE(prompts.shown.empty());
}

// Help > About shows the About box with a single Close button, and Close ends it.
TEST_F(MainWinActions, HelpAboutShowsTheAboutBoxWithClose)
{
    MainWin win(env);
    bool seen = false;
    QTimer::singleShot(0, &win, [&] {
        auto* box = qobject_cast<AboutBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        seen = true;
        EXPECT_EQ(box->OkButton()->text(), QStringLiteral("Close"));
        EXPECT_TRUE(box->QuitButton()->isHidden());
        box->OkButton()->click();
    });
    win.Actions().Action(QStringLiteral("acHelpAbout"))->trigger();
    EXPECT_TRUE(seen);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_TRUE(prompts.shown.empty());
}

// A window with a handful of plain child windows standing in for report windows.
class WindowsFixture : public ::testing::Test
{
protected:
    WindowsFixture()
    {
        Settings() = SettingsStore{};
        Flags() = MainFlags{};
        splitter = new QSplitter(&win);
        panel = new QWidget(splitter);
        area = new QMdiArea(splitter);
        win.setCentralWidget(splitter);
        toolbar = win.addToolBar(QStringLiteral("Main"));
        children = std::make_unique<ChildWindows>(&win, area, splitter, panel, items);
        MainActionHooks hooks;
        hooks.setProgress = [this](int p, int m) { progress = {p, m}; };
        actions = new MainActions(&win, toolbar, *children, items, hooks);
        MainLink::setCurrent(&link);
        RegisterWindowHandlers(link, *children, *actions);
        win.resize(900, 700);
        win.show();
    }
    ~WindowsFixture() override { MainLink::setCurrent(nullptr); }

    QMdiSubWindow* addChild(int tag, const char* kind = "ReportViewer", int content = vcReport)
    {
        auto* w = new QMdiSubWindow;
        w->setProperty("ChildKind", QString::fromLatin1(kind));
        SetChildTag(w, tag);
        SetChildContent(w, content);
        area->addSubWindow(w);
        w->show();
        return w;
    }
    int count() const { return static_cast<int>(area->subWindowList().size()); }

    test::RecordingPrompts prompts;
    ItemKindRegistry registry;
    TItemList items{registry};
    QMainWindow win;
    QSplitter* splitter = nullptr;
    QWidget* panel = nullptr;
    QMdiArea* area = nullptr;
    QToolBar* toolbar = nullptr;
    std::unique_ptr<ChildWindows> children;
    MainActions* actions = nullptr;
    MainLink link;
    std::pair<int, int> progress{-1, -1};
};

TEST_F(WindowsFixture, CloseItemWindowsByAbsoluteTag)
{
    addChild(120);
    addChild(-120);
    addChild(121, "ConnDrawing");
    addChild(140);
    for (MsgParam none : {MsgParam{0}, MsgParam{-120}}) {
        EXPECT_EQ(SendToMain(Msg::wmCloseItemWindows, 0, none), -1);
        EXPECT_EQ(count(), 4);
    }
    EXPECT_EQ(SendToMain(Msg::wmCloseItemWindows, 0, MsgParam{1} << 40), -1); // beyond any window number
    EXPECT_EQ(count(), 4);
    EXPECT_EQ(SendToMain(Msg::wmCloseItemWindows, 0, 120), -1);
    EXPECT_EQ(count(), 2); // 120 and -120 gone
    for (QMdiSubWindow* w : area->subWindowList())
        EXPECT_NE(std::abs(ChildTag(w)), 120);
}

TEST_F(WindowsFixture, FindItemWindowTakesTheLastMatch)
{
    QMdiSubWindow* first = addChild(140);
    QMdiSubWindow* last = addChild(-140);
    addChild(140, "Diagram", vcLoadDiagram); // not an item window
    EXPECT_EQ(SendToMain(Msg::wmFindItemWindow, 0, 140), ObjectResult(last));
    EXPECT_EQ(SendToMain(Msg::wmFindItemWindow, 0, -140), ObjectResult(last));
    EXPECT_NE(ObjectResult(first), ObjectResult(last));
    EXPECT_EQ(SendToMain(Msg::wmFindItemWindow, 0, 0), 0);
    EXPECT_EQ(SendToMain(Msg::wmFindItemWindow, 0, 160), 0);
}

TEST_F(WindowsFixture, ProgressIsClampedToThePanel)
{
    SendToMain(Msg::wmSetProgress, 150, 100);
    EXPECT_EQ(progress, std::make_pair(100, 100));
    SendToMain(Msg::wmSetProgress, 3, 0);
    EXPECT_EQ(progress, std::make_pair(1, 1));
}

TEST_F(WindowsFixture, CopyFlashesOnlyWhenSomethingWasCopied)
{
    SendToMain(Msg::wmCopyViewerText);
    EXPECT_TRUE(prompts.shown.empty()); // no report window
    QMdiSubWindow* w = addChild(120);
    w->setProperty("Lines", QStringList{QStringLiteral("<s>BEAM 1"), QStringLiteral("Span<:>6.0 m")});
    area->setActiveSubWindow(w);
    SendToMain(Msg::wmCopyViewerSource);
    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_EQ(prompts.shown[0].title, QStringLiteral("Text copied to clipboard"));
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("<s>BEAM 1\nSpan<:>6.0 m\n"));
}

// Copy as plain text reads as the window shows the report: a right-aligned column's label before
// its value, ending at its stop (30 characters), the tab-stop line and a drawing's place gone, the
// Symbol typeface's arrow.
TEST_F(WindowsFixture, CopyAsPlainTextReadsAsTheWindow)
{
    QMdiSubWindow* w = addChild(120);
    w->setProperty("Lines", QStringList{QStringLiteral("!-30"), QStringLiteral("<!>90.0 kN<->Total load: "),
                                        QString(QChar(22)) + QStringLiteral("8"),
                                        QStringLiteral("Bolt shear = 98.0 kN <*> \u00AC<->")});
    area->setActiveSubWindow(w);
    SendToMain(Msg::wmCopyViewerText);
    EXPECT_EQ(QApplication::clipboard()->text(),
              QStringLiteral("           Total load: 90.0 kN\nBolt shear = 98.0 kN  \u2190\n"));
}

TEST_F(WindowsFixture, CopyAsRichTextKeepsTheReportFonts)
{
    QApplication::clipboard()->clear();
    SendToMain(Msg::wmCopyViewerAsRTF); // no report window: nothing copied
    const QMimeData* none = QApplication::clipboard()->mimeData();
    EXPECT_TRUE(!none || !none->hasFormat(QStringLiteral("text/rtf")));
    QMdiSubWindow* w = addChild(120);
    w->setProperty("Lines", QStringList{QStringLiteral("<s>BEAM 1"), QStringLiteral("Span<!>6.0 m")});
    area->setActiveSubWindow(w);
    SendToMain(Msg::wmCopyViewerAsRTF);
    const QMimeData* data = QApplication::clipboard()->mimeData();
    ASSERT_NE(data, nullptr);
    const QByteArray rtf = data->data(QStringLiteral("text/rtf"));
    EXPECT_TRUE(rtf.startsWith("{\\rtf1"));
    EXPECT_TRUE(rtf.contains("BEAM 1\\par")) << rtf.constData();
    EXPECT_TRUE(rtf.contains("Span\\tab 6.0 m\\par")) << rtf.constData();
    EXPECT_EQ(data->text(), QStringLiteral("BEAM 1\nSpan 6.0 m\n"));
}

// The rich-text copy is written in the rich-text font set, not the screen fonts.
TEST_F(WindowsFixture, CopyAsRichTextUsesTheRichTextFontSet)
{
    const ReportFontSet saved = RtfFonts();
    SetSettingFont(cfgNormalFont, QFont(QStringLiteral("Tahoma"), 10));
    RtfFonts()[0].font = QFont(QStringLiteral("Courier New"), 7);
    QMdiSubWindow* w = addChild(120);
    w->setProperty("Lines", QStringList{QStringLiteral("Span 6.0 m")});
    area->setActiveSubWindow(w);
    SendToMain(Msg::wmCopyViewerAsRTF);
    RtfFonts() = saved;
    const QMimeData* data = QApplication::clipboard()->mimeData();
    ASSERT_NE(data, nullptr);
    const QByteArray rtf = data->data(QStringLiteral("text/rtf"));
    EXPECT_TRUE(rtf.contains("Courier New")) << rtf.constData();
    EXPECT_FALSE(rtf.contains("Tahoma")) << rtf.constData();
    EXPECT_TRUE(rtf.contains("\\fs14")) << rtf.constData(); // 7 points in half points
}

// A previewed screen font changes face and size; the report text keeps its colour.
TEST_F(WindowsFixture, ScreenFontChangedKeepsTheColour)
{
    SetSettingFont(cfgNoteFont, QFont(QStringLiteral("Tahoma"), 9), 0xFFC0C0);
    QFont preview(QStringLiteral("Courier New"), 12);
    SendToMain(Msg::wmScreenFontChanged, 1, reinterpret_cast<MsgParam>(&preview));
    QFont f;
    int colour = -1;
    ApplySettingFont(cfgNoteFont, &f, &colour);
    EXPECT_EQ(f.family(), QStringLiteral("Courier New"));
    EXPECT_EQ(f.pointSize(), 12);
    EXPECT_EQ(colour, 0xFFC0C0);
}

// Light window colours want dark report text, dark ones light text.
TEST_F(WindowsFixture, WindowColourSetsChangeTheReportFontColours)
{
    const auto normalColour = [] {
        QFont f;
        int colour = -1;
        ApplySettingFont(cfgNormalFont, &f, &colour);
        return colour;
    };
    SetSettingFont(cfgNormalFont, QFont(QStringLiteral("Tahoma"), 11), 0xFFD8D8);
    SendToMain(Msg::wmSetLightWindowColours);
    EXPECT_EQ(normalColour(), 0x501010);
    SendToMain(Msg::wmSetDarkWindowColours);
    EXPECT_EQ(normalColour(), 0xFFD8D8);
}

TEST_F(WindowsFixture, PrintOptionTwelveLeavesNoText)
{
    QString text = QStringLiteral("old");
    SendToMainStr(Msg::wmGetPrintOptionText, 12, text);
    EXPECT_TRUE(text.isEmpty());
    SendToMainStr(Msg::wmGetPrintOptionText, 2, text);
    EXPECT_EQ(text, QStringLiteral("Loads + steel beam"));
    EXPECT_EQ(SendToMain(Msg::wmShowNextItem, 1, 0), 0); // no items: nothing
}

// The project-manager pane as a plain widget.
class PaneView : public ProjectManagerView
{
public:
    explicit PaneView(QWidget* pane) : pane_(pane) {}
    bool Exists() const override { return true; }
    QWidget* Widget() const override { return pane_; }

private:
    QWidget* pane_;
};

TEST_F(WindowsFixture, SplitterAtOneHundredPixelsOrLessHidesThePane)
{
    auto* pane = new QWidget(panel);
    children->SetPrjMgr(std::make_unique<PaneView>(pane));
    pane->show();
    const int room = splitter->width() - splitter->handleWidth();
    splitter->setSizes({100, room - 100});
    QCoreApplication::processEvents();
    ASSERT_EQ(panel->width(), 100);
    children->SplitterMoved();
    QCoreApplication::processEvents();
    EXPECT_FALSE(pane->isVisible());
    EXPECT_EQ(panel->width(), 3);
    EXPECT_EQ(splitter->toolTip(), QStringLiteral("Drag to right to show Project Manager"));

    splitter->setSizes({240, room - 240});
    QCoreApplication::processEvents();
    children->SplitterMoved();
    EXPECT_TRUE(pane->isVisible());
    EXPECT_EQ(SettingInt(cfgPrjMgrDockWidth), 240);
    EXPECT_EQ(splitter->toolTip(), QStringLiteral("Drag to resize; drag to border to close"));
}

// An item that records how it was asked to show itself.
class ShowRecorder : public TCalcItem
{
public:
    ShowRecorder(TItemTypes kind, int id, int winNo, TWinOps wco) : TCalcItem(kind, id, winNo, wco) {}
    int DefPrint() const override { return 0; }
    void Disp(bool) override
    {
        if (throwOnDisp)
            throw std::runtime_error("no window");
        shown += QStringLiteral("Disp ");
    }
    void StlDisp(TDispOps) override { shown += QStringLiteral("StlDisp "); }
    void SetStlWinRect(const TItemRect& r) override { stlRect = r; }
    QString shown;
    TItemRect stlRect;
    bool throwOnDisp = false;
};

class LockedPane : public PaneView
{
public:
    using PaneView::PaneView;
    bool ExpandLocked() const override { return true; }
};

// The project manager opens the item at a list position: a steel beam shows its steel report for
// view 0, views 1 and 2 show a calculation item's steel report, views 3 and 4 nothing.
TEST_F(WindowsFixture, OpenItemAtShowsTheViewAsked)
{
    auto make = [](TItemTypes kind, int id, int winNo, TWinOps wco) -> std::unique_ptr<TBaseItem> {
        return std::make_unique<ShowRecorder>(kind, id, winNo, wco);
    };
    ASSERT_TRUE(registry.Register(whLdOnlyBeam, make));
    ASSERT_TRUE(registry.Register(whStlBeam, make));
    auto* loads = static_cast<ShowRecorder*>(items.CreateItem(whLdOnlyBeam));
    auto* steel = static_cast<ShowRecorder*>(items.CreateItem(whStlBeam));
    ASSERT_TRUE(loads && steel);

    struct Case {
        MsgParam position;
        MsgParam view;
        const char* loadsShown;
        const char* steelShown;
    };
    const Case cases[] = {
        {0, 0, "Disp ", ""},    {1, 0, "", "StlDisp "},
        {0, 1, "StlDisp ", ""}, {1, 2, "", "StlDisp "},
        {0, 3, "", ""},         {1, 4, "", ""},
        {0, 9, "Disp ", ""},    {2, 0, "", ""},
        {-1, 0, "", ""},        {MsgParam{1} << 40, 0, "", ""},
    };
    for (const Case& c : cases) {
        loads->shown.clear();
        steel->shown.clear();
        EXPECT_EQ(SendToMain(Msg::wmOpenItemAt, c.position, c.view), 0);
        EXPECT_EQ(loads->shown, QString::fromLatin1(c.loadsShown)) << c.position << " view " << c.view;
        EXPECT_EQ(steel->shown, QString::fromLatin1(c.steelShown)) << c.position << " view " << c.view;
        EXPECT_FALSE(Flags().Busy);
    }

    // With the expand lock down the item (and a steel beam's steel report) takes the work area.
    children->SetPrjMgr(std::make_unique<LockedPane>(new QWidget(panel)));
    SendToMain(Msg::wmOpenItemAt, 1, 0);
    const TItemRect work{0, 0, children->WorkAreaWidth(), children->WorkAreaHeight()};
    EXPECT_EQ(steel->WinRect(), work);
    EXPECT_EQ(steel->stlRect, work);

    // A failure while showing the item leaves the window's busy state cleared.
    loads->throwOnDisp = true;
    EXPECT_ANY_THROW(SendToMain(Msg::wmOpenItemAt, 0, 0));
    EXPECT_FALSE(Flags().Busy);
}

// A beam that counts the showing of its steel analysis window.
class AnalysisBeam : public TBeam
{
public:
    using TBeam::TBeam;
    void ShowStlAnalysis() override { ++shows; }
    int shows = 0;
};

// Command 2351: the active beam shows its steel analysis; a maximised child is maximised again.
TEST_F(WindowsFixture, ShowSteelAnalysisOfTheActiveBeam)
{
    ASSERT_TRUE(registry.Register(
        whLdOnlyBeam, [](TItemTypes kind, int id, int winNo, TWinOps wco) -> std::unique_ptr<TBaseItem> {
            return std::make_unique<AnalysisBeam>(kind, id, winNo, wco);
        }));
    auto* beam = static_cast<AnalysisBeam*>(items.CreateItem(whLdOnlyBeam));
    ASSERT_NE(beam, nullptr);
    EXPECT_EQ(SendToMain(Msg::wmShowSteelAnalysis), 0); // no window: nothing
    EXPECT_EQ(beam->shows, 0);
    QMdiSubWindow* w = addChild(beam->WinNo());
    area->setActiveSubWindow(w);
    w->showMaximized();
    QCoreApplication::processEvents();
    EXPECT_EQ(SendToMain(Msg::wmShowSteelAnalysis), 0);
    EXPECT_EQ(beam->shows, 1);
    EXPECT_TRUE(w->isMaximized());
}

TEST(Printing, ReportToPdfHoldsItsFirstLine)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    Settings() = SettingsStore{};
    SetSettingInt(cfgPrinterLineSpacePC, 100); // the store's start values
    SetSettingInt(cfgPrinterBlankLinePC, 30);
    const QString pdf = dir.filePath(QStringLiteral("report.pdf"));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    QStringList lines;
    lines << QStringLiteral("<s>STEEL BEAM 7 DESIGN CHECK") << QStringLiteral("<h>Loading");
    for (int i = 1; i <= 150; ++i) // enough for three pages
        lines << QStringLiteral("Load %1 udl %2 kN/m").arg(i).arg(i * 0.5);
    const int pages = PrintReportLines(printer, lines, QStringLiteral("BEAM 7"));
    EXPECT_GE(pages, 2);
    QFile f(pdf);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_GT(f.size(), 1000);
    EXPECT_TRUE(f.read(5).startsWith("%PDF"));
    f.close();
    // A copy to look at (rendered with pdftoppm) when asked for.
    if (const QString keep = qEnvironmentVariable("VANTROSE_KEEP_TEST_PDF"); !keep.isEmpty())
        QFile::copy(pdf, keep);

    const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (tool.isEmpty())
        GTEST_SKIP() << "pdftotext is not installed";
    QProcess p;
    p.start(tool, {pdf, QStringLiteral("-")});
    ASSERT_TRUE(p.waitForFinished(20000));
    const QString text = QString::fromUtf8(p.readAllStandardOutput());
    EXPECT_TRUE(text.contains(QStringLiteral("STEEL BEAM 7 DESIGN CHECK"))) << text.left(200).toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Load 150")));
    EXPECT_EQ(text.count(QLatin1Char('\f')), pages);      // one form feed per page
    EXPECT_EQ(text.count(QStringLiteral("Load 76 ")), 1); // no line twice at a page break
}

// The diagram actions open the active beam's diagram windows, tagged with its window number + 6
// and + 7; from a diagram window the other diagram opens for the same beam.
TEST_F(WindowsFixture, DiagramActionsOpenTheActiveBeamsDiagrams)
{
    RegisterBeamKinds(registry);
    RegisterBeamMessages(link, items);
    link.setHandler(Msg::wmGetItem, [this](MsgParam w, MsgParam) -> MsgResult {
        return ObjectResult(items.ItemId(static_cast<int>(w)));
    });
    InitChartOptions(96);
    BeamViewerPort port(area);
    SetBeamWindowPort(&port);
    auto* beam = dynamic_cast<TBeam*>(items.CreateItem(whLdOnlyBeam));
    ASSERT_NE(beam, nullptr);
    beam->Loads().SetSpan(5.0);
    beam->Disp(true);
    ASSERT_EQ(children->ActiveTag(), beam->WinNo());

    actions->Action(QStringLiteral("acItemLoadDiag"))->trigger();
    auto* load = qobject_cast<TChartForm*>(children->Active());
    ASSERT_NE(load, nullptr);
    EXPECT_EQ(load->Tag(), beam->WinNo() + 6);
    EXPECT_EQ(children->ActiveContent(), vcLoadDiagram);
    EXPECT_TRUE(IsChartWindow(load));
    actions->UpdateToolbarButtons();
    EXPECT_TRUE(actions->Action(QStringLiteral("acItemBMSFDiag"))->isEnabled());
    EXPECT_TRUE(actions->Action(QStringLiteral("acItemShowLoads"))->isEnabled());

    actions->Action(QStringLiteral("acItemBMSFDiag"))->trigger();
    auto* bmsf = qobject_cast<TChartForm*>(children->Active());
    ASSERT_NE(bmsf, nullptr);
    EXPECT_EQ(bmsf->Tag(), beam->WinNo() + 7);
    EXPECT_EQ(bmsf->ChartId(), beam->Id());
    EXPECT_EQ(children->ActiveContent(), vcBMSFDiagram);

    // The beam's loads change: its open diagram windows refill.
    beam->Loads().AddLoad(test::Rec('U', duDead, QStringLiteral("Slab"), QStringLiteral("4")));
    beam->RedoAndNotify();
    EXPECT_GT(bmsf->GetChart()->DataList[1].MaxV, 0.0f);

    // The diagram window's "Graph" menu joins the menu bar while it is active.
    MergeViewerMenu(win.menuBar(), bmsf, 0);
    bool merged = false;
    for (QAction* a : win.menuBar()->actions())
        merged = merged || a->text() == QStringLiteral("Gr&aph");
    EXPECT_TRUE(merged);

    SetBeamWindowPort(nullptr);
    for (TChartForm* f : ChartForms(area))
        delete f;
    items.ZapItems();
}

} // namespace
