#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "settings/ini_file.h"

namespace zarn {
namespace {

const std::u16string kCategory = u"SOFTWARE/QX_ZARN/category";

std::optional<std::u16string> Read(std::string_view bytes, std::u16string_view key = kCategory) {
    const std::optional<IniFile> file = IniFile::Parse(bytes);
    if (!file) return std::nullopt;
    return file->ReadString(key);
}

TEST(IniFile, ReadsTheFormTheDesktopSettingsLayerWrites) {
    // Written by the desktop's own INI settings, values with quotes and escapes.
    const std::string written =
        "[General]\ntop=t\n\n[%General]\nx=g\n\n[SOFTWARE]\nOther%20Key\\v=1\n"
        "QX_ZARN\\category=Flow Rate\nQX_ZARN\\ctl=a\\tb\\x1\\x63\\\\d\\n\n"
        "QX_ZARN\\from=foot\xC2\xB3 water/second\nQX_ZARN\\sp=\" lead and trail \"\nQX_ZARN\\subtype=\n"
        "QX_ZARN\\to=\"@@odd, \xC2\xB5g/m\xC2\xB3 = \\\"x\\\"; #1\"\nQX_ZARN\\%E9%U4E00=k\n";
    const std::optional<IniFile> file = IniFile::Parse(written);
    ASSERT_TRUE(file);
    const struct {
        std::u16string key;
        std::u16string text;
    } values[] = {
        {u"top", u"t"},
        {u"General/x", u"g"},
        {u"SOFTWARE/Other Key/v", u"1"},
        {kCategory, u"Flow Rate"},
        {u"SOFTWARE/QX_ZARN/ctl",
         u"a\tb\x01"
         u"c\\d\n"},
        {u"SOFTWARE/QX_ZARN/from", u"foot\u00B3 water/second"},
        {u"SOFTWARE/QX_ZARN/sp", u" lead and trail "},
        {u"SOFTWARE/QX_ZARN/subtype", u""},
        {u"SOFTWARE/QX_ZARN/to", u"@odd, \u00b5g/m\u00b3 = \"x\"; #1"},
        {u"SOFTWARE/QX_ZARN/\u00e9\u4e00", u"k"},
        {u"SOFTWARE\u002F/QX_ZARN//category/", u"Flow Rate"},  // empty parts of a path count for nothing
    };
    for (const auto& v : values) {
        SCOPED_TRACE(std::string(v.key.begin(), v.key.end()));
        EXPECT_EQ(file->ReadString(v.key), v.text);
    }
    EXPECT_EQ(file->ReadString(u"SOFTWARE/QX_ZARN/missing"), std::nullopt);
}

TEST(IniFile, AKeyWrittenTwiceReadsAsItsLastOccurrenceAtEveryRead) {
    const std::string bytes =
        "[SOFTWARE/QX_ZARN]\ncategory=Acceleration\nsubtype=Acceleration\n"
        "[SOFTWARE]\nQX_ZARN\\category=Length\nQX_ZARN\\from=foot\n"
        "[SOFTWARE\\QX_ZARN]\nto=meter\n";
    for (int read = 0; read < 3; ++read) {
        EXPECT_EQ(Read(bytes), u"Length");
        EXPECT_EQ(Read(bytes, u"SOFTWARE/QX_ZARN/subtype"), u"Acceleration");
        EXPECT_EQ(Read(bytes, u"SOFTWARE/QX_ZARN/to"), u"meter");
    }
    // Written back, the key appears once, with the value that was read.
    const std::string rewritten = IniFile::Parse(bytes)->Format();
    EXPECT_EQ(rewritten.find("Acceleration\nQX_ZARN\\category"), std::string::npos);
    EXPECT_EQ(Read(rewritten), u"Length");
    EXPECT_EQ(Read(rewritten, u"SOFTWARE/QX_ZARN/to"), u"meter");
}

TEST(IniFile, ADamagedFileHasNoValues) {
    const std::string_view damaged[] = {
        "[SOFTWARE]\nQX_ZARN\\category=Area\nno equals sign\n",
        "[SOFTWARE\nQX_ZARN\\category=Area\n",
        std::string_view("\x00\xff\xfe[\x01\n=\x80\x81\r\n\x00", 12),
    };
    for (const std::string_view bytes : damaged) {
        SCOPED_TRACE(std::string(bytes));
        EXPECT_FALSE(IniFile::Parse(bytes));
    }
    // Blank lines, comments, line ends of every kind and a byte-order mark are no damage.
    EXPECT_EQ(Read("\xEF\xBB\xBF; note\r\n# note\r\n\r\n  [SOFTWARE]  \rQX_ZARN\\category = Area \n"),
              u"Area");
    // A nameless entry names no value, but spoils nothing else.
    EXPECT_EQ(Read("[SOFTWARE/QX_ZARN]\ncategory=Light\n=ubtype=Mass\n"), u"Light");
}

TEST(IniFile, ValuesThatAreNoStringsReadAsAbsent) {
    const std::string_view values[] = {
        "Area, Mass",        // a list
        "@ByteArray(Area)",  // another type
        "@Variant(\\0\\0\\0\\x2)",
        "\"Area",    // an open quote
        "Area\\",    // an escape cut short
        "Ar\\qea",   // no such escape
        "\\x",       // no digits
        "\\x10000",  // beyond a UTF-16 unit
        "Ar\xff"
        "ea",            // no UTF-8
        "\xED\xA0\x80",  // a surrogate spelled in UTF-8
    };
    for (const std::string_view value : values) {
        SCOPED_TRACE(std::string(value));
        EXPECT_EQ(UnescapeIniString(value), std::nullopt);
        EXPECT_EQ(Read("[SOFTWARE]\nQX_ZARN\\category=" + std::string(value) + "\nQX_ZARN\\to=nit\n",
                       u"SOFTWARE/QX_ZARN/to"),
                  u"nit");
    }
}

TEST(IniFile, EveryStringAndKeyComesBackAsItWasWritten) {
    const std::u16string texts[] = {
        u"",
        u"Flow Rate",
        u" lead and trail ",
        u"@odd, \u00b5g/m\u00b3 = \"x\"; #1 \\ [x]",
        u"@@",
        std::u16string(u"nul\0"
                       u"1 and a control\x01"
                       u"f",
                       19),
        u"tab\tline\nreturn\r\x7f",
        u"\U0001F600 pair, lone \xD800 and \xDC00"
        u"a",
        u"; not a comment",
        u"#1",
    };
    // Each key holds its own name as its value.
    const std::u16string keys[] = {u"SOFTWARE/QX_ZARN/odd key \u00e9\u4e00 %\\", u"top", u"General/x",
                                   u"general/x", u"GENERAL/y/z"};
    const auto textKey = [](std::size_t i) {
        return u"SOFTWARE/QX_ZARN/v" + std::u16string(1, static_cast<char16_t>(u'a' + i));
    };
    IniFile file;
    for (std::size_t i = 0; i < std::size(texts); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(UnescapeIniString(EscapeIniString(texts[i])), texts[i]);
        file.SetString(textKey(i), texts[i]);
    }
    for (const std::u16string& key : keys) file.SetString(key, key);

    const std::optional<IniFile> reread = IniFile::Parse(file.Format());
    ASSERT_TRUE(reread);
    for (std::size_t i = 0; i < std::size(texts); ++i) EXPECT_EQ(reread->ReadString(textKey(i)), texts[i]);
    for (const std::u16string& key : keys) EXPECT_EQ(reread->ReadString(key), key);
    EXPECT_EQ(reread->ReadString(u"x"), std::nullopt);
}

TEST(IniFile, RewritingKeepsOtherValuesAsTheyWereSpelled) {
    const std::string other = "[Other]\nlist=a, b\nbytes=@ByteArray(x)\n\n";
    std::optional<IniFile> file =
        IniFile::Parse(other + "[SOFTWARE]\nQX_ZARN\\category=Area\nQX_ZARN\\to=nit\n");
    ASSERT_TRUE(file);
    file->SetString(u"SOFTWARE/QX_ZARN/category", u"Mass");
    EXPECT_TRUE(file->Remove(u"SOFTWARE/QX_ZARN/to"));
    EXPECT_FALSE(file->Remove(u"SOFTWARE/QX_ZARN/to"));
    file->SetString(u"SOFTWARE/QX_ZARN/from", u"gram");
    EXPECT_EQ(file->Format(), other + "[SOFTWARE]\nQX_ZARN\\category=Mass\nQX_ZARN\\from=gram\n");
}

}  // namespace
}  // namespace zarn
