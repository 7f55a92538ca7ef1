#include "platform/settings_store.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSaveFile>
#include <QStandardPaths>

#include "platform/qt_strings.h"
#include "settings/ini_file.h"

namespace zarn::platform {

namespace {

// The stored key paths use '\' between their parts, as the registry did.
std::u16string SettingsKey(const QString& keyPath, const QString& name) {
    QString path = keyPath + QLatin1Char('/') + name;
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return ToU16String(path);
}

// Checked before any write: a write puts a new file beside the old one and
// renames it over it, so the folder must be writable too.
bool Writable(const QString& filePath) {
    const QFileInfo info(filePath);
    if (info.exists() && !(info.isFile() && info.isWritable())) return false;
    // The first write creates the file and any missing folders above it.
    QFileInfo folder(info.absolutePath());
    while (!folder.exists()) {
        const QString parent = folder.absolutePath();
        if (parent == folder.absoluteFilePath()) return false;
        folder = QFileInfo(parent);
    }
    return folder.isDir() && folder.isWritable();
}

// The file's values; nothing when it is missing, unreadable or damaged.
std::optional<IniFile> ReadFile(const QString& filePath) {
    QFile file(filePath);
    if (!QFileInfo(filePath).isFile() || !file.open(QIODevice::ReadOnly)) return std::nullopt;
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) return std::nullopt;
    return IniFile::Parse(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

// Replaces the file's contents in one step. Writing through a link to the
// file and keeping the file's mode, so a save never turns a link into a copy
// or opens a private file to others.
bool WriteFile(const QString& filePath, const IniFile& values) {
    QSaveFile file(filePath);
    if (!file.open(QIODevice::WriteOnly)) return false;
    const std::string text = values.Format();
    if (file.write(text.data(), static_cast<qint64>(text.size())) != static_cast<qint64>(text.size())) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

// Reads, changes and writes the file while holding its lock, so that two
// programs saving at once do not lose each other's values. A damaged file is
// replaced by one that holds only the change. `change` returns false when it
// changed nothing, so nothing needs writing.
template <typename Change>
bool UpdateFile(const QString& filePath, Change change) {
    if (filePath.isEmpty() || !Writable(filePath)) return false;
    const QFileInfo info(filePath);
    // Values that cannot be read cannot be kept, so such a file stays as it is.
    if (info.exists() && !info.isReadable()) return false;
    if (!QDir().mkpath(info.absolutePath())) return false;
    QLockFile lock(filePath + QStringLiteral(".lock"));
    if (!lock.tryLock(5000)) return false;
    IniFile values = ReadFile(filePath).value_or(IniFile());
    if (!change(values)) return true;
    return WriteFile(filePath, values);
}

}  // namespace

SettingsStore::SettingsStore(QString filePath) : m_filePath(std::move(filePath)) {}

QString SettingsStore::DefaultFilePath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/zarn/zarn.conf");
}

std::optional<QString> SettingsStore::ReadString(const QString& keyPath, const QString& name) const {
    if (m_filePath.isEmpty()) return std::nullopt;
    const std::optional<IniFile> values = ReadFile(m_filePath);
    if (!values) return std::nullopt;
    const std::optional<std::u16string> text = values->ReadString(SettingsKey(keyPath, name));
    if (!text) return std::nullopt;
    return ToQString(*text);
}

bool SettingsStore::WriteStrings(const QString& keyPath, const NamedValues& values) {
    return UpdateFile(m_filePath, [&](IniFile& file) {
        for (const auto& [name, text] : values) file.SetString(SettingsKey(keyPath, name), ToU16String(text));
        return true;
    });
}

bool SettingsStore::RemoveValues(const QString& keyPath, const QStringList& names) {
    return UpdateFile(m_filePath, [&](IniFile& file) {
        bool removed = false;
        for (const QString& name : names) removed = file.Remove(SettingsKey(keyPath, name)) || removed;
        return removed;
    });
}

}  // namespace zarn::platform
