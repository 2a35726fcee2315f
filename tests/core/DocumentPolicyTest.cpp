#include "core/SystemOpener.h"

#include <gtest/gtest.h>

#include <QFile>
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

} // namespace
} // namespace vt
