// Writes the steel data file the program ships from the table of section dimensions.
// Usage: vantrose-sectiongen <dimensions.csv> <output.dta>

#include "project/SteelSectionProps.h"

#include <QFile>
#include <QSaveFile>
#include <QStringList>

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: vantrose-sectiongen <dimensions.csv> <output.dta>\n");
        return 2;
    }
    QFile in(QString::fromLocal8Bit(argv[1]));
    if (!in.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", argv[1]);
        return 1;
    }
    QStringList errors;
    const auto dims = vt::ReadSectionDims(QString::fromUtf8(in.readAll()), errors);
    const QString text = vt::GenerateSteelDataFile(dims, errors);
    for (const QString& e : errors)
        std::fprintf(stderr, "%s\n", qPrintable(e));
    if (!errors.isEmpty())
        return 1;
    QSaveFile out(QString::fromLocal8Bit(argv[2]));
    if (!out.open(QIODevice::WriteOnly) || out.write(text.toLatin1()) < 0 || !out.commit()) {
        std::fprintf(stderr, "cannot write %s\n", argv[2]);
        return 1;
    }
    std::printf("%d sections written to %s\n", int(dims.size()), argv[2]);
    return 0;
}
