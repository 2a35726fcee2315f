#pragma once

// A steel beam of a section catalogue (the shipped one, or a test's) with its own load list,
// checked as it stands (no selection), and its print lines as plain text.

#include "SteelTestSupport.h"

#include "core/PlainText.h"
#include "project/SteelCatalogue.h"
#include "steelbeam/StlBeam.h"

#include <memory>

namespace vt::test
{

struct CatalogueBeam {
    CatalogueBeam(const QString& dataFile, const char* section, double span)
    {
        // The catalogue's properties whatever catalogue an earlier test left loaded.
        SteelCatalogue().Clear();
        SteelCatalogue().SetDefaultDataFile(QStringLiteral("/nonexistent/UKSections.dta"));
        QString path = dataFile;
        LoadSteelDataFile(path);
        FreeDefaultBeamSteelData(); // no defaults left by an earlier test
        DefaultBeamSteelData();     // a new beam's data starts from the program's defaults
        calc = std::make_unique<TStlBeam>(whStlBeam, 1, 1, woStlBeam);
        calc->Loads = &loads;
        calc->Data->SSort = TStlOrder::soCheck;
        calc->Data->SetStlSecIdx(SectionIndexOf(QString::fromLatin1(section)));
        calc->Data->StlGrade = TStlGrade::S275;
        calc->Data->RestCond = srcNone;
        calc->Data->RSup = {0, 5, 5};
        calc->Data->FlagIf = 99;
        calc->Data->Multi = 0;
        loads.SetOwnerId(1);
        loads.SetSpan(span);
    }
    QStringList plain() const
    {
        QStringList out;
        for (const QString& l : calc->PrintLines)
            out << MarkupToPlainText(l);
        return out;
    }
    QString lineStarting(const QString& head) const
    {
        for (const QString& l : plain())
            if (l.trimmed().startsWith(head))
                return l.simplified();
        return {};
    }

    RecordingPrompts prompts;
    TBeamLoadList loads;
    std::unique_ptr<TStlBeam> calc;
};

// The same on the shipped catalogue, which it unloads when done.
struct ShippedCatalogueBeam : CatalogueBeam {
    ShippedCatalogueBeam(const char* section, double span)
        : CatalogueBeam(QStringLiteral(VANTROSE_SHIPPED_DATA_DIR "/UKSections.dta"), section, span)
    {
    }
    ~ShippedCatalogueBeam() { SteelCatalogue().Clear(); }
};

} // namespace vt::test
