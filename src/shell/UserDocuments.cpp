#include "shell/UserDocuments.h"

#include "core/Settings.h"

#include <QRegularExpression>
#include <QUrl>

namespace vt
{

std::vector<DocumentMenuEntry> DocumentMenuEntries(const std::array<UserDocument, kUserDocumentCount>& docs)
{
    std::vector<DocumentMenuEntry> out;
    for (std::size_t i = 0; i < docs.size(); ++i) {
        const QString title = docs[i].title.trimmed();
        const QString file = docs[i].file.trimmed();
        if (title.isEmpty() || file.isEmpty())
            continue;
        out.push_back({title, QStringLiteral(" Document file ") + file, file, static_cast<int>(i) + 1});
    }
    return out;
}

bool IsDocumentAddress(const QString& file)
{
    static const QRegularExpression scheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]*://"));
    const QString f = file.trimmed();
    return scheme.match(f).hasMatch() || f.startsWith(QLatin1String("www."), Qt::CaseInsensitive);
}

OpenResult OpenUserDocument(const QString& file)
{
    const QString f = file.trimmed();
    if (!IsDocumentAddress(f))
        return OpenLocalDocument(f);
    if (f.startsWith(QLatin1String("www."), Qt::CaseInsensitive))
        return OpenWebAddress(QStringLiteral("https://") + f);
    return OpenWebAddress(f);
}

QString SupportForumAddress()
{
    return QString::fromLatin1(kMakerHomePage) + QStringLiteral("forum/");
}

QString WebSiteAddress(const QString& setting)
{
    QString address = setting.trimmed();
    const QUrl url(address.contains(QLatin1String("://")) ? address : QStringLiteral("https://") + address);
    if (url.host().contains(QLatin1String("nwq"), Qt::CaseInsensitive))
        address.clear();
    return address.isEmpty() ? QString::fromLatin1(kMakerHomePage) : address;
}

} // namespace vt
