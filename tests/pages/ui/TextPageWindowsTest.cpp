// Text pages on screen (offscreen platform): the report window with its menus, the HTML page window
// (it loads nothing; links go only to the opener; font size steps; expanding and back) and the text
// editor (Apply trimming, switching items, modal use, the note controls). The sample's text page,
// HTML page and the editor are drawn to PNGs under the build folder (screenshots/).
#include "pages/ui/TextPageWindows.h"
#include "notes/ui/TextEditor.h"
#include "pages/ui/HTMLPageViewer.h"
#include "project/ui/Viewer.h"

#include "core/MainLink.h"
#include "core/SettingIds.h"
#include "core/Settings.h"
#include "core/SystemOpener.h"
#include "fakes/RecordingPrompts.h"
#include "fakes/SavedSettings.h"
#include "notes/NotesLibraryView.h"
#include "pages/TextPage.h"
#include "project/ItemKindRegistry.h"
#include "project/ItemList.h"
#include "project/ProjectReader.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QMdiArea>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

using namespace vt;
using namespace vt::test;

namespace
{

class FakeOpener : public SystemOpener
{
public:
    FakeOpener() { SetOpener(this); }
    ~FakeOpener() override { SetOpener(nullptr); }
    OpenStatus openAddress(const QString& address) override
    {
        addresses << address;
        return OpenStatus::Opened;
    }
    OpenStatus openDocument(const QString& path) override
    {
        addresses << path;
        return OpenStatus::Opened;
    }
    QStringList addresses;
};

class FakeLibrary : public NotesLibraryView
{
public:
    int noteCount() const override { return 2; }
    void fillTitles(QStringList& titles, QList<int>& indexes, const QList<NoteFormat>& formats) const override
    {
        if (formats.contains(NoteFormat::nfText)) {
            titles << QStringLiteral("Fire protection");
            indexes << 1;
        }
    }
    bool note(int index, QString& title, QStringList& lines) const override
    {
        if (index != 1)
            return false;
        title = QStringLiteral("Fire protection");
        lines = {QStringLiteral("Steelwork to have 60 minutes fire resistance.")};
        return true;
    }
};

class TextPageWindows : public SavedSettingsTest
{
protected:
    void SetUp() override
    {
        SavedSettingsTest::SetUp();
        Settings().setLoadTimeStartValues(ScreenSize{1280, 800});
        Settings().setUnitStartValues(ScreenSize{1280, 800});
        // The text pages' ground (the theme sets it in the program): light blue.
        SetSettingColor(cfgColourTextPages, 0xFFEDD8);
        RegisterPageKinds(registry);
        MainLink::setCurrent(&link);
        link.setHandler(Msg::wmGetWorkAreaWidth, [](MsgParam, MsgParam) { return MsgResult{900}; });
        link.setHandler(Msg::wmGetWorkAreaHeight, [](MsgParam, MsgParam) { return MsgResult{600}; });
        link.setHandler(Msg::wmGetTextPageLines, [this](MsgParam w, MsgParam) -> MsgResult {
            auto* p = dynamic_cast<TTextPage*>(items.ItemId(static_cast<int>(w)));
            return p ? ObjectResult(&p->CoreText()) : 0;
        });
        link.setHandler(Msg::wmGetTextPageLinkLines, [this](MsgParam w, MsgParam) -> MsgResult {
            auto* p = dynamic_cast<TTextPage*>(items.ItemId(static_cast<int>(w)));
            return p && p->LinkLines() ? 1 : 0;
        });
        link.setHandler(Msg::wmSetTextPageLinkLines, [this](MsgParam w, MsgParam l) -> MsgResult {
            if (auto* p = dynamic_cast<TTextPage*>(items.ItemId(static_cast<int>(w))))
                p->SetLinkLines(l == 1);
            return 0;
        });
        link.setHandler(Msg::wmShowItem, [this](MsgParam w, MsgParam) -> MsgResult {
            shown << static_cast<int>(w);
            if (TBaseItem* item = items.ItemId(static_cast<int>(w)))
                item->Disp(true);
            return 0;
        });
        link.setHandler(Msg::wmSaveTextPage, [this](MsgParam w, MsgParam) -> MsgResult {
            saved << static_cast<int>(w);
            return 0;
        });
        area.resize(1000, 700);
        area.show();
        SetTextPageWindowPort(&port);
    }
    void TearDown() override
    {
        if (TTextEditor* e = CurrentTextEditor()) {
            e->SetTextChanged(false);
            delete e;
        }
        SetTextPageWindowPort(nullptr);
        for (QMdiSubWindow* w : area.subWindowList())
            delete w;
        items.ZapItems();
        MainLink::setCurrent(nullptr);
        SavedSettingsTest::TearDown();
    }
    TTextPage* add(TItemTypes kind, const QStringList& lines)
    {
        auto* p = dynamic_cast<TTextPage*>(items.CreateItem(kind));
        EXPECT_NE(p, nullptr);
        if (p)
            p->CoreText() = lines;
        return p;
    }
    static void Save(QWidget* w, const QString& name)
    {
        const QString dir = QStringLiteral(VANTROSE_BINARY_DIR "/screenshots");
        QDir().mkpath(dir);
        // The report windows lay their lines out when their show and resize events have run.
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        const QImage shot = w->grab().toImage();
        ASSERT_FALSE(shot.isNull());
        EXPECT_TRUE(shot.save(dir + QLatin1Char('/') + name));
    }

    RecordingPrompts prompts;
    MainLink link;
    ItemKindRegistry registry;
    TItemList items{registry};
    QMdiArea area;
    TextPageViewerPort port{&area};
    QList<int> shown;
    QList<int> saved;
};

// ---- report window and HTML window -------------------------------------------------------------------

TEST_F(TextPageWindows, ProjectTextShowsInAReportWindowWithItsMenus)
{
    TTextPage* p = add(PTP, {QStringLiteral("<s>Design notes"), QStringLiteral("a"), QStringLiteral("b")});
    p->SetLinkLines(true);
    p->Disp(true);
    TViewer* v = port.findViewer(p->WinNo());
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->windowTitle(), QStringLiteral("1: PROJECT TEXT"));
    EXPECT_EQ(v->Content, vcPrjText);
    EXPECT_EQ(v->ColorNo(), 31);
    EXPECT_EQ(v->property("HelpContext").toInt(), 100035);
    EXPECT_EQ(v->Lines(), (QStringList{"<s>Design notes", "<@>a b"}));
    QStringList entries;
    for (QAction* a : v->ItemMenu()->actions())
        if (!a->isSeparator())
            entries << a->text();
    EXPECT_TRUE(entries.contains(QStringLiteral("Export to text file ...")));
    EXPECT_FALSE(p->IsNew);
    Save(&area, QStringLiteral("text-page-report.png"));
}

TEST_F(TextPageWindows, HtmlPageOpensTheHtmlWindowWhichLoadsNothing)
{
    TTextPage* p =
        add(PTP, {QStringLiteral("<html>"), QStringLiteral("<body><h2>Site contacts</h2>"),
                  QStringLiteral("<img src=\"file:///etc/hostname\"><img src=\"https://example.com/x.png\">"),
                  QStringLiteral("<p><a href=\"https://www.example.com/drawings\">drawings</a></p>"),
                  QStringLiteral("</body></html>")});
    p->Disp(true);
    EXPECT_EQ(port.findViewer(p->WinNo()), nullptr);
    THTMLPageViewer* h = port.findHTML(p->WinNo());
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(h->windowTitle(), QStringLiteral("1: PROJECT TEXT"));
    EXPECT_EQ(h->SrcText(), p->Lines().join(QStringLiteral("\r\n")));
    EXPECT_TRUE(h->Browser()->toPlainText().contains(QStringLiteral("Site contacts")));
    // The pictures were asked of the window (when the page was laid out), which answered nothing.
    (void)h->Browser()->document()->size();
    EXPECT_GE(h->Browser()->ResourceRequests(), 1);
    EXPECT_FALSE(h->Browser()->openLinks());
    QStringList popup;
    for (QAction* a : h->PopupMenu()->actions())
        popup << a->text();
    EXPECT_EQ(popup, (QStringList{"Print", "Save as HTML file", "Select All", "Copy", "Expand", "&Edit"}));
    EXPECT_EQ(h->PageMenu()->title(), QStringLiteral("Page"));
    Save(&area, QStringLiteral("text-page-html.png"));

    // Edited so that it is no longer HTML: the report window takes over.
    p->CoreText() = {QStringLiteral("plain now")};
    p->Disp(true);
    EXPECT_EQ(port.findHTML(p->WinNo()), nullptr);
    EXPECT_NE(port.findViewer(p->WinNo()), nullptr);
}

TEST_F(TextPageWindows, LinksGoOnlyToTheOpener)
{
    FakeOpener opener;
    THTMLPageViewer h;
    h.LoadFromStr(QStringLiteral("<html><a href=\"file:///etc/passwd\">f</a></html>"));
    // Mail links are refused as well: only web addresses leave the program.
    const QString refused[] = {QStringLiteral("file:///etc/passwd"), QStringLiteral("javascript:alert(1)"),
                               QStringLiteral("notes.txt"), QStringLiteral("mailto:engineer@example.com")};
    for (const QString& target : refused) {
        prompts.shown.clear();
        h.LinkClicked(target);
        ASSERT_EQ(prompts.shown.size(), 1u) << qPrintable(target);
        EXPECT_EQ(prompts.shown.front().title, QStringLiteral("Link access error"));
        EXPECT_TRUE(prompts.shown.front().text.startsWith(QStringLiteral("Link: ") + target +
                                                          QStringLiteral(" could not be accessed")));
    }
    EXPECT_TRUE(opener.addresses.isEmpty());
    prompts.shown.clear();
    h.LinkClicked(QStringLiteral("https://www.example.com/drawings"));
    EXPECT_EQ(opener.addresses, (QStringList{"https://www.example.com/drawings"}));
    EXPECT_TRUE(prompts.shown.empty());
    // Clicked in the display, a link reaches the same handler (and the page stays as it was).
    const QString before = h.Browser()->toHtml();
    emit h.Browser()->anchorClicked(QUrl(QStringLiteral("javascript:alert(1)")));
    EXPECT_EQ(prompts.count(RecordingPrompts::Shown::Task), 1);
    EXPECT_EQ(h.Browser()->toHtml(), before);
}

TEST_F(TextPageWindows, FontSizeStepsStopAt18And8ButAlwaysReload)
{
    THTMLPageViewer h;
    h.LoadFromStr(QStringLiteral("<html><p>x</p></html>"));
    QFont f = h.Browser()->document()->defaultFont();
    f.setPointSize(18);
    h.Browser()->document()->setDefaultFont(f);
    const int loads = h.LoadCount();
    h.ChangeDefFontSize(true);
    EXPECT_EQ(h.DefaultFontSize(), 18);
    EXPECT_EQ(h.LoadCount(), loads + 1);
    h.ChangeDefFontSize(false);
    EXPECT_EQ(h.DefaultFontSize(), 17);
    f.setPointSize(8);
    h.Browser()->document()->setDefaultFont(f);
    h.ChangeDefFontSize(false);
    EXPECT_EQ(h.DefaultFontSize(), 8);
    EXPECT_EQ(h.LoadCount(), loads + 3);
    h.ChangeDefFontSize(true);
    EXPECT_EQ(h.DefaultFontSize(), 9);
}

TEST_F(TextPageWindows, ExpandAndBackReturnsTheRectangle)
{
    auto* h = new THTMLPageViewer;
    area.addSubWindow(h);
    h->show();
    h->setGeometry(40, 30, 300, 200);
    const QRect before = h->geometry();
    h->SetExpanded(true);
    EXPECT_TRUE(h->Expanded());
    EXPECT_EQ(h->geometry(), QRect(0, 0, 900, 600));
    h->ToggleExpanded();
    EXPECT_FALSE(h->Expanded());
    EXPECT_EQ(h->geometry(), before);
    // Closed in its normal state, its rectangle is the one the next window opens at.
    h->close();
    EXPECT_EQ(THTMLPageViewer::LastRect(), before);
}

// ---- text editor -------------------------------------------------------------------------------------

// Apply: lines lose their trailing blanks; blank lines, first and last among them, are the text's
// own and stay (blank last lines were dropped, so a page's save lost them). Rows: the edge cases of
// the editor's Apply.
TEST(TextEditorTrim, ApplyTrimming)
{
    struct Row {
        const char* source;
        QStringList in;
        QStringList out;
    };
    const Row rows[] = {
        {"three trailing blank lines kept, empty", {"text", "", "  ", "\t"}, {"text", "", "", ""}},
        {"a single blank line is kept (empty)", {"   "}, {""}},
        {"lines right-trimmed, leading blanks kept", {"  a  ", "b\t"}, {"  a", "b"}},
        {"blank lines first, between and last stay", {"", "a", "", "b", ""}, {"", "a", "", "b", ""}},
        {"no lines", {}, {}},
    };
    for (const Row& r : rows)
        EXPECT_EQ(TrimEditorLines(r.in), r.out) << r.source;
}

TEST_F(TextPageWindows, EditorAppliesToThePageAndAsksBeforeSwitching)
{
    TTextPage* a = add(PTP, {QStringLiteral("first")});
    TTextPage* b = add(PTP, {QStringLiteral("second")});
    TTextEditor* ed = EditTextPage(QString(), a->Id());
    ASSERT_NE(ed, nullptr);
    EXPECT_EQ(ed->windowTitle(), QStringLiteral("ITEM 1: PROJECT TEXT"));
    EXPECT_EQ(ed->MemoLines(), QStringList{QStringLiteral("first")});
    EXPECT_FALSE(ed->ApplyButton()->isEnabled());
    EXPECT_EQ(ed->Kind(), EditorKind::Text);
    EXPECT_EQ(Editors().Find(EditorKind::Text), ed);

    ed->Memo()->setPlainText(QStringLiteral("first  \nmore\n\n\n"));
    EXPECT_TRUE(ed->TextChanged());
    EXPECT_TRUE(ed->ApplyButton()->isEnabled());
    EXPECT_FALSE(ed->CanClose());
    ed->ApplyButton()->click();
    EXPECT_EQ(a->Lines(), (QStringList{"first", "more", "", "", ""}));
    EXPECT_EQ(shown, QList<int>{1});
    EXPECT_EQ(saved, QList<int>{1});
    EXPECT_TRUE(ed->CanClose());

    // Unapplied edits when switching: the question of closing ("Text has changed"; it was a Yes/No
    // "Save changes?" without Cancel). Cancel keeps the page and the edits; Abandon discards them.
    ed->Memo()->setPlainText(QStringLiteral("discarded"));
    prompts.answers = {mrCancel};
    EXPECT_FALSE(ed->SetItemId(b->Id()));
    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_EQ(prompts.shown.front().kind, test::RecordingPrompts::Shown::Confirm);
    EXPECT_EQ(prompts.shown.front().text, QStringLiteral("Text has changed"));
    EXPECT_EQ(ed->ItemId(), a->Id());
    EXPECT_EQ(ed->MemoLines(), QStringList{QStringLiteral("discarded")});
    EXPECT_TRUE(ed->TextChanged());
    prompts.shown.clear();
    prompts.answers = {mrNo};
    EXPECT_TRUE(ed->SetItemId(b->Id()));
    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_EQ(prompts.shown.front().text, QStringLiteral("Text has changed"));
    EXPECT_EQ(a->Lines(), (QStringList{"first", "more", "", "", ""}));
    EXPECT_EQ(ed->MemoLines(), QStringList{QStringLiteral("second")});
    EXPECT_FALSE(ed->TextChanged());

    // Yes applies to the page being left.
    ed->Memo()->setPlainText(QStringLiteral("second, edited"));
    prompts.answers = {mrYes};
    ed->SetItemId(a->Id());
    EXPECT_EQ(b->Lines(), QStringList{QStringLiteral("second, edited")});

    // The cursor label: line and column from 1.
    QTextCursor c = ed->Memo()->textCursor();
    c.setPosition(3);
    ed->Memo()->setTextCursor(c);
    EXPECT_EQ(ed->CursorLabel()->text(), QStringLiteral(" 1:4 "));
    ed->resize(640, 360);
    Save(ed, QStringLiteral("text-editor.png"));
}

TEST_F(TextPageWindows, EditorOpensOnlyForTextPages)
{
    EXPECT_EQ(EditTextPage(QString(), 7), nullptr);
    EXPECT_EQ(CurrentTextEditor(), nullptr);
}

TEST_F(TextPageWindows, ModalEditingReturnsTheEditedText)
{
    QString text = QStringLiteral("line 1\r\nline 2");
    QTimer::singleShot(0, [] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* ed = qobject_cast<TTextEditor*>(w);
            if (!ed || !ed->isVisible())
                continue;
            EXPECT_EQ(ed->windowTitle(), QStringLiteral("Editing Standard note Loads"));
            EXPECT_EQ(ed->ApplyButton()->text(), QStringLiteral("OK"));
            EXPECT_TRUE(ed->LinkLinesBox()->isChecked());
            EXPECT_FALSE(ed->LinkLinesBox()->isEnabled());
            EXPECT_EQ(ed->MemoLines(), (QStringList{"line 1", "line 2"}));
            ed->Memo()->setPlainText(QStringLiteral("line 1\nline 2 changed   \n\n"));
            ed->ApplyButton()->click();
        }
    });
    EXPECT_EQ(EditTextModal(QStringLiteral("Standard note Loads"), text), mrOk);
    // (The blank last line typed is the text's own: kept.)
    EXPECT_EQ(text, QStringLiteral("line 1\r\nline 2 changed\r\n\r\n"));
}

TEST_F(TextPageWindows, NoteControlsFollowTheLibrary)
{
    TTextPage* a = add(PTP, {QStringLiteral("Notes")});
    {
        TTextEditor ed;
        EXPECT_FALSE(ed.NoteBox()->isEnabled());
        EXPECT_FALSE(ed.UseNoteButton()->isEnabled());
        EXPECT_FALSE(ed.AddNoteButton()->isEnabled());
    }
    FakeLibrary library;
    SetNotesLibraryView(&library);
    TTextEditor* ed = EditTextPage(QString(), a->Id());
    ASSERT_NE(ed, nullptr);
    EXPECT_TRUE(ed->NoteBox()->isEnabled());
    EXPECT_EQ(ed->NoteBox()->currentText(), QStringLiteral("Fire protection"));
    ed->AddNoteButton()->click();
    EXPECT_EQ(ed->MemoLines(), (QStringList{"Notes", "Steelwork to have 60 minutes fire resistance."}));
    ed->UseNoteButton()->click();
    EXPECT_EQ(ed->MemoLines(), QStringList{QStringLiteral("Steelwork to have 60 minutes fire resistance.")});
    EXPECT_TRUE(ed->TextChanged());
    SetNotesLibraryView(nullptr);
}

// The shipped sample's two pages (its beams are left out here), drawn to PNGs with the editor on
// the design notes.
TEST_F(TextPageWindows, SamplePagesDrawn)
{
    ClearPrjLines();
    items.SetListRefreshSuspended(true);
    ASSERT_TRUE(items.ReadProjectFile(QStringLiteral(VANTROSE_SHIPPED_DATA_DIR "/Sample.vt7")));
    ProcessCommandLines(items);
    ASSERT_EQ(items.ItemCount(), 2);
    auto* notes = dynamic_cast<TTextPage*>(items.GetItem(0));
    auto* contacts = dynamic_cast<TTextPage*>(items.GetItem(1));
    ASSERT_NE(notes, nullptr);
    ASSERT_NE(contacts, nullptr);
    notes->SetWinRect(TItemRect{10, 10, 560, 330});
    contacts->SetWinRect(TItemRect{200, 340, 700, 640});
    notes->Disp(true);
    contacts->Disp(true);
    ASSERT_NE(port.findViewer(notes->WinNo()), nullptr);
    ASSERT_NE(port.findHTML(contacts->WinNo()), nullptr);
    Save(&area, QStringLiteral("sample-text-pages.png"));
    TTextEditor* ed = EditTextPage(QString(), notes->Id());
    ASSERT_NE(ed, nullptr);
    EXPECT_TRUE(ed->LinkLinesBox()->isChecked());
    ed->resize(640, 360);
    Save(ed, QStringLiteral("sample-text-editor.png"));
}

// Closing the editor keeps its place, size and font for the next time (settings 4120-4123, 4086).
TEST_F(TextPageWindows, EditorKeepsItsGeometryAndFont)
{
    TTextPage* a = add(PTP, {QStringLiteral("x")});
    TTextEditor* ed = EditTextPage(QString(), a->Id());
    ASSERT_NE(ed, nullptr);
    ed->setGeometry(40, 50, 600, 300);
    QFont f = ed->Memo()->font();
    f.setPointSize(13);
    ed->Memo()->setFont(f);
    const QRect g = ed->geometry();
    ed->close();
    QCoreApplication::processEvents();
    EXPECT_EQ(CurrentTextEditor(), nullptr);
    EXPECT_EQ(Editors().Find(EditorKind::Text), nullptr);
    EXPECT_EQ(SettingInt(cfgEditorLeft), g.left());
    EXPECT_EQ(SettingInt(cfgEditorTop), g.top());
    EXPECT_EQ(SettingInt(cfgEditorWidth), g.width());
    EXPECT_EQ(SettingInt(cfgEditorHeight), g.height());
    QFont kept;
    ApplySettingFont(cfgEditorFont, &kept);
    EXPECT_EQ(kept.pointSize(), 13);
}

} // namespace
