// The steel data viewer on the shipped section catalogue: family and order tabs, the rows it gets
// through the main window's bar-data messages, the caption, the count and its remembered place.
#include "shell/ui/SteelDataForm.h"

#include "SectionsMainWin.h"
#include "core/MainFlags.h"
#include "core/SettingIds.h"
#include "core/Settings.h"
#include "project/StlSection.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QPointer>
#include <QTabBar>
#include <QTableWidget>

#include <gtest/gtest.h>

using namespace vt;

namespace
{

class SteelDataFormTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Settings() = SettingsStore{};
        Flags() = MainFlags{};
        Settings().setLoadTimeStartValues(screen);
        Settings().setUnitStartValues(screen);
        env.arguments = {QStringLiteral("/usr/bin/vantrose")};
        env.programDir = QStringLiteral("/opt/vantrose");
        env.installedFamilies = {QStringLiteral("Tahoma")};
        env.screen = screen;
        test::UseShippedSteelBeams();
    }

    // The grid column of the bar-data key `name`: its header names the quantity with its unit.
    static int column(const QTableWidget* g, const QString& name)
    {
        const QString caption = BarDataColumnOf(name).caption;
        for (int c = 0; c < g->columnCount(); ++c)
            if (g->horizontalHeaderItem(c) && g->horizontalHeaderItem(c)->text() == caption)
                return c;
        return -1;
    }
    static double cell(const QTableWidget* g, int row, const QString& name)
    {
        const int c = column(g, name);
        return c >= 0 && g->item(row, c) ? g->item(row, c)->text().toDouble() : -1.0;
    }

    const ScreenSize screen{1024, 768};
    MainWinEnv env;
};

TEST_F(SteelDataFormTest, FamiliesOrdersRowsAndCaption)
{
    test::SectionsMainWin win(env);
    win.resize(1000, 700);
    win.show();
    // The Miscellaneous entry opens the viewer.
    QAction* act = win.findChild<QAction*>(QStringLiteral("acMiscShowStlSecData"));
    ASSERT_NE(act, nullptr);
    act->trigger();
    QPointer<ui::TSteelDataForm> form =
        dynamic_cast<ui::TSteelDataForm*>(win.findChild<QWidget*>(QStringLiteral("SteelDataForm")));
    ASSERT_FALSE(form.isNull());
    QCoreApplication::processEvents();

    // One family tab per loaded letter, captioned with the short code; the orders in their order.
    ASSERT_EQ(form->TabSet1->count(), SecCodes().size());
    EXPECT_EQ(form->TabSet1->tabText(0), SectionTypeCode(SecCodes().at(0)));
    ASSERT_EQ(form->TabSet2->count(), 3);
    EXPECT_EQ(form->TabSet2->tabText(2), QStringLiteral("Depth"));

    const int ub = int(SecCodes().indexOf(QLatin1Char('B')));
    ASSERT_GE(ub, 0) << "the shipped catalogue has universal beams";
    form->TabSet1->setCurrentIndex(ub);
    QTableWidget* g = form->Grid1;
    const int sections = g->rowCount();
    ASSERT_GT(sections, 50);
    EXPECT_EQ(g->columnCount(), 15);
    EXPECT_EQ(form->stCount->text(), QString::number(sections) + QStringLiteral(" sections"));
    // Headers that differ only in case in the file say what they are, with units.
    EXPECT_EQ(g->horizontalHeaderItem(column(g, QStringLiteral("ix")))->text(), QStringLiteral("rx cm"));
    EXPECT_EQ(g->horizontalHeaderItem(column(g, QStringLiteral("Ix")))->text(),
              QStringLiteral("Ix cm\u2074"));
    EXPECT_FALSE(g->horizontalHeaderItem(column(g, QStringLiteral("ix")))->toolTip().isEmpty());
    EXPECT_EQ(form->windowTitle(), QStringLiteral("STEEL SECTION DATA: ") +
                                       SectionTypeCode(QLatin1Char('B')) +
                                       QStringLiteral("s  IN TABLE ORDER"));

    // A known row against the published UK section table (305x165x40 UB).
    QFile ref(QStringLiteral(VANTROSE_REFERENCE_DATA_DIR "/sections/steelsnakes-uk/UB.json"));
    ASSERT_TRUE(ref.open(QIODevice::ReadOnly));
    const QJsonObject row =
        QJsonDocument::fromJson(ref.readAll()).object().value(QStringLiteral("305x165x40")).toObject();
    ASSERT_FALSE(row.isEmpty());
    int found = -1;
    for (int r = 0; r < sections; ++r)
        if (cell(g, r, QStringLiteral("D")) == row.value(QStringLiteral("h")).toDouble() &&
            cell(g, r, QStringLiteral("B")) == row.value(QStringLiteral("b")).toDouble())
            found = r;
    ASSERT_GE(found, 0);
    struct Col {
        const char* grid;
        const char* table;
        double tol; // relative: the table's rounding
    };
    for (const Col& c :
         {Col{"T", "tf", 1e-6}, Col{"t", "tw", 1e-6}, Col{"r", "r", 1e-6}, Col{"Wt", "mass_per_metre", 0.01},
          Col{"ix", "i_yy", 0.005}, Col{"iy", "i_zz", 0.005}}) {
        const double want = row.value(QLatin1String(c.table)).toDouble();
        EXPECT_NEAR(cell(g, found, QLatin1String(c.grid)), want, want * c.tol + 1e-9) << c.grid;
    }

    // Weight order ascends by mass per metre (the steel area, at one density), depth order by depth;
    // the family stays.
    form->TabSet2->setCurrentIndex(1);
    EXPECT_TRUE(form->windowTitle().endsWith(QStringLiteral(" IN WEIGHT ORDER")));
    ASSERT_EQ(g->rowCount(), sections);
    // The area is shown to the whole cm2 and sections of one area keep name order.
    for (int r = 1; r < sections; ++r)
        EXPECT_LE(cell(g, r - 1, QStringLiteral("CSA")), cell(g, r, QStringLiteral("CSA")) + 1.0)
            << "row " << r;
    EXPECT_LT(cell(g, 0, QStringLiteral("Wt")) * 4, cell(g, sections - 1, QStringLiteral("Wt")));
    form->TabSet2->setCurrentIndex(2);
    EXPECT_EQ(form->windowTitle(), QStringLiteral("STEEL SECTION DATA: ") +
                                       SectionTypeCode(QLatin1Char('B')) +
                                       QStringLiteral("s  IN DEPTH ORDER"));
    EXPECT_EQ(form->TabSet1->currentIndex(), ub);
    ASSERT_EQ(g->rowCount(), sections);
    for (int r = 1; r < sections; ++r)
        EXPECT_LE(cell(g, r - 1, QStringLiteral("D")), cell(g, r, QStringLiteral("D"))) << "row " << r;

    // Moving the current row counts it against the sections.
    g->setCurrentCell(4, 1);
    EXPECT_EQ(form->stCount->text(), QStringLiteral("Section 5 of ") + QString::number(sections));

    const QString dir = QStringLiteral(VANTROSE_BINARY_DIR "/screenshots");
    QDir().mkpath(dir);
    EXPECT_TRUE(form->grab().toImage().save(dir + QStringLiteral("/steel-data-viewer.png")));

    // Closing stores the place and size; a new viewer opens there.
    form->setGeometry(130, 120, 700, 380);
    QCoreApplication::processEvents();
    const QRect before = form->geometry();
    form->close();
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(form.isNull());
    EXPECT_EQ(SettingInt(cfgStlDataViewerWidth), before.width());
    EXPECT_EQ(SettingInt(cfgStlDataViewerHeight), before.height());
    ui::TSteelDataForm* again = ui::ShowSteelData(&win);
    QCoreApplication::processEvents();
    EXPECT_EQ(again->size(), before.size());
    again->close();
}

} // namespace
