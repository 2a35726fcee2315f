// The beam editor offscreen on the shipped sample's spliced steel beam 16: the help topic of each
// page (at the first show, after a tab change, and the Help button's), the control each page
// gives the focus to, and the text size of the two restraint memos.
#include "../SampleEditFixture.h"
#include "steelbeam/BeamEditModel.h"
#include "steelbeam/ui/BeamEditDlg.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QSpinBox>

#include <gtest/gtest.h>

namespace vt
{
namespace
{

void settleFocus()
{
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
}

class BeamEditHelpFocusTest : public test::SampleEditProject
{
protected:
    void TearDown() override
    {
        closeEditor();
        test::SampleEditProject::TearDown();
    }
    static void closeEditor()
    {
        if (QPointer<TVTBeamEditDlg> dlg = CurrentBeamEditor()) {
            for (int p = 0; p < kBeamEditPageCount; ++p)
                dlg->Model().SetChanged(p, false);
            dlg->close();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }
    static TVTBeamEditDlg* open(int id, int page)
    {
        TVTBeamEditDlg* dlg = EditBeam(id, page);
        if (dlg) {
            dlg->Model().SetConfirm([](const QString&, const QString&, int) { return int(mrNo); });
            settleFocus();
        }
        return dlg;
    }
};

TEST_F(BeamEditHelpFocusTest, HelpTopicsAtFirstShowAfterATabChangeAndOfTheHelpButton)
{
    // The page the editor opens on takes its first-show topic; the splices page keeps its own.
    struct FirstShow {
        int page;
        int topic;
    };
    const FirstShow first[] = {
        {bpLoads, 1310}, {bpSteel, 1320}, {bpBearings, 1330}, {bpOpenings, 1340}, {bpSplices, 100068}};
    for (const FirstShow& c : first) {
        TVTBeamEditDlg* dlg = open(16, c.page);
        ASSERT_NE(dlg, nullptr);
        ASSERT_EQ(dlg->Model().Page(), c.page);
        EXPECT_EQ(dlg->property("HelpContext").toInt(), TVTBeamEditDlg::kHelpContext);
        EXPECT_EQ(dlg->PageHelpContext(), c.topic) << "first show of page " << c.page;
        closeEditor();
    }

    // Tab changes: each page's topic, and the Help button's.
    TVTBeamEditDlg* dlg = open(16, bpLoads);
    ASSERT_NE(dlg, nullptr);
    struct Tab {
        int page;
        int topic;
        int button;
    };
    const Tab tabs[] = {{bpSteel, 100021, 100021},
                        {bpBearings, 100022, 100022},
                        {bpOpenings, 100025, 100025},
                        {bpSplices, 100068, 100068},
                        {bpLoads, 100018, 0}};
    for (const Tab& t : tabs) {
        dlg->ClickTab(t.page);
        settleFocus();
        ASSERT_EQ(dlg->Model().Page(), t.page);
        EXPECT_EQ(dlg->PageHelpContext(), t.topic) << "tab " << t.page;
        if (t.button != 0) {
            EXPECT_EQ(dlg->HelpButtonContext(), t.button) << "tab " << t.page;
        }
    }
    // On the loads page the Help button follows the copy-load button.
    dlg->CopyButton()->setEnabled(true);
    EXPECT_EQ(dlg->HelpButtonContext(), 100019);
    dlg->CopyButton()->setEnabled(false);
    EXPECT_EQ(dlg->HelpButtonContext(), 100017);
    int asked = 0;
    QObject::connect(dlg, &TVTBeamEditDlg::helpRequested, [&](int ctx) { asked = ctx; });
    dlg->HelpButton()->setEnabled(true);
    dlg->HelpButton()->click();
    EXPECT_EQ(asked, 100017);
}

TEST_F(BeamEditHelpFocusTest, EachPageFocusesItsFirstControl)
{
    TVTBeamEditDlg* dlg = open(16, bpLoads);
    ASSERT_NE(dlg, nullptr);
    EXPECT_EQ(dlg->focusWidget(), static_cast<QWidget*>(dlg->LocationEdit())) << "opened on the loads page";

    const auto checked = [](QButtonGroup* g) -> QWidget* {
        return g && g->checkedButton() ? g->checkedButton() : nullptr;
    };
    dlg->ClickTab(bpSteel);
    settleFocus();
    EXPECT_EQ(dlg->focusWidget(), static_cast<QWidget*>(dlg->MinWBox()));
    dlg->ClickTab(bpBearings);
    settleFocus();
    QWidget* r1Type = checked(dlg->BearEnd(1).Type);
    ASSERT_NE(r1Type, nullptr);
    EXPECT_EQ(dlg->focusWidget(), r1Type);
    dlg->ClickTab(bpOpenings);
    settleFocus();
    EXPECT_EQ(dlg->focusWidget(), static_cast<QWidget*>(dlg->HoleList()));
    dlg->ClickTab(bpSplices);
    settleFocus();
    QWidget* spliceType = checked(dlg->SpliceTypeGroup());
    ASSERT_NE(spliceType, nullptr);
    EXPECT_EQ(dlg->focusWidget(), spliceType) << "the splice type, not the first position";
    dlg->ClickTab(bpLoads);
    settleFocus();
    EXPECT_EQ(dlg->focusWidget(), static_cast<QWidget*>(dlg->LocationEdit()));

    // Opened on the splices page, the splice type has the focus at once.
    closeEditor();
    dlg = open(16, bpSplices);
    ASSERT_NE(dlg, nullptr);
    EXPECT_EQ(dlg->focusWidget(), checked(dlg->SpliceTypeGroup()));
}

TEST_F(BeamEditHelpFocusTest, RestraintMemoTextIsTwoFifthsOfItsHeight)
{
    TVTBeamEditDlg* dlg = open(16, bpSteel);
    ASSERT_NE(dlg, nullptr);
    settleFocus();
    for (int end : {1, 2}) {
        QPlainTextEdit* memo = dlg->SupportMemo(end);
        const int client = memo->height() - 2 * memo->frameWidth();
        EXPECT_EQ(memo->font().pixelSize(), client * 2 / 5) << "R" << end;
    }
}

} // namespace
} // namespace vt
