#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <utility>
#include <vector>

namespace zarn::platform {

// A per-user store of named string values under key paths such as
// "SOFTWARE\QX_ZARN", kept in an INI file. Every operation reads the file
// afresh, so two stores on the same file see each other's writes, and the
// same bytes always read the same.
//
// The store never fails loudly: a file that is missing, unreadable, damaged or
// not writable reads as holding no values, and a write that cannot be done is
// dropped. Writes replace the file atomically, under a lock, through a link
// to it and keeping its mode, so a failed write never leaves a half-written
// file behind.
class SettingsStore {
public:
    using NamedValues = std::vector<std::pair<QString, QString>>;

    explicit SettingsStore(QString filePath);

    // $XDG_CONFIG_HOME/zarn/zarn.conf (XDG_CONFIG_HOME defaults to ~/.config).
    static QString DefaultFilePath();

    const QString& FilePath() const { return m_filePath; }

    // The whole text of the value; nothing when it is absent, is not a string,
    // or the file cannot be read or is damaged.
    std::optional<QString> ReadString(const QString& keyPath, const QString& name) const;

    // Sets every value in one write; false when the file could not be written.
    bool WriteStrings(const QString& keyPath, const NamedValues& values);

    // Deletes the values (the others under the key stay); false when the file
    // could not be written.
    bool RemoveValues(const QString& keyPath, const QStringList& names);

private:
    QString m_filePath;
};

}  // namespace zarn::platform
