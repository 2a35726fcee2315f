#pragma once

// HOME and the XDG folders pointed into a temporary folder for the life of the object, so that a
// test never reads or writes the settings of the machine; the old values come back afterwards.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <array>
#include <utility>

namespace vt::test
{

class TempHome
{
public:
    TempHome()
    {
        for (std::size_t i = 0; i < kNames.size(); ++i) {
            saved_[i] = {qEnvironmentVariableIsSet(kNames[i]), qgetenv(kNames[i])};
            const QString path =
                i == 0 ? dir_.path() : dir_.filePath(QString::fromLatin1(kNames[i]).toLower());
            QDir().mkpath(path);
            qputenv(kNames[i], QFile::encodeName(path));
        }
    }
    ~TempHome()
    {
        for (std::size_t i = 0; i < kNames.size(); ++i) {
            if (saved_[i].first)
                qputenv(kNames[i], saved_[i].second);
            else
                qunsetenv(kNames[i]);
        }
    }
    TempHome(const TempHome&) = delete;
    TempHome& operator=(const TempHome&) = delete;

    QString path() const { return dir_.path(); }

private:
    static constexpr std::array<const char*, 5> kNames{"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME",
                                                       "XDG_CACHE_HOME", "XDG_STATE_HOME"};
    QTemporaryDir dir_;
    std::array<std::pair<bool, QByteArray>, 5> saved_{};
};

} // namespace vt::test
