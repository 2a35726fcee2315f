// Every number box of every editor names a form that is no number as every other path of the value
// names it (before, a box on no declared domain said only "is not a number" for "2,5" or "1e1"):
// each box of each editor of the sample, on each of its pages, typed a decimal comma, an exponent
// form, a unit and digits that are not 0 to 9, is refused at Apply with the form named.

#include "EditorPaths.h"

#include "core/NumberForm.h"
#include "core/ui/NumberBox.h"

#include <QTabWidget>

#include <gtest/gtest.h>

namespace vt::test::number_box_forms
{
namespace
{

using Prompt = RecordingPrompts::Shown;

class NumberBoxForms : public EditorPathsState
{
protected:
    // The last message box shown since the prompts were cleared; empty when none.
    QString lastMessage() const
    {
        for (auto it = prompts.shown.rbegin(); it != prompts.shown.rend(); ++it)
            if (it->kind == Prompt::Dialog || it->kind == Prompt::Task)
                return it->text;
        return {};
    }
    // Each probe typed into each box of the editor's page shown, checked at Apply; the boxes tried.
    int sweepShownBoxes(QWidget* form)
    {
        const struct {
            QString text;
            QString form;
        } probes[] = {{QStringLiteral("2,5"), DecimalCommaReason()},
                      {QStringLiteral("1e1"), ExponentFormReason().mid(14)},
                      {QStringLiteral("12 mm"), QStringLiteral("\"mm\" is not read")},
                      {QString::fromUtf8("\u0661\u0662"), QStringLiteral("digits are written 0 to 9")}};
        int tried = 0;
        for (NumberBox* box : form->findChildren<NumberBox*>()) {
            if (!box->isVisibleTo(form) || !box->isEnabled())
                continue;
            ++tried;
            const QString kept = box->text();
            for (const auto& p : probes) {
                SCOPED_TRACE(
                    (box->objectName() + QStringLiteral(" \"") + p.text + QLatin1Char('"')).toStdString());
                box->setText(p.text);
                prompts.shown.clear();
                RunInEventLoop([&] { leaveByNow(EditorPath::Button, form, 0); });
                settle();
                const QString told = lastMessage();
                EXPECT_TRUE(told.contains(QLatin1Char('"') + p.text + QStringLiteral("\": ")))
                    << qPrintable(told);
                EXPECT_TRUE(told.contains(p.form)) << qPrintable(told);
                EXPECT_EQ(box->text(), p.text) << "the text typed stays";
            }
            box->setText(kept);
        }
        return tried;
    }
};

TEST_F(NumberBoxForms, EveryNumberBoxOfEveryEditorNamesAFormThatIsNoNumber)
{
    ASSERT_TRUE(ok);
    const struct {
        const char* editor;
        int item;
        std::vector<int> pages; // a beam editor's pages; the others: every tab of the editor
    } editors[] = {
        {"beam editor: steel and bearings", 4, {bpSteel, bpBearings}},
        {"beam editor: openings", 11, {bpOpenings}},
        {"beam editor: splices", 16, {bpSplices}},
        {"web cleat connection", 8, {}},
        {"fin plate connection", 9, {}},
        {"end plate connection", 10, {}},
        {"end plate splice", 14, {}},
        {"flange plate splice", 15, {}},
    };
    for (const auto& e : editors) {
        SCOPED_TRACE(e.editor);
        QWidget* form = edit(e.item);
        ASSERT_NE(form, nullptr);
        int tried = 0;
        if (auto* beam = qobject_cast<TVTBeamEditDlg*>(form)) {
            for (const int page : e.pages) {
                beam->ClickTab(page);
                settle();
                tried += sweepShownBoxes(form);
            }
        } else if (auto* tabs = form->findChild<QTabWidget*>()) {
            for (int i = 0; i < tabs->count(); ++i) {
                tabs->setCurrentIndex(i);
                settle();
                tried += sweepShownBoxes(form);
            }
        } else {
            tried += sweepShownBoxes(form);
        }
        EXPECT_GT(tried, 0) << "the editor shows number boxes";
        closeEditorWithoutChanges();
    }
}

} // namespace
} // namespace vt::test::number_box_forms
