#pragma once

// A small fake item kind that writes and reads its own project-file block, XML element and QA
// lines, and a fixture that resets everything a project read touches (project details, the line
// queue, the unique-id counter), with a fixed clock, recorded prompts, fixed initials and the
// standard project-field labels.

#include "core/NumberLocale.h"
#include "fakes/FakeClock.h"
#include "fakes/RecordingPrompts.h"
#include "platform/Xml.h"
#include "project/ItemList.h"
#include "project/ProjectReader.h"
#include "project/ProjectValues.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <stdexcept>

namespace vt::test
{

// A text page (kind letters "J" and "U") with a title, a location, note lines and a flag.
// Key lines: "u# [unique id]=", "pt [title]=", "pl [location]=", "pn [note]=", "pf [flag]=".
// A line "pz ..." makes its reader throw when throwOnZ is set (a reader with a fault).
class FakePageItem : public TBaseItem
{
public:
    FakePageItem(TItemTypes kind, int id, int winNo, TWinOps wco) : TBaseItem(kind, id, winNo, wco) {}

    QString title;
    QString location;
    QStringList notes;
    bool flag = false;
    static inline bool throwOnZ = false;
    QStringList unread; // lines it did not know (consumed anyway)
    QString utpFile;

    QChar letter() const { return What() == UTP ? QLatin1Char('U') : QLatin1Char('J'); }
    int DefPrint() const override { return 0; }
    QString PrjMgrLine() const override { return QStringLiteral("!?  %1 Page: %2").arg(Id()).arg(title); }
    QString GetCaption() const override { return QStringLiteral("PAGE ") + title; }
    void AddSaveLines(QStringList& ts) override
    {
        ts << QStringLiteral("Item %1=%2 Page %3").arg(Id()).arg(letter()).arg(PrjEscapeText(title));
        ts << QStringLiteral("u# [unique id]=%1").arg(UniqueId());
        ts << QStringLiteral("pt [title]=") + PrjEscapeText(title);
        ts << QStringLiteral("pl [location]=") + PrjEscapeText(location);
        for (const QString& n : notes)
            ts << QStringLiteral("pn [note]=") + PrjEscapeText(n);
        ts << QStringLiteral("pf [flag]=") + (flag ? QLatin1Char('Y') : QLatin1Char('N'));
    }
    void Process(QString& lcm) override
    {
        if (lcm.startsWith(QLatin1String("u#")))
            SetUniqueId(PrjValueInt(lcm));
        else if (lcm.startsWith(QLatin1String("pt")))
            title = PrjValueFreeText(lcm);
        else if (lcm.startsWith(QLatin1String("pl")))
            location = PrjValueFreeText(lcm);
        else if (lcm.startsWith(QLatin1String("pn")))
            notes << PrjValueFreeText(lcm);
        else if (lcm.startsWith(QLatin1String("pf")))
            flag = PrjValueChar(lcm) == QLatin1Char('Y');
        else if (lcm.startsWith(QLatin1String("pz")) && throwOnZ)
            throw std::runtime_error("bad value in " + lcm.toStdString());
        else if (lcm.startsWith(QLatin1Char('p')) || lcm.startsWith(QLatin1Char('"')))
            unread << lcm;
        else
            return; // not ours: left for the interpreter
        lcm.clear();
    }
    void XMLSaveToNode(TXmlNode& node) override
    {
        node.SetAttr(QStringLiteral("Kind"), QString(letter()));
        node.SetAttr(QStringLiteral("Title"), title);
        node.SetAttr(QStringLiteral("Location"), location);
        node.SetAttr(QStringLiteral("NoteCount"), static_cast<int>(notes.size()));
        node.SetAttrFlag(QStringLiteral("Flag"), flag);
    }
    void AddQALines(QStringList& ts) override
    {
        ts << QStringLiteral("0901,%1,%2,%3").arg(Id()).arg(title).arg(notes.size());
    }
    void ReadUTP(const QString& fn) override { utpFile = fn; }
    void Disp(bool) override {}
    void Refresh(int) override
    {
        DispLines.clear();
        DispLines << QStringLiteral("<h>") + title;
        for (const QString& n : notes)
            DispLines << n;
    }
};

inline void RegisterFakePageKinds(ItemKindRegistry& registry)
{
    for (TItemTypes kind : {PTP, UTP})
        registry.Register(kind, [](TItemTypes k, int id, int wn, TWinOps wco) -> std::unique_ptr<TBaseItem> {
            return std::make_unique<FakePageItem>(k, id, wn, wco);
        });
}

inline QByteArray ReadBytes(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

inline bool WriteBytes(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

inline QString FixturePath(const QString& name)
{
    return QStringLiteral(VANTROSE_TEST_DATA_DIR "/projects/") + name;
}

class ProjectFileFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        clock.setNow(QDateTime(QDate(2021, 3, 12), QTime(15, 30, 12)));
        SetNumberLocale(NumberLocale::english());
        SetUserInitialsReader([] { return QStringLiteral("AB"); });
        SetTextSettingReader([](int id) {
            switch (id) {
            case 4273: return QStringLiteral("Site address");
            case 4274: return QStringLiteral("Job");
            case 4275: return QStringLiteral("Client");
            case 4276: return QStringLiteral("Job number");
            default: return QString();
            }
        });
        ResetProject();
        RegisterFakePageKinds(registry);
        FakePageItem::throwOnZ = false;
    }
    void TearDown() override
    {
        list.ZapItems();
        ClearPrjLines();
        SetUserInitialsReader({});
        SetTextSettingReader({});
        SetNumberLocale(NumberLocale::english());
        FakePageItem::throwOnZ = false;
    }

    static void ResetProject()
    {
        PRJInfo() = TPRJInfo();
        ResetUniqueIdCounter();
        ClearPrjLines();
    }

    FakePageItem* AddPage(const QString& title, TItemTypes kind = PTP)
    {
        auto* page = dynamic_cast<FakePageItem*>(list.CreateItem(kind));
        EXPECT_NE(page, nullptr);
        if (page)
            page->title = title;
        return page;
    }
    FakePageItem* Page(int index) const { return dynamic_cast<FakePageItem*>(list.GetItem(index)); }

    QString PathOf(const QString& name) const { return dir.filePath(name); }

    // Reads a file into the (emptied) project as the main window does.
    bool ReadInto(const QString& path)
    {
        list.ZapItems();
        ResetProject();
        if (!list.ReadProjectFile(path))
            return false;
        ProcessCommandLines(list);
        return true;
    }

    QStringList SavedLines()
    {
        QStringList ts;
        list.AddSaveLines(ts);
        return ts;
    }

    int CountShown(const QString& textPart) const
    {
        int n = 0;
        for (const auto& s : prompts.shown)
            n += (s.text.contains(textPart) || s.title.contains(textPart)) ? 1 : 0;
        return n;
    }

    QTemporaryDir dir;
    FakeClock clock;
    RecordingPrompts prompts;
    ItemKindRegistry registry;
    TItemList list{registry};
};

} // namespace vt::test
