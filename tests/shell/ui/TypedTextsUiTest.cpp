// The typed texts of tests/shell/TypedLocationsTest.cpp on the screen, in the main window as the
// program builds it (offscreen, 1280 x 800): the status bar's hint line, every label of every item
// editor, the report windows' and the project manager's hints show a text as typed. Faults pinned:
// a column located "C1 <b>grid</b> & x<y" showed "grid" bold and lost the text after "x" in the
// status bar ("7: Column: C1 grid & x") and on the column editor's Section page.

#include "core/ui/ItemEditors.h"
#include "core/ui/TypedText.h"
#include "fakes/GridDriving.h"
#include "fakes/RecordingPrompts.h"
#include "fakes/ShippedSample.h"
#include "notes/ui/TextEditor.h"
#include "platform/Cp1252.h"
#include "project/ItemList.h"
#include "project/ui/ChildWindowsView.h"
#include "shell/ui/ChildWindows.h"
#include "shell/ui/MainWin.h"
#include "shell/ui/ProjectDlgs.h"

#include "ProgramWindows.h"
#include "SectionsMainWin.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QFile>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <QTextDocument>
#include <QTextEdit>
#include <QToolTip>

#include <gtest/gtest.h>

#include <utility>
#include <vector>

using namespace vt;

namespace
{

// Types the text into the widget key by key, as a keyboard does (each key's text with it).
void TypeKeys(QWidget* w, const QString& text)
{
    for (const QChar c : text) {
        const int key =
            c.isLetter() && c.unicode() < 0x80 ? Qt::Key_A + (c.toUpper().unicode() - 'A') : Qt::Key_unknown;
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(c));
        QApplication::sendEvent(w, &press);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString(c));
        QApplication::sendEvent(w, &release);
    }
}

// The cells of each visible grid's first row that take a typed text, as (grid, column).
std::vector<std::pair<QTableWidget*, int>> TypedFirstRowCells(QWidget* form)
{
    std::vector<std::pair<QTableWidget*, int>> out;
    for (QTableWidget* grid : form->findChildren<QTableWidget*>()) {
        if (!grid->isVisibleTo(form))
            continue;
        for (int col = 0; col < grid->columnCount(); ++col) {
            const QTableWidgetItem* item = grid->item(0, col);
            if (!grid->isColumnHidden(col) && item && item->flags().testFlag(Qt::ItemIsEditable))
                out.emplace_back(grid, col);
        }
    }
    return out;
}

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
    // Opens item `id`'s editor: its form (null if none opened), the editor in `ed`.
    QWidget* openEditorForm(int id, ItemEditor*& ed)
    {
        GetItemList().ItemId(id)->Edit();
        settle();
        ed = Editors().Last();
        return ed ? ed->Form() : nullptr;
    }
    // Closes every editor, its changes discarded (No at each one's question).
    void closeEditorsDiscarding()
    {
        prompts.confirmChangesBy = [](const QString&, const QString&, int) { return int(mrNo); };
        win->Children().CloseEditors();
        settle();
        prompts.confirmChangesBy = nullptr;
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

// Every text input of every item editor, typed into as a user types, refuses a character a project
// file cannot hold (Windows-1252) where it is typed, naming it, and keeps the rest; so does the
// text editor of a project text page (it refused them only at Apply). Fault pinned: a text page
// took "\u03B5 \u03A9 \u4E2D" as typed, and the save wrote "?" and only then said so.
TEST_F(TypedTextsOnScreen, EveryTextInputRefusesACharacterTheProjectFileCannotHold)
{
    ASSERT_TRUE(ok);
    const QString omega = QStringLiteral("\u03A9");
    const auto refusals = [this] {
        int n = 0;
        for (const auto& s : prompts.shown)
            n += s.title == QStringLiteral("Character not stored") &&
                         s.text.contains(QStringLiteral("\"\u03A9\" (U+03A9)"))
                     ? 1
                     : 0;
        return n;
    };
    for (int id : {1, 4, 7, 8, 9, 10, 14, 15}) {
        SCOPED_TRACE(id);
        ItemEditor* ed = nullptr;
        QWidget* form = openEditorForm(id, ed);
        ASSERT_NE(form, nullptr);
        int tried = 0;
        // Each text input a user can type a text into (a number box's validator refuses letters
        // by itself).
        for (QLineEdit* e : form->findChildren<QLineEdit*>()) {
            if (!e->isEnabled() || e->isReadOnly() || e->validator() || e->inputMask().size())
                continue;
            const int before = refusals();
            e->setFocus();
            e->end(false);
            const QString was = e->text();
            TypeKeys(e, QStringLiteral("x") + omega + QStringLiteral("y"));
            // (A box that takes capitals only shows "XY".)
            EXPECT_EQ(e->text().compare(was + QStringLiteral("xy"), Qt::CaseInsensitive), 0)
                << qPrintable(e->objectName() + QStringLiteral(": ") + e->text());
            EXPECT_EQ(refusals(), before + 1) << qPrintable(e->objectName());
            ++tried;
        }
        for (QPlainTextEdit* e : form->findChildren<QPlainTextEdit*>()) {
            if (!e->isEnabled() || e->isReadOnly())
                continue;
            const int before = refusals();
            e->moveCursor(QTextCursor::End);
            const QString was = e->toPlainText();
            e->insertPlainText(QStringLiteral("a") + omega + QStringLiteral("\u4E2D b"));
            EXPECT_EQ(e->toPlainText(), was + QStringLiteral("a b")) << qPrintable(e->objectName());
            EXPECT_EQ(refusals(), before + 1) << qPrintable(e->objectName());
            ++tried;
        }
        EXPECT_GE(tried, 1) << "a text input of the editor";
        closeEditorsDiscarding();
    }

    // Project text: refused where it comes in, naming it; the rest is kept.
    auto* page = GetItemList().ItemId(12);
    ASSERT_NE(page, nullptr);
    page->Edit();
    settle();
    TTextEditor* editor = CurrentTextEditor();
    ASSERT_NE(editor, nullptr);
    const QString was = editor->Memo()->toPlainText();
    const int before = refusals();
    editor->Memo()->moveCursor(QTextCursor::End);
    editor->Memo()->insertPlainText(QStringLiteral(" \u03B5 ") + omega);
    EXPECT_EQ(editor->Memo()->toPlainText(), was + QStringLiteral("  "));
    EXPECT_EQ(refusals(), before + 1);
    closeEditorsDiscarding();
}

// A refused character takes no key that follows it, in every text input and every grid cell of
// every item editor: "x", the character, "y" typed key by key keep "xy", the refusal is a notice
// that takes no keys (never a box the next keys go into) naming the character and why. The
// backtick is refused in free text, since the file writes ";" as "`" and reads "`" back as ";".
// Faults pinned: notes typed "New para \u03B5 end" kept "New para " (the keys after the refused
// character went to its message box); "B5 Services `q" came back from the file as "B5 Services ;q".
TEST_F(TypedTextsOnScreen, ARefusedCharacterTakesNoKeyThatFollowsIt)
{
    ASSERT_TRUE(ok);
    const QString refused[] = {QStringLiteral("\u03B5"), QStringLiteral("\u03A9"), QStringLiteral("\u4E2D"),
                               QStringLiteral("`")};
    // The last notice is the refusal of that character, and no box was shown.
    const auto saidByNotice = [this](const QString& ch, std::size_t from) {
        bool said = false;
        for (std::size_t i = from; i < prompts.shown.size(); ++i) {
            const auto& p = prompts.shown[i];
            if (p.kind != test::RecordingPrompts::Shown::Flash)
                return false;
            said = said || (p.title == QStringLiteral("Character not stored") &&
                            p.text.contains(QLatin1Char('"') + ch + QStringLiteral("\" (U+")));
        }
        return said;
    };
    for (int id : {1, 4, 7, 8, 9, 10, 14, 15, 16}) {
        SCOPED_TRACE(id);
        ItemEditor* ed = nullptr;
        QWidget* form = openEditorForm(id, ed);
        ASSERT_NE(form, nullptr);
        int tried = 0;
        for (QLineEdit* e : form->findChildren<QLineEdit*>()) {
            if (!e->isEnabled() || e->isReadOnly() || e->validator() || e->inputMask().size() ||
                e->parentWidget() == nullptr ||
                qobject_cast<QAbstractItemView*>(e->parentWidget()->parentWidget()))
                continue;
            const QString was = e->text();
            for (const QString& ch : refused) {
                SCOPED_TRACE(qPrintable(e->objectName() + QLatin1Char(' ') + ch));
                e->setFocus();
                e->setText(was);
                e->end(false);
                const std::size_t from = prompts.shown.size();
                TypeKeys(e, QStringLiteral("x") + ch + QStringLiteral("y"));
                EXPECT_EQ(e->text().compare(was + QStringLiteral("xy"), Qt::CaseInsensitive), 0)
                    << qPrintable(e->text());
                EXPECT_TRUE(saidByNotice(ch, from));
            }
            e->setText(was);
            ++tried;
        }
        for (QPlainTextEdit* e : form->findChildren<QPlainTextEdit*>()) {
            if (!e->isEnabled() || e->isReadOnly())
                continue;
            const QString was = e->toPlainText();
            for (const QString& ch : refused) {
                SCOPED_TRACE(qPrintable(e->objectName() + QLatin1Char(' ') + ch));
                e->setFocus();
                e->moveCursor(QTextCursor::End);
                const std::size_t from = prompts.shown.size();
                TypeKeys(e, QStringLiteral("New para ") + ch + QStringLiteral(" end"));
                EXPECT_EQ(e->toPlainText(), was + QStringLiteral("New para  end"));
                EXPECT_TRUE(saidByNotice(ch, from));
                e->setPlainText(was);
            }
            ++tried;
        }
        // Every cell of a grid's first row that takes a typed text.
        for (const auto& [grid, col] : TypedFirstRowCells(form)) {
            const QTableWidgetItem* item = grid->item(0, col);
            for (const QString& ch : {QStringLiteral("\u03A9"), QStringLiteral("`")}) {
                SCOPED_TRACE(testing::Message() << "grid " << grid->objectName().toStdString() << " column "
                                                << col << " " << ch.toStdString());
                const QString was = item->text();
                grid->setFocus();
                test::ClickCell(grid, 0, col);
                const std::size_t from = prompts.shown.size();
                test::KeyToFocus(grid, Qt::Key_X, QStringLiteral("x"));
                test::KeyToFocus(grid, Qt::Key_unknown, ch);
                test::KeyToFocus(grid, Qt::Key_Y, QStringLiteral("y"));
                test::KeyToFocus(grid, Qt::Key_Return);
                settle();
                EXPECT_EQ(grid->item(0, col)->text().compare(QStringLiteral("xy"), Qt::CaseInsensitive), 0)
                    << qPrintable(grid->item(0, col)->text());
                EXPECT_TRUE(saidByNotice(ch, from));
                grid->item(0, col)->setText(was);
            }
            ++tried;
        }
        EXPECT_GE(tried, 1) << "a text input of the editor";
        closeEditorsDiscarding();
    }
}

// A refused character stores nothing, so it changes nothing: typed alone into every text input and
// every grid cell of every item editor, the text, the input's undo and the editor's record of
// changes stay as they were, and Close asks nothing. Fault pinned: the character went into the
// text and was taken out again, so the editor counted two edits of an unchanged text as a change
// (Apply and the question at Close, as if something had been typed).
TEST_F(TypedTextsOnScreen, ARefusedCharacterAloneLeavesTheEditorUnchanged)
{
    ASSERT_TRUE(ok);
    const QString omega = QStringLiteral("\u03A9");
    for (int id : {1, 4, 7, 8, 9, 10, 14, 15, 16}) {
        SCOPED_TRACE(id);
        ItemEditor* ed = nullptr;
        QWidget* form = openEditorForm(id, ed);
        ASSERT_NE(form, nullptr);
        ASSERT_TRUE(ed->CanClose()) << "opened unchanged";
        int tried = 0;
        for (QLineEdit* e : form->findChildren<QLineEdit*>()) {
            if (!e->isEnabled() || e->isReadOnly() || e->inputMask().size() ||
                e->property(ui::kAnyTextProperty).toBool())
                continue;
            SCOPED_TRACE(qPrintable(e->objectName()));
            e->setFocus();
            e->end(false);
            const QString was = e->text();
            const bool undo = e->isUndoAvailable();
            TypeKeys(e, omega);
            EXPECT_EQ(e->text(), was);
            EXPECT_EQ(e->isUndoAvailable(), undo);
            EXPECT_TRUE(ed->CanClose());
            ++tried;
        }
        for (QPlainTextEdit* e : form->findChildren<QPlainTextEdit*>()) {
            if (!e->isEnabled() || e->isReadOnly() || e->property(ui::kAnyTextProperty).toBool())
                continue;
            SCOPED_TRACE(qPrintable(e->objectName()));
            e->setFocus();
            e->moveCursor(QTextCursor::End);
            const QString was = e->toPlainText();
            const bool undo = e->document()->isUndoAvailable();
            TypeKeys(e, omega);
            EXPECT_EQ(e->toPlainText(), was);
            EXPECT_EQ(e->document()->isUndoAvailable(), undo);
            EXPECT_TRUE(ed->CanClose());
            ++tried;
        }
        // Every cell of a grid's first row that takes a typed text: the key leaves the cell
        // closed (Escape would close the editor).
        for (const auto& [grid, col] : TypedFirstRowCells(form)) {
            const QTableWidgetItem* item = grid->item(0, col);
            SCOPED_TRACE(testing::Message()
                         << "grid " << grid->objectName().toStdString() << " column " << col);
            const QString was = item->text();
            grid->setFocus();
            test::ClickCell(grid, 0, col);
            test::KeyToFocus(grid, Qt::Key_unknown, omega);
            settle();
            EXPECT_EQ(test::OpenCellLine(grid), nullptr) << "a cell opened by the key";
            EXPECT_EQ(grid->item(0, col)->text(), was);
            EXPECT_TRUE(ed->CanClose());
            ++tried;
        }
        EXPECT_GE(tried, 1) << "a text input of the editor";
        bool asked = false;
        prompts.confirmChangesBy = [&asked](const QString&, const QString&, int) {
            asked = true;
            return int(mrNo);
        };
        win->Children().CloseEditors();
        settle();
        prompts.confirmChangesBy = nullptr;
        EXPECT_FALSE(asked) << "asked about changes at Close";
    }
    EXPECT_FALSE(win->Modified());
}

// Puts the clipboard's text into an input by its context menu's Paste (`at`: the input, or the
// viewport a text edit's menu comes to). False when no menu with a Paste came up.
bool PasteByMenu(QWidget* at)
{
    const QPoint pos(4, 4);
    QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, pos, at->mapToGlobal(pos));
    QApplication::sendEvent(at, &menuEvent);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    // (The menu is the input's: a text edit's, though it comes up over the viewport.)
    QWidget* input = qobject_cast<QAbstractScrollArea*>(at->parentWidget()) ? at->parentWidget() : at;
    if (!menu && !input->findChildren<QMenu*>().isEmpty())
        menu = input->findChildren<QMenu*>().constLast();
    if (!menu)
        return false;
    bool pasted = false;
    for (QAction* a : menu->actions())
        if (a->text().section(QLatin1Char('\t'), 0, 0).remove(QLatin1Char('&')) == QLatin1String("Paste") &&
            a->isEnabled()) {
            a->trigger();
            pasted = true;
        }
    menu->close();
    QApplication::processEvents();
    return pasted;
}

// Drops a text on an input (`at`: the input, or a text edit's viewport).
void DropText(QWidget* at, const QString& text)
{
    // (A drop goes to the widget that took the drag as it entered, as a drag and drop does:
    // without it the drop goes nowhere.)
    QMimeData mime;
    mime.setText(text);
    QDragEnterEvent enter(QPoint(4, 4), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(at, &enter);
    QDragMoveEvent move(QPoint(4, 4), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(at, &move);
    QDropEvent drop(QPointF(4, 4), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(at, &drop);
    QApplication::processEvents();
}

// A paste from the context menu, or a drop, of refused characters alone stores nothing, so it
// changes nothing, as the same characters typed or pasted by the key: in every text input of every
// item editor (line edits and notes boxes) the text, its undo and the editor's record of changes
// stay as they were, and Close asks nothing; a paste or a drop holding other characters too puts
// those in. Fault pinned: the menu's Paste and a drop put the characters in and took them out
// again, and the editor counted an unchanged text as changed.
TEST_F(TypedTextsOnScreen, ARefusedPasteOrDropAloneLeavesTheEditorUnchanged)
{
    ASSERT_TRUE(ok);
    const QString omega = QStringLiteral("\u03A9\u4E2D");
    const auto inputs = [](QWidget* form) {
        QList<QWidget*> out;
        for (QLineEdit* e : form->findChildren<QLineEdit*>())
            if (e->isEnabled() && !e->isReadOnly() && !e->inputMask().size() && !e->validator() &&
                e->contextMenuPolicy() == Qt::DefaultContextMenu &&
                !e->property(ui::kAnyTextProperty).toBool())
                out << e;
        for (QPlainTextEdit* e : form->findChildren<QPlainTextEdit*>())
            if (e->isEnabled() && !e->isReadOnly() && e->contextMenuPolicy() == Qt::DefaultContextMenu &&
                !e->property(ui::kAnyTextProperty).toBool())
                out << e;
        for (QTextEdit* e : form->findChildren<QTextEdit*>())
            if (e->isEnabled() && !e->isReadOnly() && e->contextMenuPolicy() == Qt::DefaultContextMenu &&
                !e->property(ui::kAnyTextProperty).toBool())
                out << e;
        return out;
    };
    const auto textOf = [](QWidget* w) {
        if (auto* l = qobject_cast<QLineEdit*>(w))
            return l->text();
        if (auto* p = qobject_cast<QPlainTextEdit*>(w))
            return p->toPlainText();
        return qobject_cast<QTextEdit*>(w)->toPlainText();
    };
    const auto undoOf = [](QWidget* w) {
        if (auto* l = qobject_cast<QLineEdit*>(w))
            return l->isUndoAvailable();
        if (auto* p = qobject_cast<QPlainTextEdit*>(w))
            return p->document()->isUndoAvailable();
        return qobject_cast<QTextEdit*>(w)->document()->isUndoAvailable();
    };
    const auto portOf = [](QWidget* w) -> QWidget* {
        if (auto* a = qobject_cast<QAbstractScrollArea*>(w))
            return a->viewport();
        return w;
    };
    const auto caretToEnd = [](QWidget* w) {
        if (auto* l = qobject_cast<QLineEdit*>(w))
            l->end(false);
        else if (auto* p = qobject_cast<QPlainTextEdit*>(w))
            p->moveCursor(QTextCursor::End);
        else
            qobject_cast<QTextEdit*>(w)->moveCursor(QTextCursor::End);
    };
    for (int id : {1, 4, 7, 8, 9, 10, 14, 15, 16}) {
        SCOPED_TRACE(id);
        ItemEditor* ed = nullptr;
        QWidget* form = openEditorForm(id, ed);
        ASSERT_NE(form, nullptr);
        ASSERT_TRUE(ed->CanClose()) << "opened unchanged";
        int tried = 0;
        for (QWidget* e : inputs(form)) {
            SCOPED_TRACE(qPrintable(e->metaObject()->className() + QLatin1Char(' ') + e->objectName()));
            e->setFocus();
            caretToEnd(e);
            const QString was = textOf(e);
            const bool undo = undoOf(e);
            QGuiApplication::clipboard()->setText(omega);
            EXPECT_TRUE(PasteByMenu(portOf(e)));
            EXPECT_EQ(textOf(e), was);
            EXPECT_EQ(undoOf(e), undo);
            EXPECT_TRUE(ed->CanClose()) << "after the menu's Paste";
            DropText(portOf(e), omega);
            EXPECT_EQ(textOf(e), was);
            EXPECT_EQ(undoOf(e), undo);
            EXPECT_TRUE(ed->CanClose()) << "after a drop";
            ++tried;
        }
        EXPECT_GE(tried, 1) << "a text input of the editor";
        // The rest of a paste or a drop goes in: by the menu, then dropped.
        if (QWidget* e = inputs(form).value(0)) {
            caretToEnd(e);
            const QString was = textOf(e);
            QGuiApplication::clipboard()->setText(QStringLiteral("a") + omega + QStringLiteral("b"));
            EXPECT_TRUE(PasteByMenu(portOf(e)));
            EXPECT_EQ(textOf(e), was + QStringLiteral("ab"));
            if (auto* l = qobject_cast<QLineEdit*>(e))
                l->setText(was);
        }
        closeEditorsDiscarding();
    }
    EXPECT_FALSE(win->Modified());
}

// Project details refuse where typed what the project file cannot give back: a field (written with
// ";" as "\u00AC") refuses "\u00AC" and the characters Windows-1252 has none for, and keeps a
// backtick; the started text (written as typed) refuses ";"; the notes (free text, ";" written as
// "`") refuse "\u03A9" and the backtick; the file's folder and name are the disk's and take any
// character. Faults pinned: the dialog took "\u03B5", "\u03A9" and "\u4E2D", and only the save
// asked; the notes took a backtick, which came back from the file as ";".
TEST_F(TypedTextsOnScreen, ProjectDetailsRefuseWhatTheFileCannotHoldWhereTyped)
{
    ASSERT_TRUE(ok);
    TPRJDetailsDlg dlg(PRJInfo(), {}, copy, QStringLiteral("AB"), win.get());
    const struct {
        QWidget* input;
        const char* typed;
        const char* kept;
    } rows[] = {
        {dlg.Field(1), "a\u03B5b", "ab"},
        {dlg.Field(2), "a\u4E2Db", "ab"},
        {dlg.Field(3), "a\u00ACb", "ab"},
        {dlg.Field(4), "a`b;c", "a`b;c"},
        {dlg.StartedEdit(), "a;b", "ab"},
        {dlg.StartedEdit(), "a\u03A9b", "ab"},
        {dlg.findChild<QPlainTextEdit*>(), "New \u03A9 end`", "New  end"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.typed);
        ASSERT_NE(r.input, nullptr);
        const std::size_t from = prompts.shown.size();
        if (auto* line = qobject_cast<QLineEdit*>(r.input)) {
            line->clear();
            TypeKeys(line, QString::fromUtf8(r.typed));
            EXPECT_EQ(line->text(), QString::fromUtf8(r.kept));
        } else if (auto* memo = qobject_cast<QPlainTextEdit*>(r.input)) {
            memo->clear();
            TypeKeys(memo, QString::fromUtf8(r.typed));
            EXPECT_EQ(memo->toPlainText(), QString::fromUtf8(r.kept));
        }
        const bool refusedOne = QString::fromUtf8(r.typed) != QString::fromUtf8(r.kept);
        bool said = false;
        for (std::size_t i = from; i < prompts.shown.size(); ++i)
            said = said || prompts.shown[i].title == QStringLiteral("Character not stored");
        EXPECT_EQ(said, refusedOne);
    }
    // A new project's file name is the disk's: any character stays.
    TPRJDetailsDlg fresh(PRJInfo(), {}, QString(), QStringLiteral("AB"), win.get());
    ASSERT_TRUE(fresh.NameEdit()->isEnabled());
    fresh.NameEdit()->clear();
    TypeKeys(fresh.NameEdit(), QStringLiteral("\u03A9"));
    EXPECT_EQ(fresh.NameEdit()->text(), QStringLiteral("\u03A9"));
}

// The project fields and the started text take what the project file's reader takes: up to 100
// characters, each one the file can give back. OK refuses a longer one by name, in the reader's
// words, and keeps the dialog open with the text as typed (a paste was taken whole and only the
// print could show it).
TEST_F(TypedTextsOnScreen, ProjectDetailsRefuseAtOkWhatTheReaderRefuses)
{
    ASSERT_TRUE(ok);
    TPRJDetailsDlg dlg(PRJInfo(), {}, copy, QStringLiteral("AB"), win.get());
    for (QLineEdit* edit : {dlg.Field(1), dlg.Field(2), dlg.Field(3), dlg.Field(4), dlg.StartedEdit()}) {
        SCOPED_TRACE(edit->objectName().toStdString());
        const QString was = edit->text();
        edit->setText(QString(100, QLatin1Char('x')));
        EXPECT_EQ(dlg.FirstFieldProblem(), QString());
        edit->setText(QString(101, QLatin1Char('x')));
        QLineEdit* named = nullptr;
        const QString why = dlg.FirstFieldProblem(&named);
        EXPECT_TRUE(why.endsWith(QStringLiteral("\": is longer than 100 characters"))) << qPrintable(why);
        EXPECT_EQ(named, edit);
        const std::size_t from = prompts.shown.size();
        dlg.accept();
        EXPECT_EQ(dlg.result(), QDialog::Rejected);
        ASSERT_GT(prompts.shown.size(), from);
        EXPECT_TRUE(prompts.shown.back().text.contains(QStringLiteral("is longer than 100 characters")));
        EXPECT_EQ(edit->text(), QString(101, QLatin1Char('x')));
        edit->setText(was);
    }
    // A character the file cannot hold, put in without typing (a program's own text), is named too.
    dlg.Field(2)->setText(QStringLiteral("a\u03A9b"));
    EXPECT_TRUE(dlg.FirstFieldProblem().contains(QStringLiteral("cannot be saved")))
        << qPrintable(dlg.FirstFieldProblem());
}

// A paste from the cell's context menu, or a drop, into every grid cell of every item editor that
// takes a typed text (the load grid's descriptions, values and positions, the bearings' and the
// other grids' cells) goes through the same guard as a key: refused characters alone store nothing
// (the cell's text and its undo stay as they were), and with other characters those go in, the
// refused ones named in a notice that takes no keys; the cell closes with what was kept.
TEST_F(TypedTextsOnScreen, APasteOrDropIntoAGridCellKeepsAllButTheRefusedCharacters)
{
    ASSERT_TRUE(ok);
    const QString refused = QStringLiteral("\u03A9\u4E2D");
    const auto said = [this](std::size_t from) {
        bool named = false;
        for (std::size_t i = from; i < prompts.shown.size(); ++i) {
            if (prompts.shown[i].kind != test::RecordingPrompts::Shown::Flash)
                return false;
            named = named || prompts.shown[i].title == QStringLiteral("Character not stored");
        }
        return named;
    };
    for (int id : {1, 4, 7, 8, 9, 10, 14, 15, 16}) {
        SCOPED_TRACE(id);
        ItemEditor* ed = nullptr;
        QWidget* form = openEditorForm(id, ed);
        ASSERT_NE(form, nullptr);
        for (const auto& [grid, col] : TypedFirstRowCells(form)) {
            SCOPED_TRACE(testing::Message()
                         << "grid " << grid->objectName().toStdString() << " column " << col);
            const QString was = grid->item(0, col)->text();
            grid->setFocus();
            test::ClickCell(grid, 0, col);
            // Opened by a key, as the cell is typed into.
            test::KeyToFocus(grid, Qt::Key_X, QStringLiteral("x"));
            settle();
            QLineEdit* cell = test::OpenCellLine(grid);
            ASSERT_NE(cell, nullptr) << "no cell editor opened by a key";
            cell->end(false);
            const QString typed = cell->text();
            const bool undo = cell->isUndoAvailable();
            // Refused characters alone, by the menu's Paste and by a drop: nothing changes.
            std::size_t from = prompts.shown.size();
            QGuiApplication::clipboard()->setText(refused);
            EXPECT_TRUE(PasteByMenu(cell));
            EXPECT_EQ(cell->text(), typed);
            EXPECT_EQ(cell->isUndoAvailable(), undo);
            EXPECT_TRUE(said(from)) << "the menu's Paste";
            // A drop (where the cell takes one) goes through the same guard: refused characters
            // alone change nothing, and never come in with the rest.
            DropText(cell, refused);
            EXPECT_EQ(test::OpenCellLine(grid), cell) << "the cell closed by a drop";
            EXPECT_EQ(cell->text(), typed);
            // With other characters: those go in, at the caret or where the drop lands.
            cell->end(false);
            QGuiApplication::clipboard()->setText(QStringLiteral("a") + refused + QStringLiteral("b"));
            from = prompts.shown.size();
            EXPECT_TRUE(PasteByMenu(cell));
            EXPECT_EQ(cell->text().compare(typed + QStringLiteral("ab"), Qt::CaseInsensitive), 0)
                << qPrintable(cell->text());
            EXPECT_TRUE(said(from)) << "the menu's Paste with other characters";
            const QString pasted = cell->text();
            from = prompts.shown.size();
            DropText(cell, QStringLiteral("c") + refused);
            QString kept = cell->text();
            if (kept != pasted) {
                EXPECT_EQ(kept.size(), pasted.size() + 1) << qPrintable(kept);
                EXPECT_TRUE(kept.contains(QLatin1Char('c'), Qt::CaseInsensitive)) << qPrintable(kept);
                EXPECT_TRUE(said(from)) << "a drop with other characters";
            }
            EXPECT_FALSE(kept.contains(refused.at(0)) || kept.contains(refused.at(1))) << qPrintable(kept);
            kept = cell->text();
            test::KeyToFocus(grid, Qt::Key_Return);
            settle();
            EXPECT_EQ(grid->item(0, col)->text().compare(kept, Qt::CaseInsensitive), 0)
                << qPrintable(grid->item(0, col)->text());
            grid->item(0, col)->setText(was);
        }
        closeEditorsDiscarding();
    }
    EXPECT_FALSE(win->Modified());
}

// A text dropped on a notes box of any item editor that would make a line longer than a note line
// may be (255 characters) is refused before the box sees it, as the same text typed or pasted is:
// the notes, their undo and the editor's record of changes stay as they were, Close asks nothing,
// and a notice that takes no keys says why. A drop that keeps every line within it goes in.
TEST_F(TypedTextsOnScreen, ANotesLineLengthGuardRefusesADropThatMakesALineTooLong)
{
    ASSERT_TRUE(ok);
    const QString longLine(256, QLatin1Char('W'));
    int boxes = 0;
    for (int id : {1, 4, 7, 8, 9, 10, 14, 15, 16}) {
        SCOPED_TRACE(id);
        ItemEditor* ed = nullptr;
        QWidget* form = openEditorForm(id, ed);
        ASSERT_NE(form, nullptr);
        ASSERT_TRUE(ed->CanClose()) << "opened unchanged";
        for (QPlainTextEdit* e : form->findChildren<QPlainTextEdit*>()) {
            if (!e->isEnabled() || e->isReadOnly() || e->property(ui::kAnyTextProperty).toBool())
                continue;
            SCOPED_TRACE(qPrintable(e->objectName()));
            e->setFocus();
            const QString was = e->toPlainText();
            const bool undo = e->document()->isUndoAvailable();
            for (const QString& dropped : {longLine, QStringLiteral("ab\n") + longLine,
                                           QString(200, QLatin1Char('V')) + QStringLiteral("\u03A9") +
                                               QString(100, QLatin1Char('V'))}) {
                const std::size_t from = prompts.shown.size();
                DropText(e->viewport(), dropped);
                EXPECT_EQ(e->toPlainText(), was);
                EXPECT_EQ(e->document()->isUndoAvailable(), undo);
                EXPECT_TRUE(ed->CanClose()) << "after a drop refused";
                bool told = false;
                for (std::size_t i = from; i < prompts.shown.size(); ++i)
                    told =
                        told || (prompts.shown[i].kind == test::RecordingPrompts::Shown::Flash &&
                                 prompts.shown[i].text.contains(QStringLiteral("a line holds at most 255")));
                EXPECT_TRUE(told) << "the refusal named";
            }
            ++boxes;
        }
        // Within the length a drop goes in (which changes the notes: the last check of the editor).
        for (QPlainTextEdit* e : form->findChildren<QPlainTextEdit*>()) {
            if (!e->isEnabled() || e->isReadOnly() || e->property(ui::kAnyTextProperty).toBool())
                continue;
            DropText(e->viewport(), QStringLiteral("\nshort"));
            EXPECT_TRUE(e->toPlainText().contains(QStringLiteral("short"))) << qPrintable(e->toPlainText());
            break;
        }
        closeEditorsDiscarding();
    }
    EXPECT_GE(boxes, 1) << "a notes box of an item editor";
}

} // namespace
