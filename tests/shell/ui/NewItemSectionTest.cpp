// A new steel beam names the section it has, the same on every page of its editor, in the project
// manager and on its sheet: at once, after Apply, after its section is chosen again by weight or
// by depth and after a section is set to be checked.
//
// The faults pinned: a new beam, with no span yet and not designed, named the catalogue's stand-in
// (127x76x13 UB) in the project manager and on every page; once a span and loads were applied the
// Steel page showed the section the design gave while the Bearings page still showed what the
// editor read when it opened.

#include "EditorPaths.h"
#include "fakes/GridDriving.h"

#include "core/PlainText.h"
#include "loads/Beam.h"
#include "project/CalcItem.h"
#include "project/ItemList.h"
#include "project/SteelCatalogue.h"
#include "project/SteelUtils.h"
#include "shell/ui/PrjMgr.h"
#include "steelbeam/BeamSteelData.h"
#include "steelbeam/ui/BeamEditDlg.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <functional>

using namespace vt;

namespace new_item_section
{

using test::ClickTabOf;
using test::OpenEditorForm;
using test::TypeInto;

// A section name as a comparison takes it: no spaces ("152 x 152 x 37 UC" is "152x152x37UC").
QString bare(QString s)
{
    s.remove(QLatin1Char(' '));
    return s;
}

class NewItemSection : public test::EditorPathsState
{
protected:
    // Every place that names beam `id`'s section, one line each: "<place>: <name as shown>".
    QStringList namesShown(TVTBeamEditDlg& d, int id)
    {
        QStringList shown;
        ClickTabOf(d.Tabs(), bpSteel);
        settle();
        shown << QStringLiteral("Steel page: ") + d.SectionButton()->text();
        const auto label = [&d](const char* name) {
            const QLabel* l = d.findChild<QLabel*>(QString::fromLatin1(name));
            QString t = l ? l->text() : QStringLiteral("(no label)");
            if (t.startsWith(QLatin1String("Section: ")))
                t = t.mid(9);
            return t;
        };
        ClickTabOf(d.Tabs(), bpBearings);
        settle();
        shown << QStringLiteral("Bearings page: ") + label("lBearSecName");
        ClickTabOf(d.Tabs(), bpOpenings);
        settle();
        shown << QStringLiteral("Openings page: ") + label("lHoleSecName");
        ClickTabOf(d.Tabs(), bpSplices);
        settle();
        shown << QStringLiteral("Splices page: ") + label("stSplSecName");
        ClickTabOf(d.Tabs(), bpLoads);
        settle();
        SendToMain(Msg::wmPrjMgrUpdate);
        settle();
        const QListWidget* list = GetProjectManager()->ListBox1();
        QString line = list->item(id - 1)->text();
        line = line.mid(line.indexOf(QLatin1String(" m.]")) + 4).trimmed();
        shown << QStringLiteral("project manager: ") + line;
        auto* beam = dynamic_cast<TBeam*>(item(id));
        QString sheet = QStringLiteral("(no section line)");
        if (TCalcItem* calc = beam ? beam->StlBeam() : nullptr) {
            for (const QString& l : calc->PrintLines) {
                if (l.contains(QLatin1String("SECTION SIZE"))) {
                    sheet = MarkupToPlainText(l.mid(l.indexOf(QLatin1Char(':')) + 1)).trimmed();
                    sheet = sheet.left(sheet.indexOf(QLatin1String(" (")));
                    break;
                }
                if (l.contains(QLatin1String("span not yet entered")))
                    sheet = NotDesignedSectionName(); // a sheet that names no section
            }
        }
        shown << QStringLiteral("sheet: ") + sheet;
        return shown;
    }
    // The places of `shown` that do not name `expected`.
    static QStringList notNaming(const QStringList& shown, const QString& expected)
    {
        QStringList wrong;
        for (const QString& s : shown)
            if (!bare(s.mid(s.indexOf(QLatin1String(": ")) + 2)).startsWith(bare(expected)))
                wrong << s;
        return wrong;
    }
};

TEST_F(NewItemSection, ANewSteelBeamNamesItsOwnSectionEverywhere)
{
    ASSERT_TRUE(ok);
    SetSettingInt(cfgAutoSaveMinutes, 0);
    TStlSection* standIn = SectionAt(SteelCatalogue().DefBeamSecIdx());
    ASSERT_NE(standIn, nullptr);

    trigger("acProjectAddSteelBeam");
    settle();
    const int id = GetItemList().ItemCount();
    auto* d = qobject_cast<TVTBeamEditDlg*>(OpenEditorForm());
    ASSERT_NE(d, nullptr);
    auto* beam = dynamic_cast<TBeam*>(item(id));
    ASSERT_NE(beam, nullptr);
    const auto section = [&] {
        TCalcItem* calc = beam->StlBeam();
        return calc ? calc->ShortSectName() : QString();
    };

    struct Step {
        const char* name;
        std::function<void()> act;
    };
    const Step steps[] = {
        {"as added", [] {}},
        {"a 6 m span and a 20 kN/m dead UDL applied",
         [&] {
             ClickTabOf(d->Tabs(), bpLoads);
             settle();
             TypeInto(d->SpanEdit(), QStringLiteral("6"));
             QTableWidget* grid = d->Grid();
             for (const auto& [col, typed] : {std::pair{1, "U"}, {2, "D"}, {4, "20"}}) {
                 test::ClickCell(grid, 0, col);
                 test::TypeKeys(grid, QString::fromLatin1(typed));
                 test::KeyToFocus(grid, Qt::Key_Return);
             }
             d->ApplyButton()->click();
             settle();
             ASSERT_NEAR(beam->Loads().Span(), 6.0, 1e-9);
         }},
        {"an 8 m span applied",
         [&] {
             ClickTabOf(d->Tabs(), bpLoads);
             settle();
             TypeInto(d->SpanEdit(), QStringLiteral("8"));
             d->ApplyButton()->click();
             settle();
             ASSERT_NEAR(beam->Loads().Span(), 8.0, 1e-9);
         }},
        {"chosen by depth",
         [&] {
             ClickTabOf(d->Tabs(), bpSteel);
             settle();
             auto* byDepth = d->findChild<QRadioButton*>(QStringLiteral("rbStlByDepth"));
             ASSERT_NE(byDepth, nullptr);
             byDepth->click();
             d->ApplyButton()->click();
             settle();
         }},
        {"the section chosen checked",
         [&] {
             ClickTabOf(d->Tabs(), bpSteel);
             settle();
             d->CheckRadio()->click();
             d->ApplyButton()->click();
             settle();
         }},
        {"a 4 m span applied to the section checked",
         [&] {
             ClickTabOf(d->Tabs(), bpLoads);
             settle();
             TypeInto(d->SpanEdit(), QStringLiteral("4"));
             d->ApplyButton()->click();
             settle();
         }},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        s.act();
        const QString expected = section();
        ASSERT_FALSE(expected.isEmpty());
        const QStringList shown = namesShown(*d, id);
        EXPECT_EQ(notNaming(shown, expected), QStringList())
            << "the beam's section is " << expected.toStdString() << "; shown:\n"
            << shown.join(QLatin1Char('\n')).toStdString();
        if (std::string(s.name) == "as added") {
            EXPECT_EQ(expected, NotDesignedSectionName()) << "no span yet: not the stand-in";
        } else {
            EXPECT_NE(bare(expected), bare(standIn->Name())) << "a designed beam, not the stand-in";
        }
    }
    closeEditorWithoutChanges();
}

// A new column, its length not entered yet, is not checked: its editor, project-manager line and
// caption all say so rather than naming the catalogue's default column section.
TEST_F(NewItemSection, ANewColumnNamesItsSectionAsItsLineDoes)
{
    ASSERT_TRUE(ok);
    SetSettingInt(cfgAutoSaveMinutes, 0);
    trigger("acProjectAddStanch");
    settle();
    const int id = GetItemList().ItemCount();
    TBaseItem* column = item(id);
    ASSERT_NE(column, nullptr);
    ASSERT_EQ(column->What(), whStlCol);
    QWidget* form = OpenEditorForm();
    ASSERT_NE(form, nullptr);
    const QString name = column->GetStlSecName();
    EXPECT_EQ(name, NotDesignedSectionName()) << "no length yet: not the default section";
    SendToMain(Msg::wmPrjMgrUpdate);
    settle();
    const QString line = GetProjectManager()->ListBox1()->item(id - 1)->text();
    EXPECT_TRUE(line.endsWith(name)) << line.toStdString();
    EXPECT_TRUE(column->GetCaption().contains(name)) << column->GetCaption().toStdString();
    const QLabel* label = form->findChild<QLabel*>(QStringLiteral("lCopyOfSectionName"));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), QStringLiteral("SECTION SIZE: ") + name);
    closeEditorWithoutChanges();
}

} // namespace new_item_section
