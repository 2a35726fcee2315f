#include "shell/UserDocuments.h"

#include "core/Settings.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

namespace vt
{
namespace
{

TEST(UserDocuments, OnlyDocumentsWithATitleAndAFileGetAnEntry)
{
    std::array<UserDocument, kUserDocumentCount> docs;
    docs[0] = {"Steel prices", "/home/js/prices.pdf"};
    docs[1] = {"Title only", ""}; // a title and no file: no entry
    docs[2] = {"", "/home/js/orphan.pdf"};
    docs[3] = {"Blanks", "   "};
    docs[19] = {"Forum", "https://www.orvandell.example/forum/"};
    const std::vector<DocumentMenuEntry> entries = DocumentMenuEntries(docs);
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].caption, "Steel prices");
    EXPECT_EQ(entries[0].hint, " Document file /home/js/prices.pdf");
    EXPECT_EQ(entries[0].tag, 1);
    EXPECT_EQ(entries[1].caption, "Forum");
    EXPECT_EQ(entries[1].tag, 20);
}

class RecordingOpener : public SystemOpener
{
public:
    RecordingOpener() { SetOpener(this); }
    ~RecordingOpener() override { SetOpener(nullptr); }
    OpenStatus openAddress(const QString& a) override
    {
        opened << QStringLiteral("web ") + a;
        return OpenStatus::Opened;
    }
    OpenStatus openDocument(const QString& p) override
    {
        opened << QStringLiteral("doc ") + p;
        return OpenStatus::Opened;
    }
    QStringList opened;
};

TEST(UserDocuments, AddressesOpenAsWebPagesAndFilesAsDocuments)
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath("prices.pdf");
    QFile f(pdf);
    f.open(QIODevice::WriteOnly);
    f.write("%PDF-1.4\n");
    f.close();
    RecordingOpener opener;
    EXPECT_TRUE(OpenUserDocument(pdf).opened());
    EXPECT_TRUE(OpenUserDocument("https://example.com/tables").opened());
    EXPECT_TRUE(OpenUserDocument("www.example.com").opened());
    EXPECT_EQ(opener.opened,
              (QStringList{"doc " + pdf, "web https://example.com/tables", "web https://www.example.com"}));
    // Neither a missing file nor an address of another kind reaches the desktop.
    EXPECT_EQ(OpenUserDocument(dir.filePath("gone.pdf")).reason, "no such file");
    EXPECT_EQ(OpenUserDocument("ftp://example.com/x").status, OpenStatus::Refused);
    EXPECT_EQ(opener.opened.size(), 3);
}

TEST(MakerPages, FormerBrandSiteIsDroppedAndAnEmptyAddressBecomesTheHomePage)
{
    const QString home = QString::fromLatin1(kMakerHomePage);
    struct {
        const char* setting;
        QString expected;
    } const cases[] = {
        {"  https://www.example.com/steel/  ", "https://www.example.com/steel/"},
        {"", home},
        {"   ", home},
        {"http://www.nwq-software.example/vt", home}, // the former brand's site
        {"www.NWQ.example", home},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WebSiteAddress(QString::fromLatin1(c.setting)), c.expected) << c.setting;
    EXPECT_EQ(SupportForumAddress(), home + "forum/");
    EXPECT_TRUE(IsAllowedWebAddress(SupportForumAddress()));
}

} // namespace
} // namespace vt
