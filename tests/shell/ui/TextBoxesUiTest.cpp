// Every text box of every window the program opens on the shipped sample (each item's editor with
// each of its pages shown, the project text, the notes editor, the project details and field names,
// the notes library, the embedded document's description, the expression correction, the masonry
// calculator, the reaction picker, the script editor, the calculator, the catalogue and the setup),
// found by the window's own children, not listed by hand: each is either held to what the project
// file gives back as typed, or marked as keeping its text elsewhere (a file name, a search, the
// settings file). One held refuses, typed and pasted, the backtick, a character Windows-1252 has no
// byte for (U+0081, as the undefined byte 0x81 is read) and epsilon wherever its text's form in the
// file cannot give it back, with the "Character not stored" notice, and takes it where it can; and
// what an item editor's text box keeps, applied and saved, reads back from the file as it showed.
// (The cells of the editors' grids are swept in TypedTextsUiTest.cpp.) Faults pinned: the project
// details' notes took a backtick without a word ("& `tick" saved came back "& ;tick"); the project
// field names took epsilon and the backtick; the project text's editor refused Omega and 中 only
// at Apply.

#include "core/ui/EvalErrDlg.h"
#include "core/ui/ItemEditors.h"
#include "core/ui/TypedText.h"
#include "fakes/RecordingPrompts.h"
#include "fakes/TypedKeys.h"
#include "loads/ui/BringForwardPicker.h"
#include "notes/ui/NoteEditDlg.h"
#include "notes/ui/ScriptEditor.h"
#include "notes/ui/TextEditor.h"
#include "pages/ui/ObjectDescDlg.h"
#include "project/ItemList.h"
#include "project/ItemTypes.h"
#include "shell/ProjectSessionControl.h"
#include "shell/ui/Calculator.h"
#include "shell/ui/CatalogueWin.h"
#include "shell/ui/MainWin.h"
#include "shell/ui/ProjectDlgs.h"
#include "shell/ui/SetupDlg.h"
#include "steelbeam/ui/BeamEditDlg.h"
#include "steelbeam/ui/BrickDialog.h"

#include "ProgramWindows.h"
#include "SectionsMainWin.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTextEdit>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <set>

using namespace vt;

namespace
{

// The backtick (the file's stand-in for ";" in free text), a character of a byte Windows-1252 does
// not define, and epsilon.
const QString kBoxProbes[] = {QStringLiteral("`"), QStringLiteral("\u0081"), QStringLiteral("\u03B5")};

QString BoxTextOf(const QWidget* w)
{
    if (const auto* line = qobject_cast<const QLineEdit*>(w))
        return line->text();
    if (const auto* plain = qobject_cast<const QPlainTextEdit*>(w))
        return plain->toPlainText();
    if (const auto* rich = qobject_cast<const QTextEdit*>(w))
        return rich->toPlainText();
    return {};
}

// (Only where it differs: the program putting a text in is an edit of its own.)
void SetBoxTextOf(QWidget* w, const QString& text)
{
    if (BoxTextOf(w) == text)
        return;
    if (auto* line = qobject_cast<QLineEdit*>(w))
        line->setText(text);
    else if (auto* plain = qobject_cast<QPlainTextEdit*>(w))
        plain->setPlainText(text);
    else if (auto* rich = qobject_cast<QTextEdit*>(w))
        rich->setPlainText(text);
}

void BoxCaretToEnd(QWidget* w)
{
    w->setFocus();
    if (auto* line = qobject_cast<QLineEdit*>(w))
        line->end(false);
    else if (auto* plain = qobject_cast<QPlainTextEdit*>(w))
        plain->moveCursor(QTextCursor::End);
    else if (auto* rich = qobject_cast<QTextEdit*>(w))
        rich->moveCursor(QTextCursor::End);
}

bool BoxReadOnly(const QWidget* w)
{
    if (const auto* line = qobject_cast<const QLineEdit*>(w))
        return line->isReadOnly();
    if (const auto* plain = qobject_cast<const QPlainTextEdit*>(w))
        return plain->isReadOnly();
    if (const auto* rich = qobject_cast<const QTextEdit*>(w))
        return rich->isReadOnly();
    return true;
}

void PasteBoxKey(QWidget* w, const QString& text)
{
    QGuiApplication::clipboard()->setText(text);
    QKeyEvent press(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier, QStringLiteral("\x16"));
    QApplication::sendEvent(w, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_V, Qt::ControlModifier, QStringLiteral("\x16"));
    QApplication::sendEvent(w, &release);
}

// The text boxes of a window: its line edits (a number box's own edit apart: the number rule holds
// it), the edits of its editable drop-downs, and its plain and rich text edits.
QList<QWidget*> AllTextBoxes(QWidget* window)
{
    QList<QWidget*> out;
    for (QLineEdit* e : window->findChildren<QLineEdit*>())
        if (!qobject_cast<QAbstractSpinBox*>(e->parentWidget()))
            out << e;
    for (QPlainTextEdit* e : window->findChildren<QPlainTextEdit*>())
        out << e;
    for (QTextEdit* e : window->findChildren<QTextEdit*>())
        out << e;
    return out;
}

QString BoxNameOf(const QWidget* window, const QWidget* box)
{
    QString name = box->objectName();
    if (name.isEmpty() && box->parentWidget())
        name = box->parentWidget()->objectName() + QStringLiteral("/") + box->metaObject()->className();
    return QString::fromLatin1(window->metaObject()->className()) + QStringLiteral(" ") + name;
}

// Shows each page of a window in turn (its tab widgets' pages, the beam editor's pages), calling
// `visit` on each.
void ForEachWindowPage(QWidget* window, const std::function<void()>& visit)
{
    if (auto* beam = qobject_cast<TVTBeamEditDlg*>(window)) {
        for (int p = 0; p < kBeamEditPageCount; ++p) {
            beam->ClickTab(p);
            test::ProgramWindows::settle();
            visit();
        }
        return;
    }
    visit();
    for (QTabWidget* tabs : window->findChildren<QTabWidget*>()) {
        const int first = tabs->currentIndex();
        for (int p = 0; p < tabs->count(); ++p) {
            tabs->setCurrentIndex(p);
            test::ProgramWindows::settle();
            visit();
        }
        tabs->setCurrentIndex(first);
    }
}

class TextBoxes : public test::ProgramWindows
{
protected:
    TextBoxes()
    {
        freshSettings(ScreenSize{1400, 1000});
        ok = openProgram(ItemWindows::AllButEmbedded, QSize(1400, 1000), ScreenSize{1400, 1000});
    }
    ~TextBoxes() override { closeProgram(); }

    // The notices "Character not stored" shown so far.
    int notices() const
    {
        int n = 0;
        for (const auto& s : prompts.shown)
            n += s.kind == test::RecordingPrompts::Shown::Flash &&
                 s.title == QStringLiteral("Character not stored");
        return n;
    }
    void closeEditorsDiscarding()
    {
        prompts.confirmChangesBy = [](const QString&, const QString&, int) { return int(mrNo); };
        win->Children().CloseEditors();
        settle();
        prompts.confirmChangesBy = nullptr;
    }
    // Opens item `id`'s editor; its form, or null when the item has none.
    QWidget* editItem(int id)
    {
        TBaseItem* it = item(id);
        if (!it)
            return nullptr;
        it->Edit();
        settle();
        ItemEditor* ed = Editors().Last();
        return ed && ed->ItemId() == id ? ed->Form() : nullptr;
    }

    // Each text box of the window shown now, once: declared (held or kept elsewhere), and, where
    // held, the probes typed and pasted refused exactly where its form cannot give them back.
    void sweep(QWidget* window, QStringList& faults, std::set<const QWidget*>& seen, int& held)
    {
        for (QWidget* box : AllTextBoxes(window)) {
            if (!box->isVisible() || BoxReadOnly(box) || !seen.insert(box).second)
                continue;
            const QString name = BoxNameOf(window, box);
            if (!ui::KeepsProjectText(box) && !box->property(ui::kAnyTextProperty).toBool()) {
                faults << name + QStringLiteral(": neither held to the project file nor kept elsewhere");
                continue;
            }
            if (!ui::KeepsProjectText(box) || !box->isEnabled())
                continue;
            ++held;
            const FileTextForm form = ui::FileTextFormOf(box);
            const QString was = BoxTextOf(box);
            for (const QString& probe : kBoxProbes)
                for (const bool paste : {false, true}) {
                    const QString how =
                        (paste ? QStringLiteral(" pasted") : QStringLiteral(" typed")) +
                        QStringLiteral(" U+%1").arg(probe.at(0).unicode(), 4, 16, QLatin1Char('0'));
                    SetBoxTextOf(box, was);
                    BoxCaretToEnd(box);
                    const int before = notices();
                    if (paste)
                        PasteBoxKey(box, probe);
                    else
                        test::TypeKeys(box, probe);
                    const bool refused = !CharsFileCannotHold(probe, form).isEmpty();
                    const bool told = notices() > before;
                    if (refused && BoxTextOf(box) != was)
                        faults << name + how + QStringLiteral(": kept \"") + BoxTextOf(box) +
                                      QLatin1Char('"');
                    if (refused != told)
                        faults << name + how +
                                      (told ? QStringLiteral(": refused, though its file keeps it")
                                            : QStringLiteral(": no notice"));
                }
            SetBoxTextOf(box, was);
        }
    }

    test::RecordingPrompts prompts;
    test::ModalCanceller modals;
};

TEST_F(TextBoxes, EveryTextBoxOfEveryWindowRefusesWhatItsFileCannotGiveBack)
{
    ASSERT_TRUE(ok);
    QStringList faults;
    int held = 0;
    std::set<QString> windows;
    // Every item's editor, each page shown.
    for (int id = 1; id <= GetItemList().ItemCount(); ++id) {
        QWidget* form = editItem(id);
        if (!form)
            continue;
        windows.insert(QString::fromLatin1(form->metaObject()->className()));
        std::set<const QWidget*> seen;
        ForEachWindowPage(form, [&] { sweep(form, faults, seen, held); });
        closeEditorsDiscarding();
        if (win->Modified())
            faults << QStringLiteral("item %1's editor: the project marked changed").arg(id);
    }
    // The other windows with text boxes, as the program opens them.
    const std::vector<std::pair<const char*, std::function<QWidget*()>>> others = {
        {"notes editor",
         [&]() -> QWidget* {
             auto* ed = new TTextEditor(win.get());
             ed->StartModal(QStringLiteral("Beam notes"), QStringLiteral("Note one"));
             return ed;
         }},
        {"project details",
         [&]() -> QWidget* {
             return new TPRJDetailsDlg(PRJInfo(), {QStringLiteral("A note")}, copy, QStringLiteral("AB"),
                                       win.get());
         }},
        {"new project's details",
         [&]() -> QWidget* {
             return new TPRJDetailsDlg(PRJInfo(), {}, QString(), QStringLiteral("AB"), win.get());
         }},
        {"project field names", [&]() -> QWidget* { return new TPRJFieldDlg(win.get()); }},
        {"notes library", [&]() -> QWidget* { return new TNoteEditDlg(win.get()); }},
        {"embedded document's description",
         [&]() -> QWidget* { return new TObjectDescDlg(QStringLiteral("Drawing"), win.get()); }},
        {"expression correction", [&]() -> QWidget* { return new TEvalErrDlg(win.get()); }},
        {"reaction picker", [&]() -> QWidget* { return new TBFBeamDialog(win.get()); }},
        {"masonry calculator", [&]() -> QWidget* { return new TBrickDialog(win.get()); }},
        {"script editor", [&]() -> QWidget* { return new TScriptEditor(win.get()); }},
        {"calculator", [&]() -> QWidget* { return new ui::TCalculator(win.get()); }},
        {"catalogue",
         [&]() -> QWidget* { return new TCatalogueDlg(QStringLiteral("*.vt7"), QString(), win.get()); }},
        {"setup", [&]() -> QWidget* { return new TSetupDlg(win.get()); }},
    };
    for (const auto& [what, open] : others) {
        SCOPED_TRACE(what);
        std::unique_ptr<QWidget> window(open());
        ASSERT_NE(window, nullptr);
        window->show();
        settle();
        windows.insert(QString::fromLatin1(window->metaObject()->className()));
        std::set<const QWidget*> seen;
        ForEachWindowPage(window.get(), [&] { sweep(window.get(), faults, seen, held); });
        window->hide();
        settle();
        if (win->Modified())
            faults << QString::fromLatin1(what) + QStringLiteral(": the project marked changed");
    }
    for (const char* kind : {"vt::TVTBeamEditDlg", "vt::TQXVTStanchEditDlg", "vt::TConnEditDlg",
                             "vt::TVTEPSpliceEditDlg", "vt::TVTFPSpliceEditDlg", "vt::TTextEditor"})
        EXPECT_TRUE(windows.count(QString::fromLatin1(kind))) << kind;
    EXPECT_GT(held, 30);
    EXPECT_TRUE(faults.isEmpty()) << faults.size() << " faults:\n"
                                  << qPrintable(faults.join(QLatin1Char('\n')));
    EXPECT_FALSE(win->Modified());
}

// What a text box keeps is what the file gives back: in every item editor's text boxes (and the
// project details' notes and fields), a text holding ";", the backtick and "¬" typed, as far as
// the box keeps it, applied and saved, reads back from the file as the box showed it.
TEST_F(TextBoxes, WhatEachTextBoxKeepsReadsBackFromTheFileAsItShowed)
{
    ASSERT_TRUE(ok);
    const QString probe = QStringLiteral(" q;`\u00ACz");
    struct Kept {
        int item;
        int page; // the order in which the window's pages were shown
        int index;
        QString name;
        QString text;
    };
    std::vector<Kept> kept;
    QStringList faults;
    const auto applyButton = [](QWidget* form) -> QPushButton* {
        for (QPushButton* b : form->findChildren<QPushButton*>())
            if (b->text().remove(QLatin1Char('&')) == QLatin1String("Apply") && b->isVisible())
                return b;
        return nullptr;
    };
    for (int id = 1; id <= GetItemList().ItemCount(); ++id) {
        QWidget* form = editItem(id);
        if (!form)
            continue;
        int page = 0;
        std::set<const QWidget*> seen; // (a box on every page, as the location, once)
        ForEachWindowPage(form, [&] {
            const QList<QWidget*> boxes = AllTextBoxes(form);
            for (int i = 0; i < boxes.size(); ++i) {
                QWidget* box = boxes.at(i);
                // (A drop-down's edit is a value, not a text.)
                if (!box->isVisible() || !box->isEnabled() || BoxReadOnly(box) ||
                    !ui::KeepsProjectText(box) || qobject_cast<QComboBox*>(box->parentWidget()) ||
                    !seen.insert(box).second)
                    continue;
                QPushButton* apply = applyButton(form);
                if (!apply)
                    continue;
                const QString was = BoxTextOf(box);
                BoxCaretToEnd(box);
                test::TypeKeys(box, probe);
                if (BoxTextOf(box) == was)
                    continue;
                const std::size_t asked = prompts.shown.size();
                apply->click();
                settle();
                bool refused = false;
                for (std::size_t k = asked; k < prompts.shown.size(); ++k)
                    refused = refused || prompts.shown[k].kind != test::RecordingPrompts::Shown::Flash;
                if (refused) {
                    // A number or a formula: the number rule refuses letters; not a text.
                    SetBoxTextOf(box, was);
                    continue;
                }
                kept.push_back({id, page, i, BoxNameOf(form, box), BoxTextOf(box)});
            }
            ++page;
        });
        closeEditorsDiscarding();
    }
    ASSERT_GT(kept.size(), 10u);
    ASSERT_TRUE(win->ProjectCtl().Save());
    settle();
    ASSERT_TRUE(win->ProjectCtl().OpenFile(copy));
    settle();
    for (int id = 1; id <= GetItemList().ItemCount(); ++id) {
        QWidget* form = editItem(id);
        if (!form)
            continue;
        int page = 0;
        ForEachWindowPage(form, [&] {
            const QList<QWidget*> boxes = AllTextBoxes(form);
            for (const Kept& k : kept)
                if (k.item == id && k.page == page) {
                    const QString now = k.index < boxes.size() ? BoxTextOf(boxes.at(k.index)) : QString();
                    if (now != k.text)
                        faults << QStringLiteral("item %1 %2: showed \"%3\", reads back \"%4\"")
                                      .arg(id)
                                      .arg(k.name, k.text, now);
                }
            ++page;
        });
        closeEditorsDiscarding();
    }
    EXPECT_TRUE(faults.isEmpty()) << faults.size() << " of " << kept.size() << ":\n"
                                  << qPrintable(faults.join(QLatin1Char('\n')));
}

// The project details' notes and fields, the started text and the field names keep what their
// lines give back: typed, OK'd, saved and read again, each shows as it did. Fault pinned: "&
// `tick" typed in the notes was saved and came back "& ;tick".
TEST_F(TextBoxes, TheProjectDetailsKeepWhatTheirLinesGiveBack)
{
    ASSERT_TRUE(ok);
    TPRJDetailsDlg dlg(PRJInfo(), GetItemList().UserNotes, copy, QStringLiteral("AB"), win.get());
    auto* notes = dlg.findChild<QPlainTextEdit*>();
    ASSERT_NE(notes, nullptr);
    const int before = notices();
    notes->setPlainText(QString());
    notes->setFocus();
    test::TypeKeys(notes, QStringLiteral("& `tick; \u00ACx"));
    EXPECT_EQ(notes->toPlainText(), QStringLiteral("& tick; \u00ACx"));
    EXPECT_EQ(notices(), before + 1);
    dlg.Field(1)->setText(QString());
    test::TypeKeys(dlg.Field(1), QStringLiteral("Unit `4; \u00ACx"));
    EXPECT_EQ(dlg.Field(1)->text(), QStringLiteral("Unit `4; x"));
    QString fileName = copy;
    TPRJInfo info = PRJInfo();
    QStringList userNotes;
    dlg.Store(info, userNotes, fileName);
    PRJInfo() = info;
    GetItemList().UserNotes = userNotes;
    ASSERT_TRUE(GetItemList().SaveFile(copy));
    ASSERT_TRUE(win->ProjectCtl().OpenFile(copy));
    settle();
    EXPECT_EQ(GetItemList().UserNotes, QStringList{QStringLiteral("& tick; \u00ACx")});
    EXPECT_EQ(PRJInfo().Field[1], QStringLiteral("Unit `4; x"));

    // The field names: a label of the field's line, which ";" and "=" would break.
    TPRJFieldDlg names(win.get());
    QLineEdit* first = names.findChild<QLineEdit*>();
    ASSERT_NE(first, nullptr);
    first->setText(QString());
    test::TypeKeys(first, QStringLiteral("Site=`;\u03B5 a"));
    EXPECT_EQ(first->text(), QStringLiteral("Site a"));
}

// The project text's editor refuses what a project file cannot hold where it is typed or pasted,
// not at Apply; a user text page's own file takes any character.
TEST_F(TextBoxes, TheProjectTextRefusesWhereTypedAndAUserTextPageTakesAny)
{
    ASSERT_TRUE(ok);
    QWidget* form = editItem(12);
    auto* editor = qobject_cast<TTextEditor*>(form);
    ASSERT_NE(editor, nullptr);
    QPlainTextEdit* memo = editor->Memo();
    const QString was = memo->toPlainText();
    BoxCaretToEnd(memo);
    const int before = notices();
    test::TypeKeys(memo, QStringLiteral("x\u03A9\u4E2Dy"));
    PasteBoxKey(memo, QStringLiteral("\u03B5z`;"));
    EXPECT_EQ(memo->toPlainText(), was + QStringLiteral("xyz`;"));
    EXPECT_EQ(notices(), before + 3); // one for each refused key and one for the paste
    EXPECT_TRUE(editor->Apply());

    // The same editor on a page of its own file.
    editor->SetProjectFileText(false);
    EXPECT_FALSE(ui::KeepsProjectText(memo));
    test::TypeKeys(memo, QStringLiteral("Ω"));
    EXPECT_TRUE(memo->toPlainText().endsWith(QStringLiteral("Ω")));
    closeEditorsDiscarding();
}

} // namespace
