// Looking changes nothing, on every record: every item's editor opened, each of its pages shown,
// and closed untouched leaves the project unmarked, asks nothing, and its save writes the same
// lines, on every stored project (tests/data/**/*.vt7 and the shipped sample) and on copies of the
// sample with one value refused in turn (a text no field takes: too long for a text, not a number,
// not a code; and the value emptied), each opened as the program opens a project. Faults pinned:
// the end-plate splice editor opened on a record whose bolt size was refused marked the project
// changed with nothing typed (a third time); the beam editor's Openings page shown on a beam whose
// second opening's position was refused put that opening first (ordered by a place it does not
// have), and the save wrote the openings in another order. The copies are a spread across the
// sample's values (every one with VANTROSE_DAMAGED_SWEEP=all), and the records named above.

#include "LookingFixture.h"

#include "platform/Cp1252.h"
#include "shell/ProjectSessionControl.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

using namespace vt;

namespace
{

class LookingSweep : public test::LookingFixture
{
protected:
    // Opens `text` written as `name` in the test folder, with the sample's side file beside it;
    // false when the program refuses the file whole (nothing to look at).
    bool openText(const QByteArray& bytes, const QString& name)
    {
        const QString path = dir.filePath(name);
        QFile::remove(path);
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly))
            return false;
        f.write(bytes);
        f.close();
        const QString side = QStringLiteral(VANTROSE_SHIPPED_DATA_DIR "/Sample.OLE");
        const QString sideCopy = dir.filePath(QFileInfo(name).completeBaseName() + QStringLiteral(".OLE"));
        if (!QFileInfo::exists(sideCopy))
            QFile::copy(side, sideCopy);
        reset();
        const bool opened = win->ProjectCtl().OpenFile(path);
        settle();
        return opened && GetItemList().ItemCount() > 0;
    }
};

TEST_F(LookingSweep, EveryEditorOnEveryStoredProjectLeavesItUnmarked)
{
    ASSERT_TRUE(ok);
    QStringList files{QStringLiteral(VANTROSE_SHIPPED_DATA_DIR "/Sample.vt7")};
    QDirIterator it(QStringLiteral(VANTROSE_TEST_DATA_DIR), {QStringLiteral("*.vt7")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        files << it.next();
    QStringList faults;
    int looked = 0;
    for (const QString& file : files) {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << qPrintable(file);
        if (!openText(f.readAll(), QStringLiteral("stored.vt7")))
            continue;
        ++looked;
        for (const QString& m : lookingMarks())
            faults << QFileInfo(file).fileName() + QStringLiteral(": ") + m;
    }
    EXPECT_GE(looked, 10);
    EXPECT_TRUE(faults.isEmpty()) << qPrintable(faults.join(QLatin1Char('\n')));
}

TEST_F(LookingSweep, EveryEditorOnEachRefusedValueOfTheSampleLeavesItUnmarked)
{
    ASSERT_TRUE(ok);
    QFile f(QStringLiteral(VANTROSE_SHIPPED_DATA_DIR "/Sample.vt7"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QStringList lines = DecodeCp1252(f.readAll()).split(QStringLiteral("\r\n"));
    // The valued lines of the items' blocks, with their item.
    std::vector<std::pair<int, int>> valued; // line, item
    int itemNo = 0;
    for (int i = 0; i < lines.size(); ++i) {
        const QString& l = lines.at(i);
        if (l.startsWith(QLatin1String("Item ")) && l.contains(QLatin1Char('='))) {
            itemNo = l.mid(5, l.indexOf(QLatin1Char('=')) - 5).toInt();
            continue;
        }
        if (itemNo > 0 && !l.startsWith(QLatin1Char('{')) && l.contains(QLatin1Char('=')))
            valued.emplace_back(i, itemNo);
    }
    ASSERT_GT(valued.size(), 200u);
    const bool all = qEnvironmentVariable("VANTROSE_DAMAGED_SWEEP") == QLatin1String("all");
    const std::size_t stride = all ? 1 : 23;
    QStringList faults;
    int copies = 0;
    for (std::size_t n = 0; n < valued.size(); n += stride) {
        const auto [line, id] = valued[n];
        const QString& was = lines.at(line);
        const QString key = was.left(was.indexOf(QLatin1Char('=')) + 1);
        for (const QString& value : {QString(301, QLatin1Char('x')), QString()}) {
            QStringList copy = lines;
            copy[line] = key + value;
            if (!openText(EncodeCp1252(copy.join(QStringLiteral("\r\n"))).bytes,
                          QStringLiteral("refused.vt7")))
                continue;
            ++copies;
            for (const QString& m : lookingMarks({id}))
                faults << QStringLiteral("\"%1\" as \"%2\": ").arg(was, copy[line].left(40)) + m;
        }
    }
    // The records named above: the end-plate splice's bolt size refused in every form, and each
    // opening's position refused.
    struct Named {
        int item;
        const char* from;
        const char* to;
    };
    std::vector<Named> named;
    for (const char* bolt : {"abc", "0", "99", "", "22", "-20", "20.5"})
        for (const int id : {14, 16})
            named.push_back({id, "cde [Bolt diam] =20", bolt});
    for (const char* from : {"ox [xpos]=2.500", "ox [xpos]=5.600"})
        for (const char* to : {"", "abc", "-1", "7.000"})
            named.push_back({11, from, to});
    for (const Named& r : named) {
        const QString from = QString::fromLatin1(r.from);
        QStringList copy = lines;
        for (auto [line, item] : valued)
            if (item == r.item && copy[line] == from)
                copy[line] = from.left(from.indexOf(QLatin1Char('=')) + 1) + QLatin1String(r.to);
        if (!openText(EncodeCp1252(copy.join(QStringLiteral("\r\n"))).bytes, QStringLiteral("named.vt7")))
            continue;
        ++copies;
        for (const QString& m : lookingMarks({r.item}))
            faults << QStringLiteral("\"%1\" as \"%2\": ").arg(from, QLatin1String(r.to)) + m;
    }
    EXPECT_GT(copies, 20);
    EXPECT_TRUE(faults.isEmpty()) << faults.size() << " of " << copies << " copies:\n"
                                  << qPrintable(faults.join(QLatin1Char('\n')));
}

} // namespace
