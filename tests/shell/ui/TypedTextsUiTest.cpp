// The typed texts of tests/shell/TypedLocationsTest.cpp on the screen, in the main window as the
// program builds it (offscreen, 1280 x 800): the status bar's hint line, every label of every item
// editor, the report windows' and the project manager's hints show a text as typed. Faults pinned:
// a column located "C1 <b>grid</b> & x<y" showed "grid" bold and lost the text after "x" in the
// status bar ("7: Column: C1 grid & x") and on the column editor's Section page.

#include "core/ui/ItemEditors.h"
#include "core/ui/TypedText.h"
#include "fakes/RecordingPrompts.h"
#include "fakes/ShippedSample.h"
#include "platform/Cp1252.h"
#include "project/ItemList.h"
#include "project/ui/ChildWindowsView.h"
#include "shell/ui/ChildWindows.h"
#include "shell/ui/MainWin.h"

#include "ProgramWindows.h"
#include "SectionsMainWin.h"

#include <QApplication>
#include <QFile>
#include <QHelpEvent>
#include <QLabel>
#include <QMdiArea>
#include <QTextDocument>
#include <QToolTip>

#include <gtest/gtest.h>

using namespace vt;

namespace
{

// What a label or a tool tip shows of its text: Qt reads a text that looks like HTML as rich text.
QString Shown(const QString& text, Qt::TextFormat format)
{
    if (format == Qt::PlainText || (format == Qt::AutoText && !Qt::mightBeRichText(text)))
        return text;
    QTextDocument doc;
    doc.setHtml(text);
    return doc.toPlainText();
}

// The labels of a form that show something else than their text.
QStringList LabelsNotAsTyped(QWidget* form)
{
    QStringList out;
    for (QLabel* l : form->findChildren<QLabel*>())
        if (!l->text().isEmpty() && Shown(l->text(), l->textFormat()) != l->text())
            out << l->text();
    return out;
}

class TypedTextsOnScreen : public test::ProgramWindows
{
protected:
    TypedTextsOnScreen()
    {
        saved = Settings();
        freshSettings(ScreenSize{1280, 800});
        // The sample with a column, a beam and a bearing description typed with markup and a
        // control character.
        QFile f(copy);
        QString text = ok && f.open(QIODevice::ReadOnly) ? DecodeCp1252(f.readAll()) : QString();
        f.close();
        text = test::WithItemLine(text, 7, QStringLiteral("aj [location]=Grid A1"),
                                  QStringLiteral("aj [location]=C1 <b>grid</b> & x<y"));
        text = test::WithItemLine(text, 5, QStringLiteral("lj [location]=Grid E roof"),
                                  QStringLiteral("lj [location]=<b>B5</b> roof\x07"));
        text = test::WithItemLine(text, 6, QStringLiteral("bb1+ [add desc]=Beam 3 R2"),
                                  QStringLiteral("bb1+ [add desc]=B2 R1 <b>x</b>"));
        ok = ok && !text.isEmpty() && f.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
             f.write(EncodeCp1252(text).bytes) > 0;
        f.close();
        ok = ok && openProgram(ItemWindows::All, QSize(1280, 800), ScreenSize{1280, 800});
    }
    ~TypedTextsOnScreen() override
    {
        closeProgram();
        Settings() = saved;
    }
    // Brings the item's window to the front as a click on its project-manager line does.
    void show(int id)
    {
        GetItemList().ItemId(id)->Disp(true);
        settle();
    }
    // The hint line of the status bar as it reads on the screen.
    QString hintLine() const
    {
        const QLabel* panel = win->StatusPanel(0);
        return Shown(panel->text(), panel->textFormat());
    }
    // What the tool tip shows after the mouse rests at `pos` of `w`.
    static QString toolTipAt(QWidget* w, const QPoint& pos)
    {
        QToolTip::hideText();
        QHelpEvent help(QEvent::ToolTip, pos, w->mapToGlobal(pos));
        QApplication::sendEvent(w, &help);
        return Shown(QToolTip::text(), Qt::AutoText);
    }

    SettingsStore saved;
    test::RecordingPrompts prompts;
};

TEST_F(TypedTextsOnScreen, StatusBarEditorsAndHintsShowTextsAsTyped)
{
    ASSERT_TRUE(ok);
    // The status bar names the active item by its line as typed, a control character by its code.
    show(7);
    EXPECT_TRUE(hintLine().startsWith(QStringLiteral("7: Column: C1 <b>grid</b> & x<y [3.6 m.]")))
        << qPrintable(hintLine());
    show(5);
    EXPECT_TRUE(hintLine().startsWith(QStringLiteral("5: Beam: <b>B5</b> roof#7 [6.0+1.5 m.]")))
        << qPrintable(hintLine());

    // The column's report window: its tool tip (the location first) as typed.
    show(7);
    QMdiSubWindow* column = active();
    ASSERT_NE(column, nullptr);
    ASSERT_NE(column->widget(), nullptr);
    EXPECT_TRUE(toolTipAt(column, column->widget()->geometry().center())
                    .startsWith(QStringLiteral("C1 <b>grid</b> & x<y\n")))
        << qPrintable(QToolTip::text());

    // Every editor: its labels show their texts as typed; the column editor's Section and Base
    // pages show the location.
    for (int id : {7, 5, 6, 8, 14, 15}) {
        SCOPED_TRACE(id);
        GetItemList().ItemId(id)->Edit();
        settle();
        ItemEditor* ed = Editors().Last();
        ASSERT_NE(ed, nullptr);
        ASSERT_NE(ed->Form(), nullptr);
        const QStringList notAsTyped = LabelsNotAsTyped(ed->Form());
        EXPECT_TRUE(notAsTyped.isEmpty()) << qPrintable(notAsTyped.join(QLatin1Char('\n')));
        if (id == 7) {
            int shown = 0;
            for (QLabel* l : ed->Form()->findChildren<QLabel*>())
                shown += l->text() == QStringLiteral("Location: C1 <b>grid</b> & x<y") ? 1 : 0;
            EXPECT_EQ(shown, 2) << "the Section and Base pages";
        }
        win->Children().CloseEditors();
        settle();
    }
}

} // namespace
