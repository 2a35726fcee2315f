// Saving the project while the beam or the column editor holds unapplied changes, and Escape and
// Close in those editors, on a copy of the shipped sample in the main window (every item kind, on
// the offscreen platform). Save asks the editor's question: Apply saves the changes, Abandon saves
// without them (and the editor drops them), Cancel saves nothing and keeps the editor with its
// edits. Escape is Close: the same question. An autosave does not ask: it saves what is applied and
// leaves the editor as it is.

#include "columns/ColumnData.h"
#include "columns/ui/ColumnEditDlg.h"
#include "columns/ui/ColumnViewers.h"
#include "connections/ui/ConnEditDlg.h"
#include "core/MainLink.h"
#include "core/SettingIds.h"
#include "core/Settings.h"
#include "fakes/FakeClock.h"
#include "fakes/RecordingPrompts.h"
#include "project/ItemList.h"
#include "shell/ProjectSessionControl.h"
#include "shell/ui/ChildWindows.h"
#include "shell/ui/MainWin.h"
#include "splices/ui/EPSpliceEditDlg.h"
#include "splices/ui/FPSpliceEditDlg.h"
#include "steelbeam/ui/BeamEditDlg.h"
#include "steelbeam/ui/SteelViewers.h"

#include "ProgramWindows.h"
#include "SectionsMainWin.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <functional>

#include <gtest/gtest.h>

// The window system's delivery of a key to the program's shortcuts (as QtTest sends keys).
Q_GUI_EXPORT bool qt_sendShortcutOverrideEvent(QObject* o, ulong timestamp, int k, Qt::KeyboardModifiers mods,
                                               const QString& text, bool autorep, ushort count);

using namespace vt;

namespace
{

constexpr int kBeam = 1;   // loads-only beam "Grid A  first floor"
constexpr int kColumn = 7; // column "Grid A1"

class SaveWithEditors : public test::ProgramWindows
{
protected:
    SaveWithEditors()
    {
        freshSettings(ScreenSize{1280, 800});
        SetSettingInt(cfgAutoSaveMinutes, 0);
        openProgram(ItemWindows::BeamsAndColumns, QSize(1280, 800));
    }
    ~SaveWithEditors() override
    {
        for (ItemEditor* e = Editors().Last(); e; e = Editors().Last()) {
            if (auto* b = dynamic_cast<TVTBeamEditDlg*>(e))
                for (int p = 0; p < kBeamEditPageCount; ++p)
                    b->Model().SetChanged(p, false);
            if (auto* c = dynamic_cast<TQXVTStanchEditDlg*>(e))
                c->Model().SetChanged(false);
            e->CloseEditor();
            settle();
        }
        closeProgram();
    }
    // The editors' questions go to the recording prompts.
    static int ask(const QString& message)
    {
        return Prompts().messageDlgCentred(message, MsgDlgType::Confirmation, pbYes | pbNo | pbCancel, 0);
    }
    TVTBeamEditDlg* editBeam()
    {
        TVTBeamEditDlg* dlg = EditBeam(kBeam, 0);
        if (dlg)
            dlg->Model().SetConfirm([](const QString&, const QString& m, int) { return ask(m); });
        settle();
        return dlg;
    }
    TQXVTStanchEditDlg* editColumn()
    {
        EditColumn(kColumn);
        TQXVTStanchEditDlg* dlg = CurrentColumnEditor();
        if (dlg)
            dlg->Model().SetConfirm([](const QString&, const QString& m, int) { return ask(m); });
        settle();
        return dlg;
    }
    static void typeInto(QLineEdit* e, const QString& t)
    {
        e->setText(t);
        emit e->textEdited(t);
    }
    static void escape(QWidget* w)
    {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(w, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(w, &release);
        settle();
    }
    QString savedLine(const QString& key) const
    {
        QFile f(copy);
        if (!f.open(QIODevice::ReadOnly))
            return QStringLiteral("(no file)");
        QString found;
        bool inItem = false;
        for (const QByteArray& raw : f.readAll().split('\n')) {
            const QString l = QString::fromLatin1(raw).trimmed();
            if (l.startsWith(QStringLiteral("Item ")))
                inItem = l.startsWith(QStringLiteral("Item %1=").arg(key.startsWith(u'a') ? kColumn : kBeam));
            if (inItem && l.startsWith(key))
                return l;
        }
        return found;
    }
    // The questions and messages shown (flash messages, such as a recalculation's, left out).
    QStringList questions() const
    {
        QStringList out;
        for (const auto& s : prompts.shown)
            if (s.kind != test::RecordingPrompts::Shown::Flash)
                out << s.text;
        return out;
    }
    void save()
    {
        ASSERT_EQ(win->FileSaveAction()->shortcut(), QKeySequence(QStringLiteral("Ctrl+S")));
        win->FileSaveAction()->trigger();
        settle();
    }

    test::FakeClock clock;
    test::RecordingPrompts prompts;
};

// Ctrl+S with the beam editor's location typed and not applied, for each answer.
TEST_F(SaveWithEditors, BeamEditorAnswersDecideWhatIsSaved)
{
    ASSERT_TRUE(ok);
    const QString before = savedLine(QStringLiteral("lj "));
    ASSERT_TRUE(before.startsWith(QStringLiteral("lj [location]=Grid A"))) << qPrintable(before);
    const QByteArray beforeBytes = before.toLatin1();
    const struct {
        int answer;
        const char* saved; // the location line saved; "" when no file is written
        bool editorOpen;
    } rows[] = {{mrCancel, "", true},
                {mrNo, beforeBytes.constData(), false},
                {mrYes, "lj [location]=Grid A moved", false}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.answer);
        QPointer<TVTBeamEditDlg> dlg = editBeam();
        ASSERT_FALSE(dlg.isNull());
        typeInto(dlg->LocationEdit(), QStringLiteral("Grid A moved"));
        ASSERT_TRUE(dlg->Model().Changed(bpLoads));
        // The file is removed: a save writes it again.
        ASSERT_TRUE(QFile::remove(copy));
        prompts.answers = {r.answer};
        save();
        EXPECT_EQ(savedLine(QStringLiteral("lj ")),
                  *r.saved ? QString::fromLatin1(r.saved) : QStringLiteral("(no file)"));
        EXPECT_EQ(QFileInfo::exists(copy), *r.saved != 0);
        EXPECT_EQ(!dlg.isNull() && dlg->isVisible(), r.editorOpen);
        if (r.editorOpen) {
            // Cancel: the edit stays, unapplied.
            EXPECT_EQ(dlg->LocationEdit()->text(), QStringLiteral("Grid A moved"));
            EXPECT_TRUE(dlg->Model().Changed(bpLoads));
            dlg->Model().SetChanged(bpLoads, false);
            dlg->close();
            settle();
        }
        if (!QFileInfo::exists(copy)) {
            ASSERT_TRUE(win->ProjectCtl().Save());
        }
    }
}

// The same with the column editor: its length typed and not applied.
TEST_F(SaveWithEditors, ColumnEditorAnswersDecideWhatIsSaved)
{
    ASSERT_TRUE(ok);
    ASSERT_EQ(savedLine(QStringLiteral("alb ")), QStringLiteral("alb [length]=3.600"));
    const struct {
        int answer;
        const char* saved;
        bool editorOpen;
    } rows[] = {
        {mrCancel, "", true}, {mrNo, "alb [length]=3.600", false}, {mrYes, "alb [length]=4.200", false}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.answer);
        QPointer<TQXVTStanchEditDlg> dlg = editColumn();
        ASSERT_FALSE(dlg.isNull());
        typeInto(dlg->LengthEdit(), QStringLiteral("4.2"));
        ASSERT_TRUE(dlg->Model().Changed());
        ASSERT_TRUE(QFile::remove(copy));
        prompts.answers = {r.answer};
        save();
        EXPECT_EQ(savedLine(QStringLiteral("alb ")),
                  *r.saved ? QString::fromLatin1(r.saved) : QStringLiteral("(no file)"));
        EXPECT_EQ(!dlg.isNull() && dlg->isVisible(), r.editorOpen);
        if (r.editorOpen) {
            EXPECT_EQ(dlg->LengthEdit()->text(), QStringLiteral("4.2"));
            dlg->Model().SetChanged(false);
            dlg->close();
            settle();
        }
        if (!QFileInfo::exists(copy)) {
            ASSERT_TRUE(win->ProjectCtl().Save());
        }
    }
}

// Apply refused (a value the program cannot use) while saving: nothing is saved, the editor stays
// with the text and the field named.
TEST_F(SaveWithEditors, RefusedChangesSaveNothing)
{
    ASSERT_TRUE(ok);
    QPointer<TQXVTStanchEditDlg> dlg = editColumn();
    ASSERT_FALSE(dlg.isNull());
    typeInto(dlg->LengthEdit(), QStringLiteral("abc"));
    ASSERT_TRUE(QFile::remove(copy));
    prompts.answers = {mrYes};
    prompts.shown.clear();
    save();
    EXPECT_FALSE(QFileInfo::exists(copy));
    ASSERT_FALSE(dlg.isNull());
    EXPECT_TRUE(dlg->isVisible());
    EXPECT_EQ(dlg->LengthEdit()->text(), QStringLiteral("abc"));
    bool named = false;
    for (const auto& s : prompts.shown)
        named = named || s.text.startsWith(QStringLiteral("Invalid value entered. Length \"abc\""));
    EXPECT_TRUE(named);
}

// Escape in either editor is Close: the question first; Cancel keeps the edits, Abandon drops
// them and closes, Apply writes them and closes. Nothing unapplied is lost without the question.
TEST_F(SaveWithEditors, EscapeIsClose)
{
    ASSERT_TRUE(ok);
    for (int answer : {int(mrCancel), int(mrNo), int(mrYes)}) {
        SCOPED_TRACE(answer);
        {
            QPointer<TVTBeamEditDlg> dlg = editBeam();
            ASSERT_FALSE(dlg.isNull());
            typeInto(dlg->LocationEdit(), QStringLiteral("Escaped %1").arg(answer));
            prompts.answers = {answer};
            prompts.shown.clear();
            escape(dlg);
            ASSERT_EQ(questions(), QStringList{QStringLiteral("Load data has changed")});
            EXPECT_EQ(!dlg.isNull() && dlg->isVisible(), answer == mrCancel);
            QString location;
            SendToMainStr(Msg::wmGetBeamLocation, kBeam, location);
            EXPECT_EQ(location == QStringLiteral("Escaped %1").arg(answer), answer == mrYes)
                << qPrintable(location);
            if (answer == mrCancel) {
                EXPECT_EQ(dlg->LocationEdit()->text(), QStringLiteral("Escaped %1").arg(answer));
                // Escape again, now abandoning.
                prompts.answers = {mrNo};
                escape(dlg);
                EXPECT_TRUE(dlg.isNull() || !dlg->isVisible());
            }
        }
        {
            QPointer<TQXVTStanchEditDlg> dlg = editColumn();
            ASSERT_FALSE(dlg.isNull());
            const QString length = answer == mrYes ? QStringLiteral("3.9") : QStringLiteral("4.4");
            typeInto(dlg->LengthEdit(), length);
            prompts.answers = {answer};
            prompts.shown.clear();
            escape(dlg);
            ASSERT_EQ(questions(), QStringList{QStringLiteral("Column data has changed")});
            EXPECT_EQ(!dlg.isNull() && dlg->isVisible(), answer == mrCancel);
            if (answer == mrCancel) {
                EXPECT_EQ(dlg->LengthEdit()->text(), length);
                prompts.answers = {mrNo};
                escape(dlg);
                EXPECT_TRUE(dlg.isNull() || !dlg->isVisible());
            }
        }
    }
    // Only Apply reached the project.
    QStringList lines;
    GetItemList().ItemId(kColumn)->AddSaveLines(lines);
    EXPECT_TRUE(lines.contains(QStringLiteral("alb [length]=3.900")));
    QString location;
    SendToMainStr(Msg::wmGetBeamLocation, kBeam, location);
    EXPECT_EQ(location, QStringLiteral("Escaped %1").arg(int(mrYes)));
}

// An autosave does not ask: the project is saved as applied, the editor keeps its edits open.
TEST_F(SaveWithEditors, AutosaveSavesWhatIsApplied)
{
    ASSERT_TRUE(ok);
    SetSettingInt(cfgAutoSaveMinutes, 5);
    QPointer<TVTBeamEditDlg> dlg = editBeam();
    ASSERT_FALSE(dlg.isNull());
    typeInto(dlg->LocationEdit(), QStringLiteral("Not applied"));
    win->ProjectCtl().SetModified(true);
    ASSERT_TRUE(QFile::remove(copy));
    prompts.shown.clear();
    win->ProjectCtl().FocusLost(false);
    settle();
    EXPECT_TRUE(savedLine(QStringLiteral("lj ")).startsWith(QStringLiteral("lj [location]=Grid A")));
    EXPECT_FALSE(savedLine(QStringLiteral("lj ")).contains(QStringLiteral("Not applied")));
    ASSERT_FALSE(dlg.isNull());
    EXPECT_TRUE(dlg->isVisible());
    EXPECT_EQ(dlg->LocationEdit()->text(), QStringLiteral("Not applied"));
    for (const auto& s : prompts.shown)
        EXPECT_NE(s.text, QStringLiteral("Load data has changed"));
}

// Ctrl+S pressed in each editor's window (the key as the window system gives it, so that it goes
// through the program's shortcuts) saves the project. An editor holding a change asks its
// question first, and Apply saves the change with the project.
TEST_F(SaveWithEditors, CtrlSSavesFromEachEditor)
{
    ASSERT_TRUE(ok);
    const struct {
        const char* editor;
        std::function<QWidget*()> open;
        bool typed; // a change typed and not applied (the location)
    } rows[] = {
        {"beam, a change typed",
         [this] {
             TVTBeamEditDlg* d = editBeam();
             if (d)
                 typeInto(d->LocationEdit(), QStringLiteral("Grid A saved by key"));
             return static_cast<QWidget*>(d);
         },
         true},
        {"beam", [this] { return static_cast<QWidget*>(editBeam()); }, false},
        {"column", [this] { return static_cast<QWidget*>(editColumn()); }, false},
        {"connection", [] { return static_cast<QWidget*>(EditConn(8)); }, false},
        {"end plate splice", [] { return static_cast<QWidget*>(EditEPSplice(14)); }, false},
        {"flange plate splice", [] { return static_cast<QWidget*>(EditFPSplice(15)); }, false},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.editor);
        QPointer<QWidget> editor = r.open();
        ASSERT_FALSE(editor.isNull());
        settle();
        editor->activateWindow();
        QApplication::setActiveWindow(editor);
        settle();
        ASSERT_TRUE(QFile::remove(copy));
        prompts.shown.clear();
        prompts.answers = {mrYes};
        QWidget* focus = editor->focusWidget() ? editor->focusWidget() : editor.data();
        EXPECT_TRUE(qt_sendShortcutOverrideEvent(focus, 0, Qt::Key_S, Qt::ControlModifier,
                                                 QStringLiteral("\x13"), false, 1))
            << "Ctrl+S is the program's shortcut in the editor's window";
        settle();
        EXPECT_TRUE(QFileInfo::exists(copy)) << "Ctrl+S saved the project";
        EXPECT_EQ(!questions().isEmpty(), r.typed) << questions().join(QLatin1Char('|')).toStdString();
        if (r.typed) {
            EXPECT_EQ(savedLine(QStringLiteral("lj ")), QStringLiteral("lj [location]=Grid A saved by key"));
        }
        for (ItemEditor* e = Editors().Last(); e; e = Editors().Last()) {
            e->CloseEditor();
            settle();
        }
    }
}

} // namespace
