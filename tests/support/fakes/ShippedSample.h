#pragma once

// Copies the shipped sample project, with its embedded-document side file (Sample.OLE) when there
// is one, to a project path, so that a test opens it as the program opens data/Sample.vt7.

#include <QFile>
#include <QFileInfo>
#include <QString>

namespace vt::test
{

inline bool CopyShippedSample(const QString& to)
{
    const QString dir = QStringLiteral(VANTROSE_SHIPPED_DATA_DIR);
    if (!QFile::copy(dir + QStringLiteral("/Sample.vt7"), to))
        return false;
    const QString side = dir + QStringLiteral("/Sample.OLE");
    if (!QFileInfo::exists(side))
        return true;
    const QFileInfo project(to);
    return QFile::copy(side, project.path() + QLatin1Char('/') + project.completeBaseName() +
                                 QStringLiteral(".OLE"));
}

} // namespace vt::test
