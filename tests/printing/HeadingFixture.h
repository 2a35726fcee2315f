/*
 * Gives each page-heading test a private directory tree and clean global state, then puts the
 * process back as it was. SetUp points the environment at the temporary tree, saves the settings,
 * configuration environment and flash time, and builds the heading state anew; TearDown undoes
 * this. A derived fixture that overrides either one must call it too, its own SetUp work after and
 * its own TearDown work before.
 */
#pragma once

// Page-heading tests: a temporary home and XDG folders (no settings of the machine are read or
// written), recorded prompts, and fresh heading state (register, cache, folder, current heading).

#include "core/Config.h"
#include "core/Folders.h"
#include "core/MessageBoxes.h"
#include "core/Settings.h"
#include "printing/Headings.h"

#include "TestHome.h"
#include "fakes/RecordingPrompts.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace vt::test
{

class HeadingFixture : public ::testing::Test
{
protected:
    KeepHomeFolders keepHome; // put back after tmp is removed
    QTemporaryDir tmp;
    RecordingPrompts prompts;
    QString home;

    void SetUp() override
    {
        home = tmp.filePath(QStringLiteral("home"));
        for (const char* sub : {"home", "home/data", "home/config", "prog", "other"})
            QDir().mkpath(tmp.filePath(QString::fromLatin1(sub)));
        qputenv("HOME", QFile::encodeName(home));
        qputenv("XDG_DATA_HOME", QFile::encodeName(home + QStringLiteral("/data")));
        qputenv("XDG_DATA_DIRS", QFile::encodeName(home + QStringLiteral("/data")));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(home + QStringLiteral("/config")));
        savedSettings = Settings();
        savedEnv = CurrentConfigEnv();
        savedFlashMs = FlashTimeMs();
        SetProgramFolder(tmp.filePath(QStringLiteral("prog")));
        // Dropped only after the variables and program folder have changed, so no folder worked
        // out from the old ones is kept.
        ResetFolderCache();
        Config() = ConfigValues();
        FreeHeadings();
        InitHeadings();
    }

    void TearDown() override
    {
        FreeHeadings();
        Config() = ConfigValues();
        Settings() = savedSettings;
        CurrentConfigEnv() = savedEnv;
        SetFlashTimeMs(savedFlashMs);
        // The variables go back before the folder cache is dropped, so the next lookup starts from
        // the restored ones.
        keepHome.putBack();
        ResetFolderCache();
    }

    SettingsStore savedSettings;
    ConfigEnv savedEnv;
    int savedFlashMs = 0;

    QString path(const QString& name) const { return tmp.filePath(name); }

    static QByteArray readBytes(const QString& file)
    {
        // A file that cannot be opened gives the same empty array as an empty file.
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    static void writeBytes(const QString& file, const QByteArray& bytes)
    {
        QFile f(file);
        // A failed ASSERT returns from this helper only; the calling test carries on.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    }

    // The titles of the standard message boxes shown, in order.
    QStringList taskTitles() const
    {
        QStringList out;
        for (const auto& s : prompts.shown)
            if (s.kind == RecordingPrompts::Shown::Task)
                out << s.title;
        return out;
    }
};

} // namespace vt::test
