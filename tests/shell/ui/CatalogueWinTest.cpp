// The project file catalogue window on the offscreen platform: the action, links, save and copy.
#include "shell/ui/CatalogueWin.h"

#include "core/Colours.h"
#include "core/Config.h"
#include "core/FileOps.h"
#include "core/MainLink.h"
#include "core/Settings.h"
#include "core/ViewerCore.h"
#include "fakes/RecordingPrompts.h"
#include "project/Catalogue.h"
#include "project/ItemKindRegistry.h"
#include "project/ItemList.h"
#include "shell/ui/ChildWindows.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPrinter>
#include <QPushButton>
#include <QSplitter>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextFrame>
#include <QTimer>

#include <gtest/gtest.h>

using namespace vt;

namespace
{

QByteArray ProjectBytes(const QByteArray& job)
{
    return QByteArray("\xA1 Vantrose 7 project file created 13 Dec 2026 090000 by  [unknown]\r\n"
                      "{Version 7.0.0}\r\n\r\n"
                      "\xE0  [project started]=1 Mar 2025 by JB\r\n"
                      "\xE1  [last saved]=13 Dec 2026 by KW\r\n\r\n"
                      "{PROJECT DATA}\r\n\r\n"
                      "jt2 [Job]=") +
           job + QByteArray("\r\n\r\n{ ITEMS }\r\n");
}

class CatalogueWin : public ::testing::Test
{
protected:
    CatalogueWin()
    {
        Settings() = SettingsStore{};
        KeptCatalogueOptions() = {};
        splitter = new QSplitter(&win);
        panel = new QWidget(splitter);
        area = new QMdiArea(splitter);
        win.setCentralWidget(splitter);
        children = std::make_unique<ChildWindows>(&win, area, splitter, panel, items);
        MainLink::setCurrent(&link);
        // As the main window does: the text of the link; a file closes the catalogue.
        link.setHandler(Msg::wmCatalogueLink, [this](MsgParam, MsgParam) -> MsgResult {
            QString text;
            TakeMsgStr(text);
            sent << text;
            if (!text.contains(QLatin1String("File mask:")))
                children->CloseWindowsWithTag(16);
            return 0;
        });
        link.setHandler(Msg::wmGetProjectFilePath, [this](MsgParam, MsgParam) -> MsgResult {
            SetMsgStr(dir.filePath(QStringLiteral("Job #1.vt7")));
            return 0;
        });
        win.resize(900, 700);
        win.show();
        SetSettingStr(cfgPrjDir, dir.path() + QLatin1Char('/'));
        SetSettingStr(cfgPrjExtensions, QStringLiteral("vt7;vt5"));
    }
    ~CatalogueWin() override
    {
        MainLink::setCurrent(nullptr);
        KeptCatalogueOptions() = {};
    }

    QString Write(const QString& name, const QByteArray& bytes)
    {
        QFile f(dir.filePath(name));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return f.fileName();
    }

    QList<QMdiSubWindow*> CatalogueWindows() const
    {
        QList<QMdiSubWindow*> out;
        for (QMdiSubWindow* w : children->Children())
            if (ChildTag(w) == 16)
                out << w;
        return out;
    }

    // Clicks the first link whose address starts with the text, as the mouse does.
    static bool ClickLink(TCatViewer* v, const QString& hrefStart)
    {
        CatalogueBrowser* b = v->Browser();
        const QTextDocument* doc = b->document();
        for (QTextBlock block = doc->begin(); block.isValid(); block = block.next()) {
            for (auto it = block.begin(); !it.atEnd(); ++it) {
                const QTextFragment f = it.fragment();
                if (!f.charFormat().anchorHref().startsWith(hrefStart))
                    continue;
                QTextCursor c(const_cast<QTextDocument*>(doc));
                c.setPosition(f.position() + 1);
                b->ensureCursorVisible();
                b->setTextCursor(c);
                b->ensureCursorVisible();
                const QPoint p = b->cursorRect(c).center();
                b->setTextCursor(QTextCursor(const_cast<QTextDocument*>(doc)));
                QMouseEvent press(QEvent::MouseButtonPress, p, b->viewport()->mapToGlobal(p), Qt::LeftButton,
                                  Qt::LeftButton, Qt::NoModifier);
                QMouseEvent release(QEvent::MouseButtonRelease, p, b->viewport()->mapToGlobal(p),
                                    Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
                QApplication::sendEvent(b->viewport(), &press);
                QApplication::sendEvent(b->viewport(), &release);
                return true;
            }
        }
        return false;
    }

    test::RecordingPrompts prompts;
    QTemporaryDir dir;
    ItemKindRegistry registry;
    TItemList items{registry};
    QMainWindow win;
    QSplitter* splitter = nullptr;
    QWidget* panel = nullptr;
    QMdiArea* area = nullptr;
    std::unique_ptr<ChildWindows> children;
    MainLink link;
    QStringList sent;
};

TEST_F(CatalogueWin, ActionShowsThePageInWindowSixteen)
{
    Write(QStringLiteral("Job #1.vt7"), ProjectBytes("Warehouse <b>&"));
    Write(QStringLiteral("Job #1.~t7"), ProjectBytes("Backup"));
    TCatViewer* v = ShowProjectCatalogue(*children);
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(KeptCatalogueOptions().mask, dir.path() + QStringLiteral("/*.vt7"));
    EXPECT_EQ(ChildTag(v), 16);
    EXPECT_EQ(ChildContent(v), vcCatalogue);
    EXPECT_EQ(children->Active(), v);
    EXPECT_EQ(children->ActiveContent(), vcCatalogue);
    EXPECT_EQ(v->windowTitle(), QStringLiteral("Project File Catalogue"));
    EXPECT_EQ(v->geometry(), QRect(20, 30, win.width() / 2, win.height() - 130));
    const QString text = v->Browser()->toPlainText();
    EXPECT_TRUE(text.contains(QStringLiteral("1 files found"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("1: FILE: Job #1.vt7"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Job: Warehouse <b>&"))) << text.toStdString();
    EXPECT_TRUE(v->HTMLText().endsWith(QStringLiteral("</BODY></HTML>")));
    // The page takes the report colour of other pages as its ground.
    SetSettingColor(cfgColourOther, RGBColour(255, 255, 204));
    v = ShowProjectCatalogue(*children);
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->Browser()->document()->rootFrame()->frameFormat().background().color(),
              QColor(255, 255, 204));
    EXPECT_EQ(v->Browser()->document()->metaInformation(QTextDocument::DocumentTitle),
              QStringLiteral("Vantrose 7 Project Files"));
    // Drawn to screenshots/catalogue.png under the build folder so the page can be looked at.
    QDir().mkpath(QStringLiteral(VANTROSE_BINARY_DIR "/screenshots"));
    EXPECT_TRUE(win.grab().save(QStringLiteral(VANTROSE_BINARY_DIR "/screenshots/catalogue.png")));

    // Running it again replaces the window; the main window's close by number frees it.
    ShowProjectCatalogue(*children);
    EXPECT_EQ(CatalogueWindows().size(), 1);
    EXPECT_TRUE(children->CloseWindowsWithTag(16));
    EXPECT_TRUE(CatalogueWindows().isEmpty());
}

TEST_F(CatalogueWin, LinksGoToTheMainWindow)
{
    const QString path = Write(QStringLiteral("Job #1 & more.vt7"), ProjectBytes("Warehouse"));
    TCatViewer* v = ShowProjectCatalogue(*children);
    ASSERT_NE(v, nullptr);
    EXPECT_FALSE(v->Browser()->openLinks());

    ASSERT_TRUE(ClickLink(v, QStringLiteral("File mask:")));
    QCoreApplication::processEvents();
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent.constFirst(), QStringLiteral("File mask:") + dir.path() + QStringLiteral("/*.vt7"));
    EXPECT_EQ(CatalogueWindows().size(), 1);

    // The file's link: "file://" and the plain name, which the main window takes from the eighth
    // character. It closes the catalogue from inside the click without harm.
    ASSERT_TRUE(ClickLink(v, QStringLiteral("file:")));
    QCoreApplication::processEvents();
    ASSERT_EQ(sent.size(), 2);
    EXPECT_EQ(sent.at(1), QStringLiteral("file://") + path);
    EXPECT_EQ(sent.at(1).mid(7), path);
    EXPECT_TRUE(CatalogueWindows().isEmpty());
}

TEST_F(CatalogueWin, SaveAsHtmlWritesThePageAndKeepsABackup)
{
    Write(QStringLiteral("Job.vt7"), ProjectBytes("Caf\xE9"));
    TCatViewer* v = ShowProjectCatalogue(*children);
    ASSERT_NE(v, nullptr);
    const QString target = dir.filePath(QStringLiteral("cat.htm"));
    Write(QStringLiteral("cat.htm"), "old");
    prompts.files.push_back(target);
    ASSERT_TRUE(v->SaveAsHtml());
    ASSERT_FALSE(prompts.fileDialogs.empty());
    EXPECT_EQ(prompts.fileDialogs.back().title, QStringLiteral("SAVE PROJECT CATALOGUE"));
    EXPECT_EQ(prompts.fileDialogs.back().defaultFolder, dir.path());
    EXPECT_TRUE(prompts.fileDialogs.back().fileName.startsWith(QStringLiteral("Vantrose 7 projects ")));
    EXPECT_TRUE(prompts.fileDialogs.back().fileName.endsWith(QStringLiteral(".htm")));

    QFile f(target);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    f.close();
    EXPECT_TRUE(bytes.startsWith("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01//EN\">\r\n"));
    EXPECT_TRUE(bytes.contains("<p>Job: Caf\xE9</p>\r\n")); // Windows-1252, CR LF
    EXPECT_TRUE(bytes.endsWith("</BODY></HTML>"));
    QFile backup(BackupFileName(target));
    ASSERT_TRUE(backup.open(QIODevice::ReadOnly));
    EXPECT_EQ(backup.readAll(), QByteArray("old"));
    ASSERT_FALSE(prompts.shown.empty());
    EXPECT_EQ(prompts.shown.back().title, QStringLiteral("This catalogue has been saved as"));
    EXPECT_EQ(prompts.shown.back().text, target);

    // Declining the overwrite question leaves the file as it was.
    prompts.files.push_back(target);
    prompts.answers.push_back(mrNo);
    EXPECT_FALSE(v->SaveAsHtml());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), bytes);
}

TEST_F(CatalogueWin, FindAndCopy)
{
    Write(QStringLiteral("a.vt7"), ProjectBytes("Warehouse"));
    Write(QStringLiteral("b.vt7"), ProjectBytes("Garage warehouse"));
    TCatViewer* v = ShowProjectCatalogue(*children);
    ASSERT_NE(v, nullptr);
    v->FindEdit()->setText(QStringLiteral("warehouse"));
    ASSERT_TRUE(v->FindNext(false));
    const int first = v->Browser()->textCursor().selectionStart();
    ASSERT_TRUE(v->FindNext(false));
    EXPECT_GT(v->Browser()->textCursor().selectionStart(), first);
    EXPECT_FALSE(v->FindNext(false)); // no third
    ASSERT_TRUE(v->FindNext(true));
    EXPECT_EQ(v->Browser()->textCursor().selectionStart(), first);

    v->CopyAll();
    EXPECT_TRUE(QApplication::clipboard()->text().contains(QStringLiteral("2 files found")));
    EXPECT_FALSE(v->Browser()->textCursor().hasSelection());
}

TEST_F(CatalogueWin, PrintsThePageToPdf)
{
    Write(QStringLiteral("a.vt7"), ProjectBytes("Warehouse"));
    TCatViewer* v = ShowProjectCatalogue(*children);
    ASSERT_NE(v, nullptr);
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    const QString pdf = dir.filePath(QStringLiteral("catalogue.pdf"));
    printer.setOutputFileName(pdf);
    v->PrintTo(printer);
    QFile f(pdf);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    EXPECT_TRUE(bytes.startsWith("%PDF"));
    EXPECT_GT(bytes.size(), 1000);
}

TEST_F(CatalogueWin, OptionsDialogFromTheMaskLink)
{
    Write(QStringLiteral("a.vt7"), ProjectBytes("Alpha"));
    Write(QStringLiteral("b.vt7"), ProjectBytes("Beta"));
    Config().dialogsUseEnterEsc = true;

    // Cancelled: the page holds its head alone; the kept mask and text stay.
    QTimer::singleShot(0, [] {
        auto* dlg = qobject_cast<TCatalogueDlg*>(QApplication::activeModalWidget());
        ASSERT_NE(dlg, nullptr);
        EXPECT_EQ(dlg->windowTitle(), QStringLiteral("Catalogue Disk Files"));
        dlg->edSearchText()->setText(QStringLiteral("ignored"));
        dlg->cancelButton()->click();
    });
    TCatViewer* v = ShowProjectCatalogue(*children, true);
    ASSERT_NE(v, nullptr);
    EXPECT_TRUE(v->Browser()->toPlainText().trimmed().isEmpty());
    EXPECT_TRUE(v->HTMLText().endsWith(QStringLiteral("</HEAD><BODY>")));
    EXPECT_TRUE(KeptCatalogueOptions().searchText.isEmpty());

    // OK: the search text is used and kept for the next run.
    QTimer::singleShot(0, [this] {
        auto* dlg = qobject_cast<TCatalogueDlg*>(QApplication::activeModalWidget());
        ASSERT_NE(dlg, nullptr);
        EXPECT_EQ(dlg->edMask()->text(), dir.path() + QStringLiteral("/*.vt7"));
        dlg->edSearchText()->setText(QStringLiteral("BETA"));
        dlg->okButton()->click();
    });
    v = ShowProjectCatalogue(*children, true);
    ASSERT_NE(v, nullptr);
    const QString text = v->Browser()->toPlainText();
    EXPECT_TRUE(text.contains(QStringLiteral("1: FILE: b.vt7"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("a.vt7"))) << text.toStdString();
    EXPECT_EQ(KeptCatalogueOptions().searchText, QStringLiteral("BETA"));
    EXPECT_EQ(CatalogueWindows().size(), 1);
    Config().dialogsUseEnterEsc = false;
}

} // namespace
