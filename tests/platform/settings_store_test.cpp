#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <filesystem>
#include <unistd.h>

#include "platform/settings_store.h"

namespace zarn::platform {
namespace {

const QString kKey = QStringLiteral("SOFTWARE\\QX_ZARN");

class SettingsStoreTest : public ::testing::Test {
protected:
    QString PathOf(const QString& name) const { return m_dir.filePath(name); }

    static void WriteFile(const QString& path, const QByteArray& bytes) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }
    static QByteArray ReadFile(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir m_dir;
};

TEST_F(SettingsStoreTest, ValuesComeBackWholeThroughAnotherStoreOnTheSameFile) {
    const QString file = PathOf(QStringLiteral("new/folder/zarn.conf"));
    const QString longName(10000, QLatin1Char('m'));
    const SettingsStore::NamedValues values = {
        {QStringLiteral("category"), QStringLiteral("Flow Rate")},
        {QStringLiteral("subtype"), QString()},
        {QStringLiteral("from"), longName},
        {QStringLiteral("to"), QStringLiteral("@odd, \u00b5g/m\u00b3 = \"x\"; #1")},
    };
    SettingsStore writer(file);
    ASSERT_TRUE(writer.WriteStrings(kKey, values));

    const SettingsStore reader(file);
    for (const auto& [name, text] : values) {
        SCOPED_TRACE(name.toStdString());
        EXPECT_EQ(reader.ReadString(kKey, name), text);
    }
    EXPECT_EQ(reader.ReadString(QStringLiteral("SOFTWARE\\OTHER"), QStringLiteral("category")), std::nullopt);
}

TEST_F(SettingsStoreTest, RemovingValuesKeepsTheOthers) {
    SettingsStore store(PathOf(QStringLiteral("zarn.conf")));
    EXPECT_EQ(store.ReadString(kKey, QStringLiteral("category")), std::nullopt);  // no file yet
    ASSERT_TRUE(store.WriteStrings(kKey, {{QStringLiteral("category"), QStringLiteral("Area")},
                                          {QStringLiteral("keep"), QStringLiteral("yes")}}));
    ASSERT_TRUE(store.RemoveValues(kKey, {QStringLiteral("category"), QStringLiteral("to")}));
    EXPECT_EQ(store.ReadString(kKey, QStringLiteral("category")), std::nullopt);
    EXPECT_EQ(store.ReadString(kKey, QStringLiteral("keep")), QStringLiteral("yes"));
}

TEST_F(SettingsStoreTest, DamagedOrForeignFilesReadAsAbsentValues) {
    struct Case {
        const char* name;
        QByteArray bytes;
    };
    const QByteArray binary("\x00\xff\xfe[\x01\n=\x80\x81\r\n\x00", 12);
    const Case cases[] = {
        {"binary garbage", binary},
        {"the value followed by garbage", "[SOFTWARE]\nQX_ZARN\\category=Area\n" + binary},
        {"a list, not a string", "[SOFTWARE]\nQX_ZARN\\category=Area, Mass\n"},
        {"a byte array", "[SOFTWARE]\nQX_ZARN\\category=@ByteArray(Area)\n"},
        {"a variant of another type", "[SOFTWARE]\nQX_ZARN\\category=@Variant(\\0\\0\\0\\x2\\0\\0\\0\\x5)\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString file = PathOf(QString::fromLatin1(c.name));
        WriteFile(file, c.bytes);
        SettingsStore store(file);
        EXPECT_EQ(store.ReadString(kKey, QStringLiteral("category")), std::nullopt);
        // Saving over a damaged file replaces it with a readable one.
        ASSERT_TRUE(store.WriteStrings(kKey, {{QStringLiteral("category"), QStringLiteral("Light")}}));
        EXPECT_EQ(store.ReadString(kKey, QStringLiteral("category")), QStringLiteral("Light"));
    }
}

TEST_F(SettingsStoreTest, SavingWritesThroughALinkAndKeepsTheFilesMode) {
    struct Case {
        const char* name;
        QByteArray bytes;
    };
    const Case cases[] = {
        {"a readable file", "[SOFTWARE]\nQX_ZARN\\category=Area\n"},
        {"a damaged file", "[SOFTWARE]\nQX_ZARN\\category=Area\nno equals sign\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString target = PathOf(QString::fromLatin1(c.name));
        const QString link = PathOf(QString::fromLatin1(c.name) + QStringLiteral(".link"));
        WriteFile(target, c.bytes);
        ASSERT_TRUE(QFile::setPermissions(target, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
        ASSERT_TRUE(QFile::link(target, link));

        SettingsStore store(link);
        ASSERT_TRUE(store.WriteStrings(kKey, {{QStringLiteral("category"), QStringLiteral("Light")}}));
        EXPECT_TRUE(QFileInfo(link).isSymLink());
        EXPECT_EQ(QFileInfo(link).symLinkTarget(), target);
        const auto mode = std::filesystem::status(target.toStdString()).permissions();
        EXPECT_EQ(mode, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
        EXPECT_EQ(SettingsStore(target).ReadString(kKey, QStringLiteral("category")),
                  QStringLiteral("Light"));
    }
}

TEST_F(SettingsStoreTest, APathThatCannotHoldAFileReadsNothingAndRefusesWrites) {
    const QString directory = PathOf(QStringLiteral("a directory"));
    ASSERT_TRUE(QDir().mkdir(directory));
    const QString blocker = PathOf(QStringLiteral("a file"));
    WriteFile(blocker, "not a folder");

    for (const QString& path : {directory, blocker + QStringLiteral("/zarn/zarn.conf")}) {
        SCOPED_TRACE(path.toStdString());
        SettingsStore store(path);
        EXPECT_FALSE(store.WriteStrings(kKey, {{QStringLiteral("category"), QStringLiteral("Area")}}));
        EXPECT_FALSE(store.RemoveValues(kKey, {QStringLiteral("category")}));
        EXPECT_EQ(store.ReadString(kKey, QStringLiteral("category")), std::nullopt);
    }
    EXPECT_EQ(ReadFile(blocker), "not a folder");
}

TEST_F(SettingsStoreTest, AFileWithoutPermissionReadsNothingAndStaysAsItWas) {
    if (geteuid() == 0) GTEST_SKIP() << "file permissions do not bind the superuser";
    const QString file = PathOf(QStringLiteral("zarn.conf"));
    SettingsStore store(file);
    ASSERT_TRUE(store.WriteStrings(kKey, {{QStringLiteral("category"), QStringLiteral("Area")}}));
    const QByteArray before = ReadFile(file);
    ASSERT_TRUE(QFile::setPermissions(file, QFileDevice::Permissions()));

    EXPECT_EQ(store.ReadString(kKey, QStringLiteral("category")), std::nullopt);
    EXPECT_FALSE(store.WriteStrings(kKey, {{QStringLiteral("category"), QStringLiteral("Mass")}}));
    EXPECT_FALSE(store.RemoveValues(kKey, {QStringLiteral("category")}));

    ASSERT_TRUE(QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    EXPECT_EQ(ReadFile(file), before);
    EXPECT_EQ(store.ReadString(kKey, QStringLiteral("category")), QStringLiteral("Area"));
}

TEST_F(SettingsStoreTest, TheDefaultFileLiesUnderTheUsersConfigFolder) {
    const QByteArray saved = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", m_dir.path().toLocal8Bit());
    EXPECT_EQ(SettingsStore::DefaultFilePath(), PathOf(QStringLiteral("zarn/zarn.conf")));
    if (saved.isNull())
        qunsetenv("XDG_CONFIG_HOME");
    else
        qputenv("XDG_CONFIG_HOME", saved);
}

}  // namespace
}  // namespace zarn::platform
