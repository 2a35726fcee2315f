#include "project/SteelCatalogue.h"

#include "core/UserPrompts.h"
#include "platform/Cp1252.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <numeric>
#include <stdexcept>
#include <string>
#include <string_view>

namespace vt
{

namespace
{

void showBox(const QString& title, const QString& text, const QString& footer,
             PromptIcon icon = PromptIcon::Error)
{
    TaskMessageArgs a;
    a.title = title;
    a.text = text;
    a.footer = footer;
    a.icon = icon;
    Prompts().taskMessage(a);
}

bool lessCI(const QString& a, const QString& b)
{
    return QString::compare(a, b, Qt::CaseInsensitive) < 0;
}
bool equalCI(const QString& a, const QString& b)
{
    return QString::compare(a, b, Qt::CaseInsensitive) == 0;
}

// Case-insensitive text order over a set of keys. When every key is ASCII, case-insensitive
// comparison is byte comparison of the lower-cased keys, which are made once; otherwise every
// comparison folds the case of both texts.
class CaseInsensitiveOrder
{
public:
    explicit CaseInsensitiveOrder(const std::vector<QString>& keys) : keys_(keys)
    {
        folded_.reserve(keys.size());
        for (const QString& k : keys) {
            std::string f;
            f.reserve(std::size_t(k.size()));
            for (QChar c : k) {
                const char16_t u = c.unicode();
                if (u >= 0x80) {
                    folded_.clear();
                    ascii_ = false;
                    return;
                }
                f.push_back(u >= 'A' && u <= 'Z' ? char(u + ('a' - 'A')) : char(u));
            }
            folded_.push_back(std::move(f));
        }
    }

    bool Less(std::size_t a, std::size_t b) const
    {
        return ascii_ ? folded_[a] < folded_[b] : lessCI(keys_[a], keys_[b]);
    }
    bool Equal(std::size_t a, std::size_t b) const
    {
        return ascii_ ? folded_[a] == folded_[b] : equalCI(keys_[a], keys_[b]);
    }
    // Positions of the keys in order; equal keys keep their order.
    std::vector<std::size_t> StableOrder() const
    {
        std::vector<std::size_t> order(keys_.size());
        std::iota(order.begin(), order.end(), std::size_t(0));
        std::stable_sort(order.begin(), order.end(),
                         [this](std::size_t a, std::size_t b) { return Less(a, b); });
        return order;
    }

private:
    const std::vector<QString>& keys_;
    std::vector<std::string> folded_;
    bool ascii_ = true;
};

} // namespace

TSteelCatalogue::TSteelCatalogue() = default;
TSteelCatalogue::~TSteelCatalogue() = default;

void TSteelCatalogue::Clear()
{
    list_.clear();
    forgetNameIndex();
    firstSec_ = {};
    firstSecIdx_ = {-1, -1, -1, -1};
    codes_.clear();
    loaded_ = false;
    advanceAtLoad_ = false;
    defBeam_ = defColumn_ = defSplice_ = -1;
    rejected_ = filledIn_ = 0;
}

QString TSteelCatalogue::DefaultDataFile() const
{
    if (!defaultFile_.isEmpty())
        return defaultFile_;
    const QString dir =
        QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QDir::currentPath();
    return QDir(dir).filePath(QString::fromLatin1(kDefaultSteelDataFileName));
}

void TSteelCatalogue::LoadSteelDataFile(QString& path, const SteelLoadProgress& progress)
{
    if (loaded_)
        return; // the catalogue is read once per run
    const QString def = DefaultDataFile();
    const bool differsFromDefault = path.toUpper() != def.toUpper();
    if (!QFileInfo::exists(path)) {
        if (differsFromDefault && QFileInfo::exists(def)) {
            showBox(QStringLiteral("Error loading steel section data"),
                    QStringLiteral("The file shown below was not found. Retrying using file ") + def, path);
            path = def;
        } else {
            showBox(
                QStringLiteral("Error loading steel section data"),
                QStringLiteral("The file shown below was not found.The data file name can be changed in the "
                               "Configuration, User Setup dialog."),
                path);
        }
        return;
    }

    if (!readFile(path, progress))
        return;

    loaded_ = firstSec_[std::size_t(TStlOrder::soWeight)] != nullptr;
    if (loaded_) {
        SecCodes() = codes_;
        Prompts().flashMessage(QStringLiteral("Steel data loaded"),
                               QStringLiteral("%1 sections").arg(SectionCount()), 0);
        if (progress)
            progress(0, 100);
        defBeam_ = SectionIndexOf(QStringLiteral("127x76x13 UB"));
        defColumn_ = SectionIndexOf(QStringLiteral("152x152x30 UC"));
        defSplice_ = SectionIndexOf(QStringLiteral("305x165x40 UB"));
    }
    if (rejected_ > 0 || filledIn_ > 0) {
        QString text;
        if (rejected_ > 0)
            text +=
                QStringLiteral("%1 line(s) of the steel data file were rejected: a dimension or property "
                               "(D, B, t, T, A, Ix, Iy, rx, ry, Zx, Sx) was not greater than 0, or a CHS had "
                               "B different from D.")
                    .arg(rejected_);
        if (filledIn_ > 0) {
            if (!text.isEmpty())
                text += QLatin1Char(' ');
            text +=
                QStringLiteral("The buckling parameter u or torsional index x was missing for %1 section(s) "
                               "and has been filled in (u by BS 5950-1 B.2.3, or 0.9; x = D/T).")
                    .arg(filledIn_);
        }
        showBox(QStringLiteral("Steel data file warning"), text, QStringLiteral("File: ") + path,
                PromptIcon::Warning);
    }
    if (!loaded_) {
        if (differsFromDefault && QFileInfo::exists(def)) {
            showBox(QStringLiteral("Error loading steel section data"),
                    QStringLiteral(
                        "The file shown below was found but contains no valid data. Retrying using file ") +
                        def,
                    path);
            path = def;
        } else {
            showBox(QStringLiteral("Error loading steel section data"),
                    QStringLiteral(
                        "The file shown below was found but contains no valid data. The data file name "
                        "can be changed in the Configuration, User Setup dialog."),
                    path);
        }
    }
}

bool TSteelCatalogue::readFile(const QString& path, const SteelLoadProgress& progress)
{
    try {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            throw std::runtime_error(file.errorString().toStdString());
        const QByteArray bytes = file.readAll();
        const std::string_view text(bytes.constData(), std::size_t(bytes.size()));
        codes_.clear();
        list_.clear();
        forgetNameIndex();
        rejected_ = filledIn_ = 0;

        // Lines end at LF; a CR, like every blank and tab, is stripped from the line. Windows-1252
        // keeps every one of these characters in one byte, so the bytes are read as they are.
        const int count = int(std::count(text.begin(), text.end(), '\n')) + 1;
        std::vector<std::unique_ptr<TStlSection>> read;
        read.reserve(std::size_t(count));
        std::string line;
        std::size_t from = 0;
        for (int i = 0; i < count; ++i) {
            if (progress)
                progress(i, count);
            const std::size_t nl = std::min(text.find('\n', from), text.size());
            line.clear();
            for (std::size_t k = from; k < nl; ++k)
                if (text[k] != ' ' && text[k] != '\r' && text[k] != '\t')
                    line.push_back(text[k]);
            from = nl + 1;

            std::string_view data = line;
            const int fields = int(std::count(data.begin(), data.end(), ',')) + 1;
            TSteelDataFileFormat fmt = TSteelDataFileFormat::SDFUnknown;
            if (!data.empty() && data.front() == '>') {
                if (fields == 24) {
                    fmt = TSteelDataFileFormat::SDF24;
                    data.remove_prefix(data.find(',') + 1);
                }
            } else if (fields == 20) {
                fmt = TSteelDataFileFormat::SDF20;
            }
            if (fmt == TSteelDataFileFormat::SDFUnknown)
                continue;
            const std::string_view family = data.substr(0, data.find(','));
            const QChar letter =
                SectionTypeLetter(DecodeCp1252(QByteArray(family.data(), qsizetype(family.size()))));
            if (letter.isNull())
                continue;
            if ((letter == QLatin1Char('E') || letter == QLatin1Char('H')) &&
                data.find('x') != std::string_view::npos)
                continue;
            std::unique_ptr<TStlSection> sec = CreateStlSection(letter);
            if (!sec)
                continue;
            if (!sec->ProcessFileDataBytes(fmt, data)) {
                ++rejected_;
                continue;
            }
            if (!codes_.contains(letter) && codes_.size() < 19)
                codes_ += letter;
            read.push_back(std::move(sec));
        }

        // Sorted by name; of two sections with the same name only the first is kept.
        std::vector<QString> names;
        names.reserve(read.size());
        for (const auto& s : read)
            names.push_back(s->Name());
        const CaseInsensitiveOrder byName(names);
        const std::vector<std::size_t> order = byName.StableOrder();
        std::size_t kept = 0;
        for (std::size_t k = 0; k < order.size(); ++k) {
            if (!list_.empty() && byName.Equal(kept, order[k]))
                continue;
            kept = order[k];
            auto& s = read[kept];
            if (s->BucklingFilledIn())
                ++filledIn_;
            list_.push_back(std::move(s));
        }

        if (list_.empty()) {
            showBox(QStringLiteral("Steel data file error"),
                    QStringLiteral("This file does not contain valid steel data"),
                    QStringLiteral("File: ") + path);
            return true;
        }
        buildChains();
        advanceAtLoad_ = SteelAdvanceNames();
        return true;
    } catch (const std::exception& ex) {
        showBox(QStringLiteral("Error reading steel data file"),
                QStringLiteral("Cannot access steel data file ") + path, QString::fromUtf8(ex.what()));
        list_.clear();
        forgetNameIndex();
        firstSec_ = {};
        return false;
    }
}

void TSteelCatalogue::buildChains()
{
    forgetNameIndex();
    for (std::size_t i = 0; i < list_.size(); ++i)
        list_[i]->SetIdxNo(int(i));
    // Keys of the weight, depth and table orders.
    std::array<std::vector<QString>, 3> keys;
    for (auto& k : keys)
        k.reserve(list_.size());
    for (const auto& s : list_) {
        std::array<QString, 3> names = s->SortNames();
        keys[0].push_back(std::move(names[0]));
        keys[1].push_back(std::move(names[1]));
        keys[2].push_back(names[2] + "-" + s->Name());
    }
    for (TStlOrder o : {TStlOrder::soWeight, TStlOrder::soDepth, TStlOrder::soTable}) {
        const std::size_t k = std::size_t(o);
        // Ties keep name order.
        const std::vector<std::size_t> order = CaseInsensitiveOrder(keys[k - 1]).StableOrder();
        firstSec_[k] = list_[order.front()].get();
        firstSecIdx_[k] = firstSec_[k]->IdxNo();
        for (std::size_t i = 0; i < order.size(); ++i)
            list_[order[i]]->Next[k] = i + 1 < order.size() ? list_[order[i + 1]].get() : nullptr;
    }
}

TStlSection* TSteelCatalogue::SectionAt(int index) const
{
    if (index < 0 || index >= SectionCount())
        return nullptr;
    return list_[std::size_t(index)].get();
}

QString TSteelCatalogue::advanceForm(const QString& name) const
{
    QString s = name.toUpper();
    s.replace(QLatin1String(" X "), QLatin1String("X"));
    s.remove(QLatin1String(" #"));
    if (advanceAtLoad_) {
        s.replace(QLatin1String("UB"), QLatin1String("UKB"));
        s.replace(QLatin1String("UC"), QLatin1String("UKC"));
        s.replace(QLatin1String("PFC"), QLatin1String("UKPFC"));
        s.replace(QLatin1String("UKUKPFC"), QLatin1String("UKPFC"));
    } else {
        s.replace(QLatin1String("UKB"), QLatin1String("UB"));
        s.replace(QLatin1String("UKC"), QLatin1String("UC"));
        s.replace(QLatin1String("UKPFC"), QLatin1String("PFC"));
    }
    return s;
}

namespace
{

// The text lower-cased into `out` when it is all ASCII (for ASCII texts a case-insensitive
// comparison is a comparison of these); false otherwise.
bool asciiLower(const QString& text, std::string& out)
{
    out.clear();
    out.reserve(std::size_t(text.size()));
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u >= 0x80)
            return false;
        out += static_cast<char>(u >= u'A' && u <= u'Z' ? u + (u'a' - u'A') : u);
    }
    return true;
}

} // namespace

std::optional<int> TSteelCatalogue::indexedPosition(const QString& key) const
{
    if (!nameIndexBuilt_ || nameIndexGeneration_ != TBaseStlSection::NamesGeneration()) {
        nameIndex_.clear();
        nameIndexUsable_ = true;
        std::string lower;
        for (std::size_t i = 0; i < list_.size(); ++i) {
            if (!asciiLower(list_[i]->Name(), lower)) {
                nameIndexUsable_ = false;
                nameIndex_.clear();
                break;
            }
            nameIndex_.emplace(lower, int(i)); // the first of equal names is kept
        }
        nameIndexBuilt_ = true;
        nameIndexGeneration_ = TBaseStlSection::NamesGeneration();
    }
    std::string lower;
    if (!nameIndexUsable_ || !asciiLower(key, lower))
        return std::nullopt;
    const auto it = nameIndex_.find(lower);
    return it == nameIndex_.end() ? -1 : it->second;
}

TStlSection* TSteelCatalogue::FindSection(const QString& name) const
{
    const QString key = advanceForm(name);
    if (const std::optional<int> at = indexedPosition(key))
        return *at < 0 ? nullptr : list_[std::size_t(*at)].get();
    for (const auto& s : list_)
        if (equalCI(s->Name(), key))
            return s.get();
    return nullptr;
}

int TSteelCatalogue::SectionIndexOf(const QString& name) const
{
    const TStlSection* s = FindSection(name);
    return s ? s->IdxNo() : -1;
}

TStlSection* TSteelCatalogue::FindSec(QChar code, int n, TStlOrder order) const
{
    if (codes_.isEmpty() || order == TStlOrder::soCheck)
        return nullptr;
    if (!codes_.contains(code))
        code = codes_[0];
    int seen = 0;
    for (TBaseStlSection* s = firstSec_[std::size_t(order)]; s; s = s->Next[std::size_t(order)])
        if (s->SecCode() == code && ++seen == n)
            return static_cast<TStlSection*>(s);
    return nullptr;
}

TStlSection* TSteelCatalogue::DefaultBeamSection() const
{
    TStlSection* first = firstSec_[std::size_t(TStlOrder::soWeight)];
    TStlSection* found = nullptr;
    for (TBaseStlSection* s = first; s; s = s->Next[std::size_t(TStlOrder::soWeight)])
        if (s->SecCode() == QLatin1Char('B') && s->Depth <= 310.0f)
            found = static_cast<TStlSection*>(s);
    return found ? found : first;
}

void TSteelCatalogue::ZapSectionNames()
{
    for (auto& s : list_)
        s->ZapName();
}

QStringList TSteelCatalogue::BarDataHeader(QChar code, TStlOrder order) const
{
    QStringList out{TBaseStlSection::BarDataHeaderLine()};
    if (!codes_.contains(code) || order == TStlOrder::soCheck)
        return out;
    bool odd = true;
    for (TBaseStlSection* s = firstSec_[std::size_t(order)]; s; s = s->Next[std::size_t(order)])
        if (s->SecCode() == code) {
            out << s->BarDataLine(odd);
            odd = !odd;
        }
    return out;
}

// ---------------------------------------------------------------------------------------------

TSteelCatalogue& SteelCatalogue()
{
    static TSteelCatalogue catalogue;
    return catalogue;
}

void LoadSteelDataFile(QString& path, const SteelLoadProgress& progress)
{
    SteelCatalogue().LoadSteelDataFile(path, progress);
}
int SectionCount()
{
    return SteelCatalogue().SectionCount();
}
TStlSection* SectionAt(int index)
{
    return SteelCatalogue().SectionAt(index);
}
TStlSection* FindSection(const QString& name)
{
    return SteelCatalogue().FindSection(name);
}
int SectionIndexOf(const QString& name)
{
    return SteelCatalogue().SectionIndexOf(name);
}
TStlSection* FindSec(QChar code, int n, TStlOrder order)
{
    return SteelCatalogue().FindSec(code, n, order);
}
TStlSection* DefaultBeamSection()
{
    return SteelCatalogue().DefaultBeamSection();
}
void ZapSectionNames()
{
    SteelCatalogue().ZapSectionNames();
}
QStringList BarDataHeader(QChar code, TStlOrder order)
{
    return SteelCatalogue().BarDataHeader(code, order);
}

} // namespace vt
