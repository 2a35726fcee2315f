#include "core/SystemOpener.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

namespace vt {

namespace {

class DesktopOpener : public SystemOpener {
public:
    OpenStatus openAddress(const QString& address) override
    {
        if (!IsAllowedWebAddress(address))
            return OpenStatus::Refused;
        return QDesktopServices::openUrl(QUrl(address.trimmed())) ? OpenStatus::Opened : OpenStatus::Failed;
    }
    OpenStatus openDocument(const QString& path) override
    {
        if (!QFileInfo::exists(path))
            return OpenStatus::Failed;
        return QDesktopServices::openUrl(QUrl::fromLocalFile(path)) ? OpenStatus::Opened : OpenStatus::Failed;
    }
};

DesktopOpener g_desktopOpener;
SystemOpener* g_opener = nullptr;

} // namespace

bool IsAllowedWebAddress(const QString& address)
{
    const QUrl url(address.trimmed(), QUrl::StrictMode);
    if (!url.isValid())
        return false;
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("mailto"))
        return !url.path().isEmpty();
    return (scheme == QLatin1String("http") || scheme == QLatin1String("https")) && !url.host().isEmpty();
}

SystemOpener& Opener() { return g_opener ? *g_opener : g_desktopOpener; }

void SetOpener(SystemOpener* opener) { g_opener = opener; }

} // namespace vt
