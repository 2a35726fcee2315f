#include "core/SystemOpener.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

namespace vt
{
namespace
{

QString Make(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes, bool exec = false)
{
    const QString path = dir.filePath(name);
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(bytes);
    f.close();
    QFile::Permissions p = QFile::ReadOwner | QFile::WriteOwner;
    if (exec)
        p |= QFile::ExeOwner;
    QFile::setPermissions(path, p);
    return path;
}

TEST(DocumentPolicy, ProgramsScriptsAndLaunchersAreNeverOpened)
{
    QTemporaryDir dir;
    const QString refused = QString::fromLatin1(kRefusedDocumentText);
    struct Case {
        const char* what;
        QString path;
        QString expected;
    } cases[] = {
        {"a picture", Make(dir, "beam.png", QByteArray("\x89PNG\r\n\x1a\n", 8) + QByteArray(32, '\0')), ""},
        {"a spreadsheet by name", Make(dir, "loads.xlsx", "PK\x03\x04"), ""},
        {"a plain text", Make(dir, "notes.txt", "Roof 0.75 kN/m2\n"), ""},
        {"an ELF program",
         Make(dir, "tool",
              QByteArray("\x7f"
                         "ELF\x02\x01\x01",
                         7) +
                  QByteArray(64, '\0')),
         refused},
        {"a shell script named as text", Make(dir, "calc.txt", "#!/bin/sh\nrm -rf ~\n"), refused},
        {"a script by name", Make(dir, "run.sh", "echo\n"), refused},
        {"a desktop launcher", Make(dir, "x.desktop", "[Desktop Entry]\nType=Application\nExec=sh\n"),
         refused},
        {"a Windows program", Make(dir, "setup.exe", "MZ\x90\x00"), refused},
        {"any file with an execute bit", Make(dir, "data.csv", "1,2\n", true), refused},
        {"a missing file", dir.filePath("none.pdf"), "no such file"},
        {"a folder", dir.path(), "no such file"},
        {"a drive-letter path", "C:\\Jobs\\beam.pdf", "no such file"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DocumentRefusal(c.path), c.expected) << c.what;
}

// An opener that would open anything: the policy must hold before it is asked.
class PermissiveOpener : public SystemOpener
{
public:
    PermissiveOpener() { SetOpener(this); }
    ~PermissiveOpener() override { SetOpener(nullptr); }
    OpenStatus openAddress(const QString& a) override
    {
        asked << a;
        return fail ? OpenStatus::Failed : OpenStatus::Opened;
    }
    OpenStatus openDocument(const QString& p) override
    {
        asked << p;
        return fail ? OpenStatus::Failed : OpenStatus::Opened;
    }
    QStringList asked;
    bool fail = false;
};

TEST(OpenerPolicy, AddressesOpenOnlyAsHttpOrHttps)
{
    PermissiveOpener opener;
    const QString refused = QString::fromLatin1(kRefusedAddressText);
    struct Case {
        const char* address;
        bool opens;
    } const cases[] = {
        {"https://www.orvandell.example/forum/", true},
        {"http://example.com/page", true},
        {"  https://example.com  ", true}, // a web-site setting with blanks around it
        {"mailto:support@example.com", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"ftp://example.com/x", false},
        {"https://", false}, // no host
        {"/usr/bin/xterm", false},
        {"", false},
    };
    for (const Case& c : cases) {
        opener.asked.clear();
        const OpenResult r = OpenWebAddress(QString::fromLatin1(c.address));
        EXPECT_EQ(r.opened(), c.opens) << c.address;
        EXPECT_EQ(r.reason, c.opens ? QString() : refused) << c.address;
        EXPECT_EQ(opener.asked.size(), c.opens ? 1 : 0) << c.address;
    }
}

TEST(OpenerPolicy, DocumentsOpenOnlyWhenTheyExistAndAreNoProgram)
{
    QTemporaryDir dir;
    PermissiveOpener opener;
    const QString pdf = Make(dir, "Calcs.pdf", "%PDF-1.4\n");
    const QString script = Make(dir, "update.sh", "#!/bin/sh\n");
    const QString launcher = Make(dir, "site.desktop", "[Desktop Entry]\nExec=sh\n");
    const QString marked = Make(dir, "notes.txt", "text\n", true);

    EXPECT_TRUE(OpenLocalDocument(pdf).opened());
    EXPECT_EQ(opener.asked, QStringList{pdf});
    for (const QString& p : {script, launcher, marked}) {
        const OpenResult r = OpenLocalDocument(p);
        EXPECT_EQ(r.status, OpenStatus::Refused) << qPrintable(p);
        EXPECT_EQ(r.reason, QString::fromLatin1(kRefusedDocumentText)) << qPrintable(p);
    }
    const OpenResult missing = OpenLocalDocument(dir.filePath("gone.pdf"));
    EXPECT_EQ(missing.status, OpenStatus::Refused);
    EXPECT_EQ(missing.reason, "no such file");
    EXPECT_EQ(opener.asked, QStringList{pdf}); // nothing refused reached the desktop
}

TEST(OpenerPolicy, ADesktopFailureIsReportedNotSuccess)
{
    QTemporaryDir dir;
    PermissiveOpener opener;
    opener.fail = true;
    const OpenResult doc = OpenLocalDocument(Make(dir, "Calcs.pdf", "%PDF-1.4\n"));
    EXPECT_EQ(doc.status, OpenStatus::Failed);
    EXPECT_EQ(doc.reason, QString::fromLatin1(kDesktopFailedText));
    const OpenResult web = OpenWebAddress(QStringLiteral("https://example.com/"));
    EXPECT_FALSE(web.opened());
    EXPECT_EQ(web.reason, QString::fromLatin1(kDesktopFailedText));
}

} // namespace
} // namespace vt
