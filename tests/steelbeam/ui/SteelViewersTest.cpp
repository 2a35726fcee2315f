// The steel view and the steel analysis viewer of a steel beam, drawn offscreen: window numbers,
// captions, contents, menus, and a picture of each for inspection (written to the build folder).

#include "../SteelBeamTestSupport.h"

#include "core/Settings.h"
#include "core/ViewerCore.h"
#include "project/ui/Viewer.h"
#include "steelbeam/ui/SteelViewers.h"

#include <QAction>
#include <QCoreApplication>
#include <QFontDatabase>
#include <QMainWindow>
#include <QMdiArea>
#include <QMenu>

namespace vt
{
namespace
{

using test::SteelRec;

// Separators become "-", so one list comparison checks grouping as well as order. The & shortcut
// marks stay in the text.
QStringList captions(const QMenu* m)
{
    QStringList out;
    for (const QAction* a : m->actions())
        out << (a->isSeparator() ? QStringLiteral("-") : a->text());
    return out;
}

class SteelViewersTest : public test::SteelBeamProject
{
protected:
    void SetUp() override
    {
        test::SteelBeamProject::SetUp();
        Settings() = SettingsStore{};
        // A fixed size keeps the start values independent of the screen the test runs on.
        const ScreenSize screen{1280, 800};
        Settings().setLoadTimeStartValues(screen);
        Settings().setUnitStartValues(screen);
        Settings().setViewerColourStartValues();
        Settings().setDefaultFonts(QFontDatabase::families());
        main.resize(1200, 900);
        main.setCentralWidget(area);
        main.show();
        // Beams reach their windows through this registered pointer, so it must be set before a
        // test calls Disp.
        SetSteelViewPort(&port);
    }
    void TearDown() override
    {
        // Unregistered first, while port still exists, so nothing is left pointing at a member
        // about to be destroyed.
        SetSteelViewPort(nullptr);
        test::SteelBeamProject::TearDown();
        Settings() = SettingsStore{};
    }
    void save(QWidget* w, const QString& name)
    {
        // Lets pending layout and paint events run, so that the picture shows the finished window.
        QCoreApplication::processEvents();
        const QString path = QStringLiteral(VANTROSE_BINARY_DIR "/") + name;
        EXPECT_TRUE(w->grab().save(path)) << qPrintable(path);
    }

    QMainWindow main;
    // Created without a parent; setCentralWidget in SetUp hands ownership to main, which deletes
    // it.
    QMdiArea* area = new QMdiArea;
    // Declared after area because its initialiser uses that pointer.
    SteelViewers port{area};
};

TEST_F(SteelViewersTest, SteelViewAndAnalysisWindows)
{
    TBeam* b = addBeam(6, QStringLiteral("457x191x67 UB"));
    b->SetLocation(QStringLiteral("Grid A first floor"));
    b->Loads().AddLoad(SteelRec('U', duDead, QStringLiteral("10")));
    b->Loads().AddLoad(SteelRec('U', duLive, QStringLiteral("15")));
    // The results are worked out from the loads just added before the windows are drawn from them.
    b->RedoAll();
    TStlBeam* s = steel(b);
    b->Disp(true);

    // The steel view's number is the beam's own window number plus 1; the analysis viewer further
    // down uses plus 2.
    TViewer* v = port.findViewer(b->WinNo() + 1);
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->Content, vcStlBeam);
    EXPECT_EQ(v->ColorNo(), 22);
    EXPECT_EQ(v->windowTitle(), s->GetCaption());
    EXPECT_EQ(s->LastWinId, s->Id());
    EXPECT_TRUE(v->Lines().contains(QStringLiteral("<e>Use <s>") + s->ExtSectName()) ||
                v->Lines().contains(s->PrintLines.value(3)));
    // The comparison starts one entry before "&Edit ...", at its separator, and runs to the end of
    // the menu, so entries ahead of that are not checked here.
    EXPECT_EQ(captions(v->ItemMenu()).mid(captions(v->ItemMenu()).indexOf(QStringLiteral("&Edit ...")) - 1),
              (QStringList{"-", "&Edit ...", "&Check", "&Print ...", "-", "Toggle details/summary",
                           "Show anal&ysis", "Loading diagram", "BM && SF diagram", "-"}));
    // The popup menu words the same command "&Edit", without the dots, and separates its entries
    // differently.
    EXPECT_EQ(captions(v->PopupMenu()).mid(captions(v->PopupMenu()).indexOf(QStringLiteral("&Edit")) - 1),
              (QStringList{"-", "&Edit", "&Check", "-", "Toggle details/summary", "-", "Show anal&ysis", "-",
                           "Loading diagram", "BM && SF diagram", "-"}));
    EXPECT_TRUE(v->toolTip().startsWith(QStringLiteral("Grid A first floor\nSpan: 6.0m\nUse ")));
    v->resize(900, 700);
    save(&main, QStringLiteral("steelbeam-steel-view.png"));

    // The summary mode shows the shorter lines.
    b->StlDisp(doSummary);
    EXPECT_FALSE(s->Data->ShowDetails);
    EXPECT_TRUE(v->Lines().contains(QStringLiteral("Shear capacity = 636 kN OK")));
    // doOpp switches to the other mode: the summary call left ShowDetails false, so it becomes
    // true again.
    b->StlDisp(doOpp);
    EXPECT_TRUE(s->Data->ShowDetails);

    // Called twice on purpose: the second call meets a viewer that is already open and must not
    // add its menu entries again, which the count of "Show steel" below confirms.
    b->ShowStlAnalysis();
    b->ShowStlAnalysis();
    TViewer* a = port.findViewer(b->WinNo() + 2);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->Content, vcStlAnalysis);
    EXPECT_EQ(a->ColorNo(), 23);
    // This title is built from the beam's item id, unlike the steel view's, which is the steel
    // beam's own caption.
    EXPECT_EQ(a->windowTitle(), QString::number(b->Id()) + QStringLiteral(": STEEL ANALYSIS"));
    const QStringList menu = captions(a->ItemMenu());
    EXPECT_EQ(menu.mid(menu.indexOf(QStringLiteral("&Print ...")) - 1),
              (QStringList{"-", "&Print ...", "-", "Show loads", "Loading diagram", "BM && SF diagram",
                           "Show steel"}));
    const QStringList popup = captions(a->PopupMenu());
    EXPECT_EQ(popup.mid(popup.indexOf(QStringLiteral("Show loads")) - 1),
              (QStringList{"-", "Show loads", "-", "Loading diagram", "BM && SF diagram", "Show steel"}));
    EXPECT_EQ(popup.count(QStringLiteral("Show steel")), 1);
    save(&main, QStringLiteral("steelbeam-analysis-view.png"));
}

} // namespace
} // namespace vt
