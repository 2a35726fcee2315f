#pragma once

// The moment, names and project details the shipped sample project is written with, shared by the
// tests that write it and read it back.

#include "fakes/FakeClock.h"
#include "project/ItemTypes.h"
#include "project/ProjectValues.h"

namespace vt::test {

// The moment of writing, no user initials, and the project field names.
inline void SetSampleNames(FakeClock& clock)
{
    clock.setNow(QDateTime(QDate(2026, 12, 13), QTime(9, 0, 0)));
    SetUserInitialsReader([] { return QString(); });
    SetTextSettingReader([](int id) {
        switch (id) {
        case 4273:
            return QStringLiteral("Site address");
        case 4274:
            return QStringLiteral("Job");
        case 4275:
            return QStringLiteral("Client");
        case 4276:
            return QStringLiteral("Job number");
        default:
            return QString();
        }
    });
}

// The names above and the sample's project details.
inline void SetSampleDetails(FakeClock& clock)
{
    SetSampleNames(clock);
    TPRJInfo& prj = PRJInfo();
    prj.Field[1] = QStringLiteral("Unit 4; rear");
    prj.Field[2] = QStringLiteral("Warehouse extension");
    prj.Field[3] = QStringLiteral("Sample client");
    prj.Field[4] = QStringLiteral("S-001");
    prj.Started = QStringLiteral("13 Dec 2026 by ");
    prj.SetProjectId(QStringLiteral("VT-20261213-08435"));
}

} // namespace vt::test
