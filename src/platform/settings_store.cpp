#include "platform/settings_store.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QSettings>
#include <QStandardPaths>
#include <algorithm>
#include <cstdio>

namespace zarn::platform {

namespace {

// Callers name a key path with '\' between its parts ("SOFTWARE\QX_ZARN", the
// name the settings file documents); the settings file writes '/' there.
QString SettingsKey(const QString& keyPath, const QString& name) {
    QString path = keyPath;
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return path + QLatin1Char('/') + name;
}

// Checked before reading: the settings cache keeps a file's values while its
// size and time stay the same, even when the file has become unreadable.
bool Readable(const QString& filePath) {
    const QFileInfo info(filePath);
    return info.isFile() && info.isReadable();
}

// Checked before any value is set: a write that fails keeps its values pending
// in the settings cache, where later reads in this process would see them.
// Every write puts a new file beside the old one and renames it over it, so the
// folder must be writable too.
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

// One version of a file: the settings cache parses a file again only when it
// changes, and reports a damaged file only when it parses it.
QString Version(const QString& filePath) {
    const QFileInfo info(filePath);
    return QStringLiteral("%1|%2|%3")
        .arg(info.absoluteFilePath())
        .arg(info.size())
        .arg(info.lastModified().toMSecsSinceEpoch());
}

// The versions of files found damaged in this process, so that a damaged file
// reads the same, as holding no values, at every read and not only at the
// first, which parsed it.
QSet<QString>& DamagedVersions() {
    static QSet<QString> versions;
    return versions;
}

bool IsDamaged(const QString& filePath, const QSettings& settings) {
    const QString version = Version(filePath);
    if (settings.status() == QSettings::FormatError) DamagedVersions().insert(version);
    return DamagedVersions().contains(version);
}

// A key with an empty part, such as one from a line "=value" inside a group,
// is written back in a form that the next start cannot read.
bool IsMalformed(const QString& key) {
    return key.split(QLatin1Char('/')).contains(QString());
}

bool NeedsFreshFile(const QString& filePath, const QSettings& settings) {
    const QStringList keys = settings.allKeys();  // parses the file, so that its damage shows
    return IsDamaged(filePath, settings) || std::any_of(keys.begin(), keys.end(), IsMalformed);
}

// Writes the file anew beside the old one and renames it over it: the old
// file's well-formed values (none from a damaged file) with `values` set, so
// that nothing damaged is carried over into what the next start reads.
bool ReplaceFile(const QString& filePath, const QSettings& old, const QString& keyPath,
                 const SettingsStore::NamedValues& values) {
    const QString fresh = filePath + QStringLiteral(".new");
    QFile::remove(fresh);
    {
        QSettings settings(fresh, QSettings::IniFormat);
        if (!IsDamaged(filePath, old))
            for (const QString& key : old.allKeys())
                if (!IsMalformed(key)) settings.setValue(key, old.value(key));
        for (const auto& [name, text] : values) settings.setValue(SettingsKey(keyPath, name), text);
        settings.sync();
        if (settings.status() != QSettings::NoError) {
            QFile::remove(fresh);
            return false;
        }
    }
    return std::rename(QFile::encodeName(fresh).constData(), QFile::encodeName(filePath).constData()) == 0;
}

}  // namespace

SettingsStore::SettingsStore(QString filePath) : m_filePath(std::move(filePath)) {}

QString SettingsStore::DefaultFilePath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/zarn/zarn.conf");
}

std::optional<QString> SettingsStore::ReadString(const QString& keyPath,
                                                 const QString& name) const {
    if (m_filePath.isEmpty() || !Readable(m_filePath)) return std::nullopt;
    const QSettings settings(m_filePath, QSettings::IniFormat);
    const QVariant value = settings.value(SettingsKey(keyPath, name));
    // The file is parsed on first access, so its status is known only now.
    if (IsDamaged(m_filePath, settings) || settings.status() != QSettings::NoError) return std::nullopt;
    // Values that the file spells as lists, byte arrays or other types are not
    // strings and count as absent.
    if (value.typeId() != QMetaType::QString) return std::nullopt;
    return value.toString();
}

bool SettingsStore::WriteStrings(const QString& keyPath, const NamedValues& values) {
    if (m_filePath.isEmpty() || !Writable(m_filePath)) return false;
    QSettings settings(m_filePath, QSettings::IniFormat);
    if (NeedsFreshFile(m_filePath, settings)) return ReplaceFile(m_filePath, settings, keyPath, values);
    for (const auto& [name, text] : values) settings.setValue(SettingsKey(keyPath, name), text);
    settings.sync();
    return settings.status() != QSettings::AccessError;
}

bool SettingsStore::RemoveValues(const QString& keyPath, const QStringList& names) {
    if (m_filePath.isEmpty() || !Writable(m_filePath)) return false;
    QSettings settings(m_filePath, QSettings::IniFormat);
    settings.allKeys();  // parses the file, so that its damage shows
    // A damaged file holds no values to remove.
    if (IsDamaged(m_filePath, settings)) return true;
    for (const QString& name : names) settings.remove(SettingsKey(keyPath, name));
    settings.sync();
    return settings.status() != QSettings::AccessError;
}

}  // namespace zarn::platform
